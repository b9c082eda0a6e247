#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bottles {

// A hexadecimal number whose value does not fit a signed 32-bit integer, which the reader takes
// as the 32-bit pattern it spells: its token, the value it was read as and the value it spells.
struct TWrappedHexNumber {
    std::string token;
    std::int32_t value = 0;
    std::int64_t spelled = 0;

    friend bool operator==(const TWrappedHexNumber&, const TWrappedHexNumber&) = default;
};

// What a load met that the format's rules read differently from what the file's author most
// likely meant. The reader notes these on the way without changing what it reads: the task comes
// out the same, and a front end only tells the user.
struct TFormatTraps {
    // The file starts with a UTF-8 byte-order mark (EF BB BF), which the reader takes as part of
    // the first number.
    bool byteOrderMark = false;
    // The file starts with a carriage return: its first line, the bottle line, is empty, and the
    // times come from the lines after it.
    bool blankFirstLine = false;
    // While reading the bottle line a number was reached across a line feed with no carriage
    // return before it: the line ended the Linux way, and the bottle line went on.
    bool lineFeedLineEnd = false;
    // While reading the bottle line a number was reached across a carriage return: something
    // (usually a blank) stood after the last value, so the bottle line went on into the next one.
    bool bottleLineRanOn = false;
    // The bottle line held more than 99 bottles: the reader kept 99 and took the first time from
    // the rest of the line.
    bool moreThan99Bottles = false;
    // The first run of more than 32 characters that the reader split into two numbers: its first
    // 32 characters.
    std::optional<std::string> splitToken;
    // Numbers of the bottle line that are no bottle type (not 1, 2 or 3) and were dropped: the
    // first few of them, and how many there were in all.
    static constexpr std::size_t NamedSkippedValues = 3;
    std::vector<std::int32_t> skippedValues;
    std::uint64_t skippedValueCount = 0;
    // How many of the six times the file held, when it held fewer: the file ended (or met the
    // end-of-file mark) before the table did, and the rest read as 0.
    std::optional<int> timesInShortTable;
    // The first hexadecimal number above 7FFFFFFF (or below -80000000) that was read: it became
    // the signed value of its 32-bit pattern ("$FFFFFFFF" is -1).
    std::optional<TWrappedHexNumber> wrappedHex;
    // The reading stopped at an end-of-file mark 26 (Ctrl-Z) in the bottle line or inside the
    // time table, and the file holds more than blanks after it, which is never read: the line
    // the mark stands on.
    std::optional<std::uint64_t> endMarkLine;
    // After the sixth time the file holds more than blanks (before or after a mark 26), which is
    // never read.
    bool moreAfterTimes = false;

    friend bool operator==(const TFormatTraps&, const TFormatTraps&) = default;
};

} // namespace bottles
