/*
 * Converts number tokens, decimal or hexadecimal, to 32-bit integers and tells when a hexadecimal
 * one spells a value outside the signed range. Both public functions take off the sign, then the
 * prefix, and hand the bare digits to a shared parser. Nothing is kept between calls, and bad
 * input gives an empty optional, not an exception.
 */
#include "IntegerToken.h"

#include <cstddef>
#include <limits>

namespace bottles {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Empty input gives 0, so a caller that must refuse a bare prefix checks for that itself.
std::optional<std::uint32_t> ParseHexDigits(std::string_view digits) {
    std::uint32_t value = 0;
    int significant = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Leading zeros do not count towards the eight digits: "000000001" gives 1, while
        // "100000000" fails at its ninth digit. This also keeps value from overflowing.
        if (value != 0 || digit != 0) {
            if (++significant > 8) {
                return std::nullopt;
            }
        }
        value = value * 16U + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The magnitude of a decimal number, or nothing when it has a non-digit or passes limit.
std::optional<std::uint32_t> ParseDecimalDigits(std::string_view digits, std::uint32_t limit) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10U + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the 64-bit value never grows past ten times limit plus 9,
        // however long the token.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// The digits after a hexadecimal prefix (those of ParseIntegerToken), or nothing for a token
// without one; the sign, if any, is taken off token first. ParseIntegerToken looks for the
// prefixes itself: it runs once per number of a file, and this would not be inlined there.
std::optional<std::string_view> HexDigitsOf(std::string_view token) {
    if (!token.empty() && (token[0] == '$' || token[0] == 'x' || token[0] == 'X')) {
        return token.substr(1);
    }
    if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        return token.substr(2);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> ParseIntegerToken(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }

    // Stays 0 for a decimal token, which is how the branch below tells the two apart.
    std::size_t prefix = 0;
    if (!token.empty() && (token[0] == '$' || token[0] == 'x' || token[0] == 'X')) {
        prefix = 1;
    } else if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        prefix = 2;
    }
    const std::string_view digits = token.substr(prefix);
    if (digits.empty()) {
        return std::nullopt;
    }

    if (prefix > 0) {
        const auto pattern = ParseHexDigits(digits);
        if (!pattern) {
            return std::nullopt;
        }
        // Unsigned subtraction wraps modulo 2^32, so "-$FFFFFFFF" gives 1 and "$80000000" gives
        // -2147483648.
        return static_cast<std::int32_t>(negative ? 0U - *pattern : *pattern);
    }
    // The negative range reaches one further, so "-2147483648" is read but "2147483648" is
    // refused.
    const auto magnitude = ParseDecimalDigits(digits, negative ? 2147483648U : 2147483647U);
    if (!magnitude) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? 0U - *magnitude : *magnitude);
}

std::optional<std::int64_t> WrappedHexValue(std::string_view token) {
    // Also rules out an empty token, on which front() below would be undefined.
    if (token.size() < ShortestWrappingHex) {
        return std::nullopt;
    }
    const bool negative = token.front() == '-';
    if (negative || token.front() == '+') {
        token.remove_prefix(1);
    }
    const std::optional<std::string_view> digits = HexDigitsOf(token);
    if (!digits) {
        return std::nullopt;
    }
    const auto pattern = ParseHexDigits(*digits);
    if (!pattern) {
        return std::nullopt;
    }
    // Widened before the negation, so the sign is kept without wrapping.
    const std::int64_t spelled = negative ? -std::int64_t{*pattern} : std::int64_t{*pattern};
    // "-$80000000" spells exactly the minimum and gives nothing; "$80000000" spells 2147483648,
    // one above the maximum, and is returned.
    if (spelled >= std::numeric_limits<std::int32_t>::min() &&
        spelled <= std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return spelled;
}

} // namespace bottles
