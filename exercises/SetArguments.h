#pragma once

#include "SetRequest.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bottles {

// The set's options as bottles-exercises takes them, for its messages and for the key, which
// says how to make the same set again.

inline constexpr std::string_view ExercisesProgram = "bottles-exercises";

// "7..9", or "7" for a range of one value.
std::string RangeArgument(std::int64_t low, std::int64_t high);

// The option of a rule: "--unique-best", "--ties", or empty for none.
std::string_view RuleOption(TBestRule rule);

// "--count 30 --bottles 7..9 --times 1..9 --unique-best --seed 12345".
std::string SetArguments(const TSetRequest& request);

} // namespace bottles
