#pragma once

#include "ExercisesCommand.h"
#include "MemoryFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace bottles {

struct ExercisesRun {
    int status;
    std::string out;
    std::string err;
};

// bottles-exercises with these arguments, its standard output and error caught as main() sets
// them up.
inline ExercisesRun RunExercisesCommandLine(const std::vector<std::string>& arguments) {
    MemoryFile outFile;
    MemoryFile errFile;
    int status = 0;
    {
        TBufferedWriter out(outFile.Fd());
        TBufferedWriter err(errFile.Fd(), TBufferedWriter::DefaultCapacity, TWriteFailure::Drop);
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        status = RunBottlesExercises(views, out, err);
    }
    return {status, outFile.Text(), errFile.Text()};
}

} // namespace bottles
