#pragma once

#include "BufferedWriter.h"
#include "ExerciseSet.h"
#include "ExercisesCommandLine.h"

#include <string>
#include <string_view>
#include <vector>

namespace bottles {

namespace ExercisesExit {
inline constexpr int Written = 0;
inline constexpr int NoSet = 1;           // too few tasks that fit were found
inline constexpr int FilesNotWritten = 3; // a file of the set is there, or failed
inline constexpr int Usage = 64;
inline constexpr int OutputFailed = 74;
} // namespace ExercisesExit

// Why the draws gave no set (MakeExerciseSet, ExerciseSet.h), as the message says it.
std::string ShortfallText(const TSetRequest& request, const TSetShortfall& shortfall);

// Makes the set the options ask for and writes its files, in steps: the set is drawn and
// answered in memory first, then the folder is checked, and only then is anything written, so
// that a set refused for any reason known before writes nothing. out gets where the set went
// and its seed; messages go to err. Returns the exit status. A failed write to out throws
// EOutputFailed.
int RunExercisesCommand(const TExercisesOptions& options, TBufferedWriter& out,
                        TBufferedWriter& err);

// The whole program behind bottles-exercises, for the arguments after the program name: out is
// standard output, err standard error (best made with TWriteFailure::Drop).
int RunBottlesExercises(const std::vector<std::string_view>& arguments, TBufferedWriter& out,
                        TBufferedWriter& err);

} // namespace bottles
