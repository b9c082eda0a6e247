#pragma once

#include "Task.h"

#include <optional>
#include <string>
#include <vector>

namespace bottles {

// The bytes of task as a task file in the program's own format, which LoadTask reads back as
// exactly this task and notes no trap in: the bottle line ("1 2 3", one blank between the
// types), then conveyor 1's three times, then conveyor 2's, in decimal with "-" before a
// negative one, each line ended by CR LF.
//
// A task without bottles gets an empty bottle line, the only way the format has to say so: the
// reader then reads the same task and notes the empty first line (blankFirstLine), the one trap
// such a file meets.
//
// The bottles must be of types 1 to 3, at most 99 of them, as LoadTask leaves them; slots above
// the count are not written.
std::string TaskFileBytes(const TTask& task);

// Writes task to path as TaskFileBytes gives it, replacing the file whole or not at all by the
// rules of ReplaceFile (files/ReplaceFile.h): symlinks followed, the old mode kept, a folder,
// device, FIFO or socket refused, and none of taskFiles replaced. Returns nothing when the file
// was written, or else why not, in Russian, without the path.
std::optional<std::string> SaveTaskFile(const std::string& path, const TTask& task,
                                        const std::vector<std::string>& taskFiles = {});

} // namespace bottles
