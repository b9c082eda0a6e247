#pragma once

#include "TaskTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bottles {

// Where in the text the reason points: the bytes to mark, from at, length long.
struct TTextRange {
    std::size_t at = 0;
    std::size_t length = 0;

    friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

// The bottle list as the task editor reads it from the text the user types: the types 1, 2 and 3
// separated by blanks, at most MaxBottles of them.
struct TBottleListText {
    TBottleArray bottles{}; // the first count slots, when the text is a bottle list
    std::int32_t count = 0; // the words that are bottle types; the other words are no bottles
    std::string reason;     // why the text is not a bottle list, in Russian; empty when it is
    TTextRange marked;      // the part of the text the reason is about; empty when there is none
};

// Reads text (UTF-8). Leading, trailing and repeated blanks are allowed, an empty text is an
// empty list. The first word that is not a type gives the reason, with its place among the
// words: "слово 3: «12» — не 1, 2 или 3" (a long word cut short), or, for types joined by other
// separators, "слово 1: «2,1,3» — типы разделяются пробелами"; and the word is marked. Else more
// than MaxBottles types do ("больше 99 бутылок"), marked from the first one too many to the end.
TBottleListText ReadBottleListText(std::string_view text);

} // namespace bottles
