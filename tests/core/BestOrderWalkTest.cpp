#include "BestOrderWalk.h"

#include "LineTime.h"
#include "OrderSearch.h"
#include "RandomTasks.h"
#include "SequenceToText.h"
#include "TaskMaking.h"
#include "TestName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace bottles {

namespace {

TSearchResult FullSearch(const TTask& task) {
    TDiscardedLog log;
    return RunSearch(task, log);
}

void ExpectSameAnswer(const TSearchResult& best, const TSearchResult& full) {
    EXPECT_EQ(best.text, full.text);
    EXPECT_EQ(best.found, full.found);
    EXPECT_EQ(best.bestTime, full.bestTime);
    EXPECT_EQ(best.bestOrder, full.bestOrder) << "all 100 slots, as the search copies them";
}

std::string WalkTaskText(const TTask& task) {
    std::string text = "bottles " + SequenceToText(task.bottles, task.bottleCount) + ", times";
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            text += ' ' + std::to_string(task.times[conveyor][type]);
        }
    }
    return text;
}

// The optimum by Johnson's rule, written out plainly: bottles faster on conveyor 1 first, by
// rising conveyor-1 time, then the rest by falling conveyor-2 time.
std::int32_t JohnsonTime(const TTask& task) {
    const TTimeTable& times = task.times;
    std::vector<int> types(task.bottles.items.begin(),
                           task.bottles.items.begin() + task.bottleCount);
    std::stable_sort(types.begin(), types.end(), [&](int left, int right) {
        const bool leftFirst = times[1][left] < times[2][left];
        const bool rightFirst = times[1][right] < times[2][right];
        if (leftFirst != rightFirst) {
            return leftFirst;
        }
        return leftFirst ? times[1][left] < times[1][right] : times[2][left] > times[2][right];
    });
    TBottleArray order{};
    std::copy(types.begin(), types.end(), order.items.begin());
    return LineTime(task, order);
}

// The claim of the walk: on any task whose sums cannot wrap it says exactly what the full
// search says. Small times make ties and zeros common, and ties are where "the first produced
// order" matters.
TEST(BestOrderWalk, AgreesWithTheFullSearchOnRandomTasks) {
    TRandomTasks random(5);
    const std::int32_t timeLimits[] = {0, 1, 2, 3, 5, 20, 1000, 1'000'000};

    for (int taskNumber = 0; taskNumber < 3000; ++taskNumber) {
        // Nine bottles make up to 9! orders: every fifth task is that long. Some tasks use only
        // one or two of the types.
        const int bottles =
            taskNumber % 5 == 0 ? 9 : random.Between(1, 7) + (taskNumber % 5 == 1 ? 1 : 0);
        TTask task =
            random.Task({.minBottles = bottles,
                         .maxBottles = bottles,
                         .types = random.Between(1, 3),
                         .maxTime = timeLimits[random.Between(0, std::size(timeLimits) - 1)]});
        for (auto& row : task.times.items) {
            for (auto& time : row.items) {
                if (random.Between(0, 9) == 0) {
                    time = 0;
                }
            }
        }
        task.bottles[BottleSlots] = 7; // not a bottle: both must copy it along
        SCOPED_TRACE("task " + std::to_string(taskNumber) + ": " + WalkTaskText(task));
        ASSERT_TRUE(SumsCannotWrap(task));

        ExpectSameAnswer(RunBestOrderWalk(task), FullSearch(task));
        if (HasFailure()) {
            return;
        }
    }
}

// Long lists where the full search is still short: a few odd bottles near the end of many of one
// type (odd bottles early on would make it produce some 2^99 orders). The walk then runs down 99
// levels, the whole length of a task file.
TEST(BestOrderWalk, AgreesWithTheFullSearchOnLongListsWithOddEnds) {
    TRandomTasks random(99);
    for (int taskNumber = 0; taskNumber < 40; ++taskNumber) {
        TTask task = random.Task({.minBottles = 99, .maxBottles = 99, .types = 1, .maxTime = 12});
        const int common = random.Between(1, 3);
        for (int position = 1; position <= task.bottleCount; ++position) {
            task.bottles[position] = common;
        }
        for (int odd = random.Between(1, 2); odd > 0; --odd) {
            task.bottles[random.Between(95, 99)] = random.Between(1, 3);
        }
        SCOPED_TRACE("task " + std::to_string(taskNumber) + ": " + WalkTaskText(task));
        ExpectSameAnswer(RunBestOrderWalk(task), FullSearch(task));
    }
}

// 99 bottles of all types: far too many orders to produce, yet the answer is one the search
// could give: an order of the same bottles whose time is the optimum.
TEST(BestOrderWalk, AnswersNinetyNineMixedBottles) {
    TRandomTasks random(1999);
    for (int taskNumber = 0; taskNumber < 50; ++taskNumber) {
        const TTask task = random.Task({.minBottles = 99, .maxBottles = 99, .maxTime = 30});
        SCOPED_TRACE("task " + std::to_string(taskNumber) + ": " + WalkTaskText(task));

        const TSearchResult best = RunBestOrderWalk(task);
        EXPECT_EQ(best.bestTime, JohnsonTime(task));
        EXPECT_EQ(LineTime(task, best.bestOrder), best.bestTime);
        std::vector<int> given(task.bottles.items.begin(), task.bottles.items.begin() + 99);
        std::vector<int> ordered(best.bestOrder.items.begin(), best.bestOrder.items.begin() + 99);
        std::sort(given.begin(), given.end());
        std::sort(ordered.begin(), ordered.end());
        EXPECT_EQ(ordered, given) << "the order holds the task's bottles";
        EXPECT_EQ(best.text, "Минимальное время: " + std::to_string(best.bestTime) +
                                 " достигается перестановкой " +
                                 SequenceToText(best.bestOrder, task.bottleCount));
    }
}

// Times of every sign and size, as long as no order's sums wrap: negative times (conveyor 2 may
// then take a bottle before 0), zeros, and times so large that the sums of all of them would
// wrap although no order's do.
TEST(BestOrderWalk, AgreesWithTheFullSearchOnNegativeZeroAndLargeTimes) {
    TRandomTasks random(11);
    struct TimeRange {
        std::int32_t low;
        std::int32_t high;
    };
    const TimeRange ranges[] = {{-3, 3},
                                {-20, 0},
                                {-1000, 1000},
                                {-1'000'000'000, 1'000'000'000},
                                {0, 700'000'000},
                                {-700'000'000, 0},
                                {AnyTimeMin, AnyTimeMax}};
    int answered = 0;
    for (int taskNumber = 0; taskNumber < 2000; ++taskNumber) {
        const TimeRange range = ranges[random.Between(0, std::size(ranges) - 1)];
        const int bottles = random.Between(1, taskNumber % 4 == 0 ? 8 : 6);
        TTask task = random.Task({.minBottles = bottles,
                                  .maxBottles = bottles,
                                  .types = random.Between(1, 3),
                                  .minTime = range.low,
                                  .maxTime = range.high});
        for (auto& row : task.times.items) {
            for (auto& time : row.items) {
                if (random.Between(0, 7) == 0) {
                    time = 0;
                }
            }
        }
        task.bottles[BottleSlots] = 7; // not a bottle: both must copy it along
        if (!SumsCannotWrap(task)) {
            continue; // the premise itself is checked against every order in WrapPremiseTest
        }
        ++answered;
        SCOPED_TRACE("task " + std::to_string(taskNumber) + ": " + WalkTaskText(task));
        ExpectSameAnswer(RunBestOrderWalk(task), FullSearch(task));
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GT(answered, 1500) << "most random tasks must reach the walk";
}

struct WalkCase {
    const char* name;
    const char* rule;
    TTimeTable times;
    std::vector<int> bottles;
};

void PrintTo(const WalkCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class WalkEdgeTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkEdgeTest, GivesTheFullSearchsAnswer) {
    const auto& testCase = GetParam();
    const TTask task = MakeTask(testCase.times, testCase.bottles);
    ASSERT_TRUE(SumsCannotWrap(task));
    ExpectSameAnswer(RunBestOrderWalk(task), FullSearch(task));
}

const WalkCase walkCases[] = {
    {"Example", "the worked example", ExampleTimes(), {1, 2, 3, 1}},
    {"NegativeConveyor1Time",
     "a negative conveyor-1 time lets the first bottle reach conveyor 2 before 0",
     MakeTimes({-5, 3, 2}, {1, 4, 6}),
     {2, 1, 3, 1}},
    {"AllTimesNegative",
     "all times negative",
     MakeTimes({-5, -3, -2}, {-1, -4, -6}),
     {2, 1, 3, 1, 2}},
    {"AbsentNegativeType",
     "a negative time of a type not in the list does not matter",
     MakeTimes({3, 5, 2}, {4, -1, 6}),
     {1, 3, 3}},
    {"BestExactlyMax",
     "a best time of exactly 2147483647 still names the order",
     MakeTimes({AnyTimeMax - 4, 0, 0}, {4, 0, 0}),
     {1}},
    {"BestExactlyMin",
     "a best time of exactly -2147483648",
     MakeTimes({AnyTimeMin + 4, 0, 0}, {-4, 0, 0}),
     {1}},
    {"TotalPastMaxSumsNot",
     "times whose total passes 2147483647 while no order's sums do",
     MakeTimes({700'000'000, 500'000'000, 0}, {600'000'000, 700'000'000, 0}),
     {1, 2}},
    {"EmptyList", "an empty list", ExampleTimes(), {}},
};

INSTANTIATE_TEST_SUITE_P(Table, WalkEdgeTest, ::testing::ValuesIn(walkCases), RowName());

// The task of a long list that the old premise turned away: 99 bottles, every time 20000000.
// All times together come to 3960000000, but the worst order ends at 2000000000 + 20000000.
TEST(BestOrderWalk, AnswersNinetyNineBottlesOfLargeEqualTimes) {
    const std::vector<int> bottles = MixedBottles(99);
    const TTask task = MakeTask(
        MakeTimes({20'000'000, 20'000'000, 20'000'000}, {20'000'000, 20'000'000, 20'000'000}),
        bottles);
    ASSERT_TRUE(SumsCannotWrap(task));
    const TSearchResult best = RunBestOrderWalk(task);
    EXPECT_EQ(best.bestTime, 2'000'000'000);
    EXPECT_EQ(best.bestOrder, task.bottles) << "every order ties, so the first one produced wins";
}

TEST(BestOrderWalk, EmptyListGivesTheSearchsText) {
    const TSearchResult result = RunBestOrderWalk(MakeTask(ExampleTimes(), {}));
    EXPECT_EQ(result.text, "Список бутылок пуст: перестановок нет");
    EXPECT_FALSE(result.found);
}

} // namespace

} // namespace bottles
