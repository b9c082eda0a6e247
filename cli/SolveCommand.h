#pragma once

#include "BufferedWriter.h"

#include <string_view>
#include <vector>

namespace bottles {

// By reference only: its header brings the big-number library, which the callers of
// RunBottlesSolve (main, most of the command line's tests) never use.
struct TSolveOptions;

namespace ExitCode {
inline constexpr int Solved = 0;
inline constexpr int NoTimeTable = 1;
inline constexpr int ReadError = 2;
inline constexpr int PictureNotWritten = 3;
inline constexpr int SearchRefused = 4; // the full search would pass --max-orders
inline constexpr int Usage = 64;
inline constexpr int OutOfMemory = 71; // the answer written up to there, then the message
inline constexpr int OutputFailed = 74;
} // namespace ExitCode

// Loads the task (from the file, or from standard input), runs the search (or with --best finds
// its result directly; with --count only counts its orders) and writes the log and the result,
// the explanation and the schedule when asked (or the JSON object), to out; with --gantt it
// draws the schedule into the picture file. Messages and warnings go to err. Returns the exit
// status. A failed write to out throws EOutputFailed at once. A run that runs out of memory
// writes what it has found up to there (with --json, the object closed with an "error"), then
// OutOfMemoryMessage, and returns ExitCode::OutOfMemory.
int RunSolveCommand(const TSolveOptions& options, TBufferedWriter& out, TBufferedWriter& err);

// What bottles-solve says when memory ran out before its answer was whole.
inline constexpr std::string_view OutOfMemoryMessage =
    "не хватило памяти: ответ выведен не полностью";

// The whole program behind bottles-solve, for the arguments after the program name: out is
// standard output, err standard error (best made with TWriteFailure::Drop).
int RunBottlesSolve(const std::vector<std::string_view>& arguments, TBufferedWriter& out,
                    TBufferedWriter& err);

} // namespace bottles
