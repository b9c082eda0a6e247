/*
 * Formats counts, byte sizes and durations for display. Each public function chooses between
 * grouped digits and a mantissa with a power of ten, and both forms are built from decimal strings
 * by the shared helpers. Working on the digits means that large values are cut and not rounded.
 */
#include "FigureText.h"

#include <array>
#include <cmath>
#include <string_view>

using boost::multiprecision::cpp_int;

namespace {

constexpr std::string_view NoBreakSpace = "\u00a0";

std::string Grouped(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += NoBreakSpace;
        }
        text += digits[i];
    }
    return text;
}

// Maps each decimal digit to its superscript character, so 44 becomes "⁴⁴". The characters take
// several bytes in UTF-8, hence the table of strings.
std::string Superscript(std::size_t value) {
    static constexpr std::array<std::string_view, 10> Digits = {"⁰", "¹", "²", "³", "⁴",
                                                                "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char digit : std::to_string(value)) {
        text += Digits[static_cast<std::size_t>(digit - '0')];
    }
    return text;
}

// "4,7 · 10⁴⁴" from the decimal digits of a value of at least 10.
std::string Scientific(const std::string& digits) {
    return std::string(1, digits[0]) + "," + digits[1] + std::string(NoBreakSpace) + "·" +
           std::string(NoBreakSpace) + "10" + Superscript(digits.size() - 1);
}

// value / unit with one decimal, cut: "211,9".
std::string OneDecimal(const cpp_int& value, const cpp_int& unit) {
    // Integer division does the cutting: 3584 bytes in units of 1024 give 35 tenths, shown as
    // "3,5". cpp_int grows as needed, so the multiplication cannot overflow.
    const cpp_int tenths = value * 10 / unit;
    const cpp_int whole = tenths / 10;
    const cpp_int tenth = tenths % 10;
    return Grouped(whole.str()) + "," + tenth.str();
}

} // namespace

std::string CountText(const cpp_int& count) {
    const std::string digits = count.str();
    // Fifteen digits are still written out; the sixteenth, reached at 10^15, switches to the power
    // of ten.
    return digits.size() > 15 ? Scientific(digits) : Grouped(digits);
}

std::string ByteText(const cpp_int& bytes) {
    static constexpr std::array<std::string_view, 4> Units = {"КБ", "МБ", "ГБ", "ТБ"};
    if (bytes < 1024) {
        return bytes.str() + std::string(NoBreakSpace) + "байт";
    }
    cpp_int unit = 1;
    for (const std::string_view name : Units) {
        unit *= 1024;
        // Stops at the first unit whose next larger one would put the figure below 1. 1 048 575
        // bytes stay in КБ as "1 023,9", which is why OneDecimal groups its whole part.
        if (bytes < unit * 1024) {
            return OneDecimal(bytes, unit) + std::string(NoBreakSpace) + std::string(name);
        }
    }
    return Scientific(bytes.str()) + std::string(NoBreakSpace) + "байт";
}

std::string DurationText(double seconds) {
    const std::string space(NoBreakSpace);
    // The negated test also catches NaN, which would otherwise reach the integer casts below.
    if (!(seconds >= 0)) {
        seconds = 0;
    }
    if (seconds < 600) {
        const auto whole = static_cast<int>(seconds);
        if (whole < 60) {
            return std::to_string(whole) + space + "с";
        }
        const std::string minutes = std::to_string(whole / 60) + space + "мин";
        // The plain space between the two parts lets a line break there, while each number stays
        // with its unit.
        return whole % 60 == 0 ? minutes : minutes + " " + std::to_string(whole % 60) + space + "с";
    }
    const double minutes = std::floor(seconds / 60);
    if (minutes < 60) {
        return std::to_string(static_cast<int>(minutes)) + space + "мин";
    }
    const double hours = std::floor(minutes / 60);
    if (hours >= 1e6) {
        // At least a million hours means seven digits or more, so Scientific has the two leading
        // digits it reads.
        return Scientific(cpp_int(hours).str()) + space + "ч";
    }
    const auto rest = static_cast<int>(minutes - hours * 60);
    const std::string hourText = Grouped(cpp_int(hours).str()) + space + "ч";
    return rest == 0 ? hourText : hourText + " " + std::to_string(rest) + space + "мин";
}
