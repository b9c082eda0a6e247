/*
 * Checks the range of the sums that a task's orders can reach, and the verdict on whether they fit
 * 32 bits. A reference walks the distinct orders in 64 bits, and random tasks compare both the
 * range and the yes-or-no answer with it. A table of named tasks then pins the verdict at the
 * exact 32-bit ends, and for lists of 99 bottles, too long to walk order by order.
 */
#include "WrapPremise.h"

#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TestName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace bottles {

namespace {

// The extremes of C1 and C2 over every prefix of every distinct order, in 64 bits.
TOrderSumRange BruteRange(const TTask& task) {
    std::vector<int> types(task.bottles.items.begin(), task.bottles.items.begin() + task.Count());
    // next_permutation goes upwards and stops after the highest order, so only a sorted start
    // visits them all. Equal types are not told apart: 1 1 2 gives three orders, not six.
    std::sort(types.begin(), types.end());
    // The range starts inside out, so the first sums replace both ends. An empty list would leave
    // it that way, and the random tasks below have at least one bottle.
    TOrderSumRange range{.highest = std::numeric_limits<std::int64_t>::min(),
                         .lowest = std::numeric_limits<std::int64_t>::max()};
    do {
        std::int64_t leave1 = 0;
        std::int64_t leave2 = 0;
        for (std::size_t position = 0; position < types.size(); ++position) {
            const int type = types[position];
            leave1 += task.times[1][type];
            // Conveyor 2 takes a bottle once it is free and conveyor 1 has let the bottle go. The
            // first bottle has nothing to wait for: comparing with the initial 0 would hide a
            // negative leave1. With the example's times the order 3 1 2 leaves conveyor 2 at 8, 12
            // and 13.
            leave2 = (position == 0 ? leave1 : std::max(leave2, leave1)) + task.times[2][type];
            // Both sums count after every bottle, because with negative times an extreme may come
            // in the middle of an order.
            range.highest = std::max({range.highest, leave1, leave2});
            range.lowest = std::min({range.lowest, leave1, leave2});
        }
    } while (std::next_permutation(types.begin(), types.end()));
    return range;
}

std::string PremiseTaskText(const TTask& task) {
    std::string text = "bottles";
    for (int slot = 1; slot <= task.Count(); ++slot) {
        text += ' ' + std::to_string(task.bottles[slot]);
    }
    text += ", times";
    for (const auto& row : task.times.items) {
        for (const std::int32_t time : row.items) {
            text += ' ' + std::to_string(time);
        }
    }
    return text;
}

// The premise's claim: its range is exactly that of the values the search computes, so it
// holds exactly when no order's sums wrap.
TEST(WrapPremise, RangeIsThatOfEveryPrefixOfEveryOrder) {
    TRandomTasks random(32);
    // The limits give both verdicts: seven bottles of up to 1'000'000 stay far inside 32 bits,
    // while at 400'000'000 an order can reach eight such times, 3'200'000'000.
    const std::int32_t limits[] = {3, 50, 1'000'000, 400'000'000, AnyTimeMax};
    for (int taskNumber = 0; taskNumber < 3000; ++taskNumber) {
        const std::int32_t limit = limits[random.Between(0, std::size(limits) - 1)];
        const bool negative = random.Between(0, 2) > 0;
        // The lowest 32-bit value is one further from zero than the highest, so the widest limit
        // takes one more off to reach it.
        TTask task = random.Task({.minBottles = 1,
                                  .maxBottles = 7,
                                  .types = random.Between(1, 3),
                                  .minTime = negative ? -limit - (limit == AnyTimeMax ? 1 : 0) : 0,
                                  .maxTime = limit});
        SCOPED_TRACE("task " + std::to_string(taskNumber) + ": " + PremiseTaskText(task));
        const TOrderSumRange expected = BruteRange(task);
        const TOrderSumRange range = OrderSumRangeOf(task);
        EXPECT_EQ(range.highest, expected.highest);
        EXPECT_EQ(range.lowest, expected.lowest);
        // The comparison is made in 64 bits, and both 32-bit ends themselves still fit.
        const bool fits = expected.highest <= std::numeric_limits<std::int32_t>::max() &&
                          expected.lowest >= std::numeric_limits<std::int32_t>::min();
        EXPECT_EQ(SumsCannotWrap(task), fits);
        if (HasFailure()) {
            return;
        }
    }
}

struct PremiseCase {
    const char* name;
    const char* rule;
    TTimeTable times;
    std::vector<int> bottles;
    TWrapPremise premise;
};

void PrintTo(const PremiseCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class WrapPremiseTable : public ::testing::TestWithParam<PremiseCase> {};

// Unlike the yes-or-no answer checked above, this verdict also tells the side on which the sums
// wrap, and tells an unknown type apart.
TEST_P(WrapPremiseTable, Decides) {
    const auto& testCase = GetParam();
    EXPECT_EQ(CheckWrapPremise(MakeTask(testCase.times, testCase.bottles)), testCase.premise);
}

std::vector<int> NinetyNine() {
    return MixedBottles(99);
}

// With equal times, 99 bottles end after 100 of them: 2'000'000'000 fits and 2'200'000'000 does
// not. In the row NegativeTotalUnreached conveyor 2 leaves at -200'000'000 and then at
// 800'000'000, because its second bottle waits for conveyor 1, so the lowest sum stays well
// inside.
const PremiseCase premiseCases[] = {
    {"SmallTimes", "small times hold", ExampleTimes(), {1, 2, 3, 1}, TWrapPremise::Holds},
    {"NegativeTimes",
     "negative times hold",
     MakeTimes({-3, 5, 2}, {4, -1, -6}),
     {1, 2, 3},
     TWrapPremise::Holds},
    {"BestEndsAtMax",
     "a best order ending exactly at 2147483647 holds",
     MakeTimes({AnyTimeMax - 4, 0, 0}, {4, 0, 0}),
     {1},
     TWrapPremise::Holds},
    {"OnePastMaxWraps",
     "one past 2147483647 wraps",
     MakeTimes({AnyTimeMax - 4, 0, 0}, {5, 0, 0}),
     {1},
     TWrapPremise::WrapsAbove},
    {"Conveyor1AlonePastMax",
     "conveyor 1 alone can pass 2147483647",
     MakeTimes({AnyTimeMax, 1, 0}, {AnyTimeMin, 0, 0}),
     {1, 2},
     TWrapPremise::WrapsAbove},
    {"ExactlyMin",
     "exactly -2147483648 holds",
     MakeTimes({AnyTimeMin + 4, 0, 0}, {-4, 0, 0}),
     {1},
     TWrapPremise::Holds},
    {"OneBelowMinWraps",
     "one below -2147483648 wraps",
     MakeTimes({AnyTimeMin + 4, 0, 0}, {-5, 0, 0}),
     {1},
     TWrapPremise::WrapsBelow},
    {"TwoNegativesWrapBelow",
     "two bottles' negative times wrap below",
     MakeTimes({AnyTimeMin / 2, 0, 0}, {AnyTimeMin / 2, 0, 0}),
     {1, 1},
     TWrapPremise::WrapsBelow},
    {"NegativeTotalUnreached",
     "negative times adding up below -2147483648 hold while no order's sums do",
     MakeTimes({1'000'000'000, 0, 0}, {-1'200'000'000, 0, 0}),
     {1, 1},
     TWrapPremise::Holds},
    {"NinetyNineOf20Million",
     "99 bottles of 20000000 each hold, although all times add up to 3960000000",
     MakeTimes({20'000'000, 20'000'000, 20'000'000}, {20'000'000, 20'000'000, 20'000'000}),
     NinetyNine(), TWrapPremise::Holds},
    {"NinetyNineOf22Million", "99 bottles of 22000000 each wrap",
     MakeTimes({22'000'000, 22'000'000, 22'000'000}, {22'000'000, 22'000'000, 22'000'000}),
     NinetyNine(), TWrapPremise::WrapsAbove},
    {"AbsentTypesIgnored",
     "times of types not in the list do not count",
     MakeTimes({1, AnyTimeMax, AnyTimeMin}, {1, AnyTimeMax, AnyTimeMin}),
     {1, 1},
     TWrapPremise::Holds},
    {"TypeOutsideOneToThree",
     "a type outside 1 to 3",
     ExampleTimes(),
     {1, 0},
     TWrapPremise::UnknownType},
    {"EmptyList", "an empty list holds", ExampleTimes(), {}, TWrapPremise::Holds},
};

INSTANTIATE_TEST_SUITE_P(Table, WrapPremiseTable, ::testing::ValuesIn(premiseCases), RowName());

} // namespace

} // namespace bottles
