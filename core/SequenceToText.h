#pragma once

#include "TaskTypes.h"

#include <cstdint>
#include <span>
#include <string>

namespace bottles {

// Numbers as decimal text, one blank between them ("3 1 2"); no numbers give the empty text.
std::string NumbersToText(std::span<const std::int32_t> numbers);

// The first n slots of seq as NumbersToText gives them. An empty list (n <= 0) gives the empty
// text.
std::string SequenceToText(const TBottleArray& seq, std::int32_t n);

} // namespace bottles
