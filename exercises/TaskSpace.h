#pragma once

#include "OrderCount.h"
#include "SetRequest.h"

namespace bottles {

// How many different tasks (bottle list in line order and time table) there are of n bottles
// with times in times: 3^n lists times (high - low + 1)^6 tables.
TBigCount TasksOfLength(int n, TTimeRange times);

// The same over every bottle count in bottles.
TBigCount DistinctTasks(TBottleRange bottles, TTimeRange times);

// How many of them rule can keep at most, without looking at their times: all of them for Any
// and UniqueBest; for Ties only those whose list holds two types or more (3^n - 3 lists of n
// bottles), since a list of one type has a single order. For Any the count is exact; for the
// others finding it would mean solving every task, so a set may still fall short of it.
TBigCount TasksAtMost(TBottleRange bottles, TTimeRange times, TBestRule rule);

} // namespace bottles
