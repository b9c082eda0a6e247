#pragma once

#include <charconv>
#include <cstdint>
#include <string>

// Plain signed decimal form of a 32-bit integer: "16", "-2", "0".
inline constexpr int MaxDecimalLength = 11; // "-2147483648"

// Writes the decimal text at out and returns the position after it.
inline char* WriteDecimal(char* out, std::int32_t value) {
    return std::to_chars(out, out + MaxDecimalLength, value).ptr;
}

inline std::string DecimalText(std::int32_t value) {
    char text[MaxDecimalLength];
    return {text, WriteDecimal(text, value)};
}
