#pragma once

#include "Task.h"

#include <cstdint>
#include <random>

namespace bottles {

// A task of 99 bottles of random types and six unrelated random times of `digits` digits (2 to
// 9): the kind of task whose conveyor 2 can lag behind in so many ways that the landscape's
// per-time programme passes its budget. Seeded, so a failure repeats.
inline TTask LongUnrelatedTask(int digits, unsigned seed) {
    std::mt19937 engine(seed);
    std::int32_t low = 1;
    for (int digit = 1; digit < digits; ++digit) {
        low *= 10;
    }
    std::uniform_int_distribution<std::int32_t> time(low, low * 10 - 1);
    std::uniform_int_distribution<int> type(1, BottleTypeCount);
    TTask task;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int column = 1; column <= BottleTypeCount; ++column) {
            task.times[conveyor][column] = time(engine);
        }
    }
    task.bottleCount = 99;
    for (int slot = 1; slot <= task.bottleCount; ++slot) {
        task.bottles[slot] = type(engine);
    }
    return task;
}

} // namespace bottles
