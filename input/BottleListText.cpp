#include "BottleListText.h"

#include "Utf8Characters.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace bottles {

namespace {

// Enough of a word to recognise it in a reason that must stay on one short line.
constexpr std::size_t ShownCharacters = 10;

// The word's first ShownCharacters characters, and "…" when there are more; a character of
// several UTF-8 bytes is never split.
std::string ShownWord(std::string_view word) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (IsUtf8Continuation(word[at])) {
            continue;
        }
        if (characters == ShownCharacters) {
            return std::string(word.substr(0, at)) + "…";
        }
        ++characters;
    }
    return std::string(word);
}

bool IsBottleType(std::string_view word) {
    return word == "1" || word == "2" || word == "3";
}

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// What people type between list items instead of a blank: punctuation that lists things, and the
// control characters (a tab).
bool IsListSeparator(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20U || code == 0x7FU ||
           std::string_view(",;:/|\\").find(byte) != std::string_view::npos;
}

// Numbers joined or followed by something other than blanks ("2,1,3", "1;2", "1\t2", the "1," of
// "1, 2"): digits and list separators only, at least one of each.
bool IsSeparatedNumbers(std::string_view word) {
    bool digit = false;
    bool separator = false;
    for (const char byte : word) {
        if (IsDigit(byte)) {
            digit = true;
        } else if (IsListSeparator(byte)) {
            separator = true;
        } else {
            return false;
        }
    }
    return digit && separator;
}

std::string WhyNoType(std::string_view word, std::int32_t number) {
    const std::string why =
        IsSeparatedNumbers(word) ? "типы разделяются пробелами" : "не 1, 2 или 3";
    return "слово " + std::to_string(number) + ": «" + ShownWord(word) + "» — " + why;
}

} // namespace

TBottleListText ReadBottleListText(std::string_view text) {
    TBottleListText list;
    std::int32_t words = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // The words past the limit are counted only: the count shows how far over it the text is.
        words += words < std::numeric_limits<std::int32_t>::max() ? 1 : 0;
        if (!IsBottleType(word)) {
            if (list.reason.empty()) {
                list.reason = WhyNoType(word, words);
                list.marked = {at, word.size()};
            }
        } else {
            if (list.count < MaxBottles) {
                list.bottles[list.count + 1] = word[0] - '0';
            } else if (list.count == MaxBottles && list.reason.empty()) {
                list.marked = {at, text.size() - at};
            }
            list.count += list.count < std::numeric_limits<std::int32_t>::max() ? 1 : 0;
        }
        at = end;
    }
    if (list.reason.empty() && list.count > MaxBottles) {
        list.reason = "больше 99 бутылок";
    }
    return list;
}

} // namespace bottles
