/*
 * Decodes one UTF-8 sequence at a time; validation, counting and cutting all step through the text
 * by the length that decoder returns, and differ in how they treat its 0.
 */
#include "Utf8Text.h"

#include <cstdint>

namespace bottles {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    // Reads text[at] unchecked, so callers must keep at below text.size(); the subtraction further
    // down relies on that too.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        codePoint = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        codePoint = lead & 0x07U;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto next = static_cast<unsigned char>(text[at + offset]);
        if ((next & 0xC0U) != 0x80U) {
            return 0;
        }
        codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    // Indexed by length: the smallest code point that needs that many bytes. E0 80 AF decodes to
    // 0x2F, below 0x800, so it is refused as overlong.
    constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < Least[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::size_t Utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const std::size_t length = Utf8SequenceLength(text, at);
        // Without the step of 1 a malformed byte would loop forever; a cut-off E2 82 counts as 2.
        at += length == 0 ? 1 : length;
    }
    return count;
}

std::string_view Utf8FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) {
        const std::size_t length = Utf8SequenceLength(text, at);
        at += length == 0 ? 1 : length;
    }
    // A sequence never runs past the end, so at stays within text.size().
    return text.substr(0, at);
}

} // namespace bottles
