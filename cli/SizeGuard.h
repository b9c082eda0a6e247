#pragma once

#include "SearchSize.h"
#include "Task.h"
#include "WrapPremise.h"

#include <optional>
#include <string>

namespace bottles {

// The size guard: before a full search, its orders are counted, and a search above the limit
// is not started. A count that is only a lower bound decides too when it is above the limit;
// below it the list is counted exactly where that is possible (up to MaxExactCountBottles
// bottles), and a longer list, whose count cannot be bounded from above, is refused as well.
struct TGuardVerdict {
    bool allowed = true;
    TSearchSize size;
};

// Whether the full search of task may start under maxOrders (nothing: no limit, and no count).
TGuardVerdict GuardSearch(const TTask& task, const std::optional<TBigCount>& maxOrders);

// Why the search was refused, one line for standard error and the JSON "message": the count,
// the log's size and what to do instead. best says --best was asked for (and could not answer:
// the premise fails).
std::string RefusalText(const TSearchSize& size, const TBigCount& maxOrders, TWrapPremise premise,
                        bool best);

} // namespace bottles
