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

// bottles-solve with these arguments, its output and messages caught.
inline SolveRun RunSolveCommandLine(const std::vector<std::string>& arguments) {
    MemoryFile outFile;
    MemoryFile errFile;
    int status = 0;
    {
        TBufferedWriter out(outFile.Fd());
        TBufferedWriter err(errFile.Fd(), TBufferedWriter::DefaultCapacity, TWriteFailure::Drop);
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        status = RunBottlesSolve(views, out, err);
    }
    return {status, outFile.Text(), errFile.Text()};
}

} // namespace bottles
