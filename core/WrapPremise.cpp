#include "WrapPremise.h"

#include "CompletionBounds.h"
#include "TypeIndex.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace bottles {

namespace {

bool IsKnownType(int type) {
    return type >= 1 && type <= BottleTypeCount;
}

// The larger of a type's two times, or 0 when both are negative.
std::int64_t LargerOrZero(const TTimeTable& times, int type) {
    return std::max({times[1][type], times[2][type], std::int32_t{0}});
}

// The largest and smallest sum of a non-empty sub-multiset of the values, value[type] taken up
// to counts[type] times.
TOrderSumRange SubsetSums(const TTypeCounts& counts, const std::array<std::int64_t, 4>& value) {
    std::int64_t positive = 0;
    std::int64_t negative = 0;
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (int type = 1; type <= BottleTypeCount; ++type) {
        const std::int64_t count = counts[TypeIndex(type)];
        if (count == 0) {
            continue;
        }
        const std::int64_t v = value[TypeIndex(type)];
        (v > 0 ? positive : negative) += count * v;
        largest = std::max(largest, v);
        least = std::min(least, v);
    }
    return {.highest = positive > 0 ? positive : largest,
            .lowest = negative < 0 ? negative : least};
}

// The least best completion time over the non-empty sub-multisets of counts.
std::int64_t LeastBestTime(const TTimeTable& times, const TTypeCounts& counts) {
    const TTypeOrder johnson = JohnsonTypeOrder(times);
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    TTypeCounts part{};
    for (part[1] = 0; part[1] <= counts[1]; ++part[1]) {
        for (part[2] = 0; part[2] <= counts[2]; ++part[2]) {
            for (part[3] = 0; part[3] <= counts[3]; ++part[3]) {
                if (part[1] + part[2] + part[3] > 0) {
                    least = std::min(least, BestBelow(times, TLineState{}, part, johnson));
                }
            }
        }
    }
    return least;
}

// A lower bound of every C2, quick where the least itself takes the best time of every
// sub-multiset: C2(i) is at least its terms k = i and k = 1, so at least the least conveyor-1 sum
// plus the least conveyor-2 time, and the least conveyor-1 time plus the least conveyor-2 sum.
std::int64_t LeastConveyor2Bound(const TTimeTable& times, const TTypeCounts& counts) {
    std::array<std::int64_t, 4> conveyor1{};
    std::array<std::int64_t, 4> conveyor2{};
    std::int64_t least1 = std::numeric_limits<std::int64_t>::max();
    std::int64_t least2 = std::numeric_limits<std::int64_t>::max();
    for (int type = 1; type <= BottleTypeCount; ++type) {
        conveyor1[TypeIndex(type)] = times[1][type];
        conveyor2[TypeIndex(type)] = times[2][type];
        if (counts[TypeIndex(type)] > 0) {
            least1 = std::min<std::int64_t>(least1, times[1][type]);
            least2 = std::min<std::int64_t>(least2, times[2][type]);
        }
    }
    return std::max(SubsetSums(counts, conveyor1).lowest + least2,
                    least1 + SubsetSums(counts, conveyor2).lowest);
}

// The range as OrderSumRangeOf gives it, but where C2's least is known to be at least enough
// without counting the sub-multisets' best times, a bound that is at least enough stands for it.
TOrderSumRange SumRangeOf(const TTask& task, std::int64_t enough) {
    if (task.Count() == 0) {
        return {};
    }
    const TTypeCounts counts = CountTypes(task);
    const TTimeTable& times = task.times;
    std::array<std::int64_t, 4> conveyor1{};
    bool negative = false;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        conveyor1[TypeIndex(type)] = times[1][type];
        negative =
            negative || (counts[TypeIndex(type)] > 0 && (times[1][type] < 0 || times[2][type] < 0));
    }
    TOrderSumRange range = SubsetSums(counts, conveyor1);

    // The largest C2: the pivot p's own two times plus every other bottle's larger time where
    // that is positive.
    std::int64_t largerPositive = 0;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        largerPositive += counts[TypeIndex(type)] * LargerOrZero(times, type);
    }
    std::int64_t leastSingle = std::numeric_limits<std::int64_t>::max();
    for (int type = 1; type <= BottleTypeCount; ++type) {
        if (counts[TypeIndex(type)] == 0) {
            continue;
        }
        const std::int64_t own = std::int64_t{times[1][type]} + times[2][type];
        range.highest = std::max(range.highest, own + largerPositive - LargerOrZero(times, type));
        leastSingle = std::min(leastSingle, own);
    }
    // Without negative times C2 only grows along an order, so a single bottle has the least.
    std::int64_t leastConveyor2 = leastSingle;
    if (negative) {
        const std::int64_t bound = LeastConveyor2Bound(times, counts);
        leastConveyor2 = bound >= enough ? bound : LeastBestTime(times, counts);
    }
    range.lowest = std::min(range.lowest, leastConveyor2);
    return range;
}

} // namespace

TOrderSumRange OrderSumRangeOf(const TTask& task) {
    return SumRangeOf(task, std::numeric_limits<std::int64_t>::max());
}

TWrapPremise CheckWrapPremise(const TTask& task) {
    for (int slot = 1; slot <= task.Count(); ++slot) {
        if (!IsKnownType(task.bottles[slot])) {
            return TWrapPremise::UnknownType;
        }
    }
    const TOrderSumRange range = SumRangeOf(task, std::numeric_limits<std::int32_t>::min());
    if (range.highest > std::numeric_limits<std::int32_t>::max()) {
        return TWrapPremise::WrapsAbove;
    }
    if (range.lowest < std::numeric_limits<std::int32_t>::min()) {
        return TWrapPremise::WrapsBelow;
    }
    return TWrapPremise::Holds;
}

bool HasNegativeTime(const TTask& task) {
    for (int slot = 1; slot <= task.Count(); ++slot) {
        const int type = task.bottles[slot];
        if (IsKnownType(type) && (task.times[1][type] < 0 || task.times[2][type] < 0)) {
            return true;
        }
    }
    return false;
}

} // namespace bottles
