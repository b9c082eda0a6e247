// Differential fuzzing of the reader's integer conversion.
//
// The input is taken two ways: as one token for ParseIntegerToken, and as the content of a task
// file that TTextReader reads integer by integer, once from the start of its buffer and once
// shifted so that the middle of the input lies on a buffer refill. Both are compared with a
// reference written for plainness rather than speed: the token rules (sign, decimal range, the
// hexadecimal prefixes, at most eight significant hex digits) and the reading rules (skip bytes
// up to 32, stop at the end or at byte 26, split runs into tokens of at most 32 bytes, leave the
// byte after a token unread). Any difference aborts.
#include "EInOutError.h"
#include "FuzzTaskFile.h"
#include "IntegerToken.h"
#include "TextReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace bottles {

namespace {

constexpr unsigned char EndOfFileMark = 26;
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char Blank = 32;
// Written out rather than taken from TTextReader, so that a change there shows up here.
constexpr std::size_t MaxTokenLength = 32;

void Expect(bool holds, const char* rule, std::string_view token = {}) {
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s (token \"%.*s\")\n", rule,
                     static_cast<int>(token.size()), token.data());
        std::abort();
    }
}

// The value of one digit in base 10 or 16, or -1.
int DigitValue(char c, int base) {
    const std::string_view digits = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t found = digits.find(lower);
    if (found == std::string_view::npos || static_cast<int>(found) >= base) {
        return -1;
    }
    return static_cast<int>(found);
}

std::optional<std::int32_t> ReferenceValue(std::string_view token) {
    bool negative = false;
    if (token.starts_with('+') || token.starts_with('-')) {
        negative = token.starts_with('-');
        token.remove_prefix(1);
    }
    int base = 10;
    if (token.starts_with("0x") || token.starts_with("0X")) {
        base = 16;
        token.remove_prefix(2);
    } else if (token.starts_with('$') || token.starts_with('x') || token.starts_with('X')) {
        base = 16;
        token.remove_prefix(1);
    }
    if (token.empty()) {
        return std::nullopt; // a sign or prefix with no digits
    }
    for (const char c : token) {
        if (DigitValue(c, base) < 0) {
            return std::nullopt;
        }
    }
    while (token.starts_with('0')) {
        token.remove_prefix(1);
    }
    // Now only significant digits remain; ten decimal or eight hex digits fit in 64 bits.
    if (token.size() > (base == 16 ? 8U : 10U)) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const char c : token) {
        magnitude = magnitude * base + DigitValue(c, base);
    }
    if (base == 16) {
        // The 32-bit pattern the digits spell, negated in 32 bits after a "-".
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Reads bytes (the content of the file at path) integer by integer with TTextReader and with the
// reading rules, checking the end-of-line and end-of-file tests before every read.
void CompareReader(const std::string& path, std::string_view bytes) {
    TTextReader reader(path);
    const auto byteAt = [bytes](std::size_t position) {
        return static_cast<unsigned char>(bytes[position]);
    };
    std::size_t position = 0;
    for (;;) {
        const bool atEnd = position == bytes.size() || byteAt(position) == EndOfFileMark;
        const bool atLineEnd = atEnd || byteAt(position) == CarriageReturn;
        Expect(reader.Eof() == atEnd, "Eof: no further byte, or byte 26 next");
        Expect(reader.Eoln() == atLineEnd, "Eoln: Eof, or a carriage return next");

        while (position < bytes.size() && byteAt(position) != EndOfFileMark &&
               byteAt(position) <= Blank) {
            ++position;
        }
        if (position == bytes.size() || byteAt(position) == EndOfFileMark) {
            Expect(reader.ReadInteger() == 0, "at the end a read gives 0");
            Expect(reader.ReadInteger() == 0, "and keeps giving 0");
            Expect(reader.Eof(), "the end stays the end");
            return;
        }
        std::size_t length = 0;
        while (length < MaxTokenLength && position + length < bytes.size() &&
               byteAt(position + length) > Blank) {
            ++length;
        }
        const std::string_view token = bytes.substr(position, length);
        position += length;

        const std::optional<std::int32_t> expected = ReferenceValue(token);
        std::optional<std::int32_t> actual;
        try {
            actual = reader.ReadInteger();
        } catch (const EInOutError& error) {
            Expect(error.Code() == InOutCode::InvalidNumericInput, "a bad token is error 106",
                   token);
        }
        Expect(actual.has_value() == expected.has_value(),
               expected ? "the reader rejects a valid token" : "the reader accepts a bad token",
               token);
        if (!expected) {
            return; // a failed read ends the load; where the reader stands then is no rule
        }
        Expect(*actual == *expected, "the reader reads the token's value", token);
    }
}

} // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
    static TFuzzTaskFile file;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::optional<std::int32_t> expected = ReferenceValue(input);
    const std::optional<std::int32_t> actual = ParseIntegerToken(input);
    Expect(actual.has_value() == expected.has_value(),
           expected ? "ParseIntegerToken rejects a valid token"
                    : "ParseIntegerToken accepts a bad token",
           input);
    if (expected) {
        Expect(*actual == *expected, "ParseIntegerToken gives the token's value", input);
    }

    file.Write(data, size);
    CompareReader(file.Path(), input);

    // The same bytes behind blanks, so that their middle lies where the reader refills its buffer.
    const std::size_t padding =
        TTextReader::BufferSize - std::min(size, TTextReader::BufferSize) / 2;
    const std::string shifted = std::string(padding, ' ') + std::string(input);
    file.Write(reinterpret_cast<const std::uint8_t*>(shifted.data()), shifted.size());
    CompareReader(file.Path(), shifted);
    return 0;
}

} // namespace bottles

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return bottles::FuzzOneInput(data, size);
}
