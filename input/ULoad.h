#pragma once

#include "FormatTraps.h"
#include "Task.h"

#include <string>

namespace bottles {

// Reads the task file fileName into task: the bottles of its first line (types 1 to 3; other
// values are dropped; at most 99) into task.bottles and task.bottleCount, then the six times
// (conveyor 1 for types 1, 2, 3, then conveyor 2) into task.times, a missing time reading as 0.
//
// Returns false when the file ends right after the bottle list: no time was read and the times
// are unchanged (the bottles and their count are replaced all the same). Failures raise
// EInOutError; whatever was stored before the failing read stays.
bool LoadTask(const std::string& fileName, TTask& task);

// The same load, noting into traps what the reading met (FormatTraps.h); traps holds what was
// noted up to a failure too.
bool LoadTask(const std::string& fileName, TTask& task, TFormatTraps& traps);

// The same load from an open descriptor (standard input), which stays open.
bool LoadTaskFromDescriptor(int descriptor, TTask& task, TFormatTraps& traps);

} // namespace bottles
