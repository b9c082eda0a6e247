#pragma once

#include "Task.h"

#include <cstdint>

namespace bottles {

// Whether a sum of some order of a task's bottles wraps at 32 bits, decided without producing
// the orders.
//
// For an order and each position i, the search, LineTime and the schedule compute C1(i), the
// conveyor-1 times of the first i bottles, and C2(i) = max(C2(i-1), C1(i)) + b(i), the moment
// bottle i leaves conveyor 2. The search produces every distinct order of the bottles, so these
// values range over every prefix of every order: every non-empty sub-multiset of the bottles, in
// every order. Their extremes are known exactly:
// - C1: the largest is the sum of the positive conveyor-1 times (or the largest one, when none
//   is positive), the smallest likewise from the negative ones;
// - C2(i) is the completion time of the first i bottles. The largest over every prefix of every
//   order is the worst completion time (WorstOf) of the best sub-multiset: for a pivot bottle p,
//   a_p + b_p plus max(a, b) of every other bottle for which it is positive. The smallest is the
//   least of the best completion times (BestTimeOf) of all non-empty sub-multisets; without
//   negative times that is the least a + b of a single bottle.
// When all of them fit in 32 bits, no sum of any order wraps: every time the search produces is
// the true one, and the 64-bit figures of the walk and of Explain are the program's own. When
// one of them does not, some order the search produces does wrap.
//
// Times of types the task has no bottle of, and slots above the count, do not count.
enum class TWrapPremise {
    Holds,
    WrapsAbove,  // some order's sum passes 2147483647
    WrapsBelow,  // some order's sum passes -2147483648 (and none passes 2147483647)
    UnknownType, // a bottle of a type outside 1 to 3, which no loaded task has
};

// The largest and the smallest C1 and C2 over every prefix of every order; both 0 for no
// bottles. Needs bottles of types 1 to 3.
struct TOrderSumRange {
    std::int64_t highest = 0;
    std::int64_t lowest = 0;
};
TOrderSumRange OrderSumRangeOf(const TTask& task);

TWrapPremise CheckWrapPremise(const TTask& task);

inline bool SumsCannotWrap(const TTask& task) {
    return CheckWrapPremise(task) == TWrapPremise::Holds;
}

// Whether some bottle of the task takes a negative time on a conveyor.
bool HasNegativeTime(const TTask& task);

} // namespace bottles
