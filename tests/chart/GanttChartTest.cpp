#include "GanttChart.h"

#include "ChartReading.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bottles {

namespace {

using namespace chart_reading;

TEST(GanttChart, ShowsTheExampleSchedule) {
    const TTask task = MakeTask(ExampleTimes(), {3, 1, 2});
    const Document document = Parse(GanttChartSvg(ScheduleOf(task, task.bottles)));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectSvgWithLabelsInsideBars(chart);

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

// From one bottle to a full task file: every bar there, labels inside their bars (so none
// overlap), the legend only for types present.
TEST(GanttChart, StaysReadableFromOneToNinetyNineBottles) {
    TRandomTasks random(40);
    for (const int count : {1, 2, 10, 40, 99}) {
        SCOPED_TRACE(std::to_string(count) + " bottles");
        const TTask task =
            random.Task({.minBottles = count, .maxBottles = count, .types = 2, .maxTime = 9});
        const TSchedule schedule = ScheduleOf(task, task.bottles);
        const Document document = Parse(GanttChartSvg(schedule));
        ASSERT_NE(document, nullptr);
        const Chart chart = ReadChart(document.get());
        ExpectSvgWithLabelsInsideBars(chart);
        ExpectSvgWithLabelsInsideBars(chart);

        EXPECT_FALSE(Contains(chart.texts, "3-литровые")) << "no bottle of type 3";
        EXPECT_TRUE(
            Contains(chart.texts, "Время завершения: " + std::to_string(schedule.completionTime)));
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
}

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
    const Document document =
        Parse(GanttChartSvg(ScheduleOf(task, task.bottles), {.costlyPosition = position}));
    ASSERT_NE(document, nullptr);
    const Chart chart = ReadChart(document.get());
    ExpectSvgWithLabelsInsideBars(chart);
    EXPECT_TRUE(Contains(chart.texts, "Расписание выбранного порядка, бутылок: 4"));
    EXPECT_FALSE(Contains(chart.texts, "Расписание лучшей перестановки, бутылок: 4"));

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
    EXPECT_TRUE(Contains(chart.texts, "Расписание лучшей перестановки, бутылок: 3"));
}

TEST(XmlEscaped, WritesTheFiveSpecialCharactersAsReferences) {
    EXPECT_EQ(XmlEscaped(R"(a<b>&"c"'d')"), "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;");
    EXPECT_EQ(XmlEscaped("1 конвейер"), "1 конвейер");
}

} // namespace

} // namespace bottles
