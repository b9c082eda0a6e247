#pragma once

#include "SearchResult.h"
#include "Task.h"

#include <string>

namespace bottles {

// A Solve that found its answer, kept as a value: the task it worked on, what it found and the
// file that task was read from. The main window makes it from the program-wide variables when
// "График" is clicked; the chart window draws from this copy, never from the variables, so it
// shows what that Solve answered whatever was opened since.
struct TSolvedTask {
    TTask task;
    TSearchResult result;
    std::string taskFile; // as the file system knows it
    // Whether the task was made or changed in the editor since it was read from taskFile.
    bool edited = false;
};

} // namespace bottles
