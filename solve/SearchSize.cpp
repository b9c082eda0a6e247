/*
 * Estimates a search before it runs: the number of orders, and from it, the bottle count and the
 * widest time, the bytes of the log.
 */
#include "SearchSize.h"

#include "DecimalText.h"
#include "OrderCount.h"

#include <cstdint>
#include <limits>

int TimeDigitsAtMost(const TTask& task) {
    std::int64_t sum = 0;
    for (int slot = 1; slot <= task.Count(); ++slot) {
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            const std::int32_t type = task.bottles[slot];
            // A type outside the table becomes -1 and takes the same way out as a negative time.
            const std::int32_t time =
                type >= 1 && type <= BottleTypeCount ? task.times[conveyor][type] : -1;
            if (time < 0) {
                return MaxDecimalLength;
            }
            // The 64-bit sum lets a total beyond 32 bits be noticed below.
            sum += time;
        }
    }
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return MaxDecimalLength;
    }
    return static_cast<int>(DecimalText(static_cast<std::int32_t>(sum)).size());
}

TSearchSize SearchSizeOf(const TTask& task) {
    const int n = task.Count();
    const int digits = TimeDigitsAtMost(task);
    TOrderCount count = CountOrders(task.bottles, n);
    if (!count.exact && n <= ExactRecountBottles) {
        count = CountOrders(task.bottles, n, ExactRecountBottles);
    }
    return {count.produced, count.exact, LogBytes(count.produced, n, digits)};
}
