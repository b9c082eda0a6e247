#pragma once

#include "SearchLog.h"
#include "SearchResult.h"
#include "Task.h"
#include "TextLog.h"

#include <string>

namespace bottles {

// The program-wide variables of TaskData.h and UCommon.h as one task, and the classic operations
// on them, each a thin layer over the value functions of core/ and input/.

// Times, Bottles and BottleCount as a task value.
TTask CurrentTask();
// Makes task the current one: writes Times, Bottles and BottleCount.
void SetCurrentTask(const TTask& task);
// Keeps the best order and time of a search in BestOrder and BestTime. A search over an empty
// list found nothing, and they stay as they were.
void KeepSearchResult(const TSearchResult& result);

// LoadTask (input/ULoad.h) on the current task, in place: it reads the file into times and
// bottles and sets BottleCount, and leaves in them whatever it stored before a failure.
bool LoadTask(const std::string& fileName, TTimeTable& times, TBottleArray& bottles);

// RunSearch (core/OrderSearch.h) over the current task: keeps its result in BestOrder and BestTime
// and returns the result text.
std::string RunSearch(TSearchLog& log);
std::string RunSearch(TTextLog& log);

} // namespace bottles
