#include "BestOrderWalk.h"

#include "OrderSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// Bottles not yet placed, counted by type (index 0 unused).
using TTypeCounts = std::array<std::int64_t, BottleTypeCount + 1>;

// When the conveyors become free after the bottles placed so far. Under the premise every time
// is non-negative, so "conveyor 2 free at 0" before the first bottle changes nothing.
struct TLineState {
    std::int64_t conveyor1Free = 0;
    std::int64_t conveyor2Free = 0;
};

// Times of the task as 64-bit values, so that no sum of the walk wraps.
class TTimes {
public:
    explicit TTimes(const TTimeTable& times) : times_(times) {}
    [[nodiscard]] std::int64_t Of(int conveyor, int type) const { return times_[conveyor][type]; }

private:
    const TTimeTable& times_;
};

TLineState AfterBottle(const TTimes& times, TLineState state, int type) {
    state.conveyor1Free += times.Of(1, type);
    state.conveyor2Free = std::max(state.conveyor2Free, state.conveyor1Free) + times.Of(2, type);
    return state;
}

// The types in Johnson's order: first those faster on conveyor 1, by rising conveyor-1 time,
// then the others by falling conveyor-2 time. Bottles of one type stay together.
std::array<int, BottleTypeCount> JohnsonTypeOrder(const TTimes& times) {
    std::array<int, BottleTypeCount> order{1, 2, 3};
    const auto firstGroup = [&](int type) { return times.Of(1, type) < times.Of(2, type); };
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        if (firstGroup(left) != firstGroup(right)) {
            return firstGroup(left);
        }
        return firstGroup(left) ? times.Of(1, left) < times.Of(1, right)
                                : times.Of(2, left) > times.Of(2, right);
    });
    return order;
}

// The best completion time of the remaining bottles after a placed prefix that left the line in
// state: max(B + sum of conveyor-2 times, A + the Johnson order's largest "conveyor-1 times up to
// k plus conveyor-2 times from k on").
std::int64_t BestBelow(const TTimes& times, const TLineState& state, const TTypeCounts& remaining,
                       const std::array<int, BottleTypeCount>& johnson) {
    std::int64_t conveyor2Total = 0;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        conveyor2Total += remaining[static_cast<std::size_t>(type)] * times.Of(2, type);
    }
    if (remaining[1] + remaining[2] + remaining[3] == 0) {
        return state.conveyor2Free;
    }

    // Within a run of c bottles of one type the term is linear in k, so its largest value is at
    // the run's first or last bottle.
    std::int64_t conveyor1Before = 0;
    std::int64_t conveyor2From = conveyor2Total;
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();
    for (const int type : johnson) {
        const std::int64_t count = remaining[static_cast<std::size_t>(type)];
        if (count == 0) {
            continue;
        }
        const std::int64_t a = times.Of(1, type);
        const std::int64_t b = times.Of(2, type);
        largest = std::max({largest, conveyor1Before + a + conveyor2From,
                            conveyor1Before + count * a + conveyor2From - (count - 1) * b});
        conveyor1Before += count * a;
        conveyor2From -= count * b;
    }
    return std::max(state.conveyor2Free + conveyor2Total, state.conveyor1Free + largest);
}

} // namespace

TWalkPremise CheckWalkPremise(const TTask& task) {
    const TTimes times(task.times);
    std::int64_t total = 0;
    for (int slot = 1; slot <= task.Count(); ++slot) {
        const int type = task.bottles[slot];
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            if (times.Of(conveyor, type) < 0) {
                return TWalkPremise::NegativeTime;
            }
            total += times.Of(conveyor, type);
        }
    }
    return total <= std::numeric_limits<std::int32_t>::max() ? TWalkPremise::Holds
                                                             : TWalkPremise::SumsMayWrap;
}

TSearchResult RunBestOrderWalk(const TTask& task) {
    if (task.bottleCount <= 0) {
        return EmptyListSearchResult();
    }
    const TTimes times(task.times);
    const int n = task.Count();
    const auto johnson = JohnsonTypeOrder(times);

    TTypeCounts remaining{};
    for (int slot = 1; slot <= n; ++slot) {
        ++remaining[static_cast<std::size_t>(task.bottles[slot])];
    }
    TBottleArray seq = task.bottles;
    TLineState state;
    const std::int64_t best = BestBelow(times, state, remaining, johnson);

    // Position k's children come as the search makes them: k keeps its bottle first, then takes
    // each later bottle of a different type in turn. The last position has no choice left.
    for (int k = 1; k < n; ++k) {
        for (int i = k; i <= n; ++i) {
            if (i > k && seq[i] == seq[k]) {
                continue;
            }
            const int type = seq[i];
            const TLineState child = AfterBottle(times, state, type);
            --remaining[static_cast<std::size_t>(type)];
            if (BestBelow(times, child, remaining, johnson) == best) {
                Swap(seq, k, i);
                state = child;
                break;
            }
            ++remaining[static_cast<std::size_t>(type)];
        }
    }

    return FoundResult(static_cast<std::int32_t>(best), seq, task.bottleCount);
}
