// How Solve goes about a search of a known size: straight away, or asking first, and what the
// question says.
#include "SolvePlan.h"

#include "SolveQuestion.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using boost::multiprecision::cpp_int;

// Round costs, so that each row shows its rule in plain figures: a budget of 3000 bytes out of
// 4000 available.
constexpr TWindowCosts Costs{.bytesPerLogByte = 1,
                             .bytesPerLine = 10,
                             .fixedBytes = 1000,
                             .secondsPerLine = 0.001,
                             .longestWait = 600};
constexpr std::uint64_t Available = 4000;

struct TPlanCase {
    std::string rule;
    TSearchSize size;
    std::uint64_t available;
    bool ask;
    bool fits;
    bool tooLong;
};

class Plan : public testing::TestWithParam<TPlanCase> {};

TEST_P(Plan, FollowsTheSizeTheMemoryAndTheTime) {
    const TPlanCase& row = GetParam();
    const TSolvePlan plan = PlanSolve(row.size, true, row.available, Costs);
    EXPECT_EQ(plan.ask, row.ask);
    EXPECT_EQ(plan.fits, row.fits);
    EXPECT_EQ(plan.tooLong, row.tooLong);
    EXPECT_EQ(plan.windowBytes, row.size.logBytes + row.size.orders * 10 + 1000);
    EXPECT_EQ(plan.memoryBudget, row.available / 4 * 3);
}

INSTANTIATE_TEST_SUITE_P(
    SolvePlan, Plan,
    testing::Values(TPlanCase{"a small known search runs straight away",
                              {100, true, 500},
                              Available,
                              false,
                              true,
                              false},
                    TPlanCase{"a log that takes the whole budget still fits",
                              {100, true, 1000},
                              Available,
                              false,
                              true,
                              false},
                    TPlanCase{"a byte over the budget does not fit",
                              {100, true, 1001},
                              Available,
                              true,
                              false,
                              false},
                    TPlanCase{
                        "no memory at all fits nothing", {1, true, 35}, 0, true, false, false},
                    TPlanCase{"the longest wait itself is still waited for",
                              {600000, true, 1},
                              1ULL << 40,
                              false,
                              true,
                              false},
                    TPlanCase{"longer than the longest wait asks first",
                              {600001, true, 1},
                              1ULL << 40,
                              true,
                              true,
                              true},
                    TPlanCase{"a lower bound asks even where it fits",
                              {100, false, 500},
                              Available,
                              true,
                              true,
                              false},
                    TPlanCase{"a size past 64 bits neither fits nor ends",
                              {cpp_int(1) << 150, false, cpp_int(1) << 157},
                              1ULL << 40,
                              true,
                              false,
                              true}),
    RuleName());

TEST(SolvePlan, OffersTheWalkWhereItAnswers) {
    EXPECT_TRUE(PlanSolve({100, true, 500}, true, Available, Costs).atOnce);
    EXPECT_FALSE(PlanSolve({100, true, 500}, false, Available, Costs).atOnce);
}

// Costs of the size the window has, fixed here so that the texts do not follow each new
// measurement.
constexpr TWindowCosts QuestionCosts{.bytesPerLogByte = 2,
                                     .bytesPerLine = 760,
                                     .fixedBytes = 96ULL << 20,
                                     .secondsPerLine = 3e-6,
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
                      {400000000, true, 40000000000},
                      1ULL << 45,
                      TWalkPremise::Holds,
                      "Полный перебор даст перестановок: 400_000_000.\n"
                      "Его журнал — 37,2_ГБ текста; окну для него нужно около 357,7_ГБ памяти, "
                      "а доступно 32,0_ТБ.\n\n"
                      "Перебор займёт около 20_мин — дольше, чем стоит ждать, поэтому сам он "
                      "не запускается.\n\n"
                      "«Найти сразу» покажет лучшую перестановку без перебора и без журнала.\n"
                      "«Полный перебор» всё-таки запустит перебор с журналом."},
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
