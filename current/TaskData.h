#pragma once

#include "SearchResult.h"
#include "TaskTypes.h"

#include <cstdint>

namespace bottles {

// The window's current task and the best result of its last search. The window writes them at
// two points only: Times and Bottles (with BottleCount, in UCommon.h) after an Open that read a
// time table, BestOrder and BestTime when a Solve has found its answer.
extern TTimeTable Times;
extern TBottleArray Bottles;
extern TBottleArray BestOrder;
extern std::int32_t BestTime;

// Puts all five task variables back to their state at program start.
void ResetTaskData();

} // namespace bottles
