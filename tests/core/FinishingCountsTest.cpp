#include "FinishingCounts.h"

#include "CompletionBounds.h"
#include "LongTasks.h"
#include "OrderRank.h"
#include "RandomTasks.h"
#include "TestName.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace bottles {

namespace {

struct CountsCase {
    const char* name;
    const char* rule;
    TTaskShape shape;
};

void PrintTo(const CountsCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

// Sizes whose counts take one, two and three 64-bit words, and times of every sign.
constexpr CountsCase countsCases[] = {
    {"Short", "up to 9 bottles", {.minBottles = 0, .maxBottles = 9, .minTime = -5, .maxTime = 20}},
    {"OneWord",
     "up to 35 bottles",
     {.minBottles = 20, .maxBottles = 35, .minTime = 0, .maxTime = 1000}},
    {"TwoWords",
     "60 to 80 bottles",
     {.minBottles = 60, .maxBottles = 80, .minTime = -1000, .maxTime = 100'000}},
    {"ThreeWords",
     "90 to 99 bottles",
     {.minBottles = 90, .maxBottles = 99, .minTime = 0, .maxTime = 10'000'000}},
    {"TwoTypes",
     "two types, 99 bottles",
     {.minBottles = 99, .maxBottles = 99, .types = 2, .minTime = 0, .maxTime = 50}},
};

class FinishingCountsTest : public ::testing::TestWithParam<CountsCase> {};

// Every count of the list is the one-time count at that time, for times below the best, between
// the best and the worst (a run of neighbours among them) and above the worst.
TEST_P(FinishingCountsTest, MatchesTheCountByOneTime) {
    TRandomTasks random(31);
    std::mt19937 engine(5);
    for (int round = 0; round < 3; ++round) {
        const TTask task = random.Task(GetParam().shape);
        const TTypeCounts counts = CountTypes(task);
        const std::int64_t best = BestTimeOf(task.times, counts);
        const std::int64_t worst = WorstOf(task.times, counts).time;
        std::uniform_int_distribution<std::int64_t> anyTime(best - 3, worst + 3);
        std::vector<std::int64_t> limits = {best - 1, best, best + 1, worst - 1, worst, worst + 1};
        for (int draw = 0; draw < 20; ++draw) {
            limits.push_back(anyTime(engine));
        }
        std::sort(limits.begin(), limits.end());
        limits.erase(std::unique(limits.begin(), limits.end()), limits.end());

        const std::vector<TBigCount> finished =
            CountOrdersFinishingByEach(task.times, counts, limits);
        ASSERT_EQ(finished.size(), limits.size());
        for (std::size_t at = 0; at < limits.size(); ++at) {
            // Not EXPECT_EQ: GCC 12 at -O3 warns (falsely) inside the big count's printing here.
            EXPECT_TRUE(finished[at] == CountOrdersFinishingBy(task.times, counts, limits[at]))
                << "by " << limits[at] << ", bottles " << task.Count();
        }
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FinishingCountsTest, ::testing::ValuesIn(countsCases), RowName{});

TEST(FinishingCounts, AnEmptyListOfTimesGivesNoCounts) {
    const TTask task = LongUnrelatedTask(3, 1);
    EXPECT_TRUE(CountOrdersFinishingByEach(task.times, CountTypes(task), {}).empty());
}

} // namespace

} // namespace bottles
