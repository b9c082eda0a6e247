/*
 * Checks bottles-solve's --sensitivity option from the command line to the printed result: how far
 * each time of the table can move, with the others fixed, before the best order or the best time
 * changes. A table-driven test writes each task to a temporary file, runs it with and without the
 * option, and expects the second output to be the first plus a blank line and the ranges. The
 * single tests cover the place after --landscape, the JSON form with null for an open side or for
 * no ranges, the clash with --count, and the help text.
 */
#include "CommandLine.h"
#include "ExampleFiles.h"
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "Utf8Characters.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace bottles {

namespace {

// The heading and the closing note are shared by the rows of the table and by
// ComesAfterTheLandscape, so a change of wording is made here once.
const std::string title = "Насколько может меняться каждое время, пока остальные прежние:\n";
const std::string note = "«Без границы» - вплоть до значений, при которых суммы времён порядков "
                         "переполнились бы\n";

struct SensitivityCase {
    const char* name;
    const char* rule;
    std::string bytes;
    std::string table; // after the result line and a blank line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// without it a failed row would be shown as the struct's raw bytes.
void PrintTo(const SensitivityCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class SensitivityTextTest : public ::testing::TestWithParam<SensitivityCase> {};

TEST_P(SensitivityTextTest, FollowsTheResult) {
    const auto& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    // The plain --best run supplies the expected start of the output and the expected warnings, so
    // a row states only what the option adds.
    const SolveRun best = RunSolveCommandLine({"--best", file.Path()});
    const SolveRun table = RunSolveCommandLine({"--best", "--sensitivity", file.Path()});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out, best.out + "\n" + testCase.table);
    // The option adds nothing to standard error, not even in the rows that get no ranges: there
    // the reason is part of standard output.
    EXPECT_EQ(table.err, best.err);
}

// In the example the best order 3 1 2 takes 13. With conveyor 1's time for type 2 at 7, the last
// bottle leaves it at 2 + 3 + 7 = 12, just as conveyor 2 becomes free, so 13 holds; at 8 it is 14.
// With the negative times 2 1 2 and 1 2 2 both take 4: conveyor 2's time for type 1 delays the
// former above 2 and the latter only above 9, hence the two upper ends. In the last row two
// bottles of type 1 need 4 000 000 000 on conveyor 1.
const SensitivityCase sensitivityCases[] = {
    {"Example", "the example, with every form of a range", "1 2 3\r\n3 5 2\r\n4 1 6\r\n",
     title +
         "  Конвейер  Тип  Время  Порядок остаётся лучшим   Лучшее время не меняется\n"
         "         1    1      3  от 2, сверху без границы  от 2 до 5\n"
         "         1    2      5  от 1, сверху без границы  от 1 до 7\n"
         "         1    3      2  до 3, снизу без границы   от 2 до 2\n"
         "         2    1      4  от 1, сверху без границы  от 4 до 4\n"
         "         2    2      1  без границы               от 1 до 1\n"
         "         2    3      6  от 1, сверху без границы  от 6 до 6\n" +
         note},
    {"TypeNotInTask", "the times of a type the task has none of do not matter",
     "1 2 2\r\n3 5 2\r\n4 1 6\r\n",
     title +
         "  Конвейер  Тип  Время  Порядок остаётся лучшим                 Лучшее время не "
         "меняется\n"
         "         1    1      3  без границы                             от 3 до 3\n"
         "         1    2      5  от 1, сверху без границы                от 5 до 5\n"
         "         1    3      2  не важно: бутылок типа 3 в задании нет\n"
         "         2    1      4  от 1, сверху без границы                от 1 до 9\n"
         "         2    2      1  без границы                             от 1 до 1\n"
         "         2    3      6  не важно: бутылок типа 3 в задании нет\n" +
         note},
    {"NegativeTimes", "negative times", "2 1 2\r\n-3 4 0\r\n2 -1 0\r\n",
     title +
         "  Конвейер  Тип  Время  Порядок остаётся лучшим                 Лучшее время не "
         "меняется\n"
         "         1    1     -3  от -3, сверху без границы               от -3 до -3\n"
         "         1    2      4  от 4, сверху без границы                от 4 до 4\n"
         "         1    3      0  не важно: бутылок типа 3 в задании нет\n"
         "         2    1      2  от -3 до 2                              от -3 до 9\n"
         "         2    2     -1  до -1, снизу без границы                от -1 до -1\n"
         "         2    3      0  не важно: бутылок типа 3 в задании нет\n" +
         note},
    {"EmptyList", "an empty list has no ranges", "5 7\r\n3 5 2\r\n4 1 6\r\n",
     "Диапазонов времён нет: список бутылок пуст\n"},
    {"SumsThatWrap", "a task whose sums may wrap is refused as --explain refuses it",
     "1 2 1\r\n2000000000 1 0\r\n1 1 0\r\n",
     "Диапазонов времён нет: суммы времён некоторых порядков больше 2147483647 и "
     "переполняются\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, SensitivityTextTest, ::testing::ValuesIn(sensitivityCases),
                         RowName());

TEST(SensitivityOption, ComesAfterTheLandscape) {
    // The options stand in the reverse of the order in which their parts are printed, so the
    // output's order does not follow the command line's.
    const SolveRun run = RunSolveCommandLine({"--sensitivity", "--landscape", ExampleFile});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Для перестановки 1 2 3 время = 16\n"));
    const auto landscape = run.out.find("\n\nВсе порядки по времени");
    ASSERT_NE(landscape, std::string::npos) << run.out;
    // The search starts at the landscape, so a table printed before it would not be found.
    EXPECT_NE(run.out.find("\n\n" + title, landscape), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with(note));
}

TEST(SensitivityOption, JsonHasEveryTimeWithItsRanges) {
    const SolveRun run = RunSolveCommandLine({"--best", "--sensitivity", "--json", ExampleFile});
    EXPECT_EQ(run.status, 0);
    // The report is searched as text, not parsed, so the order of the keys and the place between
    // "result" and "warnings" are checked too. Conveyor 2's time for type 2 has null on both sides
    // of order_stays: it is open both ways.
    EXPECT_NE(
        run.out.find(
            R"("result":"Минимальное время: 13 достигается перестановкой 3 1 2","sensitivity":[)"
            R"({"conveyor":1,"type":1,"time":3,"in_task":true,"order_stays":{"from":2,"to":null},)"
            R"("best_time_stays":{"from":2,"to":5}},)"
            R"({"conveyor":1,"type":2,"time":5,"in_task":true,"order_stays":{"from":1,"to":null},)"
            R"("best_time_stays":{"from":1,"to":7}},)"
            R"({"conveyor":1,"type":3,"time":2,"in_task":true,"order_stays":{"from":null,"to":3},)"
            R"("best_time_stays":{"from":2,"to":2}},)"
            R"({"conveyor":2,"type":1,"time":4,"in_task":true,"order_stays":{"from":1,"to":null},)"
            R"("best_time_stays":{"from":4,"to":4}},)"
            R"({"conveyor":2,"type":2,"time":1,"in_task":true,)"
            R"("order_stays":{"from":null,"to":null},"best_time_stays":{"from":1,"to":1}},)"
            R"({"conveyor":2,"type":3,"time":6,"in_task":true,"order_stays":{"from":1,"to":null},)"
            R"("best_time_stays":{"from":6,"to":6}}],)"
            R"("warnings":[]})"),
        std::string::npos)
        << run.out;
}

TEST(SensitivityOption, JsonSaysWhichTypesAreNotInTheTask) {
    const TempTaskFile file("1 2 2\r\n3 5 2\r\n4 1 6\r\n");
    const SolveRun run = RunSolveCommandLine({"--best", "--sensitivity", "--json", file.Path()});
    const auto sensitivity = nlohmann::json::parse(run.out).at("sensitivity");
    // Two conveyors by three types: a type that the task has none of keeps its two entries.
    ASSERT_EQ(sensitivity.size(), 6U);
    for (const auto& time : sensitivity) {
        const bool inTask = time.at("type") != 3;
        EXPECT_EQ(time.at("in_task"), inTask) << time;
        if (!inTask) {
            // Null on both sides is also what a time without bounds has, so a reader of the JSON
            // needs in_task to tell the two apart.
            EXPECT_EQ(time.at("order_stays"), nlohmann::json::parse(R"({"from":null,"to":null})"));
            EXPECT_EQ(time.at("best_time_stays"), time.at("order_stays"));
        }
    }
}

TEST(SensitivityOption, JsonIsNullWhereSumsMayWrapOrThereAreNoBottles) {
    for (const char* bytes :
         {"1 2 1\r\n2000000000 1 0\r\n1 1 0\r\n", "5 7\r\n3 5 2\r\n4 1 6\r\n"}) {
        const TempTaskFile file(bytes);
        const SolveRun run = RunSolveCommandLine({"--sensitivity", "--json", file.Path()});
        // A task without ranges is no error: the run still succeeds and the rest of the report is
        // there.
        EXPECT_EQ(run.status, 0);
        const auto report = nlohmann::json::parse(run.out);
        // The report is const, and operator[] of a const nlohmann::json must not be given a
        // missing key, so the key is asserted first. This also tells a null from a key left out.
        ASSERT_TRUE(report.contains("sensitivity")) << bytes;
        EXPECT_TRUE(report["sensitivity"].is_null()) << bytes;
    }
}

TEST(SensitivityOption, DoesNotGoWithCount) {
    // The clash is a usage error: the message names no task file and points to the help, and no
    // count is printed.
    const SolveRun run = RunSolveCommandLine({"--count", "--sensitivity", ExampleFile});
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "bottles-solve: --count только считает порядки и не сочетается с --sensitivity\n"
              "Справка: bottles-solve --help\n");
}

// The help's lines fit a terminal of 80 columns, counted in characters.
TEST(SensitivityOption, UsageTextNamesItAndFitsEightyColumns) {
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("  --sensitivity     после итога - насколько может меняться каждое "
                         "время,\n"),
              std::string::npos);
    // The line break is part of the expected text, so rewrapping this paragraph of the help means
    // changing the test.
    EXPECT_NE(usage.find("sensitivity\n(с --sensitivity)"), std::string::npos);
    std::istringstream lines(usage);
    std::string line;
    while (std::getline(lines, line)) {
        // A Cyrillic letter takes two bytes in UTF-8, so line.size() would reject lines that fit.
        EXPECT_LE(Utf8Characters(line), 80U) << line;
    }
}

} // namespace

} // namespace bottles
