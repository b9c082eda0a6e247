/*
 * Makes text fit for a terminal message, in two independent steps: one turns bytes that could
 * steer the terminal into visible escapes, the other cuts text to a number of characters. Both
 * walk the bytes from the front and ask the same UTF-8 decoder how long the sequence at the
 * current position is. A length of 0 means a lone byte, and the walk then moves on by one. The cut
 * escapes nothing, and run on escaped text it could split an escape.
 */
#include "TerminalText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace bottles {

namespace {

void AppendByteEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view Digits = "0123456789abcdef";
    out += "\\x";
    out += Digits[byte >> 4U];
    out += Digits[byte & 15U];
}

// The length of the valid UTF-8 sequence at text[at] (2 to 4) and its code point, or 0 when
// the bytes there are no valid sequence of more than one byte.
struct TSequence {
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
};

// Needs at < text.size(), as the lead byte is read unchecked. ASCII also gives length 0, so
// callers must treat 0 as one byte, not as an error. Example: C3 A9 starts with 3 from the lead,
// then (3 << 6) | 0x29 gives U+00E9.
TSequence SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return static_cast<unsigned char>(text[at + offset]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    unsigned char low = 0x80; // the range of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        // F0 followed by less than 0x90 would be an overlong form, and F4 followed by more than
        // 0x8F would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    // Checked before the loop, which would otherwise read past the end on a truncated sequence.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
        const unsigned char next = byte(offset);
        const unsigned char least = offset == 1 ? low : 0x80;
        const unsigned char most = offset == 1 ? high : 0xBF;
        if (next < least || next > most) {
            return {};
        }
        codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    return {length, codePoint};
}

bool SteersTheTerminal(std::uint32_t codePoint) {
    return (codePoint >= 0x80 && codePoint <= 0x9F) ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

} // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '\\') {
                out += '\\';
            }
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        if (byte < 0x80) {
            switch (byte) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                AppendByteEscape(out, byte);
            }
            ++at;
            continue;
        }
        const TSequence sequence = SequenceAt(text, at);
        // Only the one byte is consumed, so the next is tried as a start of its own: E2 82 41
        // becomes \xe2\x82A.
        if (sequence.length == 0) {
            AppendByteEscape(out, byte);
            ++at;
            continue;
        }
        for (std::size_t offset = 0; offset < sequence.length; ++offset) {
            const auto part = static_cast<unsigned char>(text[at + offset]);
            // The decision is for the whole sequence, so U+202E comes out as \xe2\x80\xae.
            if (SteersTheTerminal(sequence.codePoint)) {
                AppendByteEscape(out, part);
            } else {
                out += static_cast<char>(part);
            }
        }
        at += sequence.length;
    }
    return out;
}

std::string ShortenedForTerminal(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t count = 0; count < characters && end < text.size(); ++count) {
        // The minimum of 1 steps over ASCII and broken bytes; without it end would stand still
        // there.
        end += std::max<std::size_t>(SequenceAt(text, end).length, 1);
    }
    // Text of exactly the allowed length gets no ellipsis: "abc" with 3 stays whole, with 2 it
    // becomes "ab…".
    if (end >= text.size()) {
        return std::string(text);
    }
    return std::string(text.substr(0, end)) + "…";
}

} // namespace bottles
