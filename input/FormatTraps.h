#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bottles {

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

    friend bool operator==(const TFormatTraps&, const TFormatTraps&) = default;
};

} // namespace bottles
