/*
 * Ranks a completion time by counting the distinct orders that finish by it. One pass over the
 * cells of placed counts carries two running counts, one per time limit, and a step passes a count
 * on only if its term stays within that limit. The last cell holds the totals, and the rank
 * follows from them by subtraction.
 */
#include "OrderRank.h"

#include "PlacedLayers.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <utility>
#include <vector>

namespace bottles {

namespace {

// At most 3^100 < 2^159 orders: a fixed 256-bit count needs no allocation.
using TCount = boost::multiprecision::uint256_t;

// The orders finishing by each of two times in one pass over the cells: cell.first counts
// those by earlier, cell.second those by later.
std::pair<TBigCount, TBigCount> CountByTwoTimes(const TTimeTable& times, const TTypeCounts& counts,
                                                std::int64_t earlier, std::int64_t later) {
    const std::int64_t n1 = counts[1];
    const std::int64_t n2 = counts[2];
    const std::int64_t n3 = counts[3];
    if (n1 + n2 + n3 == 0) {
        // The empty order finishes at 0.
        return {TBigCount(earlier >= 0 ? 1 : 0), TBigCount(later >= 0 ? 1 : 0)};
    }
    const std::int64_t conveyor2Total =
        n1 * TimeB(times, 1) + n2 * TimeB(times, 2) + n3 * TimeB(times, 3);
    struct TCell {
        TCount byEarlier;
        TCount byLater;
    };
    TPlacedLayers<TCell> layers(counts);
    layers.Fill(TCell{1, 1}, [&](const auto& placed, TCell& cell, const auto& before) {
        // placed already includes this step's bottle, so its TimeB is added back below, per type.
        // With one bottle of type 1 (A 3, B 2) and one of type 2 (A 1, B 4), placing type 1 last
        // gives 4 + 6 - 6 = 4, then a term of 6.
        const std::int64_t termBase = placed.p1 * TimeA(times, 1) + placed.p2 * TimeA(times, 2) +
                                      placed.p3 * TimeA(times, 3) + conveyor2Total -
                                      (placed.p1 * TimeB(times, 1) + placed.p2 * TimeB(times, 2) +
                                       placed.p3 * TimeB(times, 3));
        TCell reached{0, 0};
        before([&](const TCell& earlierCell, int type) {
            const std::int64_t term = termBase + TimeB(times, type);
            if (term <= earlier && !earlierCell.byEarlier.is_zero()) {
                reached.byEarlier += earlierCell.byEarlier;
            }
            if (term <= later && !earlierCell.byLater.is_zero()) {
                reached.byLater += earlierCell.byLater;
            }
        });
        cell = reached;
        return true;
    });
    return {TBigCount(layers.Last().byEarlier), TBigCount(layers.Last().byLater)};
}

} // namespace

TBigCount CountOrdersFinishingBy(const TTimeTable& times, const TTypeCounts& counts,
                                 std::int64_t time) {
    // Both limits are equal here, so either count would do.
    return CountByTwoTimes(times, counts, time, time).second;
}

TOrderRank RankOfTime(const TTimeTable& times, const TTypeCounts& counts, std::int64_t time) {
    auto [faster, byTime] = CountByTwoTimes(times, counts, time - 1, time);
    // Times are whole numbers, so orders counted by time but not by time - 1 tie. Counts of 1 and
    // 2 among 3 distinct orders give 1 faster, 1 tied, 1 slower. This must precede the move from
    // faster.
    TBigCount tied = byTime - faster;
    return {.faster = std::move(faster),
            .tied = std::move(tied),
            .slower = DistinctOrderCount(counts) - byTime};
}

} // namespace bottles
