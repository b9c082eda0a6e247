/*
 * Checks EvaluateOrder by brute force: random tasks have their distinct orders listed and timed,
 * and the expected figures are worked out again from that list. BestByPrefix condenses the list
 * into the best time still open after each beginning of an order, and ExpectMatchesOrders walks
 * one order along that map to find where it first lost time. Fixed tasks then cover a hand-worked
 * result, a huge count, wrapping sums and an empty list.
 */
#include "OrderEvaluation.h"

#include "AllOrders.h"
#include "OrderCount.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TaskShapes.h"
#include "TestName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace bottles {

namespace {

using Types = std::vector<int>;

std::string DescribeOrder(const TTask& task, const Types& order) {
    return DescribeTask(task, "order", order);
}

// The least time over the orders that begin with each prefix, from every order.
std::map<Types, std::int64_t> BestByPrefix(const std::vector<TTimedOrder>& orders) {
    std::map<Types, std::int64_t> best;
    for (const TTimedOrder& order : orders) {
        // Length 0 is included, so the empty prefix holds the best time of the whole list. With 2
        // 1 3 at 18 and 2 3 1 at 17, prefix 2 ends up at 17 and prefix 2 1 at 18.
        for (std::size_t length = 0; length <= order.types.size(); ++length) {
            const Types prefix(order.types.begin(),
                               order.types.begin() + static_cast<std::ptrdiff_t>(length));
            const auto [at, added] = best.emplace(prefix, order.time);
            if (!added) {
                at->second = std::min(at->second, order.time);
            }
        }
    }
    return best;
}

void ExpectMatchesOrders(const TTask& task, const Types& order,
                         const std::vector<TTimedOrder>& orders,
                         const std::map<Types, std::int64_t>& bestByPrefix) {
    SCOPED_TRACE(DescribeOrder(task, order));
    const auto evaluation = EvaluateOrder(task, OrderFromTypes(task, order));
    ASSERT_TRUE(evaluation.has_value());
    const std::int64_t best = bestByPrefix.at({});
    const auto own = std::find_if(orders.begin(), orders.end(), [&order](const TTimedOrder& each) {
        return each.types == order;
    });
    ASSERT_NE(own, orders.end());
    EXPECT_EQ(evaluation->time, own->time);
    EXPECT_EQ(evaluation->bestTime, best);
    EXPECT_EQ(evaluation->gap, own->time - best);
    EXPECT_EQ(evaluation->schedule.completionTime, own->time);

    Types prefix;
    std::vector<std::int64_t> reachable;
    // Positions count from 1 here, so 0 is free to mean that no choice was costly.
    int firstCostly = 0;
    Types better;
    for (std::size_t position = 0; position < order.size(); ++position) {
        // Alternatives are gathered before this position's type joins the prefix, and the list
        // stays frozen once the costly position is known.
        if (firstCostly == 0) {
            better.clear();
            for (int type = 1; type <= BottleTypeCount; ++type) {
                Types instead = prefix;
                instead.push_back(type);
                const auto found = bestByPrefix.find(instead);
                // A type with no bottle left at this point begins no order, so its prefix is
                // missing from the map.
                if (type != order[position] && found != bestByPrefix.end() &&
                    found->second == best) {
                    better.push_back(type);
                }
            }
        }
        prefix.push_back(order[position]);
        reachable.push_back(bestByPrefix.at(prefix));
        // A longer prefix admits no new orders, so these bests never fall: the first one above the
        // overall best marks the choice that lost it for good.
        if (firstCostly == 0 && reachable.back() > best) {
            firstCostly = static_cast<int>(position) + 1;
        }
    }
    if (firstCostly == 0) {
        better.clear();
    }
    EXPECT_EQ(evaluation->reachable, reachable);
    EXPECT_EQ(evaluation->firstCostlyPosition, firstCostly);
    EXPECT_EQ(evaluation->costlyType,
              firstCostly == 0 ? 0 : order[static_cast<std::size_t>(firstCostly - 1)]);
    EXPECT_EQ(evaluation->betterTypes, better);

    // The order itself is in the list, so tied is at least 1 and the three counts add up to the
    // list's size.
    TBigCount faster = 0;
    TBigCount tied = 0;
    TBigCount slower = 0;
    for (const TTimedOrder& other : orders) {
        (other.time < own->time ? faster : other.time == own->time ? tied : slower) += 1;
    }
    EXPECT_EQ(evaluation->rank.faster, faster);
    EXPECT_EQ(evaluation->rank.tied, tied);
    EXPECT_EQ(evaluation->rank.slower, slower);
}

class EvaluateOrderTest : public ::testing::TestWithParam<ShapeCase> {};

// Every figure against all distinct orders, on random tasks and a few orders of each: the best
// ones, the worst ones and some picked at random.
TEST_P(EvaluateOrderTest, MatchesAllOrders) {
    TRandomTasks random(2026);
    std::mt19937 pick(17);
    for (int round = 0; round < 60; ++round) {
        const TTask task = random.Task(GetParam().shape);
        const std::vector<TTimedOrder> orders = AllDistinctOrders(task);
        const auto bestByPrefix = BestByPrefix(orders);
        // Both iterators are read below, so the list must hold an order; on ties they are the
        // first of the fastest and the last of the slowest.
        const auto [fastest, slowest] = std::minmax_element(
            orders.begin(), orders.end(), [](const TTimedOrder& left, const TTimedOrder& right) {
                return left.time < right.time;
            });
        ExpectMatchesOrders(task, fastest->types, orders, bestByPrefix);
        ExpectMatchesOrders(task, slowest->types, orders, bestByPrefix);
        for (int order = 0; order < 6; ++order) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, orders.size() - 1)(pick);
            ExpectMatchesOrders(task, orders[at].types, orders, bestByPrefix);
        }
        // An ASSERT inside the helper leaves only the helper, so the loop has to look for failures
        // itself to stop at the first bad task.
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EvaluateOrderTest, ::testing::ValuesIn(shapeCases), RowName{});

// The worked example by hand: 3 1 2 finishes at 13, the best; 2 1 3 at 18, the worst.
TEST(EvaluateOrderExampleTest, ShowsWhatTheFirstChoiceCost) {
    const TTask task = MakeTask(ExampleTimes(), {1, 2, 3});
    // Starting with 2 leaves 17 at best (2 3 1), and putting 1 next leaves 18. A start with 1
    // reaches only 14 and a start with 3 reaches 13, so position 1 is costly, 3 is the sole better
    // type, and the five other orders are faster.
    const auto evaluation = EvaluateOrder(task, MakeBottles({2, 1, 3}));
    ASSERT_TRUE(evaluation.has_value());
    EXPECT_EQ(evaluation->time, 18);
    EXPECT_EQ(evaluation->bestTime, 13);
    EXPECT_EQ(evaluation->gap, 5);
    EXPECT_EQ(evaluation->reachable, (std::vector<std::int64_t>{17, 18, 18}));
    EXPECT_EQ(evaluation->firstCostlyPosition, 1);
    EXPECT_EQ(evaluation->costlyType, 2);
    EXPECT_EQ(evaluation->betterTypes, (std::vector<int>{3}));
    EXPECT_EQ(evaluation->rank.faster, 5);
    EXPECT_EQ(evaluation->rank.tied, 1);
    EXPECT_EQ(evaluation->rank.slower, 0);
}

// 99 bottles of equal times: every one of the 99! / 33!^3 orders ties, a count far past 64 bits.
TEST(EvaluateOrderExampleTest, RanksPastSixtyFourBits) {
    TTask task = MakeTask(MakeTimes({3, 3, 3}, {3, 3, 3}), {});
    task.bottleCount = 99;
    for (int slot = 1; slot <= 99; ++slot) {
        // Types cycle from slot 1: slot 3 gets 3, slot 4 gets 1 again, which makes 33 bottles of
        // each.
        task.bottles[slot] = (slot - 1) % 3 + 1;
    }
    const auto evaluation = EvaluateOrder(task, task.bottles);
    ASSERT_TRUE(evaluation.has_value());
    EXPECT_EQ(evaluation->rank.tied.str(), CountOrders(task).distinct.str());
    EXPECT_GT(evaluation->rank.tied, TBigCount(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(evaluation->rank.faster, 0);
    EXPECT_EQ(evaluation->rank.slower, 0);
    EXPECT_EQ(evaluation->firstCostlyPosition, 0);
}

TEST(EvaluateOrderExampleTest, RefusesSumsThatWrap) {
    // Each time fits in 32 bits, but two bottles of type 1 need 4,000,000,000 on conveyor 1 alone,
    // above the limit of 2,147,483,647, so no evaluation comes back.
    const TTask task = MakeTask(MakeTimes({2'000'000'000, 1, 1}, {2'000'000'000, 1, 1}), {1, 1});
    EXPECT_FALSE(EvaluateOrder(task, task.bottles).has_value());
}

TEST(EvaluateOrderExampleTest, AnEmptyListTiesWithItself) {
    const TTask task = MakeTask(ExampleTimes(), {});
    const auto evaluation = EvaluateOrder(task, task.bottles);
    ASSERT_TRUE(evaluation.has_value());
    EXPECT_EQ(evaluation->time, 0);
    // There is one entry per position, hence none here, while the single order of no bottles still
    // counts as tied.
    EXPECT_TRUE(evaluation->reachable.empty());
    EXPECT_EQ(evaluation->rank.tied, 1);
}

} // namespace

} // namespace bottles
