/*
 * Tests Johnson's rule for a line of two conveyors, where bottles of one type stay together as a
 * block. Random tasks are solved by listing every distinct order, and the rule's order, groups,
 * free pairs and time are held against that list. One table then fixes the exact result for small
 * tasks, ties and the empty task among them. Another compares the rule's order with the first best
 * order that the search in Explain reports.
 */
#include "JohnsonRule.h"

#include "AllOrders.h"
#include "Explain.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TaskShapes.h"
#include "TestName.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace bottles {

namespace {

using Types = std::vector<int>;
using Pairs = std::vector<std::array<int, 2>>;

// Only the first n items are bottles of the task, so n must be the task's count and no more than
// the array holds.
Types FirstTypes(const TBottleArray& order, int n) {
    return {order.items.begin(), order.items.begin() + n};
}

// The types of a block order's blocks in line order, or nothing when some type's bottles are
// not all together.
std::optional<Types> BlockTypes(const Types& order) {
    Types blocks;
    for (const int type : order) {
        if (!blocks.empty() && blocks.back() == type) {
            continue;
        }
        // The type differs from the last block's, so finding it earlier means its bottles are
        // split: 1 2 1 gives nothing, while 3 1 1 2 2 gives 3 1 2. An empty order gives an empty
        // list, which still counts as a block order.
        if (std::find(blocks.begin(), blocks.end(), type) != blocks.end()) {
            return std::nullopt;
        }
        blocks.push_back(type);
    }
    return blocks;
}

// Turns a list of types back into a full order by repeating each type as often as the task has it:
// types 3 1 2 for bottles 1 2 3 1 2 give 3 1 1 2 2. Only the first Count() items are counted, as
// the rest of the array holds no bottles.
Types BlockOrder(const TTask& task, const Types& blockTypes) {
    Types order;
    for (const int type : blockTypes) {
        order.insert(
            order.end(),
            static_cast<std::size_t>(std::count(task.bottles.items.begin(),
                                                task.bottles.items.begin() + task.Count(), type)),
            type);
    }
    return order;
}

// Time of the type on conveyor 1; the first index of the table is the conveyor's number, counted
// from 1.
std::int64_t A(const TTask& task, int type) {
    return task.times[1][type];
}

std::int64_t B(const TTask& task, int type) {
    return task.times[2][type];
}

class JohnsonRuleTest : public ::testing::TestWithParam<ShapeCase> {};

// The rule against every order of random tasks: a block order of the task's bottles, the groups
// it names, the pair condition between neighbouring types, and the best time. Every other block
// order the rule allows is best too, and swapping two neighbouring types keeps an order the rule
// allows exactly when they are a free pair.
TEST_P(JohnsonRuleTest, GivesABestBlockOrder) {
    TRandomTasks random(27);
    // Stops after the first round with a failure, so the output is about one task only.
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        const TTask task = random.Task(GetParam().shape);
        const int n = task.Count();
        const Types bottles = FirstTypes(task.bottles, n);
        SCOPED_TRACE(DescribeTask(task, "bottles", bottles));
        const std::vector<TTimedOrder> orders = AllDistinctOrders(task);
        const std::int64_t best =
            std::min_element(orders.begin(), orders.end(), [](const auto& left, const auto& right) {
                return left.time < right.time;
            })->time;

        const TJohnsonRule rule = ApplyJohnsonRule(task);
        const Types order = FirstTypes(rule.order, n);
        // Sorted copies compare the two orders as multisets: same types, same number of each. The
        // check is fatal because the steps below rely on it.
        Types sorted = order;
        Types sortedBottles = bottles;
        std::sort(sorted.begin(), sorted.end());
        std::sort(sortedBottles.begin(), sortedBottles.end());
        ASSERT_EQ(sorted, sortedBottles) << "the rule's order must be of the task's bottles";
        // The items past the task's bottles must come through unchanged.
        EXPECT_TRUE(std::equal(rule.order.items.begin() + n, rule.order.items.end(),
                               task.bottles.items.begin() + n));
        const auto blocks = BlockTypes(order);
        // Fatal, because blocks is dereferenced from here on.
        ASSERT_TRUE(blocks.has_value()) << "each type's bottles must be together";

        Types groups = rule.firstGroup;
        groups.insert(groups.end(), rule.lastGroup.begin(), rule.lastGroup.end());
        EXPECT_EQ(groups, *blocks) << "the blocks come as the groups list them";
        // A type with equal times belongs to the first group, hence LE here and a strict GT for
        // the last group.
        for (const int type : rule.firstGroup) {
            EXPECT_LE(A(task, type), B(task, type)) << "type " << type;
        }
        for (const int type : rule.lastGroup) {
            EXPECT_GT(A(task, type), B(task, type)) << "type " << type;
        }
        // Written as at + 1 < size because size() - 1 would wrap around for an empty list.
        for (std::size_t at = 0; at + 1 < blocks->size(); ++at) {
            const int i = (*blocks)[at];
            const int j = (*blocks)[at + 1];
            // Johnson's condition for i before j. With times 1 and 6 for i, 4 and 4 for j, it is
            // min(1, 4) = 1 against min(4, 6) = 4, so i may go first. Equal sides mean that either
            // may.
            EXPECT_LE(std::min(A(task, i), B(task, j)), std::min(A(task, j), B(task, i)))
                << "type " << i << " before type " << j;
        }
        // The time the rule reports is checked twice: against the time computed for its own order,
        // and against the minimum over all orders.
        EXPECT_EQ(rule.time, ExactLineTime(task, rule.order));
        EXPECT_EQ(rule.time, best);
        EXPECT_TRUE(FollowsJohnsonRule(task.times, rule.order, n));

        Types types = *blocks;
        // next_permutation visits every arrangement only when it starts from the sorted one.
        std::sort(types.begin(), types.end());
        do {
            const TBottleArray other = OrderFromTypes(task, BlockOrder(task, types));
            if (FollowsJohnsonRule(task.times, other, n)) {
                EXPECT_EQ(ExactLineTime(task, other), best) << "an order the rule allows";
            }
        } while (std::next_permutation(types.begin(), types.end()));

        for (std::size_t at = 0; at + 1 < blocks->size(); ++at) {
            Types swapped = *blocks;
            std::swap(swapped[at], swapped[at + 1]);
            // Free pairs are stored with the lower type first, so the swapped neighbours are put
            // that way before the search.
            const std::array<int, 2> pair = {std::min(swapped[at], swapped[at + 1]),
                                             std::max(swapped[at], swapped[at + 1])};
            // Tests both directions: a listed pair must survive the swap, and an unlisted one must
            // break the rule.
            const bool free = std::find(rule.freePairs.begin(), rule.freePairs.end(), pair) !=
                              rule.freePairs.end();
            EXPECT_EQ(
                FollowsJohnsonRule(task.times, OrderFromTypes(task, BlockOrder(task, swapped)), n),
                free)
                << "types " << pair[0] << " and " << pair[1];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, JohnsonRuleTest, ::testing::ValuesIn(shapeCases), RowName{});

struct RuleCase {
    const char* name;
    const char* rule;
    TTimeTable times;
    Types bottles;
    Types firstGroup;
    Types lastGroup;
    // Each pair has its lower type first, and the list is compared in order, so a row must give
    // the pairs in the order the rule lists them.
    Pairs freePairs;
    Types order;
    std::int64_t time;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's rule text instead of the
// raw bytes of the struct.
void PrintTo(const RuleCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class RuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTable, GroupsPairsAndOrder) {
    const auto& testCase = GetParam();
    const TTask task = MakeTask(testCase.times, testCase.bottles);
    const TJohnsonRule rule = ApplyJohnsonRule(task);
    EXPECT_EQ(rule.firstGroup, testCase.firstGroup);
    EXPECT_EQ(rule.lastGroup, testCase.lastGroup);
    EXPECT_EQ(rule.freePairs, testCase.freePairs);
    EXPECT_EQ(FirstTypes(rule.order, task.Count()), testCase.order);
    EXPECT_EQ(rule.time, testCase.time);
}

// The times can be followed by hand: a bottle starts on conveyor 2 once it has left conveyor 1 and
// the bottle before it has left conveyor 2. In TieInFirstGroup the order 1 2 2 3 leaves conveyor 1
// at 2, 4, 6, 11 and conveyor 2 at 8, 12, 16, 17, hence 17.
const RuleCase ruleCases[] = {
    {"Example",
     "the worked example: 3 and 1 first by conveyor 1, then 2",
     ExampleTimes(),
     {1, 2, 3, 1, 2},
     {3, 1},
     {2},
     {},
     {3, 1, 1, 2, 2},
     19},
    {"EqualTimesGoFirst",
     "a type whose two times are equal goes in the first group",
     MakeTimes({4, 5, 1}, {4, 1, 6}),
     {1, 2, 3},
     {3, 1},
     {2},
     {},
     {3, 1, 2},
     12},
    {"TieInFirstGroup",
     "equal conveyor-1 times in the first group: lower type first",
     MakeTimes({2, 2, 5}, {6, 4, 1}),
     {3, 2, 1, 2},
     {1, 2},
     {3},
     {{1, 2}},
     {1, 2, 2, 3},
     17},
    {"TieInLastGroup",
     "equal conveyor-2 times in the last group: lower type first",
     MakeTimes({1, 5, 6}, {4, 2, 2}),
     {3, 2, 1},
     {1},
     {2, 3},
     {{2, 3}},
     {1, 2, 3},
     14},
    {"ThreeTied",
     "three types of the same times tie in pairs",
     MakeTimes({3, 3, 3}, {3, 3, 3}),
     {2, 3, 1},
     {1, 2, 3},
     {},
     {{1, 2}, {1, 3}, {2, 3}},
     {1, 2, 3},
     12},
    {"AbsentTypeNotNamed",
     "a type without bottles is in no group and no pair",
     MakeTimes({2, 2, 2}, {5, 5, 5}),
     {3, 1, 3},
     {1, 3},
     {},
     {{1, 3}},
     {1, 3, 3},
     17},
    {"NegativeTimes",
     "negative times sort as any others",
     MakeTimes({-2, 1, 0}, {3, -1, 0}),
     {2, 1, 3},
     {1, 3},
     {2},
     {},
     {1, 3, 2},
     0},
    {"Empty", "no bottles: empty groups, time 0", ExampleTimes(), {}, {}, {}, {}, {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, RuleTable, ::testing::ValuesIn(ruleCases), RowName());

struct DepartureCase {
    const char* name;
    const char* rule;
    TTimeTable times;
    Types bottles;
    Types firstOptimum;
    // Place, counted from 1, of the first bottle where the two orders differ; 0 when they are the
    // same.
    int departure;
    // Independent of the departure: an order may differ from the rule's and still be one it
    // allows, when only a free pair is turned round.
    bool followsRule;
};

void PrintTo(const DepartureCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class DepartureTable : public ::testing::TestWithParam<DepartureCase> {};

// Where the search's first best order parts from the rule's, and whether it too is one the rule
// allows.
TEST_P(DepartureTable, ComparesTheFirstOptimum) {
    const auto& testCase = GetParam();
    const TTask task = MakeTask(testCase.times, testCase.bottles);
    const auto explanation = Explain(task);
    // Fatal, because the optional is dereferenced below.
    ASSERT_TRUE(explanation.has_value());
    EXPECT_EQ(FirstTypes(explanation->optimalExamples.front(), task.Count()),
              testCase.firstOptimum);
    // Holds in every row, also where the orders differ: both must be best.
    EXPECT_EQ(explanation->johnson.time, explanation->bestTime);
    EXPECT_EQ(explanation->johnsonDeparture, testCase.departure);
    EXPECT_EQ(explanation->firstOptimumFollowsRule, testCase.followsRule);
}

// In FreePairTheOtherWay, 1 2 3 and 2 1 3 both take 13, so they part at place 1 with no loss. In
// NotABlockOrder every order takes 0; the rule gives 1 1 2 and the search 1 2 1, which part at
// place 2, and the split type 1 breaks the rule.
const DepartureCase departureCases[] = {
    {"SameOrder",
     "the example's only best order is the rule's",
     ExampleTimes(),
     {1, 2, 3},
     {3, 1, 2},
     0,
     true},
    {"FreePairTheOtherWay",
     "the search keeps 2 before 1, a free pair the rule takes 1 2",
     MakeTimes({2, 2, 5}, {6, 4, 1}),
     {2, 1, 3},
     {2, 1, 3},
     1,
     true},
    {"NotABlockOrder",
     "the search's first best order splits a type's bottles",
     MakeTimes({0, 0, 0}, {0, 0, 0}),
     {1, 2, 1},
     {1, 2, 1},
     2,
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, DepartureTable, ::testing::ValuesIn(departureCases), RowName());

} // namespace

} // namespace bottles
