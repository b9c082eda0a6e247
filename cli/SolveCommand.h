#pragma once

#include "BufferedWriter.h"
#include "CommandLine.h"

namespace bottles {

namespace ExitCode {
inline constexpr int Solved = 0;
inline constexpr int NoTimeTable = 1;
inline constexpr int ReadError = 2;
inline constexpr int PictureNotWritten = 3;
inline constexpr int SearchRefused = 4; // the full search would pass --max-orders
inline constexpr int Usage = 64;
inline constexpr int OutputFailed = 74;
} // namespace ExitCode

// Loads the task (from the file, or from standard input), runs the search (or with --best finds
// its result directly; with --count only counts its orders) and writes the log and the result,
// the explanation and the schedule when asked (or the JSON object), to out; with --gantt it
// draws the schedule into the picture file. Messages and warnings go to err. Returns the exit
// status. A failed write to out throws EOutputFailed at once.
int RunSolveCommand(const TSolveOptions& options, TBufferedWriter& out, TBufferedWriter& err);

// The whole program behind bottles-solve, for the arguments after the program name: out is
// standard output, err standard error (best made with TWriteFailure::Drop).
int RunBottlesSolve(const std::vector<std::string_view>& arguments, TBufferedWriter& out,
                    TBufferedWriter& err);

} // namespace bottles
