/*
 * Turns a number of seconds into Russian text, picking the form by magnitude: seconds, minutes
 * with seconds, whole minutes, hours with minutes, and a power of ten. Each step floors the one
 * before, so no form overstates the time.
 */
#include "DurationText.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace bottles {

namespace {

std::string Grouped(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // True where the digits still to come form whole groups of three: 1234567 gets its spaces
        // before 2 and 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ' ';
        }
        text += digits[i];
    }
    return text;
}

std::string WholeText(double value) {
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%.0f", value);
    return {digits, static_cast<std::size_t>(length)};
}

} // namespace

std::string DurationText(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 too.
    if (!(seconds >= 0)) {
        seconds = 0;
    }
    if (seconds < 600) {
        const auto whole = static_cast<int>(seconds);
        if (whole < 60) {
            return std::to_string(whole) + " с";
        }
        const std::string minutes = std::to_string(whole / 60) + " мин";
        return whole % 60 == 0 ? minutes : minutes + " " + std::to_string(whole % 60) + " с";
    }
    const double minutes = std::floor(seconds / 60);
    if (minutes < 60) {
        return std::to_string(static_cast<int>(minutes)) + " мин";
    }
    const double hours = std::floor(minutes / 60);
    if (hours >= 1e6) {
        const std::string digits = WholeText(hours);
        return std::string(1, digits[0]) + "," + digits[1] + "·10^" +
               std::to_string(digits.size() - 1) + " ч";
    }
    // 12 000 seconds are 200 minutes: 3 hours, with a rest of 20.
    const auto rest = static_cast<int>(minutes - hours * 60);
    const std::string hourText = Grouped(WholeText(hours)) + " ч";
    return rest == 0 ? hourText : hourText + " " + std::to_string(rest) + " мин";
}

} // namespace bottles
