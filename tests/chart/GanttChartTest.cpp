#include "GanttChart.h"

#include "ChartReading.h"
#include "OrderEvaluation.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TestName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace bottles {

namespace {

using namespace chart_reading;

// Every number in conveyor 2's lane outside the bars stands inside an idle gap and is how long
// conveyor 2 waited there; a gap 30 pixels wide that the best time's line does not cross holds
// its number. Gives the numbers, left to right.
std::vector<std::string> ExpectGapLabelsAreTheWaits(const Chart& chart, const TSchedule& schedule) {
    std::vector<std::string> numbers;
    if (chart.lanes.size() != 2 || chart.lanes[1].size() != schedule.bottles.size()) {
        ADD_FAILURE() << "no lanes to hold the gaps";
        return numbers;
    }
    const std::vector<Bar>& lane = chart.lanes[1];
    const double timeZero = chart.lanes[0].front().left;
    std::vector<bool> labelled(lane.size(), false);
    for (const GapLabel& label : chart.gapLabels) {
        numbers.push_back(label.text);
        const auto next = std::find_if(lane.begin(), lane.end(),
                                       [&label](const Bar& bar) { return label.x < bar.left; });
        if (next == lane.end()) {
            ADD_FAILURE() << "the number " << label.text << " stands after the last bar";
            continue;
        }
        const auto index = static_cast<std::size_t>(next - lane.begin());
        const double gapLeft = index == 0 ? timeZero : lane[index - 1].right;
        EXPECT_GE(label.left, gapLeft) << label.text;
        EXPECT_LE(label.right, next->left) << label.text;
        EXPECT_EQ(label.text, std::to_string(schedule.bottles[index].wait2))
            << "the gap before bottle " << index + 1;
        labelled[index] = true;
    }
    for (std::size_t index = 0; index < lane.size(); ++index) {
        const double gapLeft = index == 0 ? timeZero : lane[index - 1].right;
        const bool crossed =
            std::any_of(chart.bestLines.begin(), chart.bestLines.end(), [&](const MarkLine& line) {
                return line.x >= gapLeft && line.x <= lane[index].left;
            });
        if (lane[index].left - gapLeft >= 30 && !crossed) {
            EXPECT_TRUE(labelled[index]) << "the gap before bottle " << index + 1;
        }
    }
    return numbers;
}

TEST(GanttChart, ShowsTheExampleSchedule) {
    const TTask task = MakeTask(ExampleTimes(), {3, 1, 2});
    const Document document = Parse(GanttChartSvg(ScheduleOf(task, task.bottles)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectSvgWithLabelsInsideBars(chart);
    ExpectTextsApart(chart);

    for (const char* text : {"1 конвейер", "2 конвейер", "1-литровые", "2-литровые", "3-литровые",
                             "Время завершения: 13", "0", "13"}) {
        EXPECT_TRUE(Contains(chart.texts, text)) << text;
    }
    ASSERT_EQ(chart.lanes.size(), 2U);
    for (const auto& lane : chart.lanes) {
        ASSERT_EQ(lane.size(), 3U);
        EXPECT_EQ(lane[0].type, 3);
        EXPECT_EQ(lane[1].type, 1);
        EXPECT_EQ(lane[2].type, 2);
        EXPECT_EQ(lane[0].label, "1");
        EXPECT_EQ(lane[1].label, "2");
        EXPECT_EQ(lane[2].label, "3");
    }
    // Conveyor 2 stands idle until the first bottle arrives at 2, then runs without a gap;
    // a time unit is the same length on both lanes.
    const auto& lane1 = chart.lanes[0];
    const auto& lane2 = chart.lanes[1];
    const double unit = (lane2[2].right + 1 - lane1[0].left) / 13;
    EXPECT_NEAR(lane2[0].left - lane1[0].left, 2 * unit, 0.01);
    EXPECT_NEAR(lane1[0].right + 1, lane2[0].left, 0.01)
        << "bottle 1 goes on when conveyor 1 is done";
    EXPECT_NEAR(lane2[0].right + 1, lane2[1].left, 0.01);
}

// From one bottle to a full task file, as the best order and as an order the user chose: every
// bar there, labels inside their bars, gap numbers inside their gaps, no two texts overlapping
// and no line through a text, the legend only for types present.
TEST(GanttChart, StaysReadableFromOneToNinetyNineBottles) {
    TRandomTasks random(40);
    for (const int count : {1, 2, 10, 30, 40, 99}) {
        const TTask task =
            random.Task({.minBottles = count, .maxBottles = count, .types = 2, .maxTime = 9});
        const TSchedule schedule = ScheduleOf(task, task.bottles);
        const std::optional<TOrderEvaluation> evaluation = EvaluateOrder(task, task.bottles);
        ASSERT_TRUE(evaluation.has_value());
        for (const bool chosen : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (chosen ? " bottles, chosen" : " bottles, best"));
            const Document document = Parse(
                chosen ? GanttChartSvg(schedule, {.costlyPosition = evaluation->firstCostlyPosition,
                                                  .bestTime = evaluation->bestTime})
                       : GanttChartSvg(schedule));
            ASSERT_NE(document, nullptr);
            const Chart chart = ReadChart(document.get());
            ExpectSvgWithLabelsInsideBars(chart);
            ExpectTextsApart(chart);
            ExpectGapLabelsAreTheWaits(chart, schedule);
            EXPECT_EQ(chart.bestLines.size(), chosen && evaluation->gap > 0 ? 1U : 0U);

            EXPECT_FALSE(Contains(chart.texts, "3-литровые")) << "no bottle of type 3";
            EXPECT_TRUE(Contains(chart.texts,
                                 "Время завершения: " + std::to_string(schedule.completionTime)));
            ASSERT_EQ(chart.lanes.size(), 2U);
            for (const auto& lane : chart.lanes) {
                ASSERT_EQ(lane.size(), static_cast<std::size_t>(count));
                for (std::size_t index = 0; index < lane.size(); ++index) {
                    EXPECT_EQ(lane[index].type, task.bottles[static_cast<int>(index) + 1]);
                    if (!lane[index].label.empty()) {
                        EXPECT_EQ(lane[index].label, std::to_string(index + 1));
                    }
                    if (index > 0) {
                        EXPECT_LE(lane[index - 1].right, lane[index].left) << "bars never overlap";
                    }
                }
            }
        }
    }
}

TEST(GanttChart, BottlesThatTakeNoTimeAreThinMarks) {
    const TTask task = MakeTask(MakeTimes({0, 0, 0}, {0, 0, 0}), {1, 2});
    const Document document = Parse(GanttChartSvg(ScheduleOf(task, task.bottles)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectSvgWithLabelsInsideBars(chart);
    ASSERT_EQ(chart.lanes.size(), 2U);
    EXPECT_EQ(chart.lanes[0].size(), 2U);
    EXPECT_TRUE(Contains(chart.texts, "Время завершения: 0"));
}

TEST(GanttChart, AnEmptyListGivesEmptyLanes) {
    const TTask task = MakeTask(ExampleTimes(), {});
    const Document document = Parse(GanttChartSvg(ScheduleOf(task, task.bottles)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectSvgWithLabelsInsideBars(chart);
    EXPECT_TRUE(chart.lanes.empty());
    EXPECT_TRUE(Contains(chart.texts, "Список бутылок пуст: расписания нет"));
    EXPECT_TRUE(Contains(chart.texts, "1 конвейер"));
    EXPECT_FALSE(Contains(chart.texts, "Конвейер 2 простаивает: 0")) << "no schedule, no idle time";
}

// The example's orders against its best time 13, drawn as the best order or as an order the user
// chose: the title line, conveyor 2's idle time in the legend and in its gaps, and for a slower
// order a second dashed line at the best time, labelled beside its top.
struct GapCase {
    const char* name;
    std::vector<int> order;
    bool chosen;
    const char* title;
    const char* idle;
    std::vector<std::string> gapNumbers;
    bool bestLine;
};

class GanttGap : public testing::TestWithParam<GapCase> {};

TEST_P(GanttGap, ShowsTheGapToTheBestTime) {
    const GapCase& row = GetParam();
    const TTask task = MakeTask(ExampleTimes(), {1, 2, 3});
    const TSchedule schedule = ScheduleOf(task, MakeBottles(row.order));
    const Document document =
        Parse(row.chosen ? GanttChartSvg(schedule, {.bestTime = 13}) : GanttChartSvg(schedule));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectSvgWithLabelsInsideBars(chart);
    ExpectTextsApart(chart);

    ASSERT_FALSE(chart.texts.empty());
    EXPECT_EQ(chart.texts[0], row.title) << "the document's title";
    EXPECT_EQ(std::count(chart.texts.begin(), chart.texts.end(), row.title), 2)
        << "and the picture's top line";
    EXPECT_TRUE(Contains(chart.texts, row.idle));
    EXPECT_EQ(ExpectGapLabelsAreTheWaits(chart, schedule), row.gapNumbers);
    for (const std::vector<Bar>& lane : chart.lanes) {
        for (const Bar& bar : lane) {
            EXPECT_FALSE(bar.label.empty()) << "every bar of the example keeps its number";
        }
    }

    ASSERT_EQ(chart.finishLines.size(), 1U);
    const auto label =
        std::find_if(chart.placed.begin(), chart.placed.end(),
                     [](const PlacedText& text) { return text.text.starts_with("лучшее время"); });
    if (!row.bestLine) {
        EXPECT_TRUE(chart.bestLines.empty());
        EXPECT_EQ(label, chart.placed.end()) << label->text;
        return;
    }
    ASSERT_EQ(chart.bestLines.size(), 1U);
    const MarkLine& line = chart.bestLines[0];
    const double timeZero = chart.lanes[0].front().left;
    const double finish = chart.finishLines[0].x;
    EXPECT_NEAR(line.x,
                timeZero + (finish - timeZero) * 13 / static_cast<double>(schedule.completionTime),
                0.01);
    EXPECT_LT(line.x, finish - 10) << "apart from the order's own finish";
    ASSERT_NE(label, chart.placed.end());
    EXPECT_EQ(label->text, "лучшее время 13");
    EXPECT_TRUE((label->right <= line.x - 1 && label->right >= line.x - 8) ||
                (label->left >= line.x + 1 && label->left <= line.x + 8))
        << "beside the line: " << *label << ", the line at " << line.x;
    EXPECT_GT(label->bottom, line.top) << "beside the line's top";
}

// The example's best time 13 falls at the finish of bar 2 on conveyor 2 for 1 3 2, and in the
// middle of bar 3, over its number, for 1 2 3: the number moves aside.
const GapCase GapCases[] = {
    {.name = "BestOrderHasOneFinishLine",
     .order = {3, 1, 2},
     .chosen = false,
     .title = "Лучший порядок 3 1 2: время 13",
     .idle = "Конвейер 2 простаивает: 2",
     .gapNumbers = {"2"},
     .bestLine = false},
    {.name = "SlowerOrderMarksTheBestTime",
     .order = {2, 1, 3},
     .chosen = true,
     .title = "Порядок 2 1 3: время 18, лучшее 13",
     .idle = "Конвейер 2 простаивает: 7",
     .gapNumbers = {"5", "2"},
     .bestLine = true},
    {.name = "LineAtABarsEdge",
     .order = {1, 3, 2},
     .chosen = true,
     .title = "Порядок 1 3 2: время 14, лучшее 13",
     .idle = "Конвейер 2 простаивает: 3",
     .gapNumbers = {"3"},
     .bestLine = true},
    {.name = "LineThroughABarMissesItsNumber",
     .order = {1, 2, 3},
     .chosen = true,
     .title = "Порядок 1 2 3: время 16, лучшее 13",
     .idle = "Конвейер 2 простаивает: 5",
     .gapNumbers = {"3", "1", "1"},
     .bestLine = true},
    {.name = "ChosenOrderAsFastAsTheBest",
     .order = {3, 1, 2},
     .chosen = true,
     .title = "Порядок 3 1 2: время 13, лучшее 13",
     .idle = "Конвейер 2 простаивает: 2",
     .gapNumbers = {"2"},
     .bestLine = false},
};

INSTANTIATE_TEST_SUITE_P(ExampleOrders, GanttGap, testing::ValuesIn(GapCases), RowName());

struct ChosenOrderCase {
    const char* name;
    int costlyPosition;
};

class GanttChosenOrder : public testing::TestWithParam<ChosenOrderCase> {};

// The chosen order's picture is titled so, and frames both bars of the first costly bottle:
// each frame holds its bar and no other, and a line under the axis names the position.
TEST_P(GanttChosenOrder, FramesTheFirstCostlyBottle) {
    const int position = GetParam().costlyPosition;
    const TTask task = MakeTask(ExampleTimes(), {1, 2, 3, 1});
    const Document document = Parse(GanttChartSvg(ScheduleOf(task, task.bottles),
                                                  {.costlyPosition = position, .bestTime = 17}));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectSvgWithLabelsInsideBars(chart);
    ExpectTextsApart(chart);
    EXPECT_TRUE(Contains(chart.texts, "Порядок 1 2 3 1: время 20, лучшее 17"));

    const std::string named = "Первое дорогое место: " + std::to_string(position);
    if (position == 0 || position > 4) {
        EXPECT_TRUE(chart.costlyFrames.empty());
        EXPECT_FALSE(Contains(chart.texts, named));
        return;
    }
    EXPECT_TRUE(Contains(chart.texts, named));
    ASSERT_EQ(chart.lanes.size(), 2U);
    ASSERT_EQ(chart.costlyFrames.size(), 2U) << "one frame on each lane";
    for (std::size_t lane = 0; lane < 2; ++lane) {
        const Frame& frame = chart.costlyFrames[lane];
        const std::vector<Bar>& bars = chart.lanes[lane];
        const Bar& framed = bars[static_cast<std::size_t>(position - 1)];
        EXPECT_LT(frame.left, framed.left);
        EXPECT_GT(frame.right, framed.right);
        for (const Bar& other : bars) {
            if (&other != &framed) {
                EXPECT_TRUE(other.right <= frame.left + 2 || other.left >= frame.right - 2)
                    << "the frame of lane " << lane + 1 << " reaches into bar " << other.label;
            }
        }
    }
    EXPECT_LT(chart.costlyFrames[0].bottom, chart.costlyFrames[1].top) << "lane 1 is above";
}

INSTANTIATE_TEST_SUITE_P(Positions, GanttChosenOrder,
                         testing::Values(ChosenOrderCase{"NoneWhenOptimal", 0},
                                         ChosenOrderCase{"First", 1}, ChosenOrderCase{"Middle", 2},
                                         ChosenOrderCase{"Last", 4},
                                         ChosenOrderCase{"PastTheListIsNone", 5}),
                         RowName());

TEST(GanttChart, TheBestOrderHasNoFrame) {
    const TTask task = MakeTask(ExampleTimes(), {3, 1, 2});
    const Document document = Parse(GanttChartSvg(ScheduleOf(task, task.bottles)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    EXPECT_TRUE(chart.costlyFrames.empty());
    EXPECT_TRUE(Contains(chart.texts, "Лучший порядок 3 1 2: время 13"));
}

// A list short enough for one picture gets one, on the axis it is given: a slower order's end
// marks where a faster one's picture, drawn to the same end, keeps its own finish.
TEST(GanttStrips, AShortListIsOnePictureOnTheGivenAxis) {
    const TTask task = MakeTask(ExampleTimes(), {3, 1, 2});
    const TSchedule schedule = ScheduleOf(task, task.bottles);
    const std::vector<std::string> pictures = GanttChartStrips(schedule, std::nullopt, 26);
    ASSERT_EQ(pictures.size(), 1U);
    const Document document = Parse(pictures[0]);
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectTextsApart(chart);
    ASSERT_EQ(chart.finishLines.size(), 1U);
    const double timeZero = chart.lanes[0].front().left;
    // 13 of 26 time units: the finish lies halfway along the plot.
    const double plotRight = chart.width - 50;
    EXPECT_NEAR(chart.finishLines[0].x - timeZero, (plotRight - timeZero) / 2, 0.01);
    EXPECT_TRUE(Contains(chart.texts, "26"));
}

// A long list is drawn in strips of equal stretches of time, each as wide, each with its own
// axis; together they hold every bar once (a bar across a strip's end in both), the title only
// on the first, the finish only on the last.
TEST(GanttStrips, ALongListIsStackedStrips) {
    TRandomTasks random(7);
    const TTask task = random.Task({.minBottles = 99, .maxBottles = 99, .maxTime = 9});
    const TSchedule schedule = ScheduleOf(task, task.bottles);
    const std::optional<TOrderEvaluation> evaluation = EvaluateOrder(task, task.bottles);
    ASSERT_TRUE(evaluation.has_value());
    const std::vector<std::string> pictures = GanttChartStrips(
        schedule, TChosenOrderMarks{.costlyPosition = 0, .bestTime = evaluation->bestTime}, 0);
    ASSERT_EQ(pictures.size(), 3U) << "99 bottles at 22 units a bottle, 1000 units a strip";
    std::size_t bars = 0;
    std::size_t finishes = 0;
    for (std::size_t strip = 0; strip < pictures.size(); ++strip) {
        SCOPED_TRACE("strip " + std::to_string(strip + 1));
        const Document document = Parse(pictures[strip]);
        ASSERT_NE(document, nullptr);
        const Chart chart = ReadChart(document.get());
        ExpectSvgWithLabelsInsideBars(chart);
        ExpectTextsApart(chart);
        EXPECT_EQ(chart.width, 110 + StripPlotWidth + 50);
        const bool titled =
            std::any_of(chart.placed.begin(), chart.placed.end(),
                        [](const PlacedText& text) { return text.text.starts_with("Порядок "); });
        EXPECT_EQ(titled, strip == 0) << "the title line";
        ASSERT_EQ(chart.lanes.size(), 2U);
        for (const Bar& bar : chart.lanes[0]) {
            EXPECT_GE(bar.left, 110 - 1e-9);
            EXPECT_LE(bar.right, 110 + StripPlotWidth + 1e-9);
        }
        bars += chart.lanes[0].size();
        finishes += chart.finishLines.size();
    }
    EXPECT_GE(bars, 99U);
    EXPECT_LE(bars, 99U + pictures.size() - 1);
    EXPECT_EQ(finishes, 1U);
}

TEST(XmlEscaped, WritesTheFiveSpecialCharactersAsReferences) {
    EXPECT_EQ(XmlEscaped(R"(a<b>&"c"'d')"), "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;");
    EXPECT_EQ(XmlEscaped("1 конвейер"), "1 конвейер");
}

} // namespace

} // namespace bottles
