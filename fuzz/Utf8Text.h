#pragma once

#include <cstddef>
#include <string_view>

namespace bottles {

// UTF-8 as the fuzz targets check messages against it, written from the encoding's definition
// rather than taken from the program, so that a fault there shows up here: a character is one
// well-formed sequence (no overlong form, no surrogate, nothing above U+10FFFF), and a byte that
// begins none counts as a character of its own.

// The length of the well-formed sequence that starts at text[at], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

std::size_t Utf8CharacterCount(std::string_view text);

// The first count characters of text (all of it when it has no more).
std::string_view Utf8FirstCharacters(std::string_view text, std::size_t count);

} // namespace bottles
