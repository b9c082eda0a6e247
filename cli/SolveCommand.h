#pragma once

#include "BufferedWriter.h"
#include "CommandLine.h"

namespace ExitCode {
inline constexpr int Solved = 0;
inline constexpr int NoTimeTable = 1;
inline constexpr int ReadError = 2;
inline constexpr int PictureNotWritten = 3;
inline constexpr int Usage = 64;
inline constexpr int OutputFailed = 74;
} // namespace ExitCode

// Loads the task file, runs the search (or with --best finds its result directly) and writes the
// log and the result, and the schedule when asked (or the JSON object), to out; with --gantt it
// draws the schedule into the picture file. Messages go to err. Returns the exit status.
int RunSolveCommand(const TSolveOptions& options, TBufferedWriter& out, TBufferedWriter& err);

// The whole program behind bottles-solve, for the arguments after the program name.
int RunBottlesSolve(const std::vector<std::string_view>& arguments, TBufferedWriter& out,
                    TBufferedWriter& err);
