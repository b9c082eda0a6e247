/*
 * Tests Explain and SumsCannotWrap against figures worked out independently. Random tasks of at
 * most nine bottles go through a brute force over every distinct order, which gives the best and
 * worst times and the number of best orders, while a plain version of the search's swap rule gives
 * the expected examples. Tables pin exact figures, ties and the 32-bit limits, and a task of 99
 * bottles covers a count too large for 64 bits. The helpers add in 64 bits, so a sum that wrapped
 * in the tested code would show as a mismatch.
 */
#include "Explain.h"

#include "Factorial.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TestName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace bottles {

namespace {

using boost::multiprecision::cpp_int;
using Types = std::vector<int>;

// Slots above the count hold this, as a loaded task keeps whatever was there before.
constexpr int Leftover = 2;

// Fills the whole array before writing slots 1 to the count, so the slots above it hold a valid
// type and code that reads or loses them can be caught. The list must fit in the array.
TTask TaskWithLeftovers(const TTimeTable& times, const Types& bottles) {
    TTask task;
    task.times = times;
    task.bottles.items.fill(Leftover);
    int slot = 1;
    for (const int type : bottles) {
        task.bottles[slot++] = type;
    }
    task.bottleCount = static_cast<std::int32_t>(bottles.size());
    return task;
}

// Starts from the task's own array so that the slots above the count keep their leftovers; an
// order built here can then be compared whole with one that Explain returns.
TBottleArray OrderOf(const TTask& task, const Types& types) {
    TBottleArray order = task.bottles;
    int slot = 1;
    for (const int type : types) {
        order[slot++] = type;
    }
    return order;
}

// Slot 1 is the first element of items, so the first Count() elements are the bottles without the
// leftovers.
Types TypesOf(const TTask& task, const TBottleArray& order) {
    return {order.items.begin(), order.items.begin() + task.Count()};
}

// The completion time as LineTime defines it, in 64 bits.
std::int64_t Time(const TTask& task, const TBottleArray& order) {
    // With times 1 and 5 for types 1 and 2 on both conveyors, the order 1 2 1 leaves conveyor 1 at
    // 1, 6, 7 and conveyor 2 at 2, 11, 12, so the result is 12.
    std::int64_t leave1 = 0;
    std::int64_t leave2 = 0;
    for (int slot = 1; slot <= task.Count(); ++slot) {
        leave1 += task.times[1][order[slot]];
        // The first bottle sets the start of conveyor 2 even before 0. With conveyor-1 times -2
        // and 1 and conveyor-2 times 3 and -1, the order 1 2 ends at 0; waiting for time 0 would
        // make it 2.
        leave2 = (slot == 1 ? leave1 : std::max(leave2, leave1)) + task.times[2][order[slot]];
    }
    return leave2;
}

// The last bottle that leaves conveyor 1 no earlier than conveyor 2 becomes free.
int LastBottleFindingConveyor2Free(const TTask& task, const TBottleArray& order) {
    std::int64_t leave1 = 0;
    std::int64_t leave2 = 0;
    int last = 0;
    for (int slot = 1; slot <= task.Count(); ++slot) {
        leave1 += task.times[1][order[slot]];
        // This must stand before leave2 is updated, as it asks when conveyor 2 became free of the
        // previous bottle. A tie counts as free, so four bottles with zero times give 4; an empty
        // task gives 0.
        if (slot == 1 || leave1 >= leave2) {
            last = slot;
        }
        leave2 = (slot == 1 ? leave1 : std::max(leave2, leave1)) + task.times[2][order[slot]];
    }
    return last;
}

// Whether conveyor 2, once the first bottle reaches it, works without a break: every later bottle
// leaves conveyor 1 no later than conveyor 2 becomes free.
bool Conveyor2RunsWithoutBreak(const TTask& task, const TBottleArray& order) {
    std::int64_t leave1 = 0;
    std::int64_t leave2 = 0;
    for (int slot = 1; slot <= task.Count(); ++slot) {
        leave1 += task.times[1][order[slot]];
        if (slot > 1 && leave1 > leave2) {
            return false;
        }
        // No maximum is needed: past the check above, a later bottle has leave1 no greater than
        // leave2 and so starts right at leave2.
        leave2 = (slot == 1 ? leave1 : leave2) + task.times[2][order[slot]];
    }
    return true;
}

// The extreme starting values let the first order replace both times, whatever its sign.
struct BruteFigures {
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    std::int64_t worst = std::numeric_limits<std::int64_t>::min();
    std::int64_t bestCount = 0;
};

// Every distinct order once.
BruteFigures BruteForce(const TTask& task) {
    // next_permutation visits each distinct order once only if it starts from the sorted one: 1 2
    // 3 1 gives 4! / 2! = 12 orders, not 24.
    Types types = TypesOf(task, task.bottles);
    std::sort(types.begin(), types.end());
    BruteFigures figures;
    do {
        const std::int64_t time = Time(task, OrderOf(task, types));
        // A better time resets the count to 0 and the line below then counts the order itself:
        // times 13, 12, 12 leave a best of 12 and a count of 2.
        if (time < figures.best) {
            figures.best = time;
            figures.bestCount = 0;
        }
        figures.bestCount += time == figures.best ? 1 : 0;
        figures.worst = std::max(figures.worst, time);
    } while (std::next_permutation(types.begin(), types.end()));
    return figures;
}

// The search's swap rule, plainly: the first ten distinct orders that reach best, in the order
// it first produces them, and not one order more.
class ReferenceOptimalOrders {
public:
    // Keeps a reference to the task, which must outlive this object, but works on its own copy of
    // the bottles.
    ReferenceOptimalOrders(const TTask& task, std::int64_t best)
        : task_(task), best_(best), seq_(task.bottles) {}

    std::vector<TBottleArray> FirstOptimalOrders() {
        Produce(1);
        return found_;
    }

private:
    // Fixes slot k and recurses on the rest, first with the bottle already there, then with each
    // later one swapped in. The task needs at least one bottle: k starts at 1 and the recursion
    // ends only where k equals the count.
    void Produce(int k) {
        if (found_.size() == MaxOptimalExamples) {
            return;
        }
        if (k == task_.Count()) {
            // The swap rule can produce an order twice: from 1 2 2 it reaches 2 1 2 and 2 2 1
            // along two paths each. The search through found_ keeps the first appearance only, and
            // the list stays short enough for a linear search.
            if (Time(task_, seq_) == best_ &&
                std::find(found_.begin(), found_.end(), seq_) == found_.end()) {
                found_.push_back(seq_);
            }
            return;
        }
        Produce(k + 1);
        for (int i = k + 1; i <= task_.Count(); ++i) {
            // Swapping equal types would only repeat the branch already taken. The second swap
            // restores seq_, since the next i must start from the same arrangement; without it the
            // production order would change.
            if (seq_[k] != seq_[i]) {
                std::swap(seq_[k], seq_[i]);
                Produce(k + 1);
                std::swap(seq_[k], seq_[i]);
            }
        }
    }

    const TTask& task_;
    std::int64_t best_;
    TBottleArray seq_;
    std::vector<TBottleArray> found_;
};

std::string DescribeBottles(const TTask& task) {
    return DescribeTask(task, "bottles", TypesOf(task, task.bottles));
}

// Checks every figure that has an independent meaning against the orders themselves.
void ExpectFiguresMatchOrders(const TTask& task, const TExplanation& explanation,
                              const BruteFigures& brute) {
    EXPECT_EQ(explanation.bestTime, brute.best);
    EXPECT_EQ(explanation.optimalOrders, cpp_int(brute.bestCount));

    EXPECT_EQ(explanation.worstTime, brute.worst);
    // Several orders can share the worst time, so the order is not compared with a fixed one: it
    // must reach that time, hold the same bottles and leave the slots above the count alone.
    EXPECT_EQ(Time(task, explanation.worstOrder), brute.worst);
    Types worstTypes = TypesOf(task, explanation.worstOrder);
    Types taskTypes = TypesOf(task, task.bottles);
    std::sort(worstTypes.begin(), worstTypes.end());
    std::sort(taskTypes.begin(), taskTypes.end());
    EXPECT_EQ(worstTypes, taskTypes) << "the worst order must be an order of the task's bottles";
    EXPECT_TRUE(std::equal(explanation.worstOrder.items.begin() + task.Count(),
                           explanation.worstOrder.items.end(),
                           task.bottles.items.begin() + task.Count()));

    // An assertion that stops the function, because front() below has no meaning on an empty list.
    ASSERT_FALSE(explanation.optimalExamples.empty());
    EXPECT_EQ(explanation.criticalPosition,
              LastBottleFindingConveyor2Free(task, explanation.optimalExamples.front()));

    EXPECT_LE(explanation.lowerBound, brute.best);
    EXPECT_EQ(explanation.boundMet, explanation.lowerBound == brute.best);
    EXPECT_EQ(explanation.idleFreeConveyor == 0, !explanation.boundMet);
    const auto types = TypesOf(task, task.bottles);
    // Widened to 64 bits before any adding, so that the totals of large times cannot wrap.
    const auto a = [&task](int type) { return std::int64_t{task.times[1][type]}; };
    const auto b = [&task](int type) { return std::int64_t{task.times[2][type]}; };
    std::int64_t conveyor1Total = 0;
    std::int64_t conveyor2Total = 0;
    std::int64_t conveyor1Least = std::numeric_limits<std::int64_t>::max();
    std::int64_t conveyor2Least = std::numeric_limits<std::int64_t>::max();
    for (const int type : types) {
        conveyor1Total += a(type);
        conveyor2Total += b(type);
        conveyor1Least = std::min(conveyor1Least, a(type));
        conveyor2Least = std::min(conveyor2Least, b(type));
    }
    // Conveyor 1 must process every bottle and then at least the shortest conveyor-2 time follows;
    // or conveyor 2 does all its work after at least the shortest conveyor-1 time. For bottles 1 2
    // 1 with times 1 and 5 on both conveyors each bound is 7 + 1 = 8, while the best time is 12,
    // so the bound is not met.
    EXPECT_EQ(explanation.lowerBound,
              std::max(conveyor1Total + conveyor2Least, conveyor1Least + conveyor2Total));
    // The shape that idleFreeConveyor names holds for every best order.
    for (const TBottleArray& order : explanation.optimalExamples) {
        const int n = task.Count();
        if (explanation.idleFreeConveyor == 1) {
            TTask withoutLast = task;
            // Lowering the count makes Time stop before the last bottle; the order itself stays as
            // it is.
            withoutLast.bottleCount = n - 1;
            EXPECT_EQ(b(order[n]), conveyor2Least);
            // With one bottle there is nothing before the last, and Time would return 0, which can
            // exceed a negative conveyor1Total and fail the check for no reason.
            EXPECT_TRUE(n == 1 || Time(withoutLast, order) <= conveyor1Total)
                << "conveyor 2 must be done with the earlier bottles when conveyor 1 ends";
        }
        if (explanation.idleFreeConveyor == 2) {
            // The second bound is reached only if the first bottle has the shortest conveyor-1
            // time and conveyor 2 then works through without a gap.
            EXPECT_EQ(a(order[1]), conveyor1Least);
            EXPECT_TRUE(Conveyor2RunsWithoutBreak(task, order));
        }
    }
}

// Takes the best time from the explanation, so callers check that figure first. The list is
// compared in order, not as a set.
void ExpectExamplesAreTheSearchs(const TTask& task, const TExplanation& explanation) {
    EXPECT_EQ(explanation.optimalExamples,
              ReferenceOptimalOrders(task, explanation.bestTime).FirstOptimalOrders());
}

// One generator for all random tasks: up to nine bottles of one to three types, with times that
// are all zero, drawn from two values (many ties), small with negatives, small and positive, or
// spread wide (where one long bottle often keeps the lower bound out of reach).
TTask RandomTask(TRandomTasks& random) {
    const auto draw = [&random](int low, int high) { return random.Between(low, high); };
    Types present;
    // Repeats until at least one type is present, because the bottles below are picked from this
    // list and an empty one has no valid index.
    while (present.empty()) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            if (draw(0, 1) == 1) {
                present.push_back(type);
            }
        }
    }
    Types bottles(static_cast<std::size_t>(draw(1, 9)));
    for (int& type : bottles) {
        type = present[static_cast<std::size_t>(draw(0, static_cast<int>(present.size()) - 1))];
    }
    // Even the widest kind stays far from the 32-bit limits: nine bottles of at most 40 on each
    // conveyor come to 720 at most. The property test relies on this when it asserts that no sum
    // can wrap.
    const int kind = draw(0, 4);
    const int tie1 = draw(0, 4);
    const int tie2 = draw(0, 4);
    TTimeTable times;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            switch (kind) {
            case 0:
                times[conveyor][type] = 0;
                break;
            case 1:
                times[conveyor][type] = draw(0, 1) == 0 ? tie1 : tie2;
                break;
            case 2:
                times[conveyor][type] = draw(-4, 5);
                break;
            case 3:
                times[conveyor][type] = draw(0, 9);
                break;
            default:
                times[conveyor][type] = draw(0, 40);
                break;
            }
        }
    }
    return TaskWithLeftovers(times, bottles);
}

TEST(ExplainProperty, FiguresMatchEveryOrderOfRandomTasks) {
    TRandomTasks random(20261216);
    for (int round = 0; round < 500; ++round) {
        const TTask task = RandomTask(random);
        SCOPED_TRACE(DescribeBottles(task));
        ASSERT_TRUE(SumsCannotWrap(task));
        const auto explanation = Explain(task);
        ASSERT_TRUE(explanation.has_value());
        const BruteFigures brute = BruteForce(task);
        ExpectFiguresMatchOrders(task, *explanation, brute);
        EXPECT_EQ(explanation->optimalExamples.size(),
                  std::min<std::int64_t>(brute.bestCount, MaxOptimalExamples));
        // The reference may walk up to 9! = 362880 arrangements for nine bottles against 8! =
        // 40320 for eight, so the longest tasks have only the number and the shape of their
        // examples checked.
        if (task.Count() <= 8) {
            ExpectExamplesAreTheSearchs(task, *explanation);
        }
    }
}

// Large times of both signs whose total would wrap while no order's sums do: the premise lets
// them through, and every figure is still that of the orders themselves.
TEST(ExplainProperty, FiguresMatchEveryOrderOfTasksWithLargeTimes) {
    TRandomTasks random(2147483);
    int explained = 0;
    for (int round = 0; round < 400; ++round) {
        const bool negative = random.Between(0, 1) == 1;
        const TTask task = random.Task({.minBottles = 1,
                                        .maxBottles = 7,
                                        .types = random.Between(1, 3),
                                        .minTime = negative ? -1'000'000'000 : 0,
                                        .maxTime = negative ? 1'000'000'000 : 700'000'000});
        SCOPED_TRACE(DescribeBottles(task));
        const auto explanation = Explain(task);
        // Explain must refuse exactly the tasks that the premise turns away; those are skipped
        // here, as they have no figures to compare.
        ASSERT_EQ(explanation.has_value(), SumsCannotWrap(task));
        if (!explanation) {
            continue;
        }
        ++explained;
        ExpectFiguresMatchOrders(task, *explanation, BruteForce(task));
        ExpectExamplesAreTheSearchs(task, *explanation);
    }
    // Guards against a test that passes because nearly every task was skipped.
    EXPECT_GT(explained, 100);
}

struct ExplainCase {
    const char* name;
    const char* rule;
    TTimeTable times;
    Types bottles;
    std::int64_t bestTime;
    int criticalPosition;
    std::int64_t lowerBound;
    bool boundMet;
    int idleFreeConveyor;
    std::int64_t worstTime;
    Types worstOrder;
    std::int64_t optimalOrders;
    std::vector<Types> optimalExamples;
};

void PrintTo(const ExplainCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ExplainTable : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(ExplainTable, Figures) {
    const auto& testCase = GetParam();
    const TTask task = TaskWithLeftovers(testCase.times, testCase.bottles);
    const auto explanation = Explain(task);
    ASSERT_TRUE(explanation.has_value());
    EXPECT_EQ(explanation->bestTime, testCase.bestTime);
    EXPECT_EQ(explanation->criticalPosition, testCase.criticalPosition);
    EXPECT_EQ(explanation->lowerBound, testCase.lowerBound);
    EXPECT_EQ(explanation->boundMet, testCase.boundMet);
    EXPECT_EQ(explanation->idleFreeConveyor, testCase.idleFreeConveyor);
    EXPECT_EQ(explanation->worstTime, testCase.worstTime);
    // The table, unlike the random tests, pins which of several equally slow orders is named: with
    // times 1 and 5, all three orders of 1 2 1 take 12, and the row expects 1 1 2.
    EXPECT_EQ(explanation->worstOrder, OrderOf(task, testCase.worstOrder));
    EXPECT_EQ(explanation->optimalOrders, cpp_int(testCase.optimalOrders));
    std::vector<TBottleArray> examples;
    for (const Types& types : testCase.optimalExamples) {
        examples.push_back(OrderOf(task, types));
    }
    EXPECT_EQ(explanation->optimalExamples, examples);
}

// The fields follow the order of ExplainCase. In ZeroTimesAllBest all 4! / 2! = 12 orders are
// best, but only the first ten are listed. In NegativeTimesEarlyStart the bounds are -1 - 1 = -2
// and -2 + 2 = 0, so conveyor 2 sets the lower bound 0, which the order 1 2 reaches.
std::vector<ExplainCase> ExplainCases() {
    return {
        {"ExampleHeldByConveyor2",
         "the worked example is held up by conveyor 2",
         ExampleTimes(),
         {1, 2, 3},
         13,
         1,
         13,
         true,
         2,
         18,
         {2, 1, 3},
         1,
         {{3, 1, 2}}},
        {"OneBottleNamesConveyor1",
         "one bottle meets both bounds and names conveyor 1",
         ExampleTimes(),
         {3},
         8,
         1,
         8,
         true,
         1,
         8,
         {3},
         1,
         {{3}}},
        {"OneTypeOneOrder",
         "one type only has one order, critical at its last bottle",
         ExampleTimes(),
         {2, 2, 2, 2},
         21,
         4,
         21,
         true,
         1,
         21,
         {2, 2, 2, 2},
         1,
         {{2, 2, 2, 2}}},
        {"ZeroTimesAllBest",
         "all times zero make every order best, examples in production order",
         MakeTimes({0, 0, 0}, {0, 0, 0}),
         {1, 2, 3, 1},
         0,
         4,
         0,
         true,
         1,
         0,
         {1, 2, 3, 1},
         12,
         {{1, 2, 3, 1},
          {1, 2, 1, 3},
          {1, 3, 2, 1},
          {1, 3, 1, 2},
          {1, 1, 3, 2},
          {1, 1, 2, 3},
          {2, 1, 3, 1},
          {2, 1, 1, 3},
          {2, 3, 1, 1},
          {3, 2, 1, 1}}},
        {"NegativeTimesEarlyStart",
         "negative times: conveyor 2 waits for the first bottle however early it comes",
         MakeTimes({-2, 1, 0}, {3, -1, 0}),
         {1, 2},
         0,
         1,
         0,
         true,
         2,
         3,
         {2, 1},
         1,
         {{1, 2}}},
        {"LongMiddleBottle",
         "a long middle bottle keeps the bound out of reach",
         MakeTimes({1, 5, 0}, {1, 5, 0}),
         {1, 2, 1},
         12,
         2,
         8,
         false,
         0,
         12,
         {1, 1, 2},
         3,
         {{1, 2, 1}, {1, 1, 2}, {2, 1, 1}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, ExplainTable, ::testing::ValuesIn(ExplainCases()), RowName());

// Each order takes 3 to reach conveyor 2 and 99 * 3 there, 300 in all, so every order is both best
// and worst.
TEST(ExplainLarge, EqualTimesOn99BottlesCountEveryOrderExactly) {
    const Types bottles = MixedBottles(99);
    const TTask task = TaskWithLeftovers(MakeTimes({3, 3, 3}, {3, 3, 3}), bottles);
    const auto explanation = Explain(task);
    ASSERT_TRUE(explanation.has_value());
    EXPECT_EQ(explanation->bestTime, 300);
    EXPECT_EQ(explanation->worstTime, 300);
    // The number of distinct orders of 33 bottles of each type, far beyond 64 bits, hence the
    // exact integers.
    EXPECT_EQ(explanation->optimalOrders,
              Factorial(99) / (Factorial(33) * Factorial(33) * Factorial(33)));
    // Affordable only because every order is best: the reference stops once its list of examples
    // is full.
    ExpectExamplesAreTheSearchs(task, *explanation);
}

// An empty task is still explained, with zeros, and is not mistaken for one whose sums wrap. The
// position 0 names no bottle, since slots count from 1.
TEST(ExplainEmpty, NoBottlesGiveNoOrders) {
    const auto explanation = Explain(TaskWithLeftovers(ExampleTimes(), {}));
    ASSERT_TRUE(explanation.has_value());
    EXPECT_EQ(explanation->optimalOrders, 0);
    EXPECT_TRUE(explanation->optimalExamples.empty());
    EXPECT_EQ(explanation->bestTime, 0);
    EXPECT_EQ(explanation->worstTime, 0);
    EXPECT_EQ(explanation->criticalPosition, 0);
}

struct WrapCase {
    const char* name;
    const char* rule;
    TTimeTable times;
    Types bottles;
    bool cannotWrap;
};

void PrintTo(const WrapCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class SumsCannotWrapTable : public ::testing::TestWithParam<WrapCase> {};

// Asks both functions, so that Explain cannot use a premise of its own that differs from
// SumsCannotWrap.
TEST_P(SumsCannotWrapTable, DecidesForExplain) {
    const auto& testCase = GetParam();
    const TTask task = TaskWithLeftovers(testCase.times, testCase.bottles);
    EXPECT_EQ(SumsCannotWrap(task), testCase.cannotWrap);
    EXPECT_EQ(Explain(task).has_value(), testCase.cannotWrap);
}

constexpr int Max32 = std::numeric_limits<std::int32_t>::max();
constexpr int Min32 = std::numeric_limits<std::int32_t>::min();

// What counts is the sums of real orders, partial ones included. In UnreachedAboveMax all times
// add up to 2500000000, yet the slowest order ends at 2000000000. In PartsDoNotCancel the order 1
// 2 brings conveyor 2 to -1 after the first bottle, but the second starts at 2147483647 and adds
// 1, which wraps.
std::vector<WrapCase> WrapCases() {
    return {
        {"UpToMaxCannotWrap",
         "sums up to 2147483647 cannot wrap",
         MakeTimes({Max32 - 10, 0, 0}, {4, 0, 0}),
         {1, 2},
         true},
        {"PastMaxWraps",
         "an order whose sums pass 2147483647 wraps",
         MakeTimes({Max32 - 10, 0, 0}, {4, 0, 0}),
         {1, 1},
         false},
        {"DownToMinCannotWrap",
         "negative parts down to -2147483648 cannot wrap",
         MakeTimes({Min32 / 2, 0, 0}, {Min32 / 2, 0, 0}),
         {1},
         true},
        {"PastMinWraps",
         "an order whose negative sums pass -2147483648 wraps",
         MakeTimes({Min32 / 2, -1, 0}, {Min32 / 2, 0, 0}),
         {1, 1},
         false},
        {"UnreachedBelowMin",
         "negative parts below -2147483648 that no order's sums reach cannot wrap",
         MakeTimes({Min32 / 2, -1, 0}, {Min32 / 2, 0, 0}),
         {1, 2},
         true},
        {"UnreachedAboveMax",
         "positive parts past 2147483647 that no order's sums reach cannot wrap",
         MakeTimes({700'000'000, 500'000'000, 0}, {600'000'000, 700'000'000, 0}),
         {1, 2},
         true},
        {"PartsDoNotCancel",
         "positive and negative parts do not cancel",
         MakeTimes({Max32, 0, 0}, {Min32, 1, 0}),
         {1, 2},
         false},
        {"AbsentTypesIgnored",
         "times of types not in the task do not count",
         MakeTimes({1, Max32, Max32}, {1, Min32, Min32}),
         {1, 1},
         true},
        {"SlotsAboveCountIgnored",
         "slots above the count do not count",
         MakeTimes({1, 1, Max32}, {1, 1, 1}),
         {2},
         true},
        {"TypeOutsideOneToThree",
         "a type outside 1 to 3 is no task to explain",
         MakeTimes({1, 1, 1}, {1, 1, 1}),
         {1, 0},
         false},
    };
}

INSTANTIATE_TEST_SUITE_P(Table, SumsCannotWrapTable, ::testing::ValuesIn(WrapCases()), RowName());

} // namespace

} // namespace bottles
