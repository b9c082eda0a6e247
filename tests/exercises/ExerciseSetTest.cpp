/*
 * Checks that MakeExerciseSet turns a request into distinct tasks with correct answers, or says
 * why it cannot. The made sets go through three checks for each request: the shape of the tasks,
 * the answer key against a brute-force pass over the orders, and repeatability by seed. MadeSet
 * unwraps the returned variant for those tests, while the shortfall tests read the other
 * alternative directly. The last test covers requests that are refused with an exception.
 */
#include "ExerciseSet.h"

#include "AllOrders.h"
#include "LineTime.h"
#include "OrderSearch.h"
#include "SetFiles.h"
#include "TaskFileWriter.h"
#include "TestName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace bottles {

namespace {

struct SetCase {
    const char* name;
    TSetRequest request;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SetCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const SetCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// A shortfall becomes an exception, which GoogleTest reports as a failure of the calling test, so
// callers can use the result without checking the variant.
TExerciseSet MadeSet(const TSetRequest& request) {
    auto made = MakeExerciseSet(request);
    if (!std::holds_alternative<TExerciseSet>(made)) {
        throw std::runtime_error("no set");
    }
    return std::get<TExerciseSet>(std::move(made));
}

// Copies the first n entries into a vector, the form in which AllDistinctOrders gives its orders,
// so that the two compare directly. The copy is unchecked: n must not exceed the array's length.
std::vector<int> Types(const TBottleArray& order, int n) {
    return {order.items.begin(), order.items.begin() + n};
}

class ExerciseSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(ExerciseSetTest, HoldsDifferentTasksOfItsShape) {
    const TSetRequest& request = GetParam().request;
    const TExerciseSet set = MadeSet(request);
    ASSERT_EQ(set.exercises.size(), static_cast<std::size_t>(request.count));
    std::set<std::string> tasks;
    for (const TExercise& exercise : set.exercises) {
        const TTask& task = exercise.task;
        // The bytes of the task file serve as the task's identity: insert returns false in second
        // when an equal task came earlier in the set.
        EXPECT_TRUE(tasks.insert(TaskFileBytes(task)).second) << TaskFileBytes(task);
        EXPECT_GE(task.bottleCount, request.bottles.low);
        EXPECT_LE(task.bottleCount, request.bottles.high);
        // Slots count from 1, and those past bottleCount must be zero, so no types are left over
        // there.
        for (int slot = 1; slot <= BottleSlots; ++slot) {
            if (slot <= task.bottleCount) {
                EXPECT_TRUE(task.bottles[slot] >= 1 && task.bottles[slot] <= 3);
            } else {
                EXPECT_EQ(task.bottles[slot], 0);
            }
        }
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int type = 1; type <= BottleTypeCount; ++type) {
                EXPECT_GE(task.times[conveyor][type], request.times.low);
                EXPECT_LE(task.times[conveyor][type], request.times.high);
            }
        }
    }
}

// The key against the full search and every distinct order tried by brute force: the best
// time and first best order are the search's, the count of best orders and the worst time
// those of all orders, the examples all the best orders when there are at most ten, and the
// rule of the set holds on the brute-force count.
TEST_P(ExerciseSetTest, KeyIsTheSearchsAnswer) {
    const TSetRequest& request = GetParam().request;
    // The loop's range binds to a member of the returned temporary, which keeps the whole set
    // alive until the loop ends. Reaching exercises through a function that returns a reference
    // might lose that extension.
    for (const TExercise& exercise : MadeSet(request).exercises) {
        const TTask& task = exercise.task;
        const int n = task.Count();
        TDiscardedLog log;
        const TSearchResult search = RunSearch(task, log);
        EXPECT_EQ(exercise.best.bestTime, search.bestTime);
        EXPECT_EQ(exercise.best.bestOrder, search.bestOrder);
        EXPECT_EQ(exercise.best.text, search.text);

        const std::vector<TTimedOrder> orders = AllDistinctOrders(task);
        // front() needs at least one order, which holds because a task has at least one bottle.
        std::int64_t best = orders.front().time;
        std::int64_t worst = orders.front().time;
        for (const TTimedOrder& order : orders) {
            best = std::min(best, order.time);
            worst = std::max(worst, order.time);
        }
        // Orders are kept by their types, so size() counts different sequences: bottles 1, 1, 2
        // have three orders, not six.
        std::set<std::vector<int>> optimal;
        for (const TTimedOrder& order : orders) {
            if (order.time == best) {
                optimal.insert(order.types);
            }
        }
        const TExplanation& explanation = exercise.explanation;
        EXPECT_EQ(search.bestTime, best);
        EXPECT_EQ(explanation.optimalOrders, optimal.size());
        EXPECT_EQ(explanation.worstTime, worst);
        // Johnson's order may differ from bestOrder when there are ties, so its time is compared
        // and not its sequence.
        EXPECT_EQ(ExactLineTime(task, explanation.johnson.order), best);
        // Above the limit the examples can be only a part of the best orders, so equality is asked
        // for only up to it. Comparing sets leaves the sequence of the examples free.
        if (optimal.size() <= MaxOptimalExamples) {
            std::set<std::vector<int>> examples;
            for (const TBottleArray& order : explanation.optimalExamples) {
                examples.insert(Types(order, n));
            }
            EXPECT_EQ(examples, optimal);
        }
        if (request.rule == TBestRule::UniqueBest) {
            EXPECT_EQ(optimal.size(), 1U);
        } else if (request.rule == TBestRule::Ties) {
            EXPECT_GE(optimal.size(), 2U);
        }
    }
}

TEST_P(ExerciseSetTest, SameSeedGivesSameFiles) {
    // A copy, because the seed is raised below while the parameter stays const.
    TSetRequest request = GetParam().request;
    const auto files = [](const TSetRequest& asked) {
        std::vector<std::string> contents;
        for (const TSetFile& file : TaskAndAnswerFiles(MadeSet(asked))) {
            // The name is joined to the content so that a renamed file counts as a difference too.
            contents.push_back(file.name + "\n" + file.content);
        }
        return contents;
    };
    const std::vector<std::string> first = files(request);
    EXPECT_EQ(files(request), first);
    ++request.seed;
    // In WholeSmallSpace any seed must give the same 39 tasks, so there the difference cannot come
    // from which tasks were picked.
    EXPECT_NE(files(request), first);
}

constexpr TTimeRange digits{.low = 1, .high = 9};

// Bottle counts stay at 7 or below to keep the brute force cheap: seven bottles of three types
// have at most 7!/(3!·2!·2!) = 210 distinct orders. WholeSmallSpace asks for 3 + 9 + 27 = 39
// tasks, one for each list, as the single time 1 allows only one table of times.
const SetCase setCases[] = {
    {"HandSized", {.count = 12, .bottles = {5, 7}, .times = digits, .seed = 3}},
    {"UniqueBest",
     {.count = 12, .bottles = {5, 7}, .times = digits, .rule = TBestRule::UniqueBest, .seed = 4}},
    {"Ties", {.count = 12, .bottles = {5, 7}, .times = digits, .rule = TBestRule::Ties, .seed = 5}},
    // Every task there is: each bottle count's tasks are drawn from those left.
    {"WholeSmallSpace", {.count = 39, .bottles = {1, 3}, .times = {1, 1}, .seed = 6}},
    {"SmallSpacesWithTies",
     {.count = 20, .bottles = {2, 4}, .times = {1, 2}, .rule = TBestRule::Ties, .seed = 7}},
    {"ZeroTimes", {.count = 5, .bottles = {3, 4}, .times = {0, 2}, .seed = 8}},
};

INSTANTIATE_TEST_SUITE_P(Sets, ExerciseSetTest, ::testing::ValuesIn(setCases), RowName{});

struct ShortfallCase {
    const char* name;
    TSetRequest request;
    // Passed as the second argument of MakeExerciseSet; a small value such as 300 makes giving up
    // quick to reach.
    std::uint64_t maxRejected;
    TSetShortfall expected;
};

void PrintTo(const ShortfallCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SetShortfallTest : public ::testing::TestWithParam<ShortfallCase> {};

// A set that cannot be made ends: with the exact number of tasks that fit when every one was
// tried, else after the rejected draws allowed.
TEST_P(SetShortfallTest, StopsWithWhatItFound) {
    const ShortfallCase& testCase = GetParam();
    const auto made = MakeExerciseSet(testCase.request, testCase.maxRejected);
    // Has to stop the test here, since std::get throws when the variant holds a set.
    ASSERT_TRUE(std::holds_alternative<TSetShortfall>(made));
    const auto& shortfall = std::get<TSetShortfall>(made);
    EXPECT_EQ(shortfall.found, testCase.expected.found);
    EXPECT_EQ(shortfall.allTried, testCase.expected.allTried);
    EXPECT_EQ(shortfall.rejectedDraws, testCase.expected.rejectedDraws);
}

// With bottles 1..2 and one time there are 3 + 9 = 12 tasks. The 3 single bottles and 3 pairs of
// one type have one best order, so 6 are found and the 6 mixed pairs rejected. For ties on pairs
// alone the roles swap: 6 mixed pairs fit and 3 are rejected.
const ShortfallCase shortfallCases[] = {
    // With all times equal every order is as fast, so only lists of one type have one best.
    {"UniqueBestEveryTaskTried",
     {.count = 10, .bottles = {1, 2}, .times = {1, 1}, .rule = TBestRule::UniqueBest},
     MaxRejectedDraws,
     {.found = 6, .allTried = true, .rejectedDraws = 6}},
    {"TiesEveryTaskTried",
     {.count = 7, .bottles = {2, 2}, .times = {1, 1}, .rule = TBestRule::Ties},
     MaxRejectedDraws,
     {.found = 6, .allTried = true, .rejectedDraws = 3}},
    {"AnyOneMoreThanExist",
     {.count = 40, .bottles = {1, 3}, .times = {1, 1}},
     MaxRejectedDraws,
     {.found = 39, .allTried = true, .rejectedDraws = 0}},
    // 3^12 lists: too many to keep, and 3 of them fit.
    {"GivesUpAfterRejectedDraws",
     {.count = 2, .bottles = {12, 12}, .times = {1, 1}, .rule = TBestRule::UniqueBest},
     300,
     {.found = 0, .allTried = false, .rejectedDraws = 300}},
};

INSTANTIATE_TEST_SUITE_P(Shortfalls, SetShortfallTest, ::testing::ValuesIn(shortfallCases),
                         RowName{});

TEST(ExerciseSet, RequestOutsideItsBoundsThrows) {
    const TSetRequest good{.count = 3, .bottles = {2, 4}, .times = {1, 9}};
    // Each copy gets one field changed, so a throw can be put down to that field alone: a count,
    // bottle range or time range just outside a bound, or a range whose low end is above its high
    // end.
    std::vector<TSetRequest> bad(8, good);
    bad[0].count = 0;
    bad[1].count = 1000;
    bad[2].bottles = {0, 3};
    bad[3].bottles = {5, 100};
    bad[4].bottles = {4, 3};
    bad[5].times = {-1, 9};
    bad[6].times = {1, 1'000'001};
    bad[7].times = {9, 1};
    for (const TSetRequest& request : bad) {
        EXPECT_THROW(MakeExerciseSet(request), std::invalid_argument);
    }
    // Shows that the request the bad ones are copied from is itself accepted; otherwise the throws
    // above would prove nothing.
    EXPECT_NO_THROW(MakeExerciseSet(good));
}

} // namespace

} // namespace bottles
