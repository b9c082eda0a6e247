#pragma once

#include "CompletionBounds.h"
#include "OrderCount.h"
#include "TaskTypes.h"

#include <cstdint>

namespace bottles {

// How an order's time ranks among all distinct orders (as type sequences) of the same bottles.
struct TOrderRank {
    TBigCount faster; // strictly faster
    TBigCount tied;   // the same time, the order itself included
    TBigCount slower; // strictly slower
};

// How many distinct orders of bottles of these counts finish at time or earlier, for times of
// any sign, without producing the orders.
//
// An order finishes at the largest of its terms A(k) + B(k..n) (CompletionBounds.h), so it
// finishes by time exactly when every term does. The term of position k depends only on the
// counts placed up to k and the type placed at k: with P those counts, it is
// A(P) + (B of all bottles) - B(P) + b(type). So the orders that finish by time are the paths
// through the counts from none to all whose every step keeps its term within time: at most
// 34^3 cells for 100 bottles, three steps into each, and no state beyond the counts. With no
// bottles the one (empty) order finishes at 0.
TBigCount CountOrdersFinishingBy(const TTimeTable& times, const TTypeCounts& counts,
                                 std::int64_t time);

// The exact landscape (Landscape.h) holds the same three counts, but only within its state
// budget; this count needs no lead beside the counts, so it stays exact and quick at any size.
//
// The rank of an order that finishes at time, from the counts by time - 1 and by time (one pass)
// and the number of distinct orders.
TOrderRank RankOfTime(const TTimeTable& times, const TTypeCounts& counts, std::int64_t time);

} // namespace bottles
