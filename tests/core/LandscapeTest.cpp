#include "Landscape.h"

#include "AllOrders.h"
#include "ExpectThrow.h"
#include "OrderCount.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TaskShapes.h"
#include "TestName.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <stop_token>
#include <vector>

namespace bottles {

namespace {

struct TBruteLandscape {
    std::map<std::int64_t, std::int64_t> ordersByTime;
    std::int64_t orders = 0;
    double mean = 0;
};

TBruteLandscape BruteLandscape(const TTask& task) {
    TBruteLandscape brute;
    std::int64_t timeSum = 0;
    for (const TTimedOrder& order : AllDistinctOrders(task)) {
        ++brute.ordersByTime[order.time];
        ++brute.orders;
        timeSum += order.time;
    }
    brute.mean = static_cast<double>(timeSum) / static_cast<double>(brute.orders);
    return brute;
}

class ExactLandscapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ExactLandscapeTest, CountsEveryOrderByItsTime) {
    TRandomTasks random(4242);
    for (int round = 0; round < 80; ++round) {
        const TTask task = random.Task(GetParam().shape);
        const TBruteLandscape brute = BruteLandscape(task);
        const auto landscape = LandscapeOf(task);
        ASSERT_TRUE(landscape.has_value());
        EXPECT_TRUE(landscape->exact);
        EXPECT_EQ(landscape->samples, 0U);
        EXPECT_EQ(landscape->orders, brute.orders);
        std::map<std::int64_t, std::int64_t> ordersByTime;
        std::int64_t previous = std::numeric_limits<std::int64_t>::min();
        for (const TTimeOrders& time : landscape->times) {
            EXPECT_GT(time.time, previous) << "times rise, each once";
            previous = time.time;
            ordersByTime[time.time] = time.orders.convert_to<std::int64_t>();
            EXPECT_DOUBLE_EQ(time.share, static_cast<double>(ordersByTime[time.time]) /
                                             static_cast<double>(brute.orders));
        }
        EXPECT_EQ(ordersByTime, brute.ordersByTime);
        EXPECT_NEAR(landscape->mean, brute.mean, 1e-9 * (1 + std::abs(brute.mean)));
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExactLandscapeTest, ::testing::ValuesIn(shapeCases), RowName{});

class SampledLandscapeTest : public ::testing::TestWithParam<ShapeCase> {};

// With no states allowed the landscape is estimated; every share stays within the margin the
// estimate states, and no time appears that no order reaches.
TEST_P(SampledLandscapeTest, StaysWithinItsMargin) {
    TRandomTasks random(99);
    for (int round = 0; round < 6; ++round) {
        const TTask task = random.Task(GetParam().shape);
        const TBruteLandscape brute = BruteLandscape(task);
        const auto landscape = LandscapeOf(task, {.stateBudget = 0});
        ASSERT_TRUE(landscape.has_value());
        EXPECT_FALSE(landscape->exact);
        EXPECT_EQ(landscape->samples, LandscapeSamples);
        EXPECT_EQ(landscape->orders, brute.orders);
        std::map<std::int64_t, double> shares;
        for (const TTimeOrders& time : landscape->times) {
            EXPECT_TRUE(brute.ordersByTime.contains(time.time)) << time.time;
            shares[time.time] = time.share;
        }
        for (const auto& [time, orders] : brute.ordersByTime) {
            const double share = static_cast<double>(orders) / static_cast<double>(brute.orders);
            EXPECT_NEAR(shares[time], share, LandscapeShareMargin) << "time " << time;
        }
        const auto [least, most] = std::minmax_element(
            brute.ordersByTime.begin(), brute.ordersByTime.end(),
            [](const auto& left, const auto& right) { return left.first < right.first; });
        EXPECT_NEAR(landscape->mean, brute.mean,
                    LandscapeShareMargin * static_cast<double>(most->first - least->first) + 1e-9);
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SampledLandscapeTest, ::testing::ValuesIn(shapeCases), RowName{});

TEST(LandscapeTest, TheSameSeedGivesTheSameEstimate) {
    const TTask task = MakeTask(ExampleTimes(), {1, 2, 3, 1, 2, 3, 3});
    const TLandscape first = SampledLandscapeOf(task, 1000, 7);
    const TLandscape again = SampledLandscapeOf(task, 1000, 7);
    ASSERT_EQ(first.times.size(), again.times.size());
    for (std::size_t at = 0; at < first.times.size(); ++at) {
        EXPECT_EQ(first.times[at].time, again.times[at].time);
        EXPECT_EQ(first.times[at].orders, again.times[at].orders);
    }
}

// 99 bottles of equal times: one time, reached by all 99! / 33!^3 orders.
TEST(LandscapeTest, CountsPastSixtyFourBits) {
    TTask task = MakeTask(MakeTimes({3, 3, 3}, {3, 3, 3}), {});
    task.bottleCount = 99;
    for (int slot = 1; slot <= 99; ++slot) {
        task.bottles[slot] = (slot - 1) % 3 + 1;
    }
    const auto landscape = LandscapeOf(task);
    ASSERT_TRUE(landscape.has_value());
    EXPECT_TRUE(landscape->exact);
    EXPECT_EQ(landscape->orders.str(), CountOrders(task).distinct.str());
    ASSERT_EQ(landscape->times.size(), 1U);
    EXPECT_EQ(landscape->times.front().time, 300);
    EXPECT_EQ(landscape->times.front().orders, landscape->orders);
    EXPECT_DOUBLE_EQ(landscape->mean, 300);
}

TEST(LandscapeTest, RefusesSumsThatWrap) {
    const TTask task = MakeTask(MakeTimes({2'000'000'000, 1, 1}, {2'000'000'000, 1, 1}), {1, 1});
    EXPECT_FALSE(LandscapeOf(task).has_value());
}

TEST(LandscapeTest, AnEmptyListHasOneOrderAtZero) {
    const auto landscape = LandscapeOf(MakeTask(ExampleTimes(), {}));
    ASSERT_TRUE(landscape.has_value());
    ASSERT_EQ(landscape->times.size(), 1U);
    EXPECT_EQ(landscape->times.front().time, 0);
    EXPECT_EQ(landscape->orders, 1);
}

// A count that is no longer wanted ends at once, in the programme and in the estimate alike:
// 99 bottles of unrelated times, whose count would otherwise take its full time.
struct TStopCase {
    const char* name;
    std::size_t stateBudget;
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
    EXPECT_THROW_MSG(
        LandscapeOf(task, {.stateBudget = GetParam().stateBudget, .stop = stop.get_token()}),
        ELandscapeStopped, "the count of all orders was stopped");
}

const TStopCase stopCases[] = {
    {"Exact", LandscapeStateBudget},
    {"Estimated", 0},
};

INSTANTIATE_TEST_SUITE_P(Counts, StoppedLandscapeTest, ::testing::ValuesIn(stopCases), RowName{});

} // namespace

} // namespace bottles
