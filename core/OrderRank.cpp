#include "OrderRank.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <vector>

namespace bottles {

namespace {

// At most 3^100 < 2^159 orders: a fixed 256-bit count needs no allocation.
using TCount = boost::multiprecision::uint256_t;

} // namespace

TBigCount CountOrdersFinishingBy(const TTimeTable& times, const TTypeCounts& counts,
                                 std::int64_t time) {
    const auto a = [&times](int type) { return std::int64_t{times[1][type]}; };
    const auto b = [&times](int type) { return std::int64_t{times[2][type]}; };
    const std::int64_t n1 = counts[1];
    const std::int64_t n2 = counts[2];
    const std::int64_t n3 = counts[3];
    if (n1 + n2 + n3 == 0) {
        return time >= 0 ? 1 : 0; // the empty order finishes at 0
    }
    const std::int64_t conveyor2Total = n1 * b(1) + n2 * b(2) + n3 * b(3);
    const auto width = static_cast<std::size_t>(n3 + 1);

    // One layer by the type-2 and type-3 bottles placed, for p1 type-1 bottles, turned from
    // layer p1 - 1 into layer p1 in place (as Explain's count of ties does).
    std::vector<TCount> cells(static_cast<std::size_t>(n2 + 1) * width);
    for (std::int64_t p1 = 0; p1 <= n1; ++p1) {
        for (std::int64_t p2 = 0; p2 <= n2; ++p2) {
            for (std::int64_t p3 = 0; p3 <= n3; ++p3) {
                const std::size_t index =
                    static_cast<std::size_t>(p2) * width + static_cast<std::size_t>(p3);
                if (p1 + p2 + p3 == 0) {
                    cells[index] = 1;
                    continue;
                }
                const std::int64_t termBase = p1 * a(1) + p2 * a(2) + p3 * a(3) + conveyor2Total -
                                              (p1 * b(1) + p2 * b(2) + p3 * b(3));
                TCount reached = 0;
                if (p1 > 0 && termBase + b(1) <= time) {
                    reached += cells[index];
                }
                if (p2 > 0 && termBase + b(2) <= time) {
                    reached += cells[index - width];
                }
                if (p3 > 0 && termBase + b(3) <= time) {
                    reached += cells[index - 1];
                }
                cells[index] = reached;
            }
        }
    }
    return TBigCount(cells.back());
}

TOrderRank RankOfTime(const TTimeTable& times, const TTypeCounts& counts, std::int64_t time) {
    const TBigCount faster = CountOrdersFinishingBy(times, counts, time - 1);
    const TBigCount byTime = CountOrdersFinishingBy(times, counts, time);
    const TBigCount all = CountOrdersFinishingBy(times, counts, WorstOf(times, counts).time);
    return {.faster = faster, .tied = byTime - faster, .slower = all - byTime};
}

} // namespace bottles
