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

} // namespace

TBottleListText ReadBottleListText(std::string_view text) {
    TBottleListText list;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end;
        if (list.count < MaxBottles) {
            list.bottles[list.count + 1] = IsBottleType(word) ? word[0] - '0' : 0;
        }
        if (list.reason.empty() && !IsBottleType(word)) {
            list.reason = "«" + ShownWord(word) + "» — не 1, 2 или 3";
        }
        // The words past the limit are counted only: the count shows how far over it the text is.
        if (list.count < std::numeric_limits<std::int32_t>::max()) {
            ++list.count;
        }
    }
    if (list.reason.empty() && list.count > MaxBottles) {
        list.reason = "больше 99 бутылок";
    }
    return list;
}

} // namespace bottles
