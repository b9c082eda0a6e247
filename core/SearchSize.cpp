/*
 * Predicts how much a full search would log from its order count and, when sums cannot wrap, from
 * the best and worst times.
 */
#include "SearchSize.h"

#include "CompletionBounds.h"
#include "WrapPremise.h"

#include <algorithm>

namespace bottles {

int DecimalLength(std::int64_t value) {
    int length = value < 0 ? 2 : 1;
    // Division truncates towards zero, so negatives need no negation: -12 starts at 2, rest is -1,
    // length becomes 3.
    for (std::int64_t rest = value / 10; rest != 0; rest /= 10) {
        ++length;
    }
    return length;
}

TSearchSize SearchSizeOf(const TTask& task, int exactUpTo) {
    TSearchSize size;
    const int n = task.Count();
    size.orders = CountOrders(task.bottles, n, exactUpTo);
    int shortest = 1;
    // Staying 0 it can't equal shortest, so a non-empty task whose sums may wrap is never reported
    // exact.
    int longest = 0; // unknown
    if (n > 0 && SumsCannotWrap(task)) {
        const TTypeCounts counts = CountTypes(task);
        const std::int64_t best = BestTimeOf(task.times, counts);
        const std::int64_t worst = WorstOf(task.times, counts).time;
        // Characters grow with the distance from 0 on either side of it.
        shortest = best > 0 ? DecimalLength(best) : worst < 0 ? DecimalLength(worst) : 1;
        longest = std::max(DecimalLength(best), DecimalLength(worst));
    }
    size.logBytes = LogBytes(size.orders.produced, n, shortest);
    size.logBytesExact = n == 0 || (size.orders.exact && shortest == longest);
    return size;
}

} // namespace bottles
