#pragma once

#include "Task.h"

#include <cstdint>
#include <limits>
#include <random>

namespace bottles {

// What random tasks look like: how many bottles, of how many types, and the range of the times.
struct TTaskShape {
    int minBottles = 1;
    int maxBottles = 8;
    int types = 3; // the bottles are of types 1 to types
    std::int32_t minTime = 0;
    std::int32_t maxTime = 20;
};

inline constexpr std::int32_t AnyTimeMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t AnyTimeMax = std::numeric_limits<std::int32_t>::max();

// The one source of random tasks for the property tests: seeded, so a failure repeats.
class TRandomTasks {
public:
    explicit TRandomTasks(unsigned seed) : engine_(seed) {}

    TTask Task(const TTaskShape& shape) {
        TTask task;
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int type = 1; type <= BottleTypeCount; ++type) {
                task.times[conveyor][type] = Between(shape.minTime, shape.maxTime);
            }
        }
        task.bottleCount = Between(shape.minBottles, shape.maxBottles);
        for (int slot = 1; slot <= task.bottleCount; ++slot) {
            task.bottles[slot] = Between(1, shape.types);
        }
        return task;
    }

    // A number from low to high, both included.
    std::int32_t Between(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace bottles
