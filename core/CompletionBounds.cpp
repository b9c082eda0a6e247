/*
 * Computes the least and greatest completion times from the counts of each bottle type, since
 * bottles of one type are interchangeable. The least comes from sorting the types once by
 * Johnson's rule and taking the largest term over the runs of equal bottles; the greatest comes
 * from one pass that picks a pivot type. The work in both depends on the number of types, not of
 * bottles. No state is kept between calls, so a caller passes in the line state, the counts and
 * the type order.
 */
#include "CompletionBounds.h"

#include "TypeIndex.h"

#include <algorithm>
#include <cstddef>

namespace bottles {

TTypeCounts CountTypes(const TTask& task) {
    TTypeCounts counts{};
    for (int slot = 1; slot <= task.Count(); ++slot) {
        ++counts[TypeIndex(task.bottles[slot])];
    }
    return counts;
}

// Conveyor 1 must be advanced first, because conveyor 2 cannot start the bottle before it has left
// conveyor 1. Example: times 3 and 5, then 4 and 2, give conveyor 1 free at 3 then 7, and conveyor
// 2 at 8 then max(8, 7) + 2 = 10.
TLineState PlaceBottle(const TTimeTable& times, TLineState state, int type) {
    state.conveyor1Free += TimeA(times, type);
    state.conveyor2Free = std::max(state.conveyor2Free, state.conveyor1Free) + TimeB(times, type);
    return state;
}

bool InJohnsonFirstGroup(const TTimeTable& times, int type) {
    return TimeA(times, type) <= TimeB(times, type);
}

TTypeOrder JohnsonTypeOrder(const TTimeTable& times) {
    TTypeOrder order{1, 2, 3};
    const auto firstGroup = [&times](int type) { return InJohnsonFirstGroup(times, type); };
    // Stable from 1 2 3, so that types of equal times keep the lower first.
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        if (firstGroup(left) != firstGroup(right)) {
            return firstGroup(left);
        }
        return firstGroup(left) ? TimeA(times, left) < TimeA(times, right)
                                : TimeB(times, left) > TimeB(times, right);
    });
    return order;
}

std::int64_t BestBelow(const TTimeTable& times, const TLineState& state,
                       const TTypeCounts& remaining, const TTypeOrder& johnson) {
    // Without this return largest would keep the lowest 64-bit value, and adding a negative
    // conveyor1Free to it would overflow.
    if (remaining[1] + remaining[2] + remaining[3] == 0) {
        return state.conveyor2Free;
    }
    std::int64_t conveyor2Total = 0;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        conveyor2Total += remaining[TypeIndex(type)] * TimeB(times, type);
    }

    // Within a run of c bottles of one type the term is linear in k, so its largest value is at
    // the run's first or last bottle.
    std::int64_t conveyor1Before = 0;
    // Holds the conveyor-2 times of the current run and all later ones; it shrinks as
    // conveyor1Before grows.
    std::int64_t conveyor2From = conveyor2Total;
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();
    for (const int type : johnson) {
        const std::int64_t count = remaining[TypeIndex(type)];
        // An absent type has no bottle to be k, so its term must not enter the maximum.
        if (count == 0) {
            continue;
        }
        const std::int64_t a = TimeA(times, type);
        const std::int64_t b = TimeB(times, type);
        // Example: three bottles with a = 2, b = 5 and nothing before them have the terms 2 + 15,
        // 4 + 10 and 6 + 5; the first and last, 17 and 11, are enough to find 17.
        largest = std::max({largest, conveyor1Before + a + conveyor2From,
                            conveyor1Before + count * a + conveyor2From - (count - 1) * b});
        conveyor1Before += count * a;
        conveyor2From -= count * b;
    }
    return std::max(state.conveyor2Free + conveyor2Total, state.conveyor1Free + largest);
}

std::int64_t BestTimeOf(const TTimeTable& times, const TTypeCounts& counts) {
    // An empty line state would otherwise give BeforeFirstBottle as the time.
    if (counts[1] + counts[2] + counts[3] == 0) {
        return 0;
    }
    return BestBelow(times, TLineState{}, counts, JohnsonTypeOrder(times));
}

TWorstOrder WorstOf(const TTimeTable& times, const TTypeCounts& counts) {
    TWorstOrder worst;
    std::int64_t largerTotal = 0;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        if (counts[TypeIndex(type)] == 0) {
            continue;
        }
        largerTotal += counts[TypeIndex(type)] * std::max(TimeA(times, type), TimeB(times, type));
        const auto least = [&times](int of) {
            return std::min(TimeA(times, of), TimeB(times, of));
        };
        // The test for 0 comes first, so least is never asked about type 0. On a tie the lower
        // type stays pivot.
        if (worst.pivot == 0 || least(type) > least(worst.pivot)) {
            worst.pivot = type;
        }
    }
    if (worst.pivot != 0) {
        // Example: two bottles of times 3 and 5 and one of 4 and 4 give 5 + 5 + 4 = 14, plus the
        // pivot's smaller time 4, so 18.
        worst.time = largerTotal + std::min(TimeA(times, worst.pivot), TimeB(times, worst.pivot));
    }
    return worst;
}

// Takes the pivot from WorstOf, so the order reaches the time reported there. The order needs room
// for all the counted bottles from slot 1 on.
void FillWorstOrder(const TTimeTable& times, const TTypeCounts& counts, TBottleArray& order) {
    const int pivot = WorstOf(times, counts).pivot;
    if (pivot == 0) {
        return;
    }
    TTypeCounts others = counts;
    // One pivot bottle is set aside for the middle; the rest of its type are placed like any
    // others.
    --others[TypeIndex(pivot)];
    int slot = 1;
    const auto put = [&](int type, std::int64_t count) {
        for (std::int64_t placed = 0; placed < count; ++placed) {
            order[slot++] = type;
        }
    };
    for (int type = 1; type <= BottleTypeCount; ++type) {
        if (TimeA(times, type) >= TimeB(times, type)) {
            put(type, others[TypeIndex(type)]);
        }
    }
    put(pivot, 1);
    for (int type = 1; type <= BottleTypeCount; ++type) {
        // The exact opposite of the test before the pivot, so each remaining bottle is placed
        // once, equal times going before.
        if (TimeA(times, type) < TimeB(times, type)) {
            put(type, others[TypeIndex(type)]);
        }
    }
}

} // namespace bottles
