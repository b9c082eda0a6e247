#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace bottles {

// Whether a byte of UTF-8 text continues a character (10xxxxxx) rather than begins one.
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// The characters of UTF-8 text, one column each on a terminal: every byte but the continuation
// bytes (the program's Cyrillic letters take two bytes each).
inline std::size_t Utf8Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return !IsUtf8Continuation(byte); }));
}

} // namespace bottles
