#pragma once

#include "SeededRandom.h"
#include "Task.h"

#include <cstdint>

namespace bottles {

// A range of times, both ends included.
struct TTimeRange {
    std::int32_t low = 0;
    std::int32_t high = 0;

    friend bool operator==(const TTimeRange&, const TTimeRange&) = default;
};

// The times of a task to be done by hand: one digit each.
inline constexpr TTimeRange HandTimes{.low = 1, .high = 9};

// A task of bottleCount bottles (1 to 99): each bottle's type, slot 1 first, then conveyor 1's
// times for types 1, 2 and 3 and conveyor 2's, each drawn in that order and equally likely within
// its range. The slots above the count are 0, as in a task read from a file. The draws' order is
// part of what a seed gives: changing it changes every set made before.
TTask DrawTask(TSeededRandom& random, int bottleCount, TTimeRange times);

// The task editor's random task: bottleCount bottles (brought into 1 to 99) and times from 1 to 9,
// the same for the same seed.
TTask RandomTask(int bottleCount, std::uint64_t seed);

} // namespace bottles
