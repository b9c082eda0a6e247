#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bottles {

// text as it may go to a terminal in a message: the bytes that could steer the terminal or hide
// part of the line are written as escapes, so that a file name like "a\033[2Jb" shows as it is
// instead of clearing the screen. Escaped are the C0 controls and DEL ("\n", "\r", "\t",
// otherwise "\x1b"), the C1 controls U+0080 to U+009F and the bidirectional embeddings,
// overrides and isolates (U+202A to U+202E, U+2066 to U+2069) byte by byte, every byte that is
// no part of valid UTF-8, and the backslash itself ("\\"), so that an escape cannot be faked.
// All other UTF-8 text, Cyrillic names among it, stays as it is.
std::string EscapedForTerminal(std::string_view text);

// text cut after its first characters characters, with an ellipsis ("…") where it was cut, so
// that a word of the user's shows in a message at a length a terminal holds. A character is a
// valid UTF-8 sequence, or a byte that is part of none; a cut never falls inside a sequence.
std::string ShortenedForTerminal(std::string_view text, std::size_t characters);

} // namespace bottles
