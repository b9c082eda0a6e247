/*
 * Checks what bottles-solve reports for --landscape, the number of distinct orders by finishing
 * time, as text and as JSON. The small example gets a row per time; the fixture's task gets rows
 * that cover intervals, so its mean is known only as a range. The tests run a command line and
 * compare the captured output, except the last, which hands LandscapeJson a landscape it prepared
 * itself.
 */
#include "ExampleFiles.h"
// bottles-solve --landscape: per time, per interval, and where there is none.
#include "ExampleTexts.h"
#include "JsonReport.h"
#include "OrderCount.h"
#include "SolveRun.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace bottles {

namespace {

TEST(LandscapeOption, ListsEveryTimeOfTheExample) {
    const SolveRun run = RunSolveCommandLine({"--best", "--landscape", ExampleFile});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ExampleResult + "\n" + ExampleLandscapeText);
}

TEST(LandscapeOption, JsonOfTheExample) {
    const SolveRun run = RunSolveCommandLine({"--best", "--json", "--landscape", ExampleFile});
    ASSERT_EQ(run.status, 0);
    const auto json = nlohmann::ordered_json::parse(run.out);
    const auto& landscape = json["landscape"];
    EXPECT_EQ(landscape["exact"], true);
    EXPECT_EQ(landscape["interval"], 1);
    EXPECT_EQ(landscape["orders"], "6");
    // With a row per time the mean is exact, so the members for its range are absent. contains is
    // used because operator[] on a const json must not be given a missing key.
    EXPECT_FALSE(landscape.contains("samples"));
    EXPECT_FALSE(landscape.contains("mean_from"));
    EXPECT_FALSE(landscape.contains("mean_to"));
    ASSERT_EQ(landscape["times"].size(), 5U);
    EXPECT_EQ(landscape["times"][1]["time"], 14);
    EXPECT_EQ(landscape["times"][1]["to"], 14);
    EXPECT_EQ(landscape["times"][1]["orders"], "2");
    EXPECT_DOUBLE_EQ(landscape["times"][1]["share"].get<double>(), 2.0 / 6);
    // 92 sums the times over all six orders, so 14, reached by two of them, enters twice.
    EXPECT_DOUBLE_EQ(landscape["mean"].get<double>(), 92.0 / 6);
}

// 60 bottles of large unrelated times leave conveyor 2 so many different leads that the
// per-time programme passes its budget: the times from the best, 121000963, to the worst,
// 142000689 (as --explain has them), go in 200 intervals of 104999, the last one narrower, each
// count exact.
class BeyondTheBudget : public ::testing::Test {
protected:
    BeyondTheBudget()
        : file_(Bottles() + "\r\n1000003 2000029 3000017\r\n1500007 2500009 999983\r\n") {}

    // Cycles through types 1, 2 and 3, twenty bottles of each, which gives 60! / 20!^3 distinct
    // orders, the total both tests expect. Static, as it runs while file_ is still being built.
    static std::string Bottles() {
        std::string bottles;
        for (int slot = 0; slot < 60; ++slot) {
            bottles += std::to_string(slot % 3 + 1) + (slot < 59 ? " " : "");
        }
        return bottles;
    }

    TempTaskFile file_;
};

TEST_F(BeyondTheBudget, TheTextGivesTheIntervals) {
    const SolveRun run = RunSolveCommandLine({"--best", "--landscape", file_.Path()});
    ASSERT_EQ(run.status, 0);
    // The width comes from the range: 142000689 - 121000963 + 1 = 20999727 times over 200 rows
    // rounds up to 104999. An interval that no order falls into still gets its row.
    const std::string head =
        "\n\nВсе порядки по времени (точно, по интервалам в 104999), различных порядков: "
        "577 831 214 478 475 823 831 865 900\n"
        "         От         До                             Порядков      Доля\n"
        "  121000963  121105961  128 539 534 901 756 456 454 976 084   22,25 %\n"
        "  121105962  121210960                                    0    0,00 %\n";
    EXPECT_NE(run.out.find(head), std::string::npos) << run.out.substr(0, 2000);
    const std::string tail =
        "  141895764  142000689                       68 923 264 410  < 0,01 %\n"
        "Среднее время: от 122673782,14 до 122778780,15\n";
    // On a shorter output the subtraction below would wrap around and substr would throw.
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
}

TEST_F(BeyondTheBudget, TheJsonGivesTheIntervals) {
    const SolveRun run = RunSolveCommandLine({"--best", "--json", "--landscape", file_.Path()});
    ASSERT_EQ(run.status, 0);
    // Takes a copy: the parsed document is a temporary that ends with this statement, so a
    // reference into it would dangle.
    const auto landscape = nlohmann::json::parse(run.out)["landscape"];
    EXPECT_EQ(landscape["exact"], true);
    EXPECT_EQ(landscape["interval"], 104999);
    EXPECT_EQ(landscape["orders"], "577831214478475823831865900");
    EXPECT_FALSE(landscape.contains("samples"));
    EXPECT_TRUE(landscape["mean"].is_null());
    EXPECT_GT(landscape["mean_to"].get<double>(), landscape["mean_from"].get<double>());
    // The lower bound counts each order at the first time of its interval, the upper one at the
    // last, so they lie about 104998 apart, the width less one.
    EXPECT_NEAR(landscape["mean_from"].get<double>(), 122673782.14, 0.01);
    EXPECT_NEAR(landscape["mean_to"].get<double>(), 122778780.15, 0.01);

    const auto& times = landscape["times"];
    ASSERT_EQ(times.size(), 200U);
    EXPECT_EQ(times.front()["time"], 121000963);
    EXPECT_EQ(times.front()["to"], 121105961);
    EXPECT_EQ(times.front()["orders"], "128539534901756456454976084");
    EXPECT_EQ(times.back()["time"], 141895764);
    EXPECT_EQ(times.back()["to"], 142000689);
    EXPECT_EQ(times.back()["orders"], "68923264410");
    // The total has 27 digits, more than 64 bits hold, so the counts come as strings and are added
    // as TBigCount.
    TBigCount orders = 0;
    double shares = 0;
    // Rows must join without gap or overlap: the first ends at 121105961, the second starts at
    // 121105962.
    for (std::size_t row = 1; row < times.size(); ++row) {
        EXPECT_EQ(times[row]["time"].get<std::int64_t>(),
                  times[row - 1]["to"].get<std::int64_t>() + 1);
    }
    for (const auto& row : times) {
        orders += TBigCount(row["orders"].get<std::string>());
        shares += row["share"].get<double>();
    }
    EXPECT_EQ(orders.str(), landscape["orders"]);
    EXPECT_NEAR(shares, 1, 1e-12);
}

TEST(LandscapeOption, AnEmptyListHasNone) {
    const SolveRun run =
        RunSolveCommandLine({"--best", "--landscape", ExamplesDir + "/no-bottles.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Список бутылок пуст: перестановок нет\n\n"
                       "Всех порядков по времени нет: список бутылок пуст\n");
}

// Where memory ran out for the counts, the member says so in the words of the text.
TEST(LandscapeOption, NotCountedGivesItsMessage) {
    TLandscape notCounted;
    notCounted.counted = false;
    // Comparing the whole dump also proves that no rows or totals stand beside the message.
    EXPECT_EQ(LandscapeJson(MakeTask(ExampleTimes(), {1, 2, 3}), notCounted).dump(),
              R"({"message":"Всех порядков по времени нет: не хватило памяти"})");
}

} // namespace

} // namespace bottles
