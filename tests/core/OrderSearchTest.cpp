/*
 * Tests RunSearch for both its result and the exact sequence of lines it logs. Fixed cases spell
 * out the expected lines, and random tasks are compared with ReferenceSearch, a plain recursive
 * model that swaps types slot by slot. The sequence matters beyond the log, because a tie goes to
 * the order produced first. Both routes also pass through ExpectTextLogAgrees, which repeats the
 * search into a text buffer.
 */
#include "OrderSearch.h"

#include "LineTime.h"
#include "RandomTasks.h"
#include "RecordingLog.h"
#include "SequenceToText.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "TextBuffer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bottles {

namespace {

using Lines = std::vector<std::string>;

std::string Joined(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// The search into a text buffer writes the lines the recording log took and gives the same
// result: the two kinds of log agree.
void ExpectTextLogAgrees(const TTask& task, const RecordingLog& lines,
                         const TSearchResult& result) {
    TTextBuffer text;
    const TSearchResult fromText = RunSearch(task, text);
    EXPECT_EQ(fromText.text, result.text);
    EXPECT_EQ(text.View(), Joined(lines.lines));
    EXPECT_EQ(fromText.bestOrder, result.bestOrder);
    EXPECT_EQ(fromText.bestTime, result.bestTime);
    EXPECT_EQ(fromText.found, result.found);
}

struct SearchCase {
    const char* name;
    const char* rule;
    TTimeTable times;
    std::vector<int> bottles;
    Lines log;
    std::string result;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SearchCase; failures then show the rule in words rather than raw bytes.
void PrintTo(const SearchCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class OrderSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(OrderSearchTest, LogAndResult) {
    const auto& testCase = GetParam();
    const TTask task = MakeTask(testCase.times, testCase.bottles);

    RecordingLog log;
    const TSearchResult result = RunSearch(task, log);
    ExpectTextLogAgrees(task, log, result);
    EXPECT_EQ(result.text, testCase.result);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(log.lines, testCase.log);
}

// The lines follow the swapping: exchanging 1 and 3 in 1 2 3 gives 3 2 1, so that precedes 3 1 2.
// In the last case, order 1 2 brings conveyor 1 to 2147483647; adding 1 on conveyor 2 wraps to
// -2147483648, as does the next sum on conveyor 1, and the final 1 on conveyor 2 gives
// -2147483647.
const SearchCase searchCases[] = {
    {"ThreeTypesSixOrders",
     "three distinct types give all six orders",
     ExampleTimes(),
     {1, 2, 3},
     {"Для перестановки 1 2 3 время = 16", "Для перестановки 1 3 2 время = 14",
      "Для перестановки 2 1 3 время = 18", "Для перестановки 2 3 1 время = 17",
      "Для перестановки 3 2 1 время = 14", "Для перестановки 3 1 2 время = 13"},
     "Минимальное время: 13 достигается перестановкой 3 1 2"},
    {"RepeatsTiesGoFirst",
     "repeated types are produced again, ties go to the first order",
     ExampleTimes(),
     {1, 2, 2},
     {"Для перестановки 1 2 2 время = 14", "Для перестановки 2 1 2 время = 14",
      "Для перестановки 2 2 1 время = 17", "Для перестановки 2 2 1 время = 17",
      "Для перестановки 2 1 2 время = 14"},
     "Минимальное время: 14 достигается перестановкой 1 2 2"},
    {"EqualValuesNotSwapped",
     "equal values at one step are not swapped",
     ExampleTimes(),
     {2, 2, 1},
     {"Для перестановки 2 2 1 время = 17", "Для перестановки 2 1 2 время = 14",
      "Для перестановки 1 2 2 время = 14"},
     "Минимальное время: 14 достигается перестановкой 2 1 2"},
    {"SingleBottle",
     "a single bottle gives one line",
     ExampleTimes(),
     {3},
     {"Для перестановки 3 время = 8"},
     "Минимальное время: 8 достигается перестановкой 3"},
    {"OneTypeOneLine",
     "bottles of one type give one line",
     ExampleTimes(),
     {2, 2, 2, 2},
     {"Для перестановки 2 2 2 2 время = 21"},
     "Минимальное время: 21 достигается перестановкой 2 2 2 2"},
    {"LargestTimeNamesOrder",
     "the largest time still names an order of this run",
     MakeTimes({2147483647, 0, 0}, {0, 0, 0}),
     {1},
     {"Для перестановки 1 время = 2147483647"},
     "Минимальное время: 2147483647 достигается перестановкой 1"},
    {"WrappedTimesWin",
     "wrapped times are negative and win",
     MakeTimes({2147483647, 1, 0}, {1, 1, 0}),
     {2, 1},
     {"Для перестановки 2 1 время = 3", "Для перестановки 1 2 время = -2147483647"},
     "Минимальное время: -2147483647 достигается перестановкой 1 2"},
};

INSTANTIATE_TEST_SUITE_P(Table, OrderSearchTest, ::testing::ValuesIn(searchCases), RowName());

// A case of its own, because the table test expects found to be true for each row.
TEST(OrderSearch, EmptyListProducesNoOrder) {
    const TTask task = MakeTask(ExampleTimes(), {});

    RecordingLog log;
    const TSearchResult result = RunSearch(task, log);
    EXPECT_EQ(result.text, "Список бутылок пуст: перестановок нет");
    EXPECT_FALSE(result.found);
    EXPECT_TRUE(log.lines.empty());
}

TEST(OrderSearch, RunsTwiceAlikeAndLeavesTheTaskAsItWas) {
    const TTask task = MakeTask(ExampleTimes(), {1, 2, 3});
    const TTask before = task;

    RecordingLog first;
    const TSearchResult result = RunSearch(task, first);
    EXPECT_EQ(result.bestTime, 13);
    EXPECT_EQ(result.bestOrder, MakeBottles({3, 1, 2}));

    RecordingLog second;
    // An equal log, line for line, shows that the first run left nothing behind that changes the
    // second.
    EXPECT_EQ(RunSearch(task, second).text, result.text);
    EXPECT_EQ(second.lines, first.lines);
    EXPECT_EQ(task, before);
}

// The search as first written down: every level gets its own copy of the order and every
// produced order is evaluated from scratch with LineTime.
struct ReferenceSearch {
    const TTask& task;
    Lines log;
    TBottleArray best{};
    std::int32_t bestTime = 0;
    // A flag rather than a large starting bestTime: under the strict comparison below, an order
    // taking 2147483647 could never beat such a start.
    bool haveBest = false;

    // Tries the types from slot k onwards in slot k and recurses on the rest. Slots count from 1,
    // and the task needs at least one bottle, as only k equal to bottleCount ends the recursion.
    void SearchOrders(TBottleArray seq, int k) {
        if (k == task.bottleCount) {
            const std::int32_t t = LineTime(task, seq);
            log.push_back("Для перестановки " + SequenceToText(seq, task.bottleCount) +
                          " время = " + std::to_string(t));
            if (!haveBest || t < bestTime) {
                haveBest = true;
                bestTime = t;
                best = seq;
            }
            return;
        }
        // The unswapped order goes first, so the log opens with the task's own order.
        SearchOrders(seq, k + 1);
        for (int i = k + 1; i <= task.bottleCount; ++i) {
            // Only types equal to the one in slot k are skipped, so repeats remain: 1 2 2 gives
            // five lines for its three distinct orders, with 2 1 2 and 2 2 1 twice each.
            if (seq[k] != seq[i]) {
                std::swap(seq[k], seq[i]);
                SearchOrders(seq, k + 1);
                // Undone so that each i starts from the same order; otherwise later swaps would
                // exchange the wrong types.
                std::swap(seq[k], seq[i]);
            }
        }
    }
};

TEST(OrderSearch, MatchesTheReferenceOnRandomTasks) {
    TRandomTasks random(20261215);
    for (int taskNumber = 0; taskNumber < 300; ++taskNumber) {
        SCOPED_TRACE("task " + std::to_string(taskNumber));
        // Every third task has times anywhere in the 32-bit range, so that its sums wrap.
        const bool wrapping = taskNumber % 3 == 0;
        const TTask task = random.Task(
            {.minTime = wrapping ? AnyTimeMin : 0, .maxTime = wrapping ? AnyTimeMax : 20});

        ReferenceSearch reference{.task = task, .log = {}};
        reference.SearchOrders(task.bottles, 1);
        RecordingLog log;
        const TSearchResult result = RunSearch(task, log);
        ExpectTextLogAgrees(task, log, result);

        // A mismatch ends the test at this task, since the best order and the text both follow
        // from the same sequence.
        ASSERT_EQ(log.lines, reference.log);
        EXPECT_EQ(result.bestTime, reference.bestTime);
        EXPECT_EQ(result.bestOrder, reference.best);
        EXPECT_EQ(result.text, "Минимальное время: " + std::to_string(reference.bestTime) +
                                   " достигается перестановкой " +
                                   SequenceToText(reference.best, task.bottleCount));
    }
}

} // namespace

} // namespace bottles
