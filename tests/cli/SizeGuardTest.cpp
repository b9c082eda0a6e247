/*
 * Checks that bottles-solve weighs a full search before starting it, and refuses with status 4
 * when the orders are more than --max-orders or cannot be shown to be within it. Each refusal row
 * runs once as text and once with --json, and both must give the same message. The single tests
 * then fix the limit as inclusive, let long lists with few orders run, and let --best answer
 * without a limit. The --count tests expect the figures themselves, exact or as a lower bound, in
 * place of the log.
 */
#include "ExampleFiles.h"
#include "WrappingTask.h"
// The size guard before the full search, and --count.
#include "SolveRun.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bottles {

namespace {

const std::string ninetyNineFile = ExamplesDir + "/ninety-nine-bottles.txt";

// Makes a task file of any list of bottles with one fixed table of times: {1, 2, 3} gives the
// lines "1 2 3", "3 5 2" and "4 1 6", each ended by CR LF.
std::string ListFile(const std::vector<int>& bottles) {
    std::string line;
    for (const int type : bottles) {
        if (!line.empty()) {
            line += ' ';
        }
        line += std::to_string(type);
    }
    return line + "\r\n3 5 2\r\n4 1 6\r\n";
}

struct RefusalCase {
    const char* name;
    const char* rule;
    std::string bytes;                // of the task file, or empty for the 99-bottle example
    std::vector<std::string> options; // before the task file
    // The same text is expected after the file's name on standard error and as the JSON report's
    // "message".
    std::string message;              // after "bottles-solve: <file>: "
};

void PrintTo(const RefusalCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, SaysWhyAndIsStatusFour) {
    const auto& testCase = GetParam();
    // Made even for a row with empty bytes, whose runs use the 99-bottle example instead. It has
    // to outlive both runs, which read it by its path.
    const TempTaskFile file(testCase.bytes);
    const std::string task = testCase.bytes.empty() ? ninetyNineFile : file.Path();
    std::vector<std::string> arguments = testCase.options;
    arguments.push_back(task);
    const SolveRun run = RunSolveCommandLine(arguments);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "bottles-solve: " + task + ": " + testCase.message + "\n");

    // The second run is the first with --json put in front, so the status and the message must not
    // depend on the form of the output.
    arguments.insert(arguments.begin(), "--json");
    const SolveRun json = RunSolveCommandLine(arguments);
    EXPECT_EQ(json.status, 4);
    const auto report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report.at("message"), testCase.message);
    // After a refusal "result" stays in the report as null, while "log" is left out altogether.
    EXPECT_TRUE(report.at("result").is_null());
    EXPECT_FALSE(report.contains("log")) << "no search ran";
    EXPECT_TRUE(report.at("count").contains("orders"));
}

// A row without --max-orders meets the default limit of 1 000 000 000. Three different bottles
// have 3! = 6 orders, and a log line with a two-digit time takes 54 bytes in UTF-8: 6 × 54 = 324.
// Where sums wrap, the log is known only from below: 3 × 53 = 159, as with one-digit times. There
// --best is a full search too, so it meets the same limit and is not offered as a way out. The
// last row is refused although its bound, 428 070 273, is under the limit: a lower bound does not
// prove that the count fits.
const RefusalCase refusalCases[] = {
    {"NinetyNineByDefault",
     "ninety-nine bottles by default",
     "",
     {},
     "перебор не начат: порядков в нём - не меньше 2,82·10^108, журнал - не меньше "
     "6,96·10^110 байт, а предел - 1 000 000 000 (--max-orders); ответ без перебора даёт "
     "--best; весь перебор: --max-orders=all"},
    {"LimitOneBelowCount",
     "a limit one below the count",
     ListFile({1, 2, 3}),
     {"--max-orders=5"},
     "перебор не начат: порядков в нём - 6, журнал - 324 байта, а предел - 5 (--max-orders); "
     "ответ без перебора даёт --best; весь перебор: --max-orders=all"},
    {"WrapsBestCannotHelp",
     "sums that wrap, where --best cannot help",
     WrappingTaskText,
     {"--max-orders", "2"},
     "перебор не начат: порядков в нём - 3, журнал - не меньше 159 байт, а предел - 2 "
     "(--max-orders); --best здесь не поможет: " +
         WrapNoticeText + "; весь перебор: --max-orders=all"},
    {"BestOnWrapIsFullSearch",
     "--best on sums that wrap is a full search too",
     WrappingTaskText,
     {"--best", "--max-orders=2"},
     "перебор не начат: --best идёт здесь полным перебором, потому что " + WrapNoticeText +
         "; порядков в нём - 3, журнал - не меньше 159 байт, а предел - 2 (--max-orders); весь "
         "перебор: --max-orders=all"},
    {"LongListBoundOnly",
     "a long list whose count is only known from below",
     ListFile([] {
         // 18 ones and the 12 types below make 30 bottles, past the 20 that the message names.
         std::vector<int> bottles(18, 1);
         for (const int type : {3, 2, 3, 2, 1, 1, 1, 3, 1, 1, 3, 1}) {
             bottles.push_back(type);
         }
         return bottles;
     }()),
     {},
     "перебор не начат: порядков в нём - не меньше 428 070 273, журнал - не меньше 46,6 ГБ, и для "
     "списка длиннее 20 бутылок нельзя заранее убедиться, что их не больше предела "
     "1 000 000 000 (--max-orders); ответ без перебора даёт --best; весь перебор: "
     "--max-orders=all"},
};

INSTANTIATE_TEST_SUITE_P(Table, RefusalTest, ::testing::ValuesIn(refusalCases), RowName());

TEST(SizeGuard, ASearchAtTheLimitRuns) {
    // The limit is inclusive: 6 orders run at 6, while the table above has a list of 6 orders
    // refused at 5.
    const SolveRun run = RunSolveCommandLine({"--max-orders=6", ExampleFile});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.ends_with("Минимальное время: 13 достигается перестановкой 3 1 2\n"));
    EXPECT_EQ(RunSolveCommandLine({"--max-orders=all", ExampleFile}).out, run.out);
}

// 17 bottles: past the quick exact count, but counted exactly when its lower bound is under the
// limit. 16 of type 1 and then a 2 make 17 orders.
TEST(SizeGuard, ASeventeenBottleListUnderTheLimitIsCountedExactlyAndRuns) {
    std::vector<int> bottles(17, 1);
    bottles.back() = 2;
    const TempTaskFile file(ListFile(bottles));
    const SolveRun full = RunSolveCommandLine({"--max-orders=17", file.Path()});
    EXPECT_EQ(full.status, 0) << full.err;
    // Each order has one line in the log, and the result's line is the one more.
    EXPECT_EQ(std::count(full.out.begin(), full.out.end(), '\n'), 17 + 1);
    // Running at 17 and being refused at 16 together pin the count to exactly 17.
    EXPECT_EQ(RunSolveCommandLine({"--max-orders=16", file.Path()}).status, 4);
}

// A full task file of one type with a last bottle of another: the search meets few different
// suffixes, so its 99 orders are counted exactly and it runs.
TEST(SizeGuard, ANinetyNineBottleListWithFewOrdersRuns) {
    std::vector<int> bottles(99, 1);
    bottles.back() = 2;
    const TempTaskFile file(ListFile(bottles));
    // No --max-orders here: the list passes under the default limit, so length alone does not get
    // a task refused.
    const SolveRun full = RunSolveCommandLine({file.Path()});
    EXPECT_EQ(full.status, 0) << full.err;
    EXPECT_EQ(std::count(full.out.begin(), full.out.end(), '\n'), 99 + 1);
    EXPECT_EQ(RunSolveCommandLine({"--max-orders=98", file.Path()}).status, 4);
}

TEST(SizeGuard, BestNeedsNoGuard) {
    // Without --best this same file is refused by default; --best answers it without the full
    // search, so no limit has to be raised.
    const SolveRun run = RunSolveCommandLine({"--best", ninetyNineFile});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

struct CountCase {
    const char* name;
    const char* rule;
    std::string bytes;
    std::string out;
    // A row that leaves this out expects nothing at all on standard error.
    std::string warning = {}; // on standard error, about the file's bytes
};

void PrintTo(const CountCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class CountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTest, PrintsTheCountsAtOnce) {
    const auto& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    const SolveRun run = RunSolveCommandLine({"--count", file.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, testCase.out);
    // The path is known only once the temporary file exists, so a row holds just the text after
    // it.
    EXPECT_EQ(run.err, testCase.warning.empty()
                           ? ""
                           : "bottles-solve: " + file.Path() +
                                 ": предупреждение: " + testCase.warning + "\n");
}

// The full search can come to the same order more than once: four bottles of each type have 12! /
// (4!)^3 = 34 650 different orders, but the search has 27 884 865. At 72 bytes a line its log is
// 27 884 865 × 72 = 2 007 710 280 bytes. Ninety-nine bottles of type 3 have one order, and its
// line of 247 bytes holds a three-digit time, 2 + 99 × 6 = 596. In the empty list 5 and 7 are
// skipped, so every figure is 0 and the warning says why.
const CountCase countCases[] = {
    {"Example", "the example", ListFile({1, 2, 3}),
     "Порядков в полном переборе: 6\nРазличных порядков: 6\nРазмер журнала: 324 байта\n"},
    {"TwelveMixedExact", "twelve bottles 1 2 3 ... 1 2 3 exactly", ListFile(MixedBottles(12)),
     "Порядков в полном переборе: 27 884 865\nРазличных порядков: 34 650\n"
     "Размер журнала: 2 007 710 280 байт (2,01 ГБ)\n"},
    {"EmptyList", "an empty list", "5 7\r\n3 5 2\r\n4 1 6\r\n",
     "Порядков в полном переборе: 0\nРазличных порядков: 0\nРазмер журнала: 0 байт\n",
     "в строке бутылок пропущены числа, которые не 1, 2 и не 3, всего их 2: 5, 7; бутылок "
     "других типов не бывает: видимо, это опечатки, исправьте их"},
    {"OneTypeAnyLength", "one type at any length", ListFile(std::vector<int>(99, 3)),
     "Порядков в полном переборе: 1\nРазличных порядков: 1\nРазмер журнала: 247 байт\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, CountTest, ::testing::ValuesIn(countCases), RowName());

TEST(Count, NinetyNineBottlesGiveABoundAndTheExactDistinctOrders) {
    const SolveRun run = RunSolveCommandLine({"--count", "--json", ninetyNineFile});
    EXPECT_EQ(run.status, 0);
    const auto count = nlohmann::json::parse(run.out).at("count");
    // For this list the search's orders and the log's size are only lower bounds, while the number
    // of different orders is still exact.
    EXPECT_EQ(count.at("orders_exact"), false);
    EXPECT_EQ(count.at("log_bytes_exact"), false);
    // 99! / (24! 34! 41!) for the file's 24 ones, 34 twos and 41 threes.
    EXPECT_EQ(count.at("distinct_orders"), "152301596440217578701322468346802399461610600");
    // The counts are strings, as 45 digits do not fit a 64-bit integer. Their lengths are
    // compared, not their values: the bound must have at least as many digits as the number of
    // different orders.
    EXPECT_GE(count.at("orders").get<std::string>().size(),
              count.at("distinct_orders").get<std::string>().size());
}

TEST(Count, JsonOfTwelveBottles) {
    const TempTaskFile file(ListFile(MixedBottles(12)));
    const SolveRun run = RunSolveCommandLine({"--json", "--count", file.Path()});
    // Parsed objects are compared whole, so the order of the keys does not matter, but a missing
    // or an added key fails the test.
    EXPECT_EQ(nlohmann::json::parse(run.out).at("count"),
              nlohmann::json::parse(R"({"orders": "27884865", "orders_exact": true,
                                        "distinct_orders": "34650", "log_bytes": "2007710280",
                                        "log_bytes_exact": true})"));
}

TEST(Count, NeedsATimeTable) {
    // Without times the run ends with status 1 and prints no partial figures, not even the orders.
    const SolveRun run = RunSolveCommandLine({"--count", ExamplesDir + "/no-times.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
}

} // namespace

} // namespace bottles
