#pragma once

#include <cstdint>

namespace bottles {

// Number of bottles of the current task in Bottles (0 to 99).
extern std::int32_t BottleCount;

} // namespace bottles
