#pragma once

#include "OrderCount.h"
#include "Task.h"

namespace bottles {

// What the full search of a task would produce, known before it runs: its orders (log lines),
// the distinct orders among them and the size of its text log. Both front ends use it, the
// command line to refuse a search that is too large and to answer --count, the window to warn
// before a long Solve.
struct TSearchSize {
    TOrderCount orders;
    // Bytes of the text log ("Для перестановки 1 2 3 время = 16\n" per order): exact when the
    // order count is exact and every order's time prints with the same number of characters,
    // otherwise a lower bound.
    TBigCount logBytes;
    bool logBytesExact = false;
};

// The size of the task's full search. Orders are counted as CountOrders does (exact up to
// exactUpTo bottles). For tasks whose sums cannot wrap, every order's time lies between the best
// and the worst completion time, which bound the characters of its time in the log; otherwise
// each time takes at least one character.
TSearchSize SearchSizeOf(const TTask& task, int exactUpTo = ExactCountBottles);

// Characters of the decimal text of value ("-12" has 3).
int DecimalLength(std::int64_t value);

} // namespace bottles
