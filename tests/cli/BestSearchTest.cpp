#include "BestSearch.h"

#include "LineTime.h"
#include "OrderSearch.h"
#include "SequenceToText.h"
#include "TaskFixture.h"
#include "TestName.h"

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

class DiscardedLog : public TSearchLog {
public:
    void AddLine(std::string_view /*text*/, const TBottleArray& /*order*/,
                 std::int32_t /*time*/) override {
        ++lines;
    }
    long long lines = 0;
};

struct SearchAnswer {
    std::string result;
    std::int32_t bestTime;
    TBottleArray bestOrder;
};

SearchAnswer FullSearch() {
    DiscardedLog log;
    std::string result = RunSearch(log);
    return {std::move(result), BestTime, BestOrder};
}

SearchAnswer BestSearch() {
    std::string result = RunBestSearch();
    return {std::move(result), BestTime, BestOrder};
}

void ExpectSameAnswer(const SearchAnswer& best, const SearchAnswer& full) {
    EXPECT_EQ(best.result, full.result);
    EXPECT_EQ(best.bestTime, full.bestTime);
    EXPECT_EQ(best.bestOrder, full.bestOrder) << "all 100 slots, as the search copies them";
}

std::string TaskText() {
    std::string text = "bottles " + SequenceToText(Bottles, BottleCount) + ", times";
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            text += ' ' + std::to_string(Times[conveyor][type]);
        }
    }
    return text;
}

// The optimum by Johnson's rule, written out plainly: bottles faster on conveyor 1 first, by
// rising conveyor-1 time, then the rest by falling conveyor-2 time.
std::int32_t JohnsonTime() {
    std::vector<int> types(Bottles.items.begin(), Bottles.items.begin() + BottleCount);
    std::stable_sort(types.begin(), types.end(), [](int left, int right) {
        const bool leftFirst = Times[1][left] < Times[2][left];
        const bool rightFirst = Times[1][right] < Times[2][right];
        if (leftFirst != rightFirst) {
            return leftFirst;
        }
        return leftFirst ? Times[1][left] < Times[1][right] : Times[2][left] > Times[2][right];
    });
    TBottleArray order{};
    std::copy(types.begin(), types.end(), order.items.begin());
    return LineTime(order);
}

class BestSearchTest : public TaskFixture {};

// The claim of --best: on any task with non-negative times it says exactly what the full search
// says. Small times make ties and zeros common, and ties are where "the first produced order"
// matters.
TEST_F(BestSearchTest, AgreesWithTheFullSearchOnRandomTasks) {
    std::mt19937 random(5);
    const std::int32_t timeLimits[] = {0, 1, 2, 3, 5, 20, 1000, 1'000'000};
    std::uniform_int_distribution<std::size_t> timeLimit(0, std::size(timeLimits) - 1);
    std::uniform_int_distribution<int> smallCount(1, 7);
    std::uniform_int_distribution<int> typeCount(1, 3);
    std::uniform_int_distribution<int> chance(0, 9);

    for (int task = 0; task < 3000; ++task) {
        ResetTaskData();
        // Nine bottles make up to 9! orders: every fifth task is that long.
        BottleCount = task % 5 == 0 ? 9 : smallCount(random) + (task % 5 == 1 ? 1 : 0);
        // Some tasks use only one or two of the types.
        std::uniform_int_distribution<int> type(1, typeCount(random));
        for (int slot = 1; slot <= BottleCount; ++slot) {
            Bottles[slot] = type(random);
        }
        Bottles[BottleSlots] = 7; // not a bottle: both must copy it along
        std::uniform_int_distribution<std::int32_t> time(0, timeLimits[timeLimit(random)]);
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int t = 1; t <= BottleTypeCount; ++t) {
                Times[conveyor][t] = chance(random) == 0 ? 0 : time(random);
            }
        }
        SCOPED_TRACE("task " + std::to_string(task) + ": " + TaskText());
        ASSERT_EQ(CheckWalkPremise(), TWalkPremise::Holds);

        const SearchAnswer full = FullSearch();
        BestTime = -1; // what the walk leaves must be its own
        BestOrder = {};
        ExpectSameAnswer(BestSearch(), full);
        if (HasFailure()) {
            return;
        }
    }
}

// Long lists where the full search is still short: a few odd bottles near the end of many of one
// type (odd bottles early on would make it produce some 2^99 orders). The walk then runs down 99
// levels, the whole length of a task file.
TEST_F(BestSearchTest, AgreesWithTheFullSearchOnLongListsWithFewOddBottlesAtTheEnd) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> slot(95, 99);
    std::uniform_int_distribution<int> oddCount(1, 2);
    std::uniform_int_distribution<int> type(1, 3);
    std::uniform_int_distribution<std::int32_t> time(0, 12);
    for (int task = 0; task < 40; ++task) {
        ResetTaskData();
        const int common = type(random);
        BottleCount = 99;
        for (int position = 1; position <= BottleCount; ++position) {
            Bottles[position] = common;
        }
        for (int odd = oddCount(random); odd > 0; --odd) {
            Bottles[slot(random)] = type(random);
        }
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int t = 1; t <= BottleTypeCount; ++t) {
                Times[conveyor][t] = time(random);
            }
        }
        SCOPED_TRACE("task " + std::to_string(task) + ": " + TaskText());
        const SearchAnswer full = FullSearch();
        ExpectSameAnswer(BestSearch(), full);
    }
}

// 99 bottles of all types: far too many orders to produce, yet the answer is one the search
// could give: an order of the same bottles whose time is the optimum.
TEST_F(BestSearchTest, AnswersNinetyNineMixedBottles) {
    std::mt19937 random(1999);
    std::uniform_int_distribution<int> type(1, 3);
    std::uniform_int_distribution<std::int32_t> time(0, 30);
    for (int task = 0; task < 50; ++task) {
        ResetTaskData();
        BottleCount = 99;
        for (int position = 1; position <= BottleCount; ++position) {
            Bottles[position] = type(random);
        }
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int t = 1; t <= BottleTypeCount; ++t) {
                Times[conveyor][t] = time(random);
            }
        }
        SCOPED_TRACE("task " + std::to_string(task) + ": " + TaskText());
        const TBottleArray bottles = Bottles;

        const SearchAnswer best = BestSearch();
        EXPECT_EQ(best.bestTime, JohnsonTime());
        EXPECT_EQ(LineTime(best.bestOrder), best.bestTime);
        std::vector<int> given(bottles.items.begin(), bottles.items.begin() + 99);
        std::vector<int> ordered(best.bestOrder.items.begin(), best.bestOrder.items.begin() + 99);
        std::sort(given.begin(), given.end());
        std::sort(ordered.begin(), ordered.end());
        EXPECT_EQ(ordered, given) << "the order holds the task's bottles";
        EXPECT_EQ(best.result, "Минимальное время: " + std::to_string(best.bestTime) +
                                   " достигается перестановкой " +
                                   SequenceToText(best.bestOrder, BottleCount));
        EXPECT_EQ(Bottles, bottles) << "the task's own bottles stay as they were";
    }
}

struct PremiseCase {
    const char* rule;
    TTimeTable times;
    std::vector<int> bottles;
    TWalkPremise premise;
};

void PrintTo(const PremiseCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class WalkPremiseTest : public TaskFixture, public ::testing::WithParamInterface<PremiseCase> {};

TEST_P(WalkPremiseTest, DecidesAndTheAnswerStaysTheFullSearchs) {
    const auto& testCase = GetParam();
    Times = testCase.times;
    SetBottles(testCase.bottles);
    EXPECT_EQ(CheckWalkPremise(), testCase.premise);
    EXPECT_EQ(WalkFallbackNotice(testCase.premise).empty(),
              testCase.premise == TWalkPremise::Holds);

    const SearchAnswer full = FullSearch();
    ExpectSameAnswer(BestSearch(), full);
}

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

const PremiseCase premiseCases[] = {
    {"non-negative times that fit hold", ExampleTimes(), {1, 2, 3, 1}, TWalkPremise::Holds},
    {"a negative time of a bottle in the list fails",
     MakeTimes({3, -5, 2}, {4, 1, 6}),
     {1, 2, 3},
     TWalkPremise::NegativeTime},
    {"a negative time of a type not in the list does not matter",
     MakeTimes({3, 5, 2}, {4, -1, 6}),
     {1, 3, 3},
     TWalkPremise::Holds},
    {"all times summing to exactly 2147483647 hold",
     MakeTimes({Largest - 10, 3, 0}, {4, 3, 0}),
     {1, 2},
     TWalkPremise::Holds},
    {"a best time of exactly 2147483647 still names the order",
     MakeTimes({Largest - 4, 0, 0}, {4, 0, 0}),
     {1},
     TWalkPremise::Holds},
    {"a sum past 2147483647 could wrap",
     MakeTimes({Largest - 10, 3, 0}, {5, 3, 0}),
     {1, 2},
     TWalkPremise::SumsMayWrap},
    {"repeated bottles count every time",
     MakeTimes({700'000'000, 0, 0}, {20'000'000, 0, 0}),
     {1, 3, 1, 1},
     TWalkPremise::SumsMayWrap},
    {"an empty list holds", ExampleTimes(), {}, TWalkPremise::Holds},
};

INSTANTIATE_TEST_SUITE_P(Table, WalkPremiseTest, ::testing::ValuesIn(premiseCases), RuleName());

TEST_F(BestSearchTest, EmptyListGivesTheSearchsTextAndKeepsTheBest) {
    Times = ExampleTimes();
    BestOrder[1] = 3;
    BestTime = 42;
    EXPECT_EQ(RunBestSearch(), "Список бутылок пуст: перестановок нет");
    EXPECT_EQ(BestTime, 42);
    EXPECT_EQ(BestOrder[1], 3);
}

} // namespace
