#include "ExerciseSet.h"
#include "RandomTask.h"
#include "SeededRandom.h"
#include "TaskFileWriter.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace bottles {

namespace {

// A set made again from its seed must be the same on every system and in every later version:
// these are the numbers and the task that the seeds give, pinned.
TEST(SeededDraw, SeedGivesPinnedNumbers) {
    TSeededRandom random(2024);
    std::vector<std::int32_t> digits;
    digits.reserve(12);
    for (int draw = 0; draw < 12; ++draw) {
        digits.push_back(random.Between(1, 9));
    }
    EXPECT_EQ(digits, (std::vector<std::int32_t>{2, 5, 6, 8, 2, 7, 5, 9, 6, 5, 4, 3}));
    TSeededRandom wide(7);
    EXPECT_EQ(wide.Below(std::numeric_limits<std::uint64_t>::max()), 13915952638675311015U);
}

TEST(SeededDraw, RandomTaskIsPinned) {
    EXPECT_EQ(TaskFileBytes(RandomTask(7, 2024)), "2 2 3 2 2 1 2\r\n9 6 5\r\n4 3 5\r\n");
    EXPECT_EQ(RandomTask(7, 2024), RandomTask(7, 2024));
    EXPECT_NE(RandomTask(7, 2024), RandomTask(7, 2025));
}

// The same for a set: its bottle counts of at most 65 536 tasks (2 to 4 here) draw among the
// tasks left, the larger ones (5 and 6) draw a task afresh, and both kinds come out.
TEST(SeededDraw, SetIsPinned) {
    const auto made = MakeExerciseSet(
        {.count = 6, .bottles = {2, 6}, .times = {1, 3}, .rule = TBestRule::Any, .seed = 9});
    std::vector<std::string> tasks;
    for (const TExercise& exercise : std::get<TExerciseSet>(made).exercises) {
        tasks.push_back(TaskFileBytes(exercise.task));
    }
    EXPECT_EQ(tasks, (std::vector<std::string>{
                         "1 1 1 2 2\r\n3 3 3\r\n1 3 1\r\n", "2 2\r\n3 2 2\r\n2 1 2\r\n",
                         "2 2 2 3 1\r\n2 3 3\r\n1 2 1\r\n", "2 3 2 2 3\r\n1 2 1\r\n1 2 3\r\n",
                         "3 2\r\n1 1 1\r\n2 3 1\r\n", "3 1 2 3\r\n3 1 1\r\n1 3 3\r\n"}));
}

struct RangeCase {
    const char* name;
    std::int32_t low;
    std::int32_t high;
};

class BetweenTest : public ::testing::TestWithParam<RangeCase> {};

// Every number drawn lies in the range, both ends are reached, and the full 32-bit range does
// not overflow on the way.
TEST_P(BetweenTest, StaysInsideAndReachesBothEnds) {
    const RangeCase& range = GetParam();
    TSeededRandom random(1);
    std::set<std::int32_t> seen;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::int32_t value = random.Between(range.low, range.high);
        ASSERT_GE(value, range.low);
        ASSERT_LE(value, range.high);
        seen.insert(value);
    }
    if (static_cast<std::int64_t>(range.high) - range.low < 10) {
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.high - range.low + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, BetweenTest,
                         ::testing::Values(RangeCase{"OneValue", 5, 5}, RangeCase{"Types", 1, 3},
                                           RangeCase{"AroundZero", -4, 4},
                                           RangeCase{"Whole32Bits",
                                                     std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()}),
                         RowName{});

struct RandomTaskCase {
    const char* name;
    int asked;
    int bottles;
};

class RandomTaskTest : public ::testing::TestWithParam<RandomTaskCase> {};

// The editor's random task: the bottles it asks for (within 1 to 99), types 1 to 3, every time
// from 1 to 9, nothing above the count.
TEST_P(RandomTaskTest, HasTheBottlesAndHandTimes) {
    const RandomTaskCase& testCase = GetParam();
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const TTask task = RandomTask(testCase.asked, seed);
        ASSERT_EQ(task.bottleCount, testCase.bottles);
        for (int slot = 1; slot <= BottleSlots; ++slot) {
            if (slot <= task.bottleCount) {
                ASSERT_GE(task.bottles[slot], 1);
                ASSERT_LE(task.bottles[slot], 3);
            } else {
                ASSERT_EQ(task.bottles[slot], 0);
            }
        }
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int type = 1; type <= BottleTypeCount; ++type) {
                ASSERT_GE(task.times[conveyor][type], 1);
                ASSERT_LE(task.times[conveyor][type], 9);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RandomTaskTest,
                         ::testing::Values(RandomTaskCase{"Seven", 7, 7},
                                           RandomTaskCase{"One", 1, 1},
                                           RandomTaskCase{"NinetyNine", 99, 99},
                                           RandomTaskCase{"NoneGivesOne", 0, 1},
                                           RandomTaskCase{"TooManyGive99", 150, 99}),
                         RowName{});

} // namespace

} // namespace bottles
