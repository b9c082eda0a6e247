/*
 * Fills a task with bottle types and conveyor times from a seeded generator. A count out of range
 * is an error when drawing for a caller's generator, while the editor's random task clamps it
 * first.
 */
#include "RandomTask.h"

#include "BottleListText.h"

#include <algorithm>
#include <stdexcept>

namespace bottles {

TTask DrawTask(TSeededRandom& random, int bottleCount, TTimeRange times) {
    // Checked before the first draw, so a refused count leaves the generator's sequence where it
    // was.
    if (bottleCount < 1 || bottleCount > MaxBottles) {
        throw std::invalid_argument("DrawTask: the bottle count is outside 1 to 99");
    }
    TTask task;
    task.bottleCount = bottleCount;
    for (int slot = 1; slot <= bottleCount; ++slot) {
        task.bottles[slot] = random.Between(1, BottleTypeCount);
    }
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = random.Between(times.low, times.high);
        }
    }
    return task;
}

TTask RandomTask(int bottleCount, std::uint64_t seed) {
    TSeededRandom random(seed);
    return DrawTask(random, std::clamp<int>(bottleCount, 1, MaxBottles), HandTimes);
}

} // namespace bottles
