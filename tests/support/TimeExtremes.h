#pragma once

#include <cstdint>
#include <limits>

namespace bottles {

// The largest and the least time a task file may hold.
inline constexpr std::int32_t LargestTime = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t LeastTime = std::numeric_limits<std::int32_t>::min();

} // namespace bottles
