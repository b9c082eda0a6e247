/*
 * Checks the text made from fractions and from percentage shares: a decimal comma, two decimals
 * and the rounding of what is left over. Two tables feed the parameterized tests, which turn their
 * 64-bit fields into TBigCount and compare the whole string. A last test computes its operands
 * because they would not fit those fields.
 */
#include "FractionText.h"

#include "TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

struct FractionCase {
    const char* name;
    std::int64_t numerator;
    std::int64_t denominator;
    // Down and Up go by value, not by size: -2/3 gives -0,67 down and -0,66 up.
    TRounding rounding;
    const char* text;
};

class FractionTextTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionTextTest, RoundsTheFractionItself) {
    const FractionCase& row = GetParam();
    EXPECT_EQ(FractionText(TBigCount(row.numerator), TBigCount(row.denominator), row.rounding),
              row.text);
}

// Nearest takes a half away from zero, so 1/8 = 0,125 becomes 0,13 and -1/8 becomes -0,13. A
// negative that rounds to zero loses its sign: -1/1000 is 0,00, not -0,00.
INSTANTIATE_TEST_SUITE_P(
    Fractions, FractionTextTest,
    ::testing::Values(FractionCase{"Whole", 16, 1, TRounding::Nearest, "16,00"},
                      FractionCase{"Thirds", 92, 6, TRounding::Nearest, "15,33"},
                      FractionCase{"HalfAwayFromZero", 1, 8, TRounding::Nearest, "0,13"},
                      FractionCase{"NegativeHalfAwayFromZero", -1, 8, TRounding::Nearest, "-0,13"},
                      FractionCase{"NegativeToZero", -1, 1000, TRounding::Nearest, "0,00"},
                      FractionCase{"DownStaysBelow", 2, 3, TRounding::Down, "0,66"},
                      FractionCase{"DownOfNegative", -2, 3, TRounding::Down, "-0,67"},
                      FractionCase{"UpStaysAbove", 1, 300, TRounding::Up, "0,01"},
                      FractionCase{"UpOfNegative", -2, 3, TRounding::Up, "-0,66"},
                      FractionCase{"ExactNeedsNoRounding", 5, 4, TRounding::Up, "1,25"},
                      // A mean of seven-digit times over orders past 64 bits.
                      FractionCase{"LargeTimes", 2'147'483'647'000, 1000, TRounding::Nearest,
                                   "2147483647,00"}),
    RowName{});

struct ShareCase {
    const char* name;
    std::int64_t part;
    std::int64_t whole;
    const char* text;
};

class ShareTextTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareTextTest, NeverShowsSomeAsNoneOrAll) {
    const ShareCase& row = GetParam();
    EXPECT_EQ(ShareText(TBigCount(row.part), TBigCount(row.whole)), row.text);
}

// The bounds are for parts that are neither none nor all: 999 999 of 1 000 000 is 99,9999 %, which
// plain rounding would show as 100,00 %. Exactly 0 and exactly the whole keep plain numbers.
INSTANTIATE_TEST_SUITE_P(
    Shares, ShareTextTest,
    ::testing::Values(ShareCase{"Sixth", 1, 6, "16,67 %"}, ShareCase{"None", 0, 6, "0,00 %"},
                      ShareCase{"All", 6, 6, "100,00 %"},
                      ShareCase{"BelowAHundredth", 1, 1'000'000, "< 0,01 %"},
                      ShareCase{"JustAHundredth", 1, 10'000, "0,01 %"},
                      ShareCase{"AllButATiny", 999'999, 1'000'000, "> 99,99 %"}),
    RowName{});

// Counts of 99 bottles run past 64 bits: 1 of 3^99 orders is still some.
TEST(ShareText, APartOfAHugeWhole) {
    TBigCount whole = 1;
    for (int power = 0; power < 99; ++power) {
        whole *= 3;
    }
    EXPECT_EQ(ShareText(1, whole), "< 0,01 %");
    // The division is exact, since 3^99 / 3 = 3^98, so the share is a true third.
    EXPECT_EQ(ShareText(whole / 3, whole), "33,33 %");
}

} // namespace

} // namespace bottles
