// How Solve goes about a search of a known size: straight away, or asking first, and what the
// question says.
#include "SolvePlan.h"

#include "OrderSearch.h"
#include "SolveQuestion.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "TextBuffer.h"
#include "Utf8Characters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bottles {

namespace {

using boost::multiprecision::cpp_int;

// A search of orders orders (exact, or a lower bound) and logBytes bytes of log.
TSearchSize Size(const cpp_int& orders, bool exact, const cpp_int& logBytes) {
    // One flag marks both the count and the log size as exact, and the produced and distinct
    // counts are equal, so a row can't mix an exact count with an estimated log.
    return {.orders = {.produced = orders, .exact = exact, .distinct = orders},
            .logBytes = logBytes,
            .logBytesExact = exact};
}

// Round costs, so that each row shows its rule in plain figures: a budget of 3000 bytes out of
// 4000 available. A log line's UTF-16 characters are its UTF-8 bytes less 20.
constexpr TWindowCosts Costs{.bytesPerCharacter = 1,
                             .bytesPerLine = 10,
                             .fixedBytes = 1000,
                             .maxCharacters = 10000,
                             .secondsPerLine = 0.125,
                             .longestWait = 600};
// Divisible by four, so the three-quarter share comes out as 3000 with no rounding.
constexpr std::uint64_t Available = 4000;

// What a plan says, as flags.
enum : unsigned { Ask = 1, FitsMemory = 2, FitsBox = 4, TooLong = 8, Fits = FitsMemory | FitsBox };

// One row: a search size and the memory available, with the answers the plan must give for them.
// The costs are the same for all rows.
struct TPlanCase {
    std::string name;
    std::string rule;
    TSearchSize size;
    std::uint64_t available;
    // An OR of the flags above. A flag left out is checked too: the plan must then answer false.
    unsigned says;
};

class Plan : public testing::TestWithParam<TPlanCase> {};

// Each row is checked against the whole plan, not just the answer it is named for, so a change to
// one rule shows up wherever it disturbs another.
TEST_P(Plan, FollowsTheSizeTheMemoryAndTheTime) {
    const TPlanCase& row = GetParam();
    const TSolvePlan plan = PlanSolve(row.size, true, row.available, Costs);
    EXPECT_EQ(plan.ask, (row.says & Ask) != 0);
    EXPECT_EQ(plan.fitsMemory, (row.says & FitsMemory) != 0);
    EXPECT_EQ(plan.fitsBox, (row.says & FitsBox) != 0);
    // Fits is two bits, so the comparison is with the full mask. A test against zero would take a
    // row with FitsBox alone, such as ByteOverBudget, as fitting.
    EXPECT_EQ(plan.fits, (row.says & Fits) == Fits);
    EXPECT_EQ(plan.tooLong, (row.says & TooLong) != 0);
    // A line costs 10 bytes but takes 20 off the character count, at one byte a character, which
    // nets to 10 less per order; 1000 is the fixed part. For 10 orders and 2100 bytes: 2100 - 100
    // + 1000 = 3000. Other values in Costs would need another formula here.
    EXPECT_EQ(plan.windowBytes, row.size.logBytes - row.size.orders.produced * 10 + 1000);
    // Dividing before multiplying keeps the product within 64 bits; the rows' figures are
    // multiples of four, so nothing is lost.
    EXPECT_EQ(plan.memoryBudget, row.available / 4 * 3);
}

// 2^40 bytes, so that in the rows on the box and the waiting time memory is not what decides.
constexpr std::uint64_t Plenty = 1ULL << 40;

INSTANTIATE_TEST_SUITE_P(
    SolvePlan, Plan,
    testing::Values(
        TPlanCase{"SmallKnownRunsAtOnce", "a small known search runs straight away",
                  Size(10, true, 500), Available, Fits},
        TPlanCase{"WholeBudgetFits", "a log that takes the whole budget still fits",
                  Size(10, true, 2100), Available, Fits},
        TPlanCase{"ByteOverBudget", "a byte over the budget does not fit", Size(10, true, 2101),
                  Available, Ask | FitsBox},
        TPlanCase{"NoMemory", "no memory at all fits nothing", Size(1, true, 35), 0, Ask | FitsBox},
        TPlanCase{"MostCharactersFit", "the most characters the box takes still fit",
                  Size(10, true, 10200), Plenty, Fits},
        TPlanCase{"CharacterOverBox", "a character more does not fit the box",
                  Size(10, true, 10201), Plenty, Ask | FitsMemory},
        TPlanCase{"LongestWaitWaited", "the longest wait itself is still waited for",
                  Size(4800, true, 100800), Plenty, Fits},
        TPlanCase{"LongerThanWaitAsks", "longer than the longest wait asks first",
                  Size(4801, true, 100821), Plenty, Ask | Fits | TooLong},
        TPlanCase{"LowerBoundAsks", "a lower bound asks even where it fits", Size(10, false, 500),
                  Available, Ask | Fits},
        TPlanCase{"PastSixtyFourBits", "a size past 64 bits neither fits nor ends",
                  Size(cpp_int(1) << 150, false, cpp_int(1) << 157), Plenty, Ask | TooLong}),
    RowName());

// Only the second argument differs between the two calls, so atOnce must come from it and not from
// the size or the memory.
TEST(SolvePlan, OffersTheWalkWhereItAnswers) {
    EXPECT_TRUE(PlanSolve(Size(10, true, 500), true, Available, Costs).atOnce);
    EXPECT_FALSE(PlanSolve(Size(10, true, 500), false, Available, Costs).atOnce);
}

// One row: a number of bottles and whether their orders must be counted exactly.
struct TRecountCase {
    std::string name;
    std::string rule;
    int bottles;
    bool exact;
};

class Recount : public testing::TestWithParam<TRecountCase> {};

// 1 2 3 1 2 3 ...: the count alone is exact up to 16 bottles.
TEST_P(Recount, IsExactUpToEighteenBottles) {
    const std::vector<int> bottles = MixedBottles(GetParam().bottles);
    const TTask task = MakeTask(ExampleTimes(), bottles);
    // This is the size the window plans with. For 17 and 18 bottles it has to go beyond the plain
    // count, which would leave only a lower bound.
    const TSearchSize size = WindowSearchSizeOf(task);
    EXPECT_EQ(size.orders.exact, GetParam().exact);
    // For a row that keeps the bound only the flag is checked; there is no exact figure to compare
    // the count with.
    if (GetParam().exact) {
        // Compares the whole count, not just the flag: an exact mark on a wrong number would let
        // Solve plan with it unasked.
        EXPECT_EQ(size.orders, CountOrders(task.bottles, task.bottleCount, MaxExactCountBottles));
    }
}

// The rows stand on both sides of each change: 16 and 17 where the plain count stops being exact,
// 18 and 19 where the second count stops too.
INSTANTIATE_TEST_SUITE_P(
    SolvePlan, Recount,
    testing::Values(
        TRecountCase{"SixteenExactByCount", "sixteen bottles are exact by the count itself", 16,
                     true},
        TRecountCase{"SeventeenRecounted", "seventeen bottles are counted again exactly", 17, true},
        TRecountCase{"EighteenRecounted", "eighteen bottles too", 18, true},
        TRecountCase{"NineteenKeepBound", "nineteen bottles keep the lower bound", 19, false}),
    RowName());

// The box holds the log as UTF-16: its fixed words' Cyrillic letters take two UTF-8 bytes and
// one character each, the digits and blanks one of each.
TEST(SolvePlan, CountsTheLogsCharactersFromItsBytesAndLines) {
    // A real log from seven bottles, so the figure is checked against the words the search writes
    // now, not against a copy of them.
    TTextBuffer log;
    RunSearch(MakeTask(ExampleTimes(), {1, 2, 3, 1, 2, 3, 1}), log);
    const std::string_view text = log.View();
    // Each log line ends in a line break, so counting the breaks counts the lines.
    const auto lines = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
    const auto characters = static_cast<std::uint64_t>(Utf8Characters(text));
    // LogCharacters sees only the two totals, never the text, so it relies on every line holding
    // the same number of two-byte letters. A change to the log's fixed words has to be matched
    // there, and this check fails until it is.
    EXPECT_EQ(LogCharacters(text.size(), lines), characters);
}

// Costs of the size the window has, fixed here so that the texts do not follow each new
// measurement.
constexpr TWindowCosts QuestionCosts{.bytesPerCharacter = 2,
                                     .bytesPerLine = 800,
                                     .fixedBytes = 96ULL << 20,
                                     .maxCharacters = 2147483647,
                                     .secondsPerLine = 3e-5,
                                     .longestWait = 600};

// One row: a size, the memory available and the premise, with the complete question they must
// produce.
struct TQuestionCase {
    std::string name;
    std::string rule;
    TSearchSize size;
    std::uint64_t available;
    // Whether all line times stay within 32 bits, or on which side some leave it. Finding the best
    // order at once is offered only when it holds.
    TWrapPremise premise;
    std::string text;
};

class Question : public testing::TestWithParam<TQuestionCase> {};

TEST_P(Question, SaysSizeReasonAndButtons) {
    const TQuestionCase& row = GetParam();
    // The plan gets the premise as a plain yes or no, so WrapsAbove and WrapsBelow look alike to
    // it. Which one it was reaches the text through the next call's own argument.
    const TSolvePlan plan =
        PlanSolve(row.size, row.premise == TWrapPremise::Holds, row.available, QuestionCosts);
    // Matched as a whole, so spacing, rounding, units and the order of the paragraphs all count.
    EXPECT_EQ(SolveQuestionText(row.size, plan, row.premise), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    SolvePlan, Question,
    testing::Values(
        TQuestionCase{
            "BoundPastMemoryAtOnce", "a lower bound past memory, answered at once",
            Size(cpp_int("472946342763965946094124616416716416"), false,
                 cpp_int("105000000000000000000000000000000000000")),
            21854328ULL * 1024, TWrapPremise::Holds,
            "Полный перебор даст перестановок: не меньше 4,72·10^35.\n"
            "Его журнал — не меньше 1,05·10^38 байт текста; окну для него нужно не "
            "меньше 5,69·10^38 байт памяти, а доступно 22,4 ГБ, перебору можно взять 16,8 ГБ.\n\n"
            "Журнал не поместится в памяти, поэтому перебор не запускается.\n\n"
            "«Найти сразу» покажет лучшую перестановку без перебора и без журнала."},
        TQuestionCase{"PastShareOfMemory",
                      "a log past the search's share of the memory, though less than all of it",
                      Size(310000, true, 12400000), 472000000, TWrapPremise::Holds,
                      "Полный перебор даст перестановок: 310 000.\n"
                      "Его журнал — 12,4 МБ текста; окну для него нужно около 361 МБ памяти, а "
                      "доступно 472 МБ, перебору можно взять 354 МБ.\n\n"
                      "Журнал не поместится в памяти, поэтому перебор не запускается.\n\n"
                      "«Найти сразу» покажет лучшую перестановку без перебора и без журнала."},
        TQuestionCase{"ExactPastMemoryNoWalk",
                      "an exact count past memory, with no walk: nothing to run",
                      Size(27914634, true, 2065682916), 4ULL << 30, TWrapPremise::WrapsAbove,
                      "Полный перебор даст перестановок: 27 914 634.\n"
                      "Его журнал — 2,07 ГБ текста; окну для него нужно около 25,4 ГБ памяти, а "
                      "доступно 4,29 ГБ, перебору можно взять 3,22 ГБ.\n\n"
                      "Журнал не поместится в памяти, поэтому перебор не запускается.\n\n"
                      "Сразу найти лучшую перестановку нельзя: у некоторых перестановок время "
                      "линии больше 2147483647 и не умещается в 32-битном числе.\n"
                      "Решить эту задачу в окне нельзя."},
        TQuestionCase{"FitsButTooLong", "a search that fits but runs too long",
                      Size(30000000, true, 1800000000), 1ULL << 45, TWrapPremise::Holds,
                      "Полный перебор даст перестановок: 30 000 000.\n"
                      "Его журнал — 1,8 ГБ текста; окну для него нужно около 26,5 ГБ памяти, а "
                      "доступно 35,2 ТБ, перебору можно взять 26,4 ТБ.\n\n"
                      "Перебор займёт около 15 мин — дольше, чем стоит ждать, поэтому сам он не "
                      "запускается.\n\n"
                      "«Найти сразу» покажет лучшую перестановку без перебора и без журнала.\n"
                      "«Полный перебор» всё-таки запустит перебор с журналом."},
        TQuestionCase{"PastBoxCharacters", "more characters than the box takes",
                      Size(250000000, true, 16250000000), 1ULL << 45, TWrapPremise::Holds,
                      "Полный перебор даст перестановок: 250 000 000.\n"
                      "Его журнал — 16,3 ГБ текста; окну для него нужно около 223 ГБ памяти, а "
                      "доступно 35,2 ТБ, перебору можно взять 26,4 ТБ.\n\n"
                      "Журнал не поместится в окне: оно вмещает не больше 2 147 483 647 знаков. "
                      "Поэтому перебор не запускается.\n\n"
                      "«Найти сразу» покажет лучшую перестановку без перебора и без журнала."},
        TQuestionCase{"SmallBoundWrapsBelow", "a small lower bound, with sums that wrap below",
                      Size(400, false, 40000), 8ULL << 30, TWrapPremise::WrapsBelow,
                      "Полный перебор даст перестановок: не меньше 400.\n"
                      "Его журнал — не меньше 40 КБ текста; окну для него нужно не меньше 101 МБ "
                      "памяти, а доступно 8,59 ГБ, перебору можно взять 6,44 ГБ.\n\n"
                      "Точное число перестановок заранее неизвестно. Если журнал не поместится в "
                      "памяти, перебор остановится.\n\n"
                      "Сразу найти лучшую перестановку нельзя: у некоторых перестановок время "
                      "линии меньше -2147483648 и не умещается в 32-битном числе.\n"
                      "«Полный перебор» всё-таки запустит перебор с журналом."}),
    RowName());

} // namespace

} // namespace bottles
