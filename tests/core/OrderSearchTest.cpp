#include "OrderSearch.h"

#include "LineTime.h"
#include "RecordingLog.h"
#include "SequenceToText.h"
#include "TaskFixture.h"
#include "TestName.h"
#include "TextBuffer.h"

#include <random>
#include <string>
#include <vector>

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

// Runs the search once per kind of log and checks that both logs and results agree.
std::string SearchBothWays(RecordingLog& lines) {
    const std::string result = RunSearch(lines);
    const TBottleArray bestOrder = BestOrder;
    const std::int32_t bestTime = BestTime;

    TTextBuffer text;
    EXPECT_EQ(RunSearch(text), result);
    EXPECT_EQ(text.View(), Joined(lines.lines));
    EXPECT_EQ(BestOrder, bestOrder);
    EXPECT_EQ(BestTime, bestTime);
    return result;
}

struct SearchCase {
    const char* rule;
    TTimeTable times;
    std::vector<int> bottles;
    Lines log;
    std::string result;
};

void PrintTo(const SearchCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class OrderSearchTest : public TaskFixture, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(OrderSearchTest, LogAndResult) {
    const auto& testCase = GetParam();
    Times = testCase.times;
    SetBottles(testCase.bottles);
    const TBottleArray bottlesBefore = Bottles;

    RecordingLog log;
    EXPECT_EQ(SearchBothWays(log), testCase.result);
    EXPECT_EQ(log.lines, testCase.log);
    EXPECT_EQ(Bottles, bottlesBefore) << "the search must not reorder the task's bottles";
    EXPECT_EQ(BottleCount, static_cast<std::int32_t>(testCase.bottles.size()));
}

const SearchCase searchCases[] = {
    {"three distinct types give all six orders",
     ExampleTimes(),
     {1, 2, 3},
     {"Для перестановки 1 2 3 время = 16", "Для перестановки 1 3 2 время = 14",
      "Для перестановки 2 1 3 время = 18", "Для перестановки 2 3 1 время = 17",
      "Для перестановки 3 2 1 время = 14", "Для перестановки 3 1 2 время = 13"},
     "Минимальное время: 13 достигается перестановкой 3 1 2"},
    {"repeated types are produced again, ties go to the first order",
     ExampleTimes(),
     {1, 2, 2},
     {"Для перестановки 1 2 2 время = 14", "Для перестановки 2 1 2 время = 14",
      "Для перестановки 2 2 1 время = 17", "Для перестановки 2 2 1 время = 17",
      "Для перестановки 2 1 2 время = 14"},
     "Минимальное время: 14 достигается перестановкой 1 2 2"},
    {"equal values at one step are not swapped",
     ExampleTimes(),
     {2, 2, 1},
     {"Для перестановки 2 2 1 время = 17", "Для перестановки 2 1 2 время = 14",
      "Для перестановки 1 2 2 время = 14"},
     "Минимальное время: 14 достигается перестановкой 2 1 2"},
    {"a single bottle gives one line",
     ExampleTimes(),
     {3},
     {"Для перестановки 3 время = 8"},
     "Минимальное время: 8 достигается перестановкой 3"},
    {"bottles of one type give one line",
     ExampleTimes(),
     {2, 2, 2, 2},
     {"Для перестановки 2 2 2 2 время = 21"},
     "Минимальное время: 21 достигается перестановкой 2 2 2 2"},
    {"the largest time still names an order of this run",
     MakeTimes({2147483647, 0, 0}, {0, 0, 0}),
     {1},
     {"Для перестановки 1 время = 2147483647"},
     "Минимальное время: 2147483647 достигается перестановкой 1"},
    {"wrapped times are negative and win",
     MakeTimes({2147483647, 1, 0}, {1, 1, 0}),
     {2, 1},
     {"Для перестановки 2 1 время = 3", "Для перестановки 1 2 время = -2147483647"},
     "Минимальное время: -2147483647 достигается перестановкой 1 2"},
};

INSTANTIATE_TEST_SUITE_P(Table, OrderSearchTest, ::testing::ValuesIn(searchCases), RuleName());

TEST_F(TaskFixture, EmptyListProducesNoOrderAndKeepsTheBest) {
    Times = ExampleTimes();
    BestOrder[1] = 3;
    BestTime = 42;
    BottleCount = 0;

    RecordingLog log;
    EXPECT_EQ(RunSearch(log), "Список бутылок пуст: перестановок нет");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(BestTime, 42);
    EXPECT_EQ(BestOrder[1], 3);
}

TEST_F(TaskFixture, BestOrderIsCopiedWholeAndResetEachRun) {
    Times = ExampleTimes();
    SetBottles({1, 2, 3});
    Bottles[100] = 7; // not a bottle: it only shows that all slots are copied
    BestTime = -100;  // a stale best from an earlier run must not survive

    RecordingLog first;
    const std::string result = RunSearch(first);
    EXPECT_EQ(BestTime, 13);
    EXPECT_EQ(BestOrder[1], 3);
    EXPECT_EQ(BestOrder[2], 1);
    EXPECT_EQ(BestOrder[3], 2);
    EXPECT_EQ(BestOrder[100], 7);

    RecordingLog second;
    EXPECT_EQ(RunSearch(second), result);
    EXPECT_EQ(second.lines, first.lines);
}

// The search as first written down: every level gets its own copy of the order and every
// produced order is evaluated from scratch with LineTime.
struct ReferenceSearch {
    Lines log;
    TBottleArray best{};
    std::int32_t bestTime = 0;
    bool haveBest = false;

    void SearchOrders(TBottleArray seq, int k) {
        if (k == BottleCount) {
            const std::int32_t t = LineTime(seq);
            log.push_back("Для перестановки " + SequenceToText(seq, BottleCount) +
                          " время = " + std::to_string(t));
            if (!haveBest || t < bestTime) {
                haveBest = true;
                bestTime = t;
                best = seq;
            }
            return;
        }
        SearchOrders(seq, k + 1);
        for (int i = k + 1; i <= BottleCount; ++i) {
            if (seq[k] != seq[i]) {
                Swap(seq, k, i);
                SearchOrders(seq, k + 1);
                Swap(seq, k, i);
            }
        }
    }
};

TEST_F(TaskFixture, MatchesTheReferenceOnRandomTasks) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> bottleCount(1, 8);
    std::uniform_int_distribution<int> type(1, 3);
    std::uniform_int_distribution<std::int32_t> smallTime(0, 20);
    std::uniform_int_distribution<std::int32_t> anyTime(std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
    for (int task = 0; task < 300; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        ResetTaskData();
        // Every third task has times anywhere in the 32-bit range, so that its sums wrap.
        const bool wrapping = task % 3 == 0;
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int t = 1; t <= BottleTypeCount; ++t) {
                Times[conveyor][t] = wrapping ? anyTime(random) : smallTime(random);
            }
        }
        BottleCount = bottleCount(random);
        for (int slot = 1; slot <= BottleCount; ++slot) {
            Bottles[slot] = type(random);
        }

        ReferenceSearch reference;
        reference.SearchOrders(Bottles, 1);
        RecordingLog log;
        const std::string result = SearchBothWays(log);

        ASSERT_EQ(log.lines, reference.log);
        EXPECT_EQ(BestTime, reference.bestTime);
        EXPECT_EQ(BestOrder, reference.best);
        EXPECT_EQ(result, "Минимальное время: " + std::to_string(reference.bestTime) +
                              " достигается перестановкой " +
                              SequenceToText(reference.best, BottleCount));
    }
}

} // namespace
