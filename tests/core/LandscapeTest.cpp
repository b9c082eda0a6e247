#include "Landscape.h"

#include "AllOrders.h"
#include "CompletionBounds.h"
#include "ExpectThrow.h"
#include "Explain.h"
#include "LongTasks.h"
#include "OrderCount.h"
#include "OrderRank.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TaskShapes.h"
#include "TestName.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <stop_token>
#include <tuple>
#include <vector>

namespace bottles {

namespace {

// Every distinct order's time, counted one by one.
struct TBruteLandscape {
    std::map<std::int64_t, std::int64_t> ordersByTime;
    std::int64_t orders = 0;
    std::int64_t timeSum = 0;

    [[nodiscard]] std::int64_t Between(std::int64_t from, std::int64_t to) const {
        std::int64_t count = 0;
        for (auto at = ordersByTime.lower_bound(from); at != ordersByTime.end() && at->first <= to;
             ++at) {
            count += at->second;
        }
        return count;
    }
};

TBruteLandscape BruteLandscape(const TTask& task) {
    TBruteLandscape brute;
    for (const TTimedOrder& order : AllDistinctOrders(task)) {
        ++brute.ordersByTime[order.time];
        ++brute.orders;
        brute.timeSum += order.time;
    }
    return brute;
}

double Share(std::int64_t part, std::int64_t whole) {
    return static_cast<double>(part) / static_cast<double>(whole);
}

// One row per time that some order reaches, with its exact count and share, and the exact mean.
void ExpectPerTime(const TLandscape& landscape, const TBruteLandscape& brute) {
    EXPECT_TRUE(landscape.counted);
    EXPECT_EQ(landscape.interval, 1);
    EXPECT_EQ(landscape.orders, brute.orders);
    EXPECT_EQ(landscape.best, brute.ordersByTime.begin()->first);
    EXPECT_EQ(landscape.worst, brute.ordersByTime.rbegin()->first);
    std::map<std::int64_t, std::int64_t> ordersByTime;
    std::int64_t previous = std::numeric_limits<std::int64_t>::min();
    for (const TTimeOrders& row : landscape.times) {
        EXPECT_GT(row.time, previous) << "times rise, each once";
        EXPECT_EQ(row.to, row.time);
        previous = row.time;
        ordersByTime[row.time] = row.orders.convert_to<std::int64_t>();
        EXPECT_DOUBLE_EQ(row.share, Share(ordersByTime[row.time], brute.orders));
    }
    EXPECT_EQ(ordersByTime, brute.ordersByTime);
    EXPECT_TRUE(landscape.MeanExact());
    EXPECT_EQ(landscape.timeSumFrom, brute.timeSum);
    EXPECT_DOUBLE_EQ(landscape.meanFrom, Share(brute.timeSum, brute.orders));
}

class PerTimeLandscapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Both ways of counting per time: the lead programme, and the counts by time where the times
// span no more than the intervals (small times), which the default limits take.
TEST_P(PerTimeLandscapeTest, CountsEveryOrderByItsTime) {
    TRandomTasks random(4242);
    for (int round = 0; round < 60; ++round) {
        const TTask task = random.Task(GetParam().shape);
        const TBruteLandscape brute = BruteLandscape(task);
        const auto byLeads = ExactLandscapeOf(task, std::numeric_limits<std::size_t>::max());
        ASSERT_TRUE(byLeads.has_value());
        ExpectPerTime(*byLeads, brute);
        const auto landscape = LandscapeOf(task);
        ASSERT_TRUE(landscape.has_value());
        ExpectPerTime(*landscape, brute);
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PerTimeLandscapeTest, ::testing::ValuesIn(shapeCases), RowName{});

struct IntervalsCase {
    const char* name;
    std::size_t intervals;
};

class IntervalLandscapeTest
    : public ::testing::TestWithParam<std::tuple<ShapeCase, IntervalsCase>> {};

// With no states allowed, the landscape is per interval: from the best time to the worst in
// intervals of one width (the last one ending at the worst time), each count exact, the shares
// adding up to 1 and the mean between the bounds the interval ends give. Where the intervals are
// single times, it is the per-time landscape.
TEST_P(IntervalLandscapeTest, CountsEveryIntervalExactly) {
    const auto& [shape, intervals] = GetParam();
    TRandomTasks random(77);
    for (int round = 0; round < 40; ++round) {
        const TTask task = random.Task(shape.shape);
        const TBruteLandscape brute = BruteLandscape(task);
        const auto landscape =
            LandscapeOf(task, {.stateBudget = 0, .intervals = intervals.intervals});
        ASSERT_TRUE(landscape.has_value());
        const std::int64_t best = brute.ordersByTime.begin()->first;
        const std::int64_t worst = brute.ordersByTime.rbegin()->first;
        const auto most = static_cast<std::int64_t>(intervals.intervals);
        const std::int64_t width = (worst - best + 1 + most - 1) / most;
        ASSERT_EQ(landscape->interval, width);
        if (width == 1) {
            ExpectPerTime(*landscape, brute);
            continue;
        }
        EXPECT_EQ(landscape->best, best);
        EXPECT_EQ(landscape->worst, worst);
        EXPECT_EQ(landscape->states, 0U);
        ASSERT_FALSE(landscape->times.empty());
        EXPECT_LE(landscape->times.size(), intervals.intervals);
        EXPECT_EQ(landscape->times.front().time, best);
        EXPECT_EQ(landscape->times.back().to, worst);
        std::int64_t from = best;
        std::int64_t orders = 0;
        double shares = 0;
        std::int64_t sumFrom = 0;
        std::int64_t sumTo = 0;
        for (const TTimeOrders& row : landscape->times) {
            EXPECT_EQ(row.time, from) << "the intervals follow each other";
            EXPECT_EQ(row.to, std::min(from + width - 1, worst));
            const std::int64_t count = brute.Between(row.time, row.to);
            EXPECT_EQ(row.orders, count) << row.time << " to " << row.to;
            EXPECT_DOUBLE_EQ(row.share, Share(count, brute.orders));
            orders += count;
            shares += row.share;
            sumFrom += count * row.time;
            sumTo += count * row.to;
            from = row.to + 1;
        }
        EXPECT_EQ(orders, brute.orders);
        EXPECT_EQ(landscape->orders, brute.orders);
        EXPECT_NEAR(shares, 1, 1e-12);
        EXPECT_EQ(landscape->timeSumFrom, sumFrom);
        EXPECT_EQ(landscape->timeSumTo, sumTo);
        EXPECT_LE(landscape->timeSumFrom, brute.timeSum);
        EXPECT_GE(landscape->timeSumTo, brute.timeSum);
        EXPECT_DOUBLE_EQ(landscape->meanFrom, Share(sumFrom, brute.orders));
        EXPECT_DOUBLE_EQ(landscape->meanTo, Share(sumTo, brute.orders));
        if (HasFailure()) {
            return;
        }
    }
}

constexpr IntervalsCase intervalsCases[] = {
    {"One", 1}, {"Two", 2}, {"Seven", 7}, {"AsMany", LandscapeIntervals}};

INSTANTIATE_TEST_SUITE_P(Shapes, IntervalLandscapeTest,
                         ::testing::Combine(::testing::ValuesIn(shapeCases),
                                            ::testing::ValuesIn(intervalsCases)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    std::get<1>(row.param).name;
                         });

struct LongCase {
    const char* name;
    int digits;
    unsigned seed;
};

class LongLandscapeTest : public ::testing::TestWithParam<LongCase> {};

// 99 bottles of unrelated times, whose per-time programme passes its budget: the intervals still
// hold every distinct order, begin at the best time with at least the orders that tie for it and
// end at the worst time, as Explain has them; and the orders by an interval's end are what the
// count by one time (OrderRank.h, in 256-bit counts) gives there.
TEST_P(LongLandscapeTest, IntervalsHoldEveryOrder) {
    const TTask task = LongUnrelatedTask(GetParam().digits, GetParam().seed);
    ASSERT_FALSE(ExactLandscapeOf(task, LandscapeStateBudget).has_value())
        << "the programme must pass its budget on this task";
    const auto landscape = LandscapeOf(task);
    const auto explanation = Explain(task);
    ASSERT_TRUE(landscape.has_value());
    ASSERT_TRUE(explanation.has_value());
    ASSERT_TRUE(landscape->counted);
    EXPECT_GT(landscape->interval, 1);
    EXPECT_EQ(landscape->states, 0U);
    // ceil(range / width) intervals of width ceil(range / 200): more than 100 of them.
    EXPECT_LE(landscape->times.size(), LandscapeIntervals);
    EXPECT_GT(landscape->times.size(), LandscapeIntervals / 2);

    const TTypeCounts counts = CountTypes(task);
    EXPECT_EQ(landscape->orders, DistinctOrderCount(counts));
    EXPECT_EQ(landscape->best, explanation->bestTime);
    EXPECT_EQ(landscape->worst, explanation->worstTime);
    EXPECT_EQ(landscape->times.front().time, explanation->bestTime);
    EXPECT_GE(landscape->times.front().orders, explanation->optimalOrders);
    EXPECT_EQ(landscape->times.back().to, explanation->worstTime);
    EXPECT_GT(landscape->times.back().orders, 0);

    TBigCount finished = 0;
    for (std::size_t row = 0; row < landscape->times.size(); ++row) {
        const TTimeOrders& interval = landscape->times[row];
        finished += interval.orders;
        if (row % 40 == 0 || row + 1 == landscape->times.size()) {
            EXPECT_EQ(finished, CountOrdersFinishingBy(task.times, counts, interval.to))
                << "by " << interval.to;
        }
    }
    EXPECT_EQ(finished, landscape->orders);
    EXPECT_LT(landscape->meanFrom, landscape->meanTo);
    EXPECT_LT(landscape->meanTo - landscape->meanFrom, static_cast<double>(landscape->interval));
}

INSTANTIATE_TEST_SUITE_P(Digits, LongLandscapeTest,
                         ::testing::Values(LongCase{"Two", 2, 1}, LongCase{"Three", 3, 3},
                                           LongCase{"Four", 4, 4}, LongCase{"Five", 5, 5},
                                           LongCase{"Six", 6, 7}, LongCase{"Seven", 7, 8}),
                         RowName{});

// 99 bottles of equal times: one time, reached by all 99! / 33!^3 orders.
TEST(LandscapeTest, CountsPastSixtyFourBits) {
    TTask task = MakeTask(MakeTimes({3, 3, 3}, {3, 3, 3}), {});
    task.bottleCount = 99;
    for (int slot = 1; slot <= 99; ++slot) {
        task.bottles[slot] = (slot - 1) % 3 + 1;
    }
    for (const auto& landscape :
         {LandscapeOf(task), ExactLandscapeOf(task, LandscapeStateBudget)}) {
        ASSERT_TRUE(landscape.has_value());
        EXPECT_EQ(landscape->orders.str(), CountOrders(task).distinct.str());
        ASSERT_EQ(landscape->times.size(), 1U);
        EXPECT_EQ(landscape->times.front().time, 300);
        EXPECT_EQ(landscape->times.front().orders, landscape->orders);
        EXPECT_DOUBLE_EQ(landscape->meanFrom, 300);
    }
}

TEST(LandscapeTest, RefusesSumsThatWrap) {
    const TTask task = MakeTask(MakeTimes({2'000'000'000, 1, 1}, {2'000'000'000, 1, 1}), {1, 1});
    EXPECT_FALSE(LandscapeOf(task).has_value());
}

TEST(LandscapeTest, AnEmptyListHasOneOrderAtZero) {
    const TTask task = MakeTask(ExampleTimes(), {});
    for (const auto& landscape : {LandscapeOf(task), ExactLandscapeOf(task, 0),
                                  std::optional(IntervalLandscapeOf(task, 1))}) {
        ASSERT_TRUE(landscape.has_value());
        ASSERT_EQ(landscape->times.size(), 1U);
        EXPECT_EQ(landscape->times.front().time, 0);
        EXPECT_EQ(landscape->times.front().to, 0);
        EXPECT_EQ(landscape->orders, 1);
        EXPECT_EQ(landscape->times.front().orders, 1);
    }
}

// A count that is no longer wanted ends at once, per time and per interval alike, and the
// landscape's own entry passes its limits' stop on: 99 bottles of unrelated times, whose count
// would otherwise take its full time.
struct TStopCase {
    const char* name;
    void (*count)(const TTask& task, const std::stop_token& stop);
};

class StoppedLandscapeTest : public ::testing::TestWithParam<TStopCase> {};

TEST_P(StoppedLandscapeTest, EndsWithTheStop) {
    TTask task = MakeTask(MakeTimes({7, 11, 13}, {5, 17, 3}), {});
    task.bottleCount = 99;
    for (int slot = 1; slot <= 99; ++slot) {
        task.bottles[slot] = (slot - 1) % 3 + 1;
    }
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW_MSG(GetParam().count(task, stop.get_token()), ELandscapeStopped,
                     "the count of all orders was stopped");
}

const TStopCase stopCases[] = {
    {"PerTime",
     [](const TTask& task, const std::stop_token& stop) {
         static_cast<void>(ExactLandscapeOf(task, LandscapeStateBudget, stop));
     }},
    {"PerInterval",
     [](const TTask& task, const std::stop_token& stop) {
         static_cast<void>(IntervalLandscapeOf(task, LandscapeIntervals, stop));
     }},
    {"ThroughLimits",
     [](const TTask& task, const std::stop_token& stop) {
         static_cast<void>(LandscapeOf(task, {.stop = stop}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Counts, StoppedLandscapeTest, ::testing::ValuesIn(stopCases), RowName{});

} // namespace

} // namespace bottles
