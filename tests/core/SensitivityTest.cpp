#include "Sensitivity.h"

#include "AllOrders.h"
#include "BestOrderWalk.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "WrapPremise.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bottles {

// Ranges in failure messages: "[3, none]".
static void PrintTo(const TTimeRange& range, std::ostream* out) {
    const auto bound = [out](const std::optional<std::int32_t>& value) {
        if (value) {
            *out << *value;
        } else {
            *out << "none";
        }
    };
    *out << '[';
    bound(range.from);
    *out << ", ";
    bound(range.to);
    *out << ']';
}

namespace {

constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

TTask WithTime(TTask task, const TTimeSensitivity& time, std::int64_t value) {
    task.times[time.conveyor][time.type] = static_cast<std::int32_t>(value);
    return task;
}

// One value of a time, tried on every order.
struct TTried {
    bool allowed = false; // no order's sums wrap
    bool orderStays = false;
    bool bestTimeStays = false;
};

// Every distinct order of the task's bottles: they do not change with the times.
std::vector<TBottleArray> EveryOrder(const TTask& task) {
    std::vector<TBottleArray> orders;
    for (const TTimedOrder& order : AllDistinctOrders(task)) {
        orders.push_back(OrderFromTypes(task, order.types));
    }
    return orders;
}

TTried Try(const TTask& task, const std::vector<TBottleArray>& orders,
           const TBottleArray& bestOrder, std::int64_t bestTime) {
    TTried tried;
    tried.allowed = SumsCannotWrap(task);
    if (!tried.allowed) {
        return tried;
    }
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const TBottleArray& order : orders) {
        best = std::min(best, ExactLineTime(task, order));
    }
    tried.orderStays = ExactLineTime(task, bestOrder) == best;
    tried.bestTimeStays = best == bestTime;
    return tried;
}

// What trying each value from the current one outward says about one end of a range: the last
// value on which the property holds (as an index into tried), nothing when the allowed values end
// first, and whether the window ended first. Past the ends of 32 bits no value is allowed.
struct TEnd {
    std::optional<std::int64_t> last;
    bool windowEnded = false;
};

template <typename Property>
TEnd TriedEnd(const std::vector<TTried>& tried, std::int64_t firstValue, std::size_t current,
              int step, Property property) {
    std::size_t at = current;
    while (true) {
        const bool windowEnds = step < 0 ? at == 0 : at + 1 == tried.size();
        if (windowEnds) {
            const std::int64_t value = firstValue + static_cast<std::int64_t>(at);
            const bool valuesEnd = step < 0 ? value == Lowest : value == Highest;
            return {.last = std::nullopt, .windowEnded = !valuesEnd};
        }
        const std::size_t next = step < 0 ? at - 1 : at + 1;
        if (!tried[next].allowed) {
            return {};
        }
        if (!property(tried[next])) {
            return {.last = static_cast<std::int64_t>(at), .windowEnded = false};
        }
        at = next;
    }
}

// The end found against the end tried inside the window: the same bound, or none where the
// allowed values end first.
void ExpectEnd(const std::optional<std::int32_t>& found, const TEnd& tried, std::int64_t firstValue,
               const std::string& what) {
    if (!tried.last) {
        EXPECT_FALSE(found.has_value()) << what << ": the allowed values end before the property";
        return;
    }
    ASSERT_TRUE(found.has_value()) << what << ": ends at " << firstValue + *tried.last;
    EXPECT_EQ(*found, firstValue + *tried.last) << what;
}

// How many ends of ranges the window held: bounds, and ends of the allowed values.
struct TCheckCounts {
    int bounds = 0;
    int allowedEnds = 0;
};

// Every time's ranges against every value of a window around the current one, each tried on
// every order.
void CheckAgainstEveryOrder(const TTask& task, std::int64_t halfWindow, TCheckCounts& counts) {
    const auto sensitivity = SensitivityOf(task);
    ASSERT_TRUE(sensitivity.has_value());
    const std::vector<int> bottles(task.bottles.items.begin(),
                                   task.bottles.items.begin() + task.Count());
    const TBottleArray bestOrder = RunBestOrderWalk(task).bestOrder;
    const std::int64_t bestTime = ExactLineTime(task, bestOrder);
    const std::vector<TBottleArray> orders = EveryOrder(task);
    for (const TTimeSensitivity& time : sensitivity->times) {
        const std::string what = DescribeTask(task, "bottles", bottles) + ", conveyor " +
                                 std::to_string(time.conveyor) + " type " +
                                 std::to_string(time.type);
        EXPECT_EQ(time.time, task.times[time.conveyor][time.type]) << what;
        const bool inTask = std::count(bottles.begin(), bottles.end(), time.type) > 0;
        EXPECT_EQ(time.inTask, inTask) << what;
        if (!inTask) {
            EXPECT_EQ(time.orderStays, TTimeRange{}) << what;
            EXPECT_EQ(time.bestTimeStays, TTimeRange{}) << what;
            continue;
        }
        const std::int64_t first = std::max(Lowest, time.time - halfWindow);
        const std::int64_t last = std::min(Highest, time.time + halfWindow);
        std::vector<TTried> tried;
        for (std::int64_t value = first; value <= last; ++value) {
            tried.push_back(Try(WithTime(task, time, value), orders, bestOrder, bestTime));
        }
        const auto current = static_cast<std::size_t>(time.time - first);
        const auto order = [](const TTried& at) { return at.orderStays; };
        const auto best = [](const TTried& at) { return at.bestTimeStays; };
        const TEnd ends[] = {
            TriedEnd(tried, first, current, -1, order), TriedEnd(tried, first, current, 1, order),
            TriedEnd(tried, first, current, -1, best), TriedEnd(tried, first, current, 1, best)};
        const std::optional<std::int32_t> found[] = {time.orderStays.from, time.orderStays.to,
                                                     time.bestTimeStays.from,
                                                     time.bestTimeStays.to};
        const char* names[] = {"order stays from", "order stays to", "best time stays from",
                               "best time stays to"};
        for (int end = 0; end < 4; ++end) {
            const int step = end % 2 == 0 ? -1 : 1;
            const TEnd& triedEnd = ends[end];
            if (triedEnd.windowEnded) {
                // The range goes past the window: its bound, if any, lies beyond it.
                if (found[end]) {
                    EXPECT_TRUE(step < 0 ? *found[end] <= first : *found[end] >= last)
                        << what << ", " << names[end];
                }
                continue;
            }
            ExpectEnd(found[end], triedEnd, first, what + ", " + names[end]);
            counts.bounds += triedEnd.last ? 1 : 0;
            counts.allowedEnds += triedEnd.last ? 0 : 1;
        }
    }
}

// The last value a time may take on one side (step -1 or 1), by halving: the values for which
// no order's sums wrap are one interval.
std::int64_t AllowedEnd(const TTask& task, int conveyor, int type, int step) {
    std::int64_t inside = task.times[conveyor][type];
    std::int64_t outside = step < 0 ? Lowest - 1 : Highest + 1;
    while (outside - inside > 1 || inside - outside > 1) {
        const std::int64_t middle = inside + (outside - inside) / 2;
        TTask tried = task;
        tried.times[conveyor][type] = static_cast<std::int32_t>(middle);
        (SumsCannotWrap(tried) ? inside : outside) = middle;
    }
    return inside;
}

struct RandomCase {
    const char* name;
    const char* rule;
    TTaskShape shape;
    std::int64_t halfWindow; // values tried on each side of the current one
    // 0, or the side (-1 or 1) towards whose last allowed value one time of the first bottle's
    // type is moved, to within a few values
    int edge = 0;
};

void PrintTo(const RandomCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class SensitivityAgainstEveryOrder : public ::testing::TestWithParam<RandomCase> {};

TEST_P(SensitivityAgainstEveryOrder, RangesEndWhereTheyBreak) {
    const RandomCase& testCase = GetParam();
    TRandomTasks random(20261218);
    TCheckCounts counts;
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        TTask task = random.Task(testCase.shape);
        if (!SumsCannotWrap(task)) {
            continue;
        }
        if (testCase.edge != 0) {
            const int conveyor = random.Between(1, ConveyorCount);
            const int type = task.bottles[1];
            task.times[conveyor][type] =
                static_cast<std::int32_t>(AllowedEnd(task, conveyor, type, testCase.edge) -
                                          std::int64_t{testCase.edge} * random.Between(0, 3));
        }
        CheckAgainstEveryOrder(task, testCase.halfWindow, counts);
    }
    if (testCase.edge == 0) {
        EXPECT_GT(counts.bounds, 0) << "some range ends inside the window";
    } else {
        EXPECT_GT(counts.allowedEnds, 0) << "some range ends with the allowed values";
    }
}

const RandomCase randomCases[] = {
    {"MixedTimes",
     "mixed times",
     {.minBottles = 1, .maxBottles = 7, .types = 3, .minTime = 0, .maxTime = 9},
     140},
    {"ZerosAndTies",
     "zeros and ties",
     {.minBottles = 1, .maxBottles = 7, .types = 3, .minTime = 0, .maxTime = 2},
     40},
    {"OneType",
     "one type",
     {.minBottles = 1, .maxBottles = 7, .types = 1, .minTime = 0, .maxTime = 9},
     140},
    {"TwoTypes",
     "two types",
     {.minBottles = 2, .maxBottles = 7, .types = 2, .minTime = 0, .maxTime = 9},
     140},
    {"NegativeTimes",
     "negative times",
     {.minBottles = 1, .maxBottles = 7, .types = 3, .minTime = -6, .maxTime = 6},
     100},
    {"NearTheHighestAllowed",
     "a time near the highest value for which no sums wrap",
     {.minBottles = 1, .maxBottles = 7, .types = 3, .minTime = -6, .maxTime = 9},
     20,
     1},
    {"NearTheLowestAllowed",
     "a time near the lowest value for which no sums wrap",
     {.minBottles = 1, .maxBottles = 7, .types = 3, .minTime = -6, .maxTime = 9},
     20,
     -1},
};

INSTANTIATE_TEST_SUITE_P(Shapes, SensitivityAgainstEveryOrder, ::testing::ValuesIn(randomCases),
                         RowName());

// The ranges of named tasks, row by row: conveyor 1's times by type, then conveyor 2's.
struct ExpectedTime {
    bool inTask;
    TTimeRange orderStays;
    TTimeRange bestTimeStays;
};

struct TableCase {
    const char* name;
    const char* rule;
    TTask task;
    std::array<ExpectedTime, SensitivityRows> times;
};

void PrintTo(const TableCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

constexpr std::optional<std::int32_t> None = std::nullopt;

// Bottles 1 2 1 2: the order 2 1 1 2 is optimal for a conveyor-1 time of type 2 up to 5, not from
// 6 to 8, and again from 9 on.
TTask OptimalAgainTask() {
    return MakeTask(MakeTimes({5, 0, 0}, {7, 5, 0}), {1, 2, 1, 2});
}

// One bottle whose completion time is the largest 32-bit value: neither of its times may grow.
TTask LastAllowedTask() {
    return MakeTask(MakeTimes({2147483646, 0, 0}, {1, 0, 0}), {1});
}

class SensitivityTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(SensitivityTable, Ranges) {
    const TableCase& testCase = GetParam();
    const auto sensitivity = SensitivityOf(testCase.task);
    ASSERT_TRUE(sensitivity.has_value());
    for (int row = 0; row < SensitivityRows; ++row) {
        const TTimeSensitivity& time = sensitivity->times[static_cast<std::size_t>(row)];
        const ExpectedTime& expected = testCase.times[static_cast<std::size_t>(row)];
        SCOPED_TRACE("conveyor " + std::to_string(time.conveyor) + " type " +
                     std::to_string(time.type));
        EXPECT_EQ(time.conveyor, row / BottleTypeCount + 1);
        EXPECT_EQ(time.type, row % BottleTypeCount + 1);
        EXPECT_EQ(time.time, testCase.task.times[time.conveyor][time.type]);
        EXPECT_EQ(time.inTask, expected.inTask);
        EXPECT_EQ(time.orderStays, expected.orderStays);
        EXPECT_EQ(time.bestTimeStays, expected.bestTimeStays);
    }
}

const TableCase tableCases[] = {
    {"Example",
     "the worked example: 3 1 2 at 13",
     MakeTask(ExampleTimes(), {1, 2, 3}),
     {{{true, {2, None}, {2, 5}},
       {true, {1, None}, {1, 7}},
       {true, {None, 3}, {2, 2}},
       {true, {1, None}, {4, 4}},
       {true, {None, None}, {1, 1}},
       {true, {1, None}, {6, 6}}}}},
    {"OptimalAgainPastTheRange",
     "where the order is optimal again past its range, the range stops at the first break",
     OptimalAgainTask(),
     {{{true, {0, 5}, {0, 8}},
       {true, {None, 5}, {0, 0}},
       {false, {}, {}},
       {true, {5, None}, {7, 7}},
       {true, {5, None}, {5, 5}},
       {false, {}, {}}}}},
    {"LastAllowedValue",
     "a range that reaches the last value for which no sums wrap has no bound there",
     LastAllowedTask(),
     {{{true, {None, None}, {2147483646, None}},
       {false, {}, {}},
       {false, {}, {}},
       {true, {None, None}, {1, None}},
       {false, {}, {}},
       {false, {}, {}}}}},
    {"EmptyList",
     "with no bottles no time matters",
     MakeTask(ExampleTimes(), {}),
     {{{false, {}, {}},
       {false, {}, {}},
       {false, {}, {}},
       {false, {}, {}},
       {false, {}, {}},
       {false, {}, {}}}}},
};

INSTANTIATE_TEST_SUITE_P(Table, SensitivityTable, ::testing::ValuesIn(tableCases), RowName());

TEST(Sensitivity, TheOrderOptimalAgainPastItsRangeIsOutsideIt) {
    const TTask task = OptimalAgainTask();
    const TBottleArray order = RunBestOrderWalk(task).bestOrder;
    for (const int value : {5, 6, 8, 9}) {
        TTask moved = task;
        moved.times[1][2] = value;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (const TTimedOrder& each : AllDistinctOrders(moved)) {
            best = std::min(best, each.time);
        }
        EXPECT_EQ(ExactLineTime(moved, order) == best, value == 5 || value == 9) << value;
    }
}

TEST(Sensitivity, SumsThatMayWrapGiveNone) {
    EXPECT_FALSE(SensitivityOf(MakeTask(MakeTimes({2000000000, 1, 0}, {1, 1, 0}), {1, 2, 1})));
    EXPECT_FALSE(
        SensitivityOf(MakeTask(MakeTimes({-1100000000, 0, 0}, {0, 0, 0}), {1, 1})).has_value());
}

} // namespace

} // namespace bottles
