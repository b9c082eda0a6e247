#pragma once

#include <string_view>
#include <vector>

namespace bottles {

using TArgument = std::vector<std::string_view>::const_iterator;

// An option with a value, given as "--name VALUE" or "--name=VALUE". Returns whether the
// argument at next is this option; value is then what follows (empty when nothing does), and
// next is left on the last argument it took.
bool OptionWithValue(std::string_view name, TArgument& next, TArgument end,
                     std::string_view& value);

} // namespace bottles
