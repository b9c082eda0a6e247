#pragma once

#include "SearchResult.h"
#include "Task.h"

namespace bottles {

// The program-wide variables of TaskData.h and UCommon.h as one task: the window reads and writes
// its current task through these.

// Times, Bottles and BottleCount as a task value.
TTask CurrentTask();
// Makes task the current one: writes Times, Bottles and BottleCount.
void SetCurrentTask(const TTask& task);
// Keeps the best order and time of a search in BestOrder and BestTime. A search over an empty
// list found nothing, and they stay as they were.
void KeepSearchResult(const TSearchResult& result);
// The result BestOrder and BestTime hold, for the current task's bottle count: the text the
// search that found them gave. Only meaningful while they hold a result of the current task.
TSearchResult KeptSearchResult();

} // namespace bottles
