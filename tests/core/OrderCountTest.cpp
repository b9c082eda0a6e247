#include "OrderCount.h"

#include "DecimalText.h"
#include "Factorial.h"
#include "OrderSearch.h"
#include "RandomTasks.h"
#include "SearchLog.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "TextBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bottles {

namespace {

using List = std::vector<int>;

TBottleArray ToBottles(const List& list) {
    TBottleArray bottles{};
    int slot = 1;
    for (const int type : list) {
        bottles[slot++] = type;
    }
    return bottles;
}

} // namespace

void PrintTo(const TOrderCount& count, std::ostream* out) {
    *out << count.produced << (count.exact ? " exactly" : " at least") << ", " << count.distinct
         << " distinct";
}

namespace {

std::string ListText(const List& list) {
    std::string text;
    for (const int type : list) {
        text += std::to_string(type);
        text += ' ';
    }
    return text;
}

// ---- The search's rule, enumerated plainly ----

constexpr int MaxEnumeratedBottles = 12;
constexpr int MaxMarkedBottles = 8; // orders of up to this many bottles are told apart

// Positions 1..MaxEnumeratedBottles; each level of the enumeration gets its own copy.
using Order = std::array<int, MaxEnumeratedBottles + 1>;

struct Enumeration {
    std::uint64_t produced = 0;
    std::vector<bool> seen; // by order code, for up to MaxMarkedBottles bottles
};

void Produce(const Order& order, int n, Enumeration& out) {
    ++out.produced;
    if (n <= MaxMarkedBottles) {
        std::size_t code = 0;
        for (int k = 1; k <= n; ++k) {
            code = code * 4 + static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        }
        out.seen[code] = true;
    }
}

// Position k keeps its bottle first, then takes in turn each later bottle of another type.
void Enumerate(Order order, int k, int n, Enumeration& out) {
    if (k == n) {
        Produce(order, n, out);
        return;
    }
    Enumerate(order, k + 1, n, out);
    for (int i = k + 1; i <= n; ++i) {
        auto& at = order[static_cast<std::size_t>(k)];
        auto& other = order[static_cast<std::size_t>(i)];
        if (at != other) {
            std::swap(at, other);
            Enumerate(order, k + 1, n, out);
            std::swap(at, other);
        }
    }
}

Enumeration EnumerateOrders(const List& list) {
    const int n = static_cast<int>(list.size());
    Enumeration out;
    if (n <= MaxMarkedBottles) {
        out.seen.assign(std::size_t{1} << (2 * n), false);
    }
    Order order{};
    std::copy(list.begin(), list.end(), order.begin() + 1);
    Enumerate(order, 1, n, out);
    return out;
}

TOrderCount Count(const List& list, int exactUpTo = ExactCountBottles,
                  std::size_t suffixBudget = SuffixBudget) {
    return CountOrders(ToBottles(list), static_cast<std::int32_t>(list.size()), exactUpTo,
                       suffixBudget);
}

// Every list of 1 to 7 bottles: the exact count is the enumerated one, `distinct` is the number
// of different orders the enumeration produced (so every order does come), and the lower bound
// on its own (nothing counted exactly) lies between `distinct` and the true count.
TEST(OrderCountTest, EveryShortListCountsAsEnumerated) {
    for (int n = 1; n <= 7; ++n) {
        List list(static_cast<std::size_t>(n), 1);
        for (bool more = true; more;) {
            const Enumeration enumerated = EnumerateOrders(list);
            const auto distinct = std::count(enumerated.seen.begin(), enumerated.seen.end(), true);

            const TOrderCount exact = Count(list);
            ASSERT_TRUE(exact.exact) << ListText(list);
            ASSERT_EQ(exact.produced, enumerated.produced) << ListText(list);
            ASSERT_EQ(exact.distinct, distinct) << ListText(list);

            const TOrderCount bound = Count(list, 0, 0);
            ASSERT_EQ(bound.distinct, distinct) << ListText(list);
            ASSERT_LE(bound.produced, enumerated.produced) << ListText(list);
            ASSERT_GE(bound.produced, distinct) << ListText(list);
            if (bound.exact) {
                ASSERT_EQ(bound.produced, enumerated.produced) << ListText(list);
            }

            more = false; // next list: count up in base 3 with digits 1..3
            for (int& type : list) {
                if (type < 3) {
                    ++type;
                    more = true;
                    break;
                }
                type = 1;
            }
        }
    }
}

struct ListCase {
    const char* name;
    const char* rule;
    List list;
};

void PrintTo(const ListCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class CountVsEnumeration : public ::testing::TestWithParam<ListCase> {};

TEST_P(CountVsEnumeration, ExactCountAndBound) {
    const List& list = GetParam().list;
    const Enumeration enumerated = EnumerateOrders(list);

    const TOrderCount exact = Count(list);
    EXPECT_TRUE(exact.exact);
    EXPECT_EQ(exact.produced, enumerated.produced);

    const TOrderCount bound = Count(list, 0, 0);
    EXPECT_FALSE(bound.exact);
    EXPECT_LE(bound.produced, enumerated.produced);
    EXPECT_GE(bound.produced, bound.distinct);
}

INSTANTIATE_TEST_SUITE_P(
    LongerLists, CountVsEnumeration,
    ::testing::Values(
        ListCase{"NineInRuns", "nine bottles in runs of each type", {1, 1, 1, 2, 2, 2, 3, 3, 3}},
        ListCase{
            "NineRunsFalling", "nine bottles, runs in falling order", {3, 3, 3, 2, 2, 2, 1, 1, 1}},
        ListCase{"NineTwoTypesAlternate",
                 "nine bottles of two types alternating",
                 {1, 2, 1, 2, 1, 2, 1, 2, 1}},
        ListCase{"TenOddAtFront",
                 "ten bottles, one odd bottle at the front",
                 {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        ListCase{"TenOddAtBack",
                 "ten bottles, one odd bottle at the back",
                 {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        ListCase{"TenMixed", "ten bottles mixed", {3, 1, 2, 2, 3, 1, 1, 3, 2, 1}},
        ListCase{"ElevenMostlyOneType",
                 "eleven bottles, mostly one type",
                 {1, 1, 2, 1, 1, 3, 1, 1, 1, 1, 1}},
        ListCase{"ElevenMostlyLastType",
                 "eleven bottles, mostly the last type",
                 {3, 3, 1, 3, 2, 3, 3, 1, 3, 3, 2}},
        ListCase{"ElevenRareAtBothEnds",
                 "eleven bottles, rare types at both ends",
                 {1, 2, 3, 3, 3, 3, 3, 3, 3, 2, 1}},
        ListCase{"ElevenTwoTypesInPairs",
                 "eleven bottles, two types in pairs",
                 {1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2}}),
    RowName());

struct FigureCase {
    const char* name;
    const char* rule;
    List list;
    std::uint64_t produced;
};

void PrintTo(const FigureCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class OrderCountFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(OrderCountFigures, ExactCount) {
    const FigureCase& testCase = GetParam();
    TTask task;
    task.bottles = ToBottles(testCase.list);
    task.bottleCount = static_cast<std::int32_t>(testCase.list.size());
    const TOrderCount counted = task.bottleCount <= ExactCountBottles
                                    ? CountOrders(task)
                                    : Count(testCase.list, MaxExactCountBottles);
    EXPECT_TRUE(counted.exact);
    EXPECT_EQ(counted.produced, testCase.produced);
}

List Mixed(int n) {
    List list;
    for (int i = 0; i < n; ++i) {
        list.push_back(i % 3 + 1);
    }
    return list;
}

// The larger figures come from a separate plain memoised count over whole suffixes.
INSTANTIATE_TEST_SUITE_P(
    KnownCounts, OrderCountFigures,
    ::testing::Values(
        FigureCase{"EmptyList", "an empty list produces nothing", {}, 0},
        FigureCase{"OneBottle", "one bottle, one order", {2}, 1},
        FigureCase{"OneTypeNeverSwaps", "one type never swaps", {3, 3, 3, 3, 3}, 1},
        FigureCase{"ThreeTypesSixOrders", "three types give all six orders", {1, 2, 3}, 6},
        FigureCase{
            "OddFirstMakesRepeats", "a first bottle of its own type makes repeats", {1, 2, 2}, 5},
        FigureCase{"PairInFrontNone", "a pair in front makes none", {2, 2, 1}, 3},
        FigureCase{"TenMixed", "ten mixed bottles", Mixed(10), 377'096},
        FigureCase{"ElevenMixed", "eleven mixed bottles", Mixed(11), 3'024'499},
        FigureCase{"TwelveMixed", "twelve mixed bottles", Mixed(12), 27'884'865},
        FigureCase{"FourteenPass32Bits", "fourteen mixed bottles pass 32 bits", Mixed(14),
                   2'290'108'174},
        FigureCase{"SixteenMixed", "sixteen mixed bottles", Mixed(16), 262'777'968'842},
        FigureCase{"SixteenInRuns",
                   "sixteen bottles in runs",
                   {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3},
                   80'431'097'660},
        FigureCase{"SeventeenRandom",
                   "seventeen bottles mixed at random",
                   {3, 1, 1, 2, 3, 3, 2, 1, 2, 2, 3, 1, 1, 3, 2, 1, 3},
                   3'113'455'156'209}),
    RowName());

// Past the exact count the bound stands in; it must not claim more orders than there are.
TEST(OrderCountTest, BoundPastTheExactCountStaysBelowIt) {
    for (const List& list :
         {Mixed(ExactCountBottles + 1), List{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1},
          List{3, 1, 1, 2, 3, 3, 2, 1, 2, 2, 3, 1, 1, 3, 2, 1, 3}}) {
        const TOrderCount bound = Count(list, ExactCountBottles, 0);
        const TOrderCount exact = Count(list, MaxExactCountBottles);
        ASSERT_TRUE(exact.exact);
        EXPECT_FALSE(bound.exact) << ListText(list);
        EXPECT_LE(bound.produced, exact.produced) << ListText(list);
        EXPECT_GT(bound.produced, bound.distinct) << ListText(list);
        EXPECT_EQ(bound.distinct, exact.distinct) << ListText(list);
    }
}

struct DistinctCase {
    const char* name;
    const char* rule;
    std::array<int, 3> perType;
    const char* distinct;
};

void PrintTo(const DistinctCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class OrderCountDistinct : public ::testing::TestWithParam<DistinctCase> {};

// The list holds perType[t - 1] bottles of type t, interleaved.
TEST_P(OrderCountDistinct, Multinomial) {
    const DistinctCase& testCase = GetParam();
    List list;
    std::array<int, 3> left = testCase.perType;
    while (left != std::array<int, 3>{}) {
        for (int type = 1; type <= 3; ++type) {
            int& count = left[static_cast<std::size_t>(type - 1)];
            if (count > 0) {
                list.push_back(type);
                --count;
            }
        }
    }
    const TOrderCount counted = Count(list);
    EXPECT_EQ(counted.distinct, TBigCount(testCase.distinct));
    EXPECT_LE(counted.distinct, counted.produced);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OrderCountDistinct,
    ::testing::Values(DistinctCase{"ThreeTypesOnce", "three types once each", {1, 1, 1}, "6"},
                      DistinctCase{"OnePair", "one pair", {1, 2, 0}, "3"},
                      DistinctCase{
                          "TwelveFourOfEach", "twelve bottles, four of each", {4, 4, 4}, "34650"},
                      DistinctCase{"NinetyNineOneType", "ninety-nine of one type", {0, 99, 0}, "1"},
                      DistinctCase{"NinetyNineTwoTypes",
                                   "ninety-nine of two types",
                                   {50, 0, 49},
                                   "50445672272782096667406248628"},
                      DistinctCase{"NinetyNineThirtyThreeEach",
                                   "ninety-nine, thirty-three of each",
                                   {33, 33, 33},
                                   "1425432294246982705017331107505766145041177820"}),
    RowName());

// The search produces at most n! orders (one per choice of a bottle for each position), so a
// bound above it would be a fault; for 99 bottles it must still be far above `distinct`.
TEST(OrderCountTest, NinetyNineBottlesGetABoundBetweenDistinctAndFactorial) {
    for (const List& list : {Mixed(99), [] {
                                 List sorted = Mixed(99);
                                 std::sort(sorted.begin(), sorted.end());
                                 return sorted;
                             }()}) {
        const TOrderCount counted = Count(list);
        EXPECT_FALSE(counted.exact);
        EXPECT_GT(counted.produced, counted.distinct * 1'000'000);
        EXPECT_LT(counted.produced, Factorial(99));
    }
}

TEST(OrderCountTest, OneTypeIsExactAtAnyLength) {
    const TOrderCount counted = Count(List(99, 2));
    EXPECT_TRUE(counted.exact);
    EXPECT_EQ(counted.produced, 1);
    EXPECT_EQ(counted.distinct, 1);
}

// LoadTask never leaves such a list; the count still says nothing false about it.
TEST(OrderCountTest, FourKindsOfValueGetOnlyTheDistinctOrders) {
    const TOrderCount counted = Count({1, 2, 3, 7});
    EXPECT_FALSE(counted.exact);
    EXPECT_EQ(counted.produced, 24);
    EXPECT_EQ(counted.distinct, 24);
}

TEST(OrderCountTest, CountOutsideTheSlotsIsClamped) {
    const TBottleArray bottles = ToBottles({1, 2, 2});
    EXPECT_EQ(CountOrders(bottles, -5), (TOrderCount{0, true, 0}));
}

// ---- Log size ----

struct LogCase {
    const char* name;
    const char* rule;
    List bottles;
};

void PrintTo(const LogCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class LogBytesTest : public ::testing::TestWithParam<LogCase> {};

// With every time 2, every order of n bottles finishes at 2 (n + 1), so every time in the log
// has the same number of digits.
TEST_P(LogBytesTest, MatchesTheSearchLog) {
    const List& list = GetParam().bottles;
    const TTask task = MakeTask(MakeTimes({2, 2, 2}, {2, 2, 2}), list);
    const std::int32_t n = task.bottleCount;
    const auto timeDigits = static_cast<int>(DecimalText(2 * (n + 1)).size());

    TTextBuffer log;
    RunSearch(task, log);

    EXPECT_EQ(LogBytes(CountOrders(task.bottles, n).produced, n, timeDigits), log.View().size());
}

INSTANTIATE_TEST_SUITE_P(
    Searches, LogBytesTest,
    ::testing::Values(LogCase{"NoBottlesNoLog", "no bottles write no log", {}},
                      LogCase{"OneBottle", "one bottle", {3}},
                      LogCase{"RepeatsOneDigitTimes", "repeated types, one-digit times", {1, 2, 2}},
                      LogCase{"TwoDigitTimes", "two-digit times", {2, 1, 3, 3, 1}},
                      LogCase{"EightMixed", "eight mixed bottles", {1, 2, 3, 1, 2, 3, 1, 2}}),
    RowName());

} // namespace

namespace {

// Counts the lines of a search log.
class TLineCount : public TSearchLog {
public:
    void AddLine(std::string_view /*text*/, const TBottleArray& /*order*/,
                 std::int32_t /*time*/) override {
        ++lines;
    }
    std::uint64_t lines = 0;
};

// Long lists whose search meets few different suffixes are counted exactly: the count is the
// number of lines the real search writes. (Odd bottles early in such a list would make the
// search produce some 2^90 orders, so they sit near the end here.)
TEST(OrderCountTest, LongListsOfOneTypeAndAFewOthersCountExactly) {
    const auto longList = [](int common, const std::vector<std::pair<std::size_t, int>>& odd) {
        List list(99, common);
        for (const auto& [index, type] : odd) {
            list[index] = type;
        }
        return list;
    };
    for (const List& list : {longList(1, {{98, 2}}), longList(1, {{88, 2}}),
                             longList(3, {{95, 1}, {98, 2}}), longList(2, {{90, 1}, {93, 3}})}) {
        const TTask task = MakeTask(ExampleTimes(), list);
        TLineCount search;
        RunSearch(task, search);

        const TOrderCount counted = CountOrders(task);
        EXPECT_TRUE(counted.exact);
        EXPECT_EQ(counted.produced, search.lines);
    }
}

// One odd bottle early in a long list: few different suffixes, but more orders than 64 bits
// hold, so the count falls back to the bound.
TEST(OrderCountTest, AnEarlyOddBottleInALongListGivesTheBound) {
    List list(99, 1);
    list[1] = 2;
    const TOrderCount counted = Count(list);
    EXPECT_FALSE(counted.exact);
    EXPECT_GE(counted.produced, counted.distinct);
}

// The count of any length that gives up on many suffixes agrees with the count of short lists.
TEST(OrderCountTest, BudgetedCountAgreesWithTheShortListCount) {
    TRandomTasks random(3);
    for (int round = 0; round < 200; ++round) {
        const int n = random.Between(3, 13);
        List list(static_cast<std::size_t>(n));
        for (int& type : list) {
            type = random.Between(1, 3);
        }
        EXPECT_EQ(Count(list, 0, std::size_t{1} << 20), Count(list, MaxExactCountBottles, 0));
    }
}

// ---- The bound past 2^53 ----

// The bound's recursion in exact integers: L(x, M) for a head type x and the counts M of each
// type after it (types 0 to 2 here), and the list's bound built from it, as OrderCount.cpp's
// comment states them. The program computes it in doubles, rounding down past 2^53; this one
// rounds nothing.
class ExactBound {
public:
    TBigCount ForList(const List& list) {
        const std::size_t n = list.size();
        TBigCount bound = 1; // the last suffix
        Counts after{};      // of the slots after k + 1
        for (std::size_t k = n - 1; k-- > 0;) {
            const int x = list[k] - 1;
            const int y = list[k + 1] - 1;
            if (y != x) {
                bound += L(x, after);
            }
            for (int z = 0; z < Types; ++z) {
                if (z != x && after[At(z)] > 0) {
                    bound += after[At(z)] * L(y, Moved(after, z, x));
                }
            }
            if (k + 2 <= n) {
                ++after[At(list[k + 1] - 1)];
            }
        }
        return bound;
    }

private:
    static constexpr int Types = 3;
    using Counts = std::array<int, Types>;

    static std::size_t At(int type) { return static_cast<std::size_t>(type); }
    // counts with one bottle of type `from` turned into one of type `to`.
    static Counts Moved(Counts counts, int from, int to) {
        --counts[At(from)];
        ++counts[At(to)];
        return counts;
    }

    const TBigCount& L(int x, const Counts& m) {
        const auto key = std::make_pair(x, m);
        if (const auto found = memo_.find(key); found != memo_.end()) {
            return found->second;
        }
        TBigCount least = 1; // no bottles after x
        bool any = false;
        for (int y = 0; y < Types; ++y) {
            if (m[At(y)] == 0) {
                continue;
            }
            Counts rest = m;
            --rest[At(y)];
            TBigCount sum = L(y, rest);
            if (y != x) {
                sum += L(x, rest);
            }
            for (int z = 0; z < Types; ++z) {
                if (z != x && rest[At(z)] > 0) {
                    sum += rest[At(z)] * L(y, Moved(rest, z, x));
                }
            }
            if (!any || sum < least) {
                least = sum;
                any = true;
            }
        }
        return memo_.emplace(key, least).first->second;
    }

    std::map<std::pair<int, Counts>, TBigCount> memo_;
};

// Past 2^53 doubles no longer hold every integer, and the bound rounds each step down: on lists
// of 21 to 26 bottles, whose counts pass 2^53, it never passes its recursion in exact integers
// and stays within a few roundings of it. Below 2^53 the two are equal.
TEST(OrderCountTest, BoundPast2To53RoundsDownFromItsExactRecursion) {
    const TBigCount exactDoubles = TBigCount(1) << 53;
    TRandomTasks random(53);
    int pastExactDoubles = 0;
    for (int round = 0; round < 30; ++round) {
        List list(static_cast<std::size_t>(random.Between(MaxExactCountBottles + 1, 26)));
        for (int& type : list) {
            type = random.Between(1, 3);
        }
        const TOrderCount bound = Count(list, 0, 0);
        const TBigCount exactBound = ExactBound().ForList(list);
        if (bound.produced == bound.distinct && exactBound < bound.distinct) {
            continue; // the distinct count stands in for a weaker bound
        }
        if (exactBound <= exactDoubles) {
            EXPECT_EQ(bound.produced, exactBound) << ListText(list);
            continue;
        }
        ++pastExactDoubles;
        EXPECT_LE(bound.produced, exactBound) << ListText(list);
        // A few roundings of 2^-52 each, far from the slack of a wrong bound.
        EXPECT_GE(bound.produced * (TBigCount(1) << 40), exactBound * ((TBigCount(1) << 40) - 1))
            << ListText(list);
    }
    EXPECT_GE(pastExactDoubles, 10) << "too few lists reached past 2^53";
}

} // namespace

} // namespace bottles
