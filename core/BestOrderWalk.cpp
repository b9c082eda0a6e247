#include "BestOrderWalk.h"

#include "CompletionBounds.h"
#include "OrderSearch.h"

#include <cstddef>
#include <utility>

namespace bottles {

TSearchResult RunBestOrderWalk(const TTask& task) {
    if (task.bottleCount <= 0) {
        return EmptyListSearchResult();
    }
    const int n = task.Count();
    const TTypeOrder johnson = JohnsonTypeOrder(task.times);
    TTypeCounts remaining = CountTypes(task);
    TBottleArray seq = task.bottles;
    TLineState state;
    const std::int64_t best = BestBelow(task.times, state, remaining, johnson);

    // Position k's children come as the search makes them: k keeps its bottle first, then takes
    // each later bottle of a different type in turn. The last position has no choice left.
    for (int k = 1; k < n; ++k) {
        for (int i = k; i <= n; ++i) {
            if (i > k && seq[i] == seq[k]) {
                continue;
            }
            const int type = seq[i];
            const TLineState child = PlaceBottle(task.times, state, type);
            --remaining[static_cast<std::size_t>(type)];
            if (BestBelow(task.times, child, remaining, johnson) == best) {
                std::swap(seq[k], seq[i]);
                state = child;
                break;
            }
            ++remaining[static_cast<std::size_t>(type)];
        }
    }

    return FoundResult(static_cast<std::int32_t>(best), seq, task.bottleCount);
}

} // namespace bottles
