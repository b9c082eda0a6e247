#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bottles {

// Converts one token of a task file to a 32-bit integer: an optional "+" or "-", then decimal
// digits (-2147483648 to 2147483647), or a "$", "x", "X", "0x" or "0X" prefix and at most eight
// significant hexadecimal digits, taken as the 32-bit pattern they spell ("$FFFFFFFF" is -1) and
// negated after a "-". Anything else gives no value.
std::optional<std::int32_t> ParseIntegerToken(std::string_view token);

// For a token that ParseIntegerToken reads: the value a hexadecimal one spells, with its sign,
// when that value lies outside -2147483648 to 2147483647 and ParseIntegerToken therefore gives
// another ("$FFFFFFFF" spells 4294967295, "-$FFFFFFFF" -4294967295); nothing for every other
// token.
std::optional<std::int64_t> WrappedHexValue(std::string_view token);
// No shorter token wraps: a prefix and eight digits at least are needed to pass 7FFFFFFF.
inline constexpr std::size_t ShortestWrappingHex = 9;

} // namespace bottles
