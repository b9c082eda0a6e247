#include "OrderRank.h"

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
    const auto a = [&times](int type) { return std::int64_t{times[1][type]}; };
    const auto b = [&times](int type) { return std::int64_t{times[2][type]}; };
    const std::int64_t n1 = counts[1];
    const std::int64_t n2 = counts[2];
    const std::int64_t n3 = counts[3];
    if (n1 + n2 + n3 == 0) {
        // The empty order finishes at 0.
        return {TBigCount(earlier >= 0 ? 1 : 0), TBigCount(later >= 0 ? 1 : 0)};
    }
    const std::int64_t conveyor2Total = n1 * b(1) + n2 * b(2) + n3 * b(3);
    const auto width = static_cast<std::size_t>(n3 + 1);

    struct TCell {
        TCount byEarlier;
        TCount byLater;
    };
    // One layer by the type-2 and type-3 bottles placed, for p1 type-1 bottles, turned from
    // layer p1 - 1 into layer p1 in place (as Explain's count of ties does).
    std::vector<TCell> cells(static_cast<std::size_t>(n2 + 1) * width);
    for (std::int64_t p1 = 0; p1 <= n1; ++p1) {
        for (std::int64_t p2 = 0; p2 <= n2; ++p2) {
            for (std::int64_t p3 = 0; p3 <= n3; ++p3) {
                const std::size_t index =
                    static_cast<std::size_t>(p2) * width + static_cast<std::size_t>(p3);
                if (p1 + p2 + p3 == 0) {
                    cells[index] = {1, 1};
                    continue;
                }
                const std::int64_t termBase = p1 * a(1) + p2 * a(2) + p3 * a(3) + conveyor2Total -
                                              (p1 * b(1) + p2 * b(2) + p3 * b(3));
                TCell reached{0, 0};
                const auto from = [&](const TCell& before, int type) {
                    const std::int64_t term = termBase + b(type);
                    if (term <= earlier && !before.byEarlier.is_zero()) {
                        reached.byEarlier += before.byEarlier;
                    }
                    if (term <= later && !before.byLater.is_zero()) {
                        reached.byLater += before.byLater;
                    }
                };
                if (p1 > 0) {
                    from(cells[index], 1);
                }
                if (p2 > 0) {
                    from(cells[index - width], 2);
                }
                if (p3 > 0) {
                    from(cells[index - 1], 3);
                }
                cells[index] = reached;
            }
        }
    }
    return {TBigCount(cells.back().byEarlier), TBigCount(cells.back().byLater)};
}

} // namespace

TBigCount CountOrdersFinishingBy(const TTimeTable& times, const TTypeCounts& counts,
                                 std::int64_t time) {
    return CountByTwoTimes(times, counts, time, time).second;
}

TBigCount DistinctOrderCount(const TTypeCounts& counts) {
    TBigCount orders = 1;
    std::int64_t placed = 0;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        for (std::int64_t k = 1; k <= counts[static_cast<std::size_t>(type)]; ++k) {
            orders *= ++placed;
            orders /= k; // the product of k consecutive numbers divides by k!
        }
    }
    return orders;
}

TOrderRank RankOfTime(const TTimeTable& times, const TTypeCounts& counts, std::int64_t time) {
    auto [faster, byTime] = CountByTwoTimes(times, counts, time - 1, time);
    TBigCount tied = byTime - faster;
    return {.faster = std::move(faster),
            .tied = std::move(tied),
            .slower = DistinctOrderCount(counts) - byTime};
}

} // namespace bottles
