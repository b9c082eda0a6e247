/*
 * Checks the evaluation that --order adds for an order the user gives: its time against the best,
 * which choices cost time, and its rank among all distinct orders. A table of small tasks pins the
 * text, and separate tests cover the JSON members, counts past 64 bits, an order that does not fit
 * the task and sums that wrap. Each test runs the command line on a task file and compares output,
 * status or error text.
 */
#include "ExampleFiles.h"
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "WrappingTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bottles {

namespace {

// This string, costHeader and example must stay above orderCases: namespace-scope strings are
// initialized in order of definition, and the table is built from them.
const std::string rankHead = "По скорости среди всех различных порядков: место ";
const std::string costHeader = "Чего стоил выбор (лучшее время, которого ещё можно достичь после "
                               "места, и на сколько оно выросло):\n";

struct OrderCase {
    const char* name;
    const char* rule;
    // The whole task file: the bottles' types, then the times of types 1, 2, 3 on conveyor 1, then
    // those on conveyor 2.
    std::string bytes;
    std::string order;
    std::string block; // after the result line and a blank line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OrderCase; a failed row is then described by its rule.
void PrintTo(const OrderCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class OrderTextTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderTextTest, FollowsTheResult) {
    const auto& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    // The run without --order supplies the expected beginning, so the test also shows that the
    // option leaves the result itself unchanged.
    const SolveRun best = RunSolveCommandLine({"--best", file.Path()});
    const SolveRun run = RunSolveCommandLine({"--best", "--order", testCase.order, file.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, best.out + "\n" + testCase.block);
    EXPECT_EQ(run.err, "");
}

const std::string example = "1 2 3\r\n3 5 2\r\n4 1 6\r\n";

// For the order 2 1 3 of the example, conveyor 1 finishes the bottles at 5, 8, 10 and conveyor 2
// at 6, 12, 18, hence the time 18. Once type 2 is first, 17 is the best still reachable (2 3 1),
// and after type 1 only 18 is left, so the costs are +4 and +1. Places that cost nothing get no
// line. A rank runs from faster + 1 to faster + tied: for 3 2 1 that is 2–3.
const OrderCase orderCases[] = {
    {"TheFirstChoiceCosts", "the first choice costs", example, "2 1 3",
     "Оценка порядка 2 1 3:\n"
     "Время: 18, лучшее время: 13, порядок медленнее на 5\n" +
         costHeader +
         "  место 1 (тип 2): 17, +4\n"
         "  место 2 (тип 1): 18, +1\n"
         "Первое дорогое место: 1 (тип 2); лучшее время сохранили бы там типы: 3\n" +
         rankHead +
         "6 из 6; быстрее этого: 5, так же быстрых (вместе с этим): 1, "
         "медленнее: 0\n"},
    {"ALaterChoiceCosts", "a later choice costs", example, "3 2 1",
     "Оценка порядка 3 2 1:\n"
     "Время: 14, лучшее время: 13, порядок медленнее на 1\n" +
         costHeader +
         "  место 2 (тип 2): 14, +1\n"
         "Первое дорогое место: 2 (тип 2); лучшее время сохранили бы там типы: 1\n" +
         rankHead +
         "2–3 из 6; быстрее этого: 1, так же быстрых (вместе с этим): 2, "
         "медленнее: 3\n"},
    {"TheBestOrder", "the best order", example, "3 1 2",
     "Оценка порядка 3 1 2:\n"
     "Время: 13, лучшее время: 13 - порядок лучший, ни один выбор не стоил времени\n" +
         rankHead +
         "1 из 6; быстрее этого: 0, так же быстрых (вместе с этим): 1, "
         "медленнее: 5\n"},
    {"EveryOrderTies", "every order ties", "1 2 1\r\n1 5 0\r\n1 5 0\r\n", "2 1 1",
     "Оценка порядка 2 1 1:\n"
     "Время: 12, лучшее время: 12 - порядок лучший, ни один выбор не стоил времени\n" +
         rankHead +
         "1–3 из 3; быстрее этого: 0, так же быстрых (вместе с этим): 3, "
         "медленнее: 0\n"},
    {"TwoTypesKeepTheBest", "two types keep the best", "1 2 3 3\r\n1 2 5\r\n5 5 1\r\n", "3 1 2 3",
     "Оценка порядка 3 1 2 3:\n"
     "Время: 17, лучшее время: 14, порядок медленнее на 3\n" +
         costHeader +
         "  место 1 (тип 3): 17, +3\n"
         "Первое дорогое место: 1 (тип 3); лучшее время сохранили бы там типы: 1, 2\n" +
         rankHead +
         "5 из 12; быстрее этого: 4, так же быстрых (вместе с этим): 1, "
         "медленнее: 7\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, OrderTextTest, ::testing::ValuesIn(orderCases), RowName());

TEST(OrderOption, JsonHoldsEveryFigure) {
    const SolveRun run = RunSolveCommandLine({"--best", "--json", "--order=2 1 3", ExampleFile});
    ASSERT_EQ(run.status, 0);
    const auto json = nlohmann::ordered_json::parse(run.out);
    // regret holds the best time still reachable after each place, not the increases: 17, 18, 18
    // against the best time 13. The ordered parse keeps the members as written, so their sequence
    // is checked too.
    EXPECT_EQ(json["order"].dump(),
              R"({"order":[2,1,3],"time":18,"best_time":13,"gap":5,"regret":[17,18,18],)"
              R"("first_costly_position":1,"better_types":[3],"faster_orders":"5",)"
              R"("tied_orders":"1","slower_orders":"0"})");
}

TEST(OrderOption, JsonOfTheBestOrderHasNoCostlyPosition) {
    const SolveRun run = RunSolveCommandLine({"--best", "--json", "--order=3 1 2", ExampleFile});
    ASSERT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    // Null, not 0 or a missing member, marks that no place cost time; regret then stays at the
    // best time throughout.
    EXPECT_TRUE(json["order"]["first_costly_position"].is_null());
    EXPECT_EQ(json["order"]["better_types"], nlohmann::json::array());
    EXPECT_EQ(json["order"]["regret"], nlohmann::json::parse("[13,13,13]"));
}

// Counts past 64 bits stay exact: all 99! / 33!^3 orders of equal times tie.
TEST(OrderOption, CountsPastSixtyFourBitsAreDecimalStrings) {
    std::string bottles;
    for (int slot = 0; slot < 99; ++slot) {
        bottles += std::to_string(slot % 3 + 1) + (slot < 98 ? " " : "");
    }
    // The same string is the task's bottle list and the order under test, so it is surely a
    // permutation. With every time equal to 3, any order takes 3 + 99 * 3 = 300.
    const TempTaskFile file(bottles + "\r\n3 3 3\r\n3 3 3\r\n");
    const SolveRun run = RunSolveCommandLine({"--best", "--json", "--order", bottles, file.Path()});
    ASSERT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    // The count has 46 digits, so it is a string: a JSON number read as a double would lose most
    // of them.
    EXPECT_EQ(json["order"]["tied_orders"], "1425432294246982705017331107505766145041177820");
    EXPECT_EQ(json["order"]["faster_orders"], "0");
}

TEST(OrderOption, RankPastSixtyFourBitsGroupsItsDigits) {
    std::string bottles;
    for (int slot = 0; slot < 99; ++slot) {
        bottles += std::to_string(slot % 3 + 1) + (slot < 98 ? " " : "");
    }
    const TempTaskFile file(bottles + "\r\n3 3 3\r\n3 3 3\r\n");
    const SolveRun run = RunSolveCommandLine({"--best", "--order", bottles, file.Path()});
    ASSERT_EQ(run.status, 0);
    const std::string all = "1 425 432 294 246 982 705 017 331 107 505 766 145 041 177 820";
    // All orders tie, so the rank spans from 1 to the full count. The leading line break makes the
    // rank a line of its own.
    EXPECT_TRUE(run.out.ends_with("\n" + rankHead + "1–" + all + " из " + all +
                                  "; быстрее этого: 0, так же быстрых (вместе с этим): " + all +
                                  ", медленнее: 0\n"))
        << run.out;
}

// The file's own warning comes first; the order's error ends the run all the same.
TEST(OrderOption, AnOrderOfAnEmptyListIsAUsageError) {
    // An empty list alone ends with status 0, but one bottle in the order cannot match none in the
    // task, so the run ends with 64 and prints no result.
    const SolveRun run =
        RunSolveCommandLine({"--best", "--order=1", ExamplesDir + "/no-bottles.txt"});
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.out, "");
    // The line break at the start requires earlier text on the error stream, where the file's
    // warning goes.
    const std::string tail =
        "\nbottles-solve: порядок --order - не перестановка бутылок задания: бутылок в задании: "
        "0, в порядке: 1; типа 1 в задании: 0, в порядке: 1\nСправка: bottles-solve --help\n";
    ASSERT_GE(run.err.size(), tail.size());
    EXPECT_EQ(run.err.substr(run.err.size() - tail.size()), tail);
}

TEST(OrderOption, SumsThatWrapGetNoEvaluation) {
    const TempTaskFile file(WrappingTaskText);
    const SolveRun run = RunSolveCommandLine({"--order=2 1 1", "--landscape", file.Path()});
    EXPECT_EQ(run.status, 0);
    // Both parts give the same notice in place of figures, and the run still succeeds, as wrapped
    // sums are no usage error.
    const std::string tail = "\nОценки порядка нет: " + WrapNoticeText +
                             "\n\nВсех порядков по времени нет: " + WrapNoticeText + "\n";
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);

    const SolveRun json =
        RunSolveCommandLine({"--json", "--order=2 1 1", "--landscape", file.Path()});
    const auto parsed = nlohmann::json::parse(json.out);
    // In JSON both members are null, without the notice text.
    EXPECT_TRUE(parsed["order"].is_null());
    EXPECT_TRUE(parsed["landscape"].is_null());
}

} // namespace

} // namespace bottles
