#pragma once

#include "TaskTypes.h"

#include <algorithm>
#include <cstdint>

namespace bottles {

// One task of the line: the time table and the bottles in line order. Only the first
// bottleCount slots of bottles are bottles (0 to 99 after a load). It is a plain value: the
// search, the walk and the schedule take one and return their results, so two tasks can be
// worked on at once.
struct TTask {
    TTimeTable times{};
    TBottleArray bottles{};
    std::int32_t bottleCount = 0;

    // bottleCount as a slot count that is safe to index with.
    [[nodiscard]] int Count() const {
        return std::clamp<std::int32_t>(bottleCount, 0, BottleSlots);
    }

    friend bool operator==(const TTask&, const TTask&) = default;
};

} // namespace bottles
