#pragma once

#include "FormatTraps.h"
#include "SearchResult.h"
#include "Task.h"
#include "WrapPremise.h"

#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// A warning about a task: what happened, and what the user most likely meant. It changes neither
// the output nor the exit status. bottles-solve writes it to standard error and, with --json,
// into the "warnings" list as {"code": ..., "message": ...}; the window shows the same message.
struct TWarning {
    std::string_view code; // stable, for scripts: "line-feed-line-ends"
    std::string message;   // Russian, one line
};

// The warnings for the traps a load met.
std::vector<TWarning> FormatTrapWarnings(const TFormatTraps& traps);

// The warnings for a task's times before any search: a negative time, which no conveyor takes,
// and times whose sums may not fit in 32 bits for the task's bottles. The task editor shows them
// under its times; they keep nothing from being taken.
std::vector<TWarning> TimeWarnings(const TTask& task);

// The warnings for sums that wrapped at 32 bits, for a task whose premise fails: the result
// when it is not the true minimum, the log when one was written, the schedule of the best order
// when one is shown and its sums wrap.
struct TWrapWarningParts {
    bool log = false;
    bool schedule = false;
};
std::vector<TWarning> WrapWarnings(const TTask& task, TWrapPremise premise,
                                   const TSearchResult& result, TWrapWarningParts parts);

} // namespace bottles
