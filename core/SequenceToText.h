#pragma once

#include "TaskTypes.h"

#include <cstdint>
#include <string>

namespace bottles {

// The first n slots of seq as decimal text, one blank between values ("3 1 2"). An empty list
// (n <= 0) gives the empty text.
std::string SequenceToText(TBottleArray seq, std::int32_t n);

} // namespace bottles
