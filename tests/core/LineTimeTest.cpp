/*
 * Checks a table of bottle orders for three results: the 32-bit finish time, the exact 64-bit one
 * and whether the 32-bit sums wrap. Each row becomes a task and a separate slot array, and all
 * three functions get the same pair, so their answers can be compared.
 */
#include "LineTime.h"

#include "TaskMaking.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <vector>

namespace bottles {

namespace {

struct LineTimeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold no spaces.
    const char* name;
    const char* rule;
    TTimeTable times;
    std::vector<int> order;
    std::int32_t expected;
    std::int64_t exact; // ExactLineTime
    bool wraps;         // LineTimeWraps
};

// GoogleTest finds this by argument type and shows the rule when a row fails.
void PrintTo(const LineTimeCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class LineTimeTest : public ::testing::TestWithParam<LineTimeCase> {};

TEST_P(LineTimeTest, CompletionOfTheLastBottle) {
    const auto& testCase = GetParam();
    // The order is passed for its length; its bottles are overwritten next.
    TTask task = MakeTask(testCase.times, testCase.order);
    // The task's own bottle list is not what is timed.
    task.bottles.items.fill(2);
    TBottleArray seq;
    // Slots above n hold type 3, which has a non-zero time in the cases: reading them would
    // change the result.
    seq.items.fill(3);
    // Slots count from 1, so slot 0 keeps the filler too.
    int slot = 1;
    for (const int type : testCase.order) {
        seq[slot++] = type;
    }
    EXPECT_EQ(LineTime(task, seq), testCase.expected);
    EXPECT_EQ(ExactLineTime(task, seq), testCase.exact);
    EXPECT_EQ(LineTimeWraps(task, seq), testCase.wraps);
}

// Conveyor 2 starts from the first bottle's conveyor-1 finish, not from zero. In NegativeTimes
// conveyor 1 ends at -5 then -3, conveyor 2 at -6 then max(-6, -3) + 3 = 0.
const LineTimeCase lineTimeCases[] = {
    {"Example123", "worked example 1 2 3", ExampleTimes(), {1, 2, 3}, 16, 16, false},
    {"Example312", "worked example 3 1 2", ExampleTimes(), {3, 1, 2}, 13, 13, false},
    {"Example132", "worked example 1 3 2", ExampleTimes(), {1, 3, 2}, 14, 14, false},
    {"OneBottleBothTimes", "one bottle takes both of its times", ExampleTimes(), {2}, 6, 6, false},
    {"AllTimesZero",
     "all times zero",
     MakeTimes({0, 0, 0}, {0, 0, 0}),
     {1, 2, 3, 2, 1},
     0,
     0,
     false},
    // Conveyor 2 is never faster: first conveyor-1 time plus every conveyor-2 time.
    {"Conveyor2NeverWaits",
     "conveyor 2 never waits after the first bottle",
     MakeTimes({1, 2, 3}, {4, 5, 6}),
     {3, 1, 2, 2},
     3 + 6 + 4 + 5 + 5,
     23,
     false},
    {"Conveyor2WaitsForSlow1",
     "conveyor 2 waits for a slow conveyor 1",
     MakeTimes({10, 10, 10}, {1, 1, 1}),
     {1, 1, 1},
     31,
     31,
     false},
    {"SumsWrapExactDoesNot",
     "sums wrap around at 32 bits, the exact time does not",
     MakeTimes({2147483647, 0, 0}, {1, 0, 0}),
     {1},
     -2147483647 - 1,
     2147483648,
     true},
    {"WrappedCompareSigned",
     "wrapped sums compare as signed values",
     MakeTimes({2147483647, 5, 0}, {2147483647, 1, 0}),
     {1, 2},
     -2 + 1,
     4294967295,
     true},
    {"NegativeTimes", "negative times", MakeTimes({-5, 2, 0}, {-1, 3, 0}), {1, 2}, 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, LineTimeTest, ::testing::ValuesIn(lineTimeCases), RowName());

} // namespace

} // namespace bottles
