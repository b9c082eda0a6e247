#pragma once

#include "Task.h"

#include <optional>
#include <string>
#include <vector>

namespace bottles {

// Why the types of --order are not a rearrangement of the task's bottles: how many bottles
// each has, in all and of each type that differs; nothing when they are one.
std::optional<std::string> OrderMismatch(const TTask& task, const std::vector<int>& types);

// The order as the core takes it: the types in the first slots, the task's own above them.
// Needs a rearrangement of the task's bottles.
TBottleArray OrderArray(const TTask& task, const std::vector<int>& types);

} // namespace bottles
