#pragma once

#include "CompletionBounds.h"
#include "OrderCount.h"
#include "TaskTypes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bottles {

// How many distinct orders of bottles of these counts finish by each of a rising list of times,
// all in one pass over the counts: what CountOrdersFinishingBy (OrderRank.h) gives for one time,
// for the ends of the landscape's intervals.
//
// The same paths through the counts placed by type: an order finishes by a time when every step
// keeps its term A(P) + B(all) - B(P) + b(type) within it. Each cell keeps, for every time of the
// list, the paths that reach it with every term so far within that time; a step's term rules out
// the times below it, which are a prefix of the list, so a step adds the cell it comes from to
// the rest. The counts of a cell never pass its number of distinct orders (a multinomial), so
// each cell adds in as many 64-bit words as that number takes: one up to about 40 bottles placed,
// two up to about 80, three for 99 (3^99 < 2^157). The words lie in planes, a word of every time
// side by side, so that the additions run over contiguous memory.
//
// The times must rise strictly; with no bottles the one (empty) order finishes at 0. Throws
// std::bad_alloc where the cells' room (at 99 bottles about 5.5 MB for 200 times) cannot be had.
std::vector<TBigCount> CountOrdersFinishingByEach(const TTimeTable& times,
                                                  const TTypeCounts& counts,
                                                  std::span<const std::int64_t> limits);

} // namespace bottles
