#include "CountText.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace bottles {

namespace {

constexpr std::string_view AtLeast = "не меньше ";

// value rounded to three significant digits, as those digits and the length of the rounded
// value's decimal text ("1046332485" gives "105" and 10).
struct TRounded {
    std::string digits;
    std::size_t length = 0;
};

// Rounded half up, or down (for a lower bound, which must stay one).
TRounded RoundedToThreeDigits(const TBigCount& value, bool down = false) {
    const std::string text = value.str();
    if (text.size() <= 3) {
        return {text, text.size()};
    }
    TBigCount scale = 1;
    for (std::size_t power = 3; power < text.size(); ++power) {
        scale *= 10;
    }
    const TBigCount leading = (down ? value : value + scale / 2) / scale;
    std::string digits = leading.str();
    std::size_t length = text.size();
    if (digits.size() > 3) { // 999.5 rounded up to 1000
        digits.pop_back();
        ++length;
    }
    return {digits, length};
}

// digits (three significant ones) with a decimal comma after whole of them, trailing zeros of
// the fraction dropped: "105" with 1 whole digit gives "1,05", "100" gives "1".
std::string WithComma(const std::string& digits, std::size_t whole) {
    std::string text = digits.substr(0, whole);
    std::string fraction = digits.substr(whole);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += ',' + fraction;
    }
    return text;
}

// "2,82·10^108": three significant digits and the power of ten.
std::string PowerOfTenText(const TRounded& rounded) {
    return WithComma(rounded.digits, 1) + "·10^" + std::to_string(rounded.length - 1);
}

// The bytes in a decimal unit, or with a power of ten past the largest one, after "около ";
// a lower bound is rounded down instead and has no "около ".
std::string ApproximateBytes(const TBigCount& bytes, bool lowerBound = false) {
    constexpr std::array<std::string_view, 7> Units = {"байт", "КБ", "МБ", "ГБ", "ТБ", "ПБ", "ЭБ"};
    const TRounded rounded = RoundedToThreeDigits(bytes, lowerBound);
    const std::size_t unit = (rounded.length - 1) / 3;
    if (unit < Units.size()) {
        return WithComma(rounded.digits, rounded.length - 3 * unit) + " " +
               std::string(Units[unit]);
    }
    return (lowerBound ? "" : "около ") + PowerOfTenText(rounded) + " байт";
}

// " байт" or " байта" after an exact count of bytes, as Russian agrees the word with the
// number's last digits (2, 3 or 4, but not 12, 13 or 14, take "байта"); after "не меньше" the
// word stays "байт".
std::string BytesWord(const TBigCount& bytes, bool exact) {
    const auto lastTwo = static_cast<int>(bytes % 100);
    const bool few = lastTwo % 10 >= 2 && lastTwo % 10 <= 4 && (lastTwo < 12 || lastTwo > 14);
    return exact && few ? " байта" : " байт";
}

} // namespace

std::string GroupedDigits(const TBigCount& value) {
    const std::string digits = value.str();
    const std::size_t sign = digits.starts_with('-') ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (std::size_t at = sign; at < digits.size(); ++at) {
        if (at > sign && (digits.size() - at) % 3 == 0) {
            text += ' ';
        }
        text += digits[at];
    }
    return text;
}

std::string CountText(const TBigCount& value, bool exact) {
    return (exact ? "" : std::string(AtLeast)) + GroupedDigits(value);
}

std::string ByteSizeText(const TBigCount& bytes, bool exact) {
    std::string text = CountText(bytes, exact) + BytesWord(bytes, exact);
    if (bytes >= 1000) {
        text += " (" + ApproximateBytes(bytes, !exact) + ")";
    }
    return text;
}

std::string ShortCountText(const TBigCount& value, bool exact) {
    constexpr std::size_t LongestInFull = 15;
    if (value.str().size() <= LongestInFull) {
        return CountText(value, exact);
    }
    return (exact ? "около " : std::string(AtLeast)) +
           PowerOfTenText(RoundedToThreeDigits(value, !exact));
}

std::string ShortByteSizeText(const TBigCount& bytes, bool exact) {
    if (bytes < 1000) {
        return CountText(bytes, exact) + BytesWord(bytes, exact);
    }
    return (exact ? "" : std::string(AtLeast)) + ApproximateBytes(bytes, !exact);
}

} // namespace bottles
