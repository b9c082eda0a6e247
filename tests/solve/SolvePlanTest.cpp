// How Solve goes about a search of a known size: straight away, or asking first, and what the
// question says.
#include "SolvePlan.h"

#include "OrderSearch.h"
#include "SolveQuestion.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "TextBuffer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using boost::multiprecision::cpp_int;

// Round costs, so that each row shows its rule in plain figures: a budget of 3000 bytes out of
// 4000 available. A log line's UTF-16 characters are its UTF-8 bytes less 20.
constexpr TWindowCosts Costs{.bytesPerCharacter = 1,
                             .bytesPerLine = 10,
                             .fixedBytes = 1000,
                             .maxCharacters = 10000,
                             .secondsPerLine = 0.125,
                             .longestWait = 600};
constexpr std::uint64_t Available = 4000;

// What a plan says, as flags.
enum : unsigned { Ask = 1, FitsMemory = 2, FitsBox = 4, TooLong = 8, Fits = FitsMemory | FitsBox };

struct TPlanCase {
    std::string rule;
    TSearchSize size;
    std::uint64_t available;
    unsigned says;
};

class Plan : public testing::TestWithParam<TPlanCase> {};

TEST_P(Plan, FollowsTheSizeTheMemoryAndTheTime) {
    const TPlanCase& row = GetParam();
    const TSolvePlan plan = PlanSolve(row.size, true, row.available, Costs);
    EXPECT_EQ(plan.ask, (row.says & Ask) != 0);
    EXPECT_EQ(plan.fitsMemory, (row.says & FitsMemory) != 0);
    EXPECT_EQ(plan.fitsBox, (row.says & FitsBox) != 0);
    EXPECT_EQ(plan.fits, (row.says & Fits) == Fits);
    EXPECT_EQ(plan.tooLong, (row.says & TooLong) != 0);
    EXPECT_EQ(plan.windowBytes, row.size.logBytes - row.size.orders * 10 + 1000);
    EXPECT_EQ(plan.memoryBudget, row.available / 4 * 3);
}

constexpr std::uint64_t Plenty = 1ULL << 40;

INSTANTIATE_TEST_SUITE_P(
    SolvePlan, Plan,
    testing::Values(
        TPlanCase{"a small known search runs straight away", {10, true, 500}, Available, Fits},
        TPlanCase{
            "a log that takes the whole budget still fits", {10, true, 2100}, Available, Fits},
        TPlanCase{
            "a byte over the budget does not fit", {10, true, 2101}, Available, Ask | FitsBox},
        TPlanCase{"no memory at all fits nothing", {1, true, 35}, 0, Ask | FitsBox},
        TPlanCase{"the most characters the box takes still fit", {10, true, 10200}, Plenty, Fits},
        TPlanCase{
            "a character more does not fit the box", {10, true, 10201}, Plenty, Ask | FitsMemory},
        TPlanCase{
            "the longest wait itself is still waited for", {4800, true, 100800}, Plenty, Fits},
        TPlanCase{"longer than the longest wait asks first",
                  {4801, true, 100821},
                  Plenty,
                  Ask | Fits | TooLong},
        TPlanCase{"a lower bound asks even where it fits", {10, false, 500}, Available, Ask | Fits},
        TPlanCase{"a size past 64 bits neither fits nor ends",
                  {cpp_int(1) << 150, false, cpp_int(1) << 157},
                  Plenty,
                  Ask | TooLong}),
    RuleName());

TEST(SolvePlan, OffersTheWalkWhereItAnswers) {
    EXPECT_TRUE(PlanSolve({10, true, 500}, true, Available, Costs).atOnce);
    EXPECT_FALSE(PlanSolve({10, true, 500}, false, Available, Costs).atOnce);
}

// The box holds the log as UTF-16: its fixed words' Cyrillic letters take two UTF-8 bytes and
// one character each, the digits and blanks one of each.
TEST(SolvePlan, CountsTheLogsCharactersFromItsBytesAndLines) {
    TTextBuffer log;
    RunSearch(MakeTask(ExampleTimes(), {1, 2, 3, 1, 2, 3, 1}), log);
    const std::string_view text = log.View();
    const auto lines = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
    const auto characters =
        static_cast<std::uint64_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
        }));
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

struct TQuestionCase {
    std::string rule;
    TSearchSize size;
    std::uint64_t available;
    TWalkPremise premise;
    std::string text;
};

class Question : public testing::TestWithParam<TQuestionCase> {};

TEST_P(Question, SaysHowLargeWhyNotAndWhatTheButtonsDo) {
    const TQuestionCase& row = GetParam();
    const TSolvePlan plan =
        PlanSolve(row.size, row.premise == TWalkPremise::Holds, row.available, QuestionCosts);
    std::string expected;
    for (const char c : row.text) {
        expected += c == '_' ? std::string("\u00a0") : std::string(1, c);
    }
    EXPECT_EQ(SolveQuestionText(row.size, plan, row.premise), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SolvePlan, Question,
    testing::Values(
        TQuestionCase{
            "a lower bound past memory, answered at once",
            {cpp_int("472946342763965946094124616416716416"), false,
             cpp_int("105000000000000000000000000000000000000")},
            21854328ULL * 1024,
            TWalkPremise::Holds,
            "Полный перебор даст перестановок: не меньше 4,7_·_10³⁵.\n"
            "Его журнал — не меньше 1,0_·_10³⁸_байт текста; окну для него нужно не меньше "
            "5,6_·_10³⁸_байт памяти, а доступно 20,8_ГБ.\n\n"
            "Журнал не поместится в памяти, поэтому перебор не запускается.\n\n"
            "«Найти сразу» покажет лучшую перестановку без перебора и без журнала."},
        TQuestionCase{"an exact count past memory, with no walk: nothing to run",
                      {27914634, true, 2065682916},
                      4ULL << 30,
                      TWalkPremise::SumsMayWrap,
                      "Полный перебор даст перестановок: 27_914_634.\n"
                      "Его журнал — 1,9_ГБ текста; окну для него нужно около 23,6_ГБ памяти, а "
                      "доступно 4,0_ГБ.\n\n"
                      "Журнал не поместится в памяти, поэтому перебор не запускается.\n\n"
                      "Сразу найти лучшую перестановку нельзя: сумма времён этой задачи больше "
                      "2147483647, и время линии может выйти за пределы 32-битного числа.\n"
                      "Решить эту задачу в окне нельзя."},
        TQuestionCase{"a search that fits but runs too long",
                      {30000000, true, 1800000000},
                      1ULL << 45,
                      TWalkPremise::Holds,
                      "Полный перебор даст перестановок: 30_000_000.\n"
                      "Его журнал — 1,6_ГБ текста; окну для него нужно около 24,6_ГБ памяти, "
                      "а доступно 32,0_ТБ.\n\n"
                      "Перебор займёт около 15_мин — дольше, чем стоит ждать, поэтому сам он "
                      "не запускается.\n\n"
                      "«Найти сразу» покажет лучшую перестановку без перебора и без журнала.\n"
                      "«Полный перебор» всё-таки запустит перебор с журналом."},
        TQuestionCase{"more characters than the box takes",
                      {250000000, true, 16250000000},
                      1ULL << 45,
                      TWalkPremise::Holds,
                      "Полный перебор даст перестановок: 250_000_000.\n"
                      "Его журнал — 15,1_ГБ текста; окну для него нужно около 207,3_ГБ памяти, "
                      "а доступно 32,0_ТБ.\n\n"
                      "Журнал не поместится в окне: оно вмещает не больше 2_147_483_647 знаков. "
                      "Поэтому перебор не запускается.\n\n"
                      "«Найти сразу» покажет лучшую перестановку без перебора и без журнала."},
        TQuestionCase{"a small lower bound, with negative times",
                      {400, false, 40000},
                      8ULL << 30,
                      TWalkPremise::NegativeTime,
                      "Полный перебор даст перестановок: не меньше 400.\n"
                      "Его журнал — не меньше 39,0_КБ текста; окну для него нужно не меньше "
                      "96,3_МБ памяти, а доступно 8,0_ГБ.\n\n"
                      "Точное число перестановок заранее неизвестно. Если журнал не поместится "
                      "в памяти, перебор остановится.\n\n"
                      "Сразу найти лучшую перестановку нельзя: у бутылок этой задачи есть "
                      "отрицательные времена.\n"
                      "«Полный перебор» всё-таки запустит перебор с журналом."}),
    RuleName());

} // namespace
