// The report of a solved task: each section in the words bottles-solve prints, and the picture
// only where bottles-solve --gantt would draw one.
#include "Report.h"

#include "BestOrderWalk.h"
#include "ChartReading.h"
#include "ExampleTexts.h"
#include "Landscape.h"
#include "LandscapeText.h"
#include "OrderEvaluation.h"
#include "OrderSearch.h"
#include "OrderText.h"
#include "SearchLog.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "WrapPremise.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottles {

namespace {

TSearchResult SearchOf(const TTask& task) {
    TDiscardedLog log;
    return RunSearch(task, log);
}

TTask MakeTask(const std::vector<int>& bottles, const TTimeTable& times) {
    return {.times = times,
            .bottles = MakeBottles(bottles),
            .bottleCount = static_cast<std::int32_t>(bottles.size())};
}

TEST(ReportTest, ExampleSectionsAreTheCommandLineTexts) {
    const TTask task = MakeTask({1, 2, 3}, ExampleTimes());
    const TReport report = ReportOf(task, RunBestOrderWalk(task));

    EXPECT_EQ(report.task, "Бутылки (3): 1 2 3\n"
                           "Тип           1  2  3\n"
                           "Конвейер 1    3  5  2\n"
                           "Конвейер 2    4  1  6\n");
    EXPECT_EQ(report.result, "Минимальное время: 13 достигается перестановкой 3 1 2\n");
    EXPECT_EQ(report.explanation,
              "Пояснение:\n"
              "Критическая бутылка: место 1 (тип 3): до неё темп задаёт конвейер 1, с неё "
              "конвейер 2 работает без перерыва до конца\n"
              "Нижняя граница: 13 - большее из двух: сумма времён конвейера 1 и наименьшее время "
              "конвейера 2, наименьшее время конвейера 1 и сумма времён конвейера 2\n"
              "Лучшее время равно границе: быстрее не может быть ни один порядок, конвейер 2 не "
              "простаивает с прихода первой бутылки\n"
              "Худшее время: 18, например у порядка 2 1 3; лучший порядок быстрее на 5\n"
              "Порядков с лучшим временем: 1, в порядке перебора:\n"
              "  3 1 2\n");
    EXPECT_EQ(report.schedule, ExampleScheduleText);
    EXPECT_EQ(report.landscape, ExampleLandscapeText);
    EXPECT_TRUE(report.picture.starts_with("<?xml version='1.0' encoding='UTF-8'?>\n<svg "));
    EXPECT_EQ(report.noPicture, "");
}

// The time table's columns widen for the widest time, a negative one among them.
TEST(ReportTest, TaskTableWidensForTheWidestTime) {
    const TTask task = MakeTask({2, 2}, MakeTimes({-1250, 5, 2}, {4, 1, 60}));
    EXPECT_EQ(TaskText(task), "Бутылки (2): 2 2\n"
                              "Тип               1      2      3\n"
                              "Конвейер 1    -1250      5      2\n"
                              "Конвейер 2        4      1     60\n");
}

struct TNoPictureCase {
    std::string_view name;
    std::vector<int> bottles;
    TTimeTable times;
    std::string_view noPicture;
};

class ReportNoPictureTest : public testing::TestWithParam<TNoPictureCase> {};

// Where bottles-solve --gantt draws no picture, the report has none either and says why.
TEST_P(ReportNoPictureTest, SaysWhy) {
    const TNoPictureCase& row = GetParam();
    const TTask task = MakeTask(row.bottles, row.times);
    const TReport report = ReportOf(task, SearchOf(task));
    EXPECT_EQ(report.picture, "");
    EXPECT_EQ(report.noPicture, row.noPicture);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReportNoPictureTest,
    testing::Values(
        TNoPictureCase{"EmptyList", {}, ExampleTimes(), "Рисунка нет: список бутылок пуст\n"},
        TNoPictureCase{"NegativeTime",
                       {1, 2},
                       MakeTimes({3, -5, 2}, {4, 1, 6}),
                       "Рисунка нет: в таблице есть отрицательное время\n"},
        TNoPictureCase{"SumsWrap",
                       {1, 1},
                       MakeTimes({2000000000, 5, 2}, {2000000000, 1, 6}),
                       "Рисунка нет: суммы времён некоторых порядков больше 2147483647 и "
                       "переполняются\n"}),
    RowName{});

// An empty list has no schedule and no orders to count, in bottles-solve's words.
TEST(ReportTest, EmptyListHasNoScheduleOrLandscape) {
    const TTask task = MakeTask({}, ExampleTimes());
    const TReport report = ReportOf(task, SearchOf(task));
    EXPECT_EQ(report.result, "Список бутылок пуст: перестановок нет\n");
    EXPECT_EQ(report.schedule, "Расписания нет: список бутылок пуст\n");
    EXPECT_EQ(report.landscape, "Всех порядков по времени нет: список бутылок пуст\n");
}

// Where memory ran out, the landscape block says so in the words of the chart window's page:
// intervals counted because the per-time count found none, and no landscape at all for a task
// whose sums cannot wrap.
TEST(ReportTest, LandscapeSaysWhereMemoryRanOut) {
    const TTask task = MakeTask({1, 2, 3}, ExampleTimes());
    TLandscape perInterval = IntervalLandscapeOf(task, 2);
    perInterval.outOfMemory = true;
    const std::string text = LandscapeText(task, perInterval, TWrapPremise::Holds);
    EXPECT_TRUE(text.starts_with("Все порядки по времени (точно, по интервалам в 3), различных "
                                 "порядков: 6\n"
                                 "По каждому времени сосчитать не хватило памяти: порядки "
                                 "сосчитаны по интервалам.\n"))
        << text;

    const TReport report = ReportOf(task, RunBestOrderWalk(task), std::nullopt);
    EXPECT_EQ(report.landscape, "Всех порядков по времени нет: не хватило памяти\n");
}

// The headings of the report's blocks, in order.
std::vector<std::string> HeadingsOf(const TReport& report) {
    std::vector<std::string> headings;
    for (const TReportBlock& block : report.blocks) {
        if (block.kind == TReportBlock::TKind::Heading) {
            headings.push_back(block.lines.at(0));
        }
    }
    return headings;
}

// The block right after the heading; a failure and an empty text block when there is none.
TReportBlock BlockAfter(const TReport& report, const std::string& heading) {
    const auto at = std::find_if(report.blocks.begin(), report.blocks.end(), [&](const auto& b) {
        return b.kind == TReportBlock::TKind::Heading && b.lines.at(0) == heading;
    });
    if (at == report.blocks.end() || at + 1 == report.blocks.end()) {
        ADD_FAILURE() << "nothing under " << heading;
        return {};
    }
    return *(at + 1);
}

chart_reading::Chart ChartOf(const std::string& svg) {
    const chart_reading::Document document = chart_reading::Parse(svg);
    return document ? chart_reading::ReadChart(document.get()) : chart_reading::Chart{};
}

TTask SevenBottles() {
    return MakeTask({1, 3, 2, 3, 1, 2, 2}, MakeTimes({4, 2, 7}, {3, 6, 2}));
}

// An order the user made is reported beside the best one: its --order block, then its schedule
// above the best one's, both drawn to the slower time, so that the best one's finish lies where
// the shown one's best-time line does.
TEST(ReportTest, ShownOrderIsReportedAboveTheBestOnOneAxis) {
    const TTask task = SevenBottles();
    const TBottleArray shown = MakeBottles({1, 1, 1, 2, 2, 3, 3});
    const TReport report = ReportOf(task, RunBestOrderWalk(task), LandscapeOf(task), shown);

    ASSERT_TRUE(report.shown.has_value());
    EXPECT_EQ(report.shown->text,
              OrderEvaluationText(task, shown, EvaluateOrder(task, shown), TWrapPremise::Holds));
    EXPECT_EQ(HeadingsOf(report),
              (std::vector<std::string>{"Задача", "Результат", "Показанный порядок",
                                        "Расписания показанного и лучшего порядков",
                                        "Расписание лучшего порядка", "Все порядки",
                                        "Насколько можно менять времена"}));
    const TReportBlock text = BlockAfter(report, "Показанный порядок");
    EXPECT_EQ(text.lines.at(0), "Оценка порядка 1 1 1 2 2 3 3:");

    const auto pictures = std::find_if(report.blocks.begin(), report.blocks.end(),
                                       [](const auto& b) { return !b.svg.empty(); });
    ASSERT_NE(pictures, report.blocks.end());
    ASSERT_NE(pictures + 1, report.blocks.end());
    const TReportBlock& shownPicture = *pictures;
    const TReportBlock& bestPicture = *(pictures + 1);
    EXPECT_EQ(shownPicture.svg, report.shown->pictures.at(0));
    EXPECT_TRUE(shownPicture.keepWithNext);
    EXPECT_EQ(bestPicture.svg, report.bestPictures.at(0));
    EXPECT_EQ(BlockAfter(report, "Расписание лучшего порядка").kind, TReportBlock::TKind::Table);
    const chart_reading::Chart shownChart = ChartOf(shownPicture.svg);
    const chart_reading::Chart bestChart = ChartOf(bestPicture.svg);
    EXPECT_EQ(shownChart.width, bestChart.width);
    ASSERT_EQ(shownChart.bestLines.size(), 1U) << "the shown order is slower than the best";
    ASSERT_EQ(bestChart.finishLines.size(), 1U);
    ASSERT_EQ(shownChart.finishLines.size(), 1U);
    EXPECT_NEAR(bestChart.finishLines[0].x, shownChart.bestLines[0].x, 0.01);
    EXPECT_LT(bestChart.finishLines[0].x, shownChart.finishLines[0].x);
    EXPECT_FALSE(report.landscapePicture.empty());
}

// The Solve's order, given or not, is the best one alone: no second order, its picture drawn to
// its own time.
TEST(ReportTest, TheSolvesOrderIsReportedAlone) {
    const TTask task = SevenBottles();
    const TSearchResult result = RunBestOrderWalk(task);
    for (const std::optional<TBottleArray>& shown :
         {std::optional<TBottleArray>(), std::optional(result.bestOrder)}) {
        const TReport report = ReportOf(task, result, LandscapeOf(task), shown);
        EXPECT_FALSE(report.shown.has_value());
        const std::vector<std::string> headings = HeadingsOf(report);
        EXPECT_EQ(std::count(headings.begin(), headings.end(), "Показанный порядок"), 0);
        ASSERT_EQ(report.bestPictures.size(), 1U);
        EXPECT_EQ(report.bestPictures[0], report.picture);
    }
}

// The schedule, the landscape and the time ranges are tables: the lines above the first row are
// the header that starts every page they flow onto, the lines after the last one a text.
TEST(ReportTest, TablesKeepTheirHeaderApart) {
    const TTask task = SevenBottles();
    const TReport report = ReportOf(task, RunBestOrderWalk(task), LandscapeOf(task));
    struct TTable {
        std::string heading;
        std::vector<std::string> header;
        std::size_t rows;
        std::string after;
    };
    const std::vector<TTable> tables = {
        {"Расписание лучшего порядка",
         {"Расписание (1 и 2 - номера конвейеров):",
          "Место  Тип  Начало 1  Конец 1  Начало 2  Конец 2  Ожидание 2"},
         7,
         "Время завершения: 30"},
        {"Все порядки",
         {"Все порядки по времени (точно, по каждому времени), различных порядков: 210",
          "  Время  Порядков      Доля"},
         14,
         "Среднее время: 35,03"},
        {"Насколько можно менять времена",
         {"Насколько может меняться каждое время, пока остальные прежние:",
          "  Конвейер  Тип  Время  Порядок остаётся лучшим   Лучшее время не меняется"},
         6,
         "«Без границы» - вплоть до значений, при которых суммы времён порядков переполнились "
         "бы"}};
    for (const TTable& expected : tables) {
        SCOPED_TRACE(expected.heading);
        auto at = std::find_if(report.blocks.begin(), report.blocks.end(), [&](const auto& b) {
            return b.kind == TReportBlock::TKind::Heading && b.lines.at(0) == expected.heading;
        });
        at = std::find_if(at, report.blocks.end(),
                          [](const auto& b) { return b.kind == TReportBlock::TKind::Table; });
        ASSERT_NE(at, report.blocks.end());
        EXPECT_EQ(at->header, expected.header);
        EXPECT_EQ(at->lines.size(), expected.rows);
        ASSERT_NE(at + 1, report.blocks.end());
        EXPECT_EQ((at + 1)->kind, TReportBlock::TKind::Text);
        EXPECT_EQ((at + 1)->lines.at(0), expected.after);
    }
}

// A text without rows, such as why there is no landscape, stays a text.
TEST(ReportTest, ATextWithoutRowsIsNoTable) {
    const TTask task = MakeTask({}, ExampleTimes());
    const TReport report = ReportOf(task, SearchOf(task));
    const TReportBlock landscape = BlockAfter(report, "Все порядки");
    EXPECT_EQ(landscape.kind, TReportBlock::TKind::Text);
    EXPECT_EQ(landscape.lines,
              std::vector<std::string>{"Всех порядков по времени нет: список бутылок пуст"});
}

// The document's title, its subject and the line at the top of every page name the task file,
// the line the date too.
TEST(ReportTest, NamesTheTaskFile) {
    EXPECT_EQ(ReportTitleText("seven-bottles.txt"), "Отчёт: задание seven-bottles.txt");
    EXPECT_EQ(ReportSubjectText("seven-bottles.txt"),
              "Расписание бутылок на двух конвейерах, задание seven-bottles.txt");
    EXPECT_EQ(ReportHeadText("seven-bottles.txt", "18.12.2026 14:05"),
              "Отчёт: задание seven-bottles.txt, 18.12.2026 14:05");
    EXPECT_EQ(ReportHeadText("", "18.12.2026 14:05"), "Отчёт: задание без файла, 18.12.2026 14:05");
}

} // namespace

} // namespace bottles
