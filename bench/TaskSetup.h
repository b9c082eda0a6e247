#pragma once

#include "Task.h"

#include <vector>

namespace bottles {

// A task with the given bottles and fixed mixed times (those of examples/example.txt).
inline TTask BenchTask(const std::vector<int>& bottles) {
    TTask task;
    for (const int type : bottles) {
        task.bottles[++task.bottleCount] = type;
    }
    const int times[2][3] = {{3, 5, 2}, {4, 1, 6}};
    for (int conveyor = 1; conveyor <= 2; ++conveyor) {
        for (int type = 1; type <= 3; ++type) {
            task.times[conveyor][type] = times[conveyor - 1][type - 1];
        }
    }
    return task;
}

// 1 2 3 1 2 3 ... with count bottles.
inline std::vector<int> MixedBottles(int count) {
    std::vector<int> bottles;
    for (int i = 0; i < count; ++i) {
        bottles.push_back(i % 3 + 1);
    }
    return bottles;
}

} // namespace bottles
