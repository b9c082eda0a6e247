#pragma once

#include "SearchResult.h"
#include "SearchWorker.h"

#include <string>

namespace bottles {

// How a Solve that started something ended, handed back to the one place that shows it.
struct TSolveEnd {
    TRunOutcome outcome = TRunOutcome::Stopped;
    TSearchResult result{};  // Done: the answer
    std::string failure{};   // Failed: why
    bool logWritten = false; // Done: the log box holds the search's log
};

} // namespace bottles
