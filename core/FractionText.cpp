/*
 * Turns a ratio of big integers into text through one whole number of hundredths: Hundredths
 * divides and rounds in integers, then HundredthsText only places sign and comma.
 */
#include "FractionText.h"

#include <cstdint>

namespace bottles {

namespace {

// hundredths (a whole number) as "15,33", "-2,50".
std::string HundredthsText(const TBigCount& hundredths) {
    const auto value = hundredths.convert_to<std::int64_t>();
    // Subtracting in unsigned arithmetic gives the magnitude even of the least int64, whose signed
    // negation would overflow.
    const std::uint64_t size =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The sign is written apart because size / 100 loses it below one: -50 gives "-0,50".
    std::string text = value < 0 ? "-" : "";
    text.append(std::to_string(size / 100));
    text.push_back(',');
    text.push_back(static_cast<char>('0' + size % 100 / 10));
    text.push_back(static_cast<char>('0' + size % 10));
    return text;
}

// numerator * 100 / denominator rounded to a whole number.
TBigCount Hundredths(const TBigCount& numerator, const TBigCount& denominator, TRounding rounding) {
    const TBigCount scaled = numerator * 100;
    TBigCount quotient = scaled / denominator;        // toward zero
    const TBigCount remainder = scaled % denominator; // of the sign of scaled
    if (remainder.is_zero()) {
        return quotient;
    }
    const int sign = remainder < 0 ? -1 : 1;
    // Truncation has already moved toward zero, so Down adjusts only negatives and Up only
    // positives: -1/3 starts at -33, Down gives -34, Up keeps -33.
    switch (rounding) {
    case TRounding::Down:
        quotient -= sign < 0 ? 1 : 0;
        break;
    case TRounding::Up:
        quotient += sign > 0 ? 1 : 0;
        break;
    case TRounding::Nearest:
        // Doubling the remainder avoids halving an odd denominator; 1/8 leaves 12 remainder 4, and
        // 8 >= 8 makes it 13.
        if (2 * (sign < 0 ? TBigCount(-remainder) : remainder) >= denominator) {
            quotient += sign;
        }
        break;
    }
    return quotient;
}

} // namespace

std::string FractionText(const TBigCount& numerator, const TBigCount& denominator,
                         TRounding rounding) {
    return HundredthsText(Hundredths(numerator, denominator, rounding));
}

std::string ShareText(const TBigCount& part, const TBigCount& whole) {
    const TBigCount hundredths = Hundredths(part * 100, whole, TRounding::Nearest);
    // 1 of 30000 rounds to 0 hundredths yet isn't none.
    if (hundredths == 0 && !part.is_zero()) {
        return "< 0,01 %";
    }
    if (hundredths == 10000 && part != whole) {
        return "> 99,99 %";
    }
    return HundredthsText(hundredths) + " %";
}

} // namespace bottles
