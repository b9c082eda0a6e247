#pragma once

#include "TaskData.h"
#include "UCommon.h"

#include <string>
#include <vector>

// Puts a task into the program-wide variables: the given bottles and fixed mixed times.
inline void SetBenchTask(const std::vector<int>& bottles) {
    ResetTaskData();
    int slot = 1;
    for (const int type : bottles) {
        Bottles[slot++] = type;
    }
    BottleCount = static_cast<std::int32_t>(bottles.size());
    const int times[2][3] = {{3, 5, 2}, {4, 1, 6}};
    for (int conveyor = 1; conveyor <= 2; ++conveyor) {
        for (int type = 1; type <= 3; ++type) {
            Times[conveyor][type] = times[conveyor - 1][type - 1];
        }
    }
}

// 1 2 3 1 2 3 ... with count bottles.
inline std::vector<int> MixedBottles(int count) {
    std::vector<int> bottles;
    for (int i = 0; i < count; ++i) {
        bottles.push_back(i % 3 + 1);
    }
    return bottles;
}
