#pragma once

#include "TaskTypes.h"

#include <cstdint>
#include <limits>

inline constexpr std::int32_t NoTimeYet = std::numeric_limits<std::int32_t>::max();

// The current task (written by LoadTask) and the best result of the last search (written by
// RunSearch). BottleCount lives in UCommon.h.
extern TTimeTable Times;
extern TBottleArray Bottles;
extern TBottleArray BestOrder;
extern std::int32_t BestTime;

// Puts all five task variables back to their state at program start.
void ResetTaskData();
