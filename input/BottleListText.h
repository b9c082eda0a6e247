#pragma once

#include "TaskTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bottles {

// The bottle list as the task editor reads it from the text the user types: the types 1, 2 and 3
// separated by blanks, at most MaxBottles of them.
struct TBottleListText {
    TBottleArray bottles{}; // the first count slots, when the text is a bottle list
    std::int32_t count = 0; // the words typed, whether they are bottles or not
    std::string reason;     // why the text is not a bottle list, in Russian; empty when it is
};

// Reads text (UTF-8). Leading, trailing and repeated blanks are allowed, an empty text is an
// empty list. The first word that is not a type gives the reason ("«12» — не 1, 2 или 3", a
// long word cut short); else more than MaxBottles words do ("больше 99 бутылок").
TBottleListText ReadBottleListText(std::string_view text);

} // namespace bottles
