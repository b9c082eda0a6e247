#pragma once

#include "CompletionBounds.h"
#include "LandscapeStop.h"
#include "OrderCount.h"
#include "TaskTypes.h"

#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

namespace bottles {

// How many distinct orders of bottles of these counts finish by each of a rising list of times,
// all in one walk over the counts: what CountOrdersFinishingBy (OrderRank.h) gives for one time,
// for the ends of the landscape's intervals.
//
// The same paths through the counts placed by type: an order finishes by a time when every step
// keeps its term A(P) + B(all) - B(P) + b(type) within it. Each cell keeps, for every time of the
// list, the paths that reach it with every term so far within that time; a step's term rules out
// the times below it, which are a prefix of the list, so a step adds the cell it comes from to
// the rest. Those prefixes are found once per step and kept (16 bytes a cell, 0.6 MB at 99
// bottles); then the cells are walked once for every 32 times of the list. A cell's counts never
// pass its number of distinct orders (a multinomial), so each cell adds in as many 64-bit words
// as that number takes: one up to about 40 bottles placed, two up to about 80, three for 99
// (3^99 < 2^157). About 10 ms and 2 MB at 99 bottles for 200 times (bench/README.md).
//
// The times must rise strictly; with no bottles the one (empty) order finishes at 0. Throws
// std::bad_alloc where memory runs out, ELandscapeStopped when stop is asked, which it looks at
// as it begins and before every layer of cells of either walk (at 99 bottles about a tenth of a
// millisecond apart once its room is taken).
std::vector<TBigCount> CountOrdersFinishingByEach(const TTimeTable& times,
                                                  const TTypeCounts& counts,
                                                  std::span<const std::int64_t> limits,
                                                  const std::stop_token& stop = {});

} // namespace bottles
