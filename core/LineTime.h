#pragma once

#include "Task.h"

#include <cstdint>

namespace bottles {

// The moment the last bottle of the order seq leaves conveyor 2, for the first task.bottleCount
// bottles and the task's times. Every sum wraps around at 32 bits. Needs a bottle count of at
// least 1 and bottles of types 1 to 3 (the only values LoadTask keeps); the task's own bottles
// are not read.
//
// C[i][j], the moment bottle i leaves conveyor j, is the later of "bottle i-1 left conveyor j"
// and "bottle i left conveyor j-1", plus the time conveyor j needs for bottle i's type.
std::int32_t LineTime(const TTask& task, const TBottleArray& seq);

// LineTime of seq with every sum exact, in 64 bits: the true completion time, which LineTime
// gives too when none of its sums wraps. For n = 0 it is 0.
std::int64_t ExactLineTime(const TTask& task, const TBottleArray& seq);

// Whether some C[i][j] of seq lies outside 32 bits, so that LineTime (and the schedule) give
// wrapped values for it.
bool LineTimeWraps(const TTask& task, const TBottleArray& seq);

} // namespace bottles
