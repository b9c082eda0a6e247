// The orders finishing by a time, and an order's rank, counted over the counts of bottles placed,
// against every distinct order produced and timed.
#include "OrderRank.h"

#include "AllOrders.h"
#include "CompletionBounds.h"
#include "TaskMaking.h"
#include "TestName.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace bottles {

namespace {

struct RankCase {
    const char* name;
    const char* rule;
    TTask task;
};

void PrintTo(const RankCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

const RankCase rankCases[] = {
    {"Example", "the worked example", MakeTask(ExampleTimes(), {1, 2, 3})},
    {"RepeatedTypes", "repeated types, many orders tied",
     MakeTask(ExampleTimes(), {1, 1, 2, 2, 3, 3, 1})},
    {"OneTypeMissing", "two types only",
     MakeTask(MakeTimes({4, 1, 9}, {2, 7, 9}), {1, 2, 1, 2, 2})},
    {"OneType", "one type: a single order", MakeTask(ExampleTimes(), {2, 2, 2, 2})},
    {"OneBottle", "one bottle", MakeTask(ExampleTimes(), {3})},
    {"NegativeTimes", "times of both signs",
     MakeTask(MakeTimes({-3, 5, 0}, {4, -6, 2}), {1, 2, 3, 3, 2, 1, 2})},
    {"AllNegative", "times all negative",
     MakeTask(MakeTimes({-3, -5, -2}, {-4, -1, -6}), {1, 2, 3, 1, 2, 3})},
    {"EqualTimes", "every type alike", MakeTask(MakeTimes({2, 2, 2}, {2, 2, 2}), {1, 2, 3, 1})},
};

class OrderRankTest : public ::testing::TestWithParam<RankCase> {};

// Every time from one below the best to one above the worst, so that both ends and every time
// between, reached or not, are counted.
TEST_P(OrderRankTest, CountsMatchEveryOrderTimed) {
    const TTask& task = GetParam().task;
    const std::vector<TTimedOrder> orders = AllDistinctOrders(task);
    const TTypeCounts counts = CountTypes(task);
    const auto [least, most] = std::minmax_element(
        orders.begin(), orders.end(),
        [](const TTimedOrder& left, const TTimedOrder& right) { return left.time < right.time; });
    ASSERT_EQ(least->time, BestTimeOf(task.times, counts));
    ASSERT_EQ(most->time, WorstOf(task.times, counts).time);
    const auto distinct = static_cast<std::int64_t>(orders.size());
    for (std::int64_t time = least->time - 1; time <= most->time + 1; ++time) {
        const auto by =
            std::count_if(orders.begin(), orders.end(),
                          [time](const TTimedOrder& order) { return order.time <= time; });
        const auto at =
            std::count_if(orders.begin(), orders.end(),
                          [time](const TTimedOrder& order) { return order.time == time; });
        // Not EXPECT_EQ: GCC 12 at -O3 warns (falsely) inside the big count's printing.
        EXPECT_TRUE(CountOrdersFinishingBy(task.times, counts, time) == by) << "by " << time;
        const TOrderRank rank = RankOfTime(task.times, counts, time);
        EXPECT_TRUE(rank.faster == by - at) << "faster than " << time;
        EXPECT_TRUE(rank.tied == at) << "tied at " << time;
        EXPECT_TRUE(rank.slower == distinct - by) << "slower than " << time;
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, OrderRankTest, ::testing::ValuesIn(rankCases), RowName{});

// The one (empty) order of no bottles finishes at 0.
TEST(OrderRank, NoBottlesFinishAtZero) {
    const TTask task = MakeTask(ExampleTimes(), {});
    const TTypeCounts counts = CountTypes(task);
    EXPECT_TRUE(CountOrdersFinishingBy(task.times, counts, -1) == 0);
    EXPECT_TRUE(CountOrdersFinishingBy(task.times, counts, 0) == 1);
    const TOrderRank rank = RankOfTime(task.times, counts, 0);
    EXPECT_TRUE(rank.faster == 0 && rank.tied == 1 && rank.slower == 0);
}

} // namespace

} // namespace bottles
