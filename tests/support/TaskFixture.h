#pragma once

#include "TaskData.h"
#include "UCommon.h"

#include <gtest/gtest.h>
#include <vector>

// Every test starts from the program-wide task variables as they are at program start.
class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetTaskData(); }
    void TearDown() override { ResetTaskData(); }
};

inline void SetBottles(const std::vector<int>& types) {
    int slot = 1;
    for (const int type : types) {
        Bottles[slot++] = type;
    }
    BottleCount = static_cast<std::int32_t>(types.size());
}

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
