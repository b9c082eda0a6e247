// Counts, sizes and times as the question box and the progress dialog write them.
#include "FigureText.h"

#include "TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using boost::multiprecision::cpp_int;

// The expected text with each "_" a no-break space.
std::string NoBreak(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // The no-break space takes two bytes in UTF-8, so it is added as a string and not as a
        // char. Copying the rest byte by byte keeps Cyrillic letters whole, since no byte of a
        // multi-byte character can equal "_".
        out += c == '_' ? std::string("\u00a0") : std::string(1, c);
    }
    return out;
}

// Works in cpp_int because the tables need values such as 10^47, far beyond 64 bits. An exponent
// of 0 skips the loop and gives 1.
cpp_int Power(int base, int exponent) {
    cpp_int value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= base;
    }
    return value;
}

struct TFigureCase {
    std::string rule;
    cpp_int value;
    std::string text;
};

// Count and Bytes share the row type but are separate fixtures, because a TEST_P runs on every row
// given to its fixture. With one class the byte rows would also go through CountText.
class Count : public testing::TestWithParam<TFigureCase> {};
class Bytes : public testing::TestWithParam<TFigureCase> {};

TEST_P(Count, IsWrittenInGroupsOrAsAPowerOfTen) {
    EXPECT_EQ(CountText(GetParam().value), NoBreak(GetParam().text));
}

TEST_P(Bytes, AreWrittenInTheirLargestUnit) {
    EXPECT_EQ(ByteText(GetParam().value), NoBreak(GetParam().text));
}

// The rows on both sides of 10^15 fix where the notation changes: 10^15 - 1 is still written in
// full, and one more gives a power of ten.
INSTANTIATE_TEST_SUITE_P(
    FigureText, Count,
    testing::Values(TFigureCase{"one digit", 7, "7"},
                    TFigureCase{"three digits have no group", 999, "999"},
                    TFigureCase{"groups of three from the right", 27914634, "27_914_634"},
                    TFigureCase{"fifteen digits are still written out", Power(10, 15) - 1,
                                "999_999_999_999_999"},
                    TFigureCase{"from 10^15 a power of ten", Power(10, 15), "1,0_·_10¹⁵"},
                    // 4.79... * 10^44: the mantissa is cut, so a lower bound stays one.
                    TFigureCase{"the mantissa is cut, not rounded",
                                cpp_int("479999999999999999999999999999999999999999999"),
                                "4,7_·_10⁴⁴"}),
    RuleName());

// Units are steps of 1024: 3584 / 1024 is 3.5, and 222222222 / 1048576 is 211.92, cut to 211,9.
// One byte below a megabyte stays at 1 023,9 KB, where rounding would show 1 024,0. The shifts
// start from cpp_int because 2 << 30 and 1 << 50 do not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    FigureText, Bytes,
    testing::Values(
        TFigureCase{"below a kilobyte in bytes", 512, "512_байт"},
        TFigureCase{"kilobytes with one decimal", 3584, "3,5_КБ"},
        TFigureCase{"the decimal is cut", 1024 * 1024 - 1, "1_023,9_КБ"},
        TFigureCase{"the 11-bottle log in megabytes", 222222222, "211,9_МБ"},
        TFigureCase{"gigabytes", cpp_int(2) << 30, "2,0_ГБ"},
        TFigureCase{"terabytes up to 1024 of them", (cpp_int(1) << 50) - 1, "1_023,9_ТБ"},
        TFigureCase{"beyond, bytes as a power of ten", Power(10, 47) + 1, "1,0_·_10⁴⁷_байт"}),
    RuleName());

struct TDurationCase {
    std::string rule;
    double seconds;
    std::string text;
};

class Duration : public testing::TestWithParam<TDurationCase> {};

TEST_P(Duration, IsWrittenInItsUnits) {
    EXPECT_EQ(DurationText(GetParam().seconds), NoBreak(GetParam().text));
}

// A no-break space ties each number to its unit, but minutes and seconds are parted by a plain
// space, so a line may break between the two parts and not inside one. The space that groups
// digits does not break either, as in 12_345_ч.
INSTANTIATE_TEST_SUITE_P(
    FigureText, Duration,
    testing::Values(TDurationCase{"nothing yet", 0, "0_с"},
                    TDurationCase{"a negative estimate counts as nothing", -3, "0_с"},
                    TDurationCase{"seconds, cut", 44.9, "44_с"},
                    TDurationCase{"whole minutes", 120, "2_мин"},
                    TDurationCase{"to the second below ten minutes", 599.9, "9_мин 59_с"},
                    TDurationCase{"minutes and seconds", 389, "6_мин 29_с"},
                    TDurationCase{"from ten minutes to the minute", 1530, "25_мин"},
                    TDurationCase{"hours and minutes", 12000, "3_ч 20_мин"},
                    TDurationCase{"whole hours", 7200, "2_ч"},
                    TDurationCase{"many hours in groups", 3600.0 * 12345, "12_345_ч"},
                    TDurationCase{"from a million hours a power of ten", 3600 * 1.2e9,
                                  "1,2_·_10⁹_ч"}),
    RuleName());

} // namespace
