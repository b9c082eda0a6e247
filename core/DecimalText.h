#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace bottles {

// Plain signed decimal form of a 32-bit integer: "16", "-2", "0".
inline constexpr int MaxDecimalLength = 11; // "-2147483648"

// Writes the decimal text at out and returns the position after it. Bottle types and most
// times are small, so one- and two-digit values skip the general conversion.
inline char* WriteDecimal(char* out, std::int32_t value) {
    const auto small = static_cast<std::uint32_t>(value);
    if (small < 10) {
        *out = static_cast<char>('0' + small);
        return out + 1;
    }
    if (small < 100) {
        out[0] = static_cast<char>('0' + small / 10);
        out[1] = static_cast<char>('0' + small % 10);
        return out + 2;
    }
    return std::to_chars(out, out + MaxDecimalLength, value).ptr;
}

inline std::string DecimalText(std::int32_t value) {
    char text[MaxDecimalLength];
    return {text, WriteDecimal(text, value)};
}

} // namespace bottles
