#pragma once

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

} // namespace bottles
