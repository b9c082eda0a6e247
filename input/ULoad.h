#pragma once

#include "TaskTypes.h"

#include <string>

// Reads the task file fileName: the bottles of its first line (types 1 to 3; other values are
// dropped; at most 99) into bottles and BottleCount, then the six times (conveyor 1 for types
// 1, 2, 3, then conveyor 2) into times, a missing time reading as 0.
//
// Returns false when the file ends right after the bottle list: no time was read and times is
// unchanged (bottles and BottleCount are replaced all the same). Failures raise EInOutError;
// whatever was stored before the failing read stays.
bool LoadTask(const std::string& fileName, TTimeTable& times, TBottleArray& bottles);
