#pragma once

#include "TaskData.h"

#include <gtest/gtest.h>

namespace bottles {

// Every test starts from the program-wide task variables as they are at program start.
class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetTaskData(); }
    void TearDown() override { ResetTaskData(); }
};

} // namespace bottles
