// The report of a solved task: each section in the words bottles-solve prints, and the picture
// only where bottles-solve --gantt would draw one.
#include "Report.h"

#include "BestOrderWalk.h"
#include "ExampleTexts.h"
#include "Landscape.h"
#include "LandscapeText.h"
#include "OrderSearch.h"
#include "SearchLog.h"
#include "TaskMaking.h"
#include "TestName.h"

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

} // namespace

} // namespace bottles
