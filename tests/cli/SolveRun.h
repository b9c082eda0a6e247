#pragma once

#include "MemoryFile.h"
#include "SolveCommand.h"

#include <string>
#include <vector>

namespace bottles {

struct SolveRun {
    int status;
    std::string out;
    std::string err;
};

// bottles-solve with these arguments, its standard output and error on these descriptors as
// main() sets them up; returns the exit status.
inline int RunSolveCommandLineOn(const std::vector<std::string>& arguments, int outFd, int errFd) {
    TBufferedWriter out(outFd);
    TBufferedWriter err(errFd, TBufferedWriter::DefaultCapacity, TWriteFailure::Drop);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return RunBottlesSolve(views, out, err);
}

// bottles-solve with these arguments, its output and messages caught.
inline SolveRun RunSolveCommandLine(const std::vector<std::string>& arguments) {
    MemoryFile outFile;
    MemoryFile errFile;
    const int status = RunSolveCommandLineOn(arguments, outFile.Fd(), errFile.Fd());
    return {status, outFile.Text(), errFile.Text()};
}

} // namespace bottles
