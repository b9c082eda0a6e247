#pragma once

#include "FormatTraps.h"
#include "LoadControl.h"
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
// noted up to a failure too. A failure inside the file carries where it happened
// (EInOutError::Place): the line, and the word that is no number. After the table, or where the
// reading stopped short of it, the rest of the file is looked through to the first byte above 32
// for the traps; what is read and the result stay those of the plain load.
bool LoadTask(const std::string& fileName, TTask& task, TFormatTraps& traps);

// The same load from an open descriptor (standard input), which stays open.
bool LoadTaskFromDescriptor(int descriptor, TTask& task, TFormatTraps& traps);

// The load for the window, which must never wait on a file: it reads regular files only. The
// file is opened without blocking and what it is is decided on the open descriptor: a folder,
// device, FIFO or socket fails at once with an EInOutError that says what it is (TRegularFile,
// RegularFile.h). control reports the bytes read and stops the load between two reads.
//
// It reads what LoadTask(fileName, task, traps) reads, with Loaded for true and NoTimeTable for
// false, and traps become what that load notes into empty ones. Unlike LoadTask, task changes
// only when the load ends with one of these two: a failure leaves task as it was (traps then
// hold what was noted up to it), and a stopped load (Stopped) changes neither task nor traps.
TLoadOutcome LoadRegularTaskFile(const std::string& fileName, TTask& task, TFormatTraps& traps,
                                 const TLoadControl& control = {});

} // namespace bottles
