#pragma once

#include "Task.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// Tasks for tests, written the way a task file lists them.

inline TTimeTable MakeTimes(std::array<int, 3> conveyor1, std::array<int, 3> conveyor2) {
    TTimeTable times;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        times[1][type] = conveyor1[static_cast<std::size_t>(type - 1)];
        times[2][type] = conveyor2[static_cast<std::size_t>(type - 1)];
    }
    return times;
}

// The times of the worked example: conveyor 1 takes 3, 5, 2 and conveyor 2 takes 4, 1, 6.
inline TTimeTable ExampleTimes() {
    return MakeTimes({3, 5, 2}, {4, 1, 6});
}

// An order or a bottle list from its types, slot 1 first; the other slots are 0.
inline TBottleArray MakeBottles(const std::vector<int>& types) {
    TBottleArray bottles;
    int slot = 1;
    for (const int type : types) {
        bottles[slot++] = type;
    }
    return bottles;
}

// A task and a list of types in a failure message: "times 3 5 2 / 4 1 6, order 3 1 2".
inline std::string DescribeTask(const TTask& task, std::string_view listName,
                                const std::vector<int>& types) {
    std::string text = "times";
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            text += ' ' + std::to_string(task.times[conveyor][type]);
        }
        text += conveyor == 1 ? " /" : "";
    }
    text += ", ";
    text += listName;
    for (const int type : types) {
        text += ' ' + std::to_string(type);
    }
    return text;
}

// The list 1 2 3 1 2 3 ... of count bottles: every type, as evenly as a list of that length can
// hold them, and the most orders for its length.
inline std::vector<int> MixedBottles(int count) {
    std::vector<int> bottles;
    bottles.reserve(static_cast<std::size_t>(count));
    for (int slot = 0; slot < count; ++slot) {
        bottles.push_back(slot % 3 + 1);
    }
    return bottles;
}

inline TTask MakeTask(const TTimeTable& times, const std::vector<int>& bottles) {
    return {.times = times,
            .bottles = MakeBottles(bottles),
            .bottleCount = static_cast<std::int32_t>(bottles.size())};
}

} // namespace bottles
