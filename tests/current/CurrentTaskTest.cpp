// The classic operations on the program-wide task: what they read and write there.
#include "CurrentTask.h"

#include "EInOutError.h"
#include "RecordingLog.h"
#include "SequenceToText.h"
#include "TaskData.h"
#include "TaskFixture.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "UCommon.h"

#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

// The current task as the window would show it: "1 2 3 / 3 5 2 / 4 1 6".
std::string CurrentTaskText() {
    std::string text = SequenceToText(Bottles, BottleCount);
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        text += " /";
        for (int type = 1; type <= BottleTypeCount; ++type) {
            text += ' ' + std::to_string(Times[conveyor][type]);
        }
    }
    return text;
}

struct LoadCase {
    const char* rule;
    std::string bytes;
    bool timesRead;
    std::string error; // the load's message; empty: no error
    std::string taskAfter;
};

void PrintTo(const LoadCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ClassicLoadTask : public TaskFixture, public ::testing::WithParamInterface<LoadCase> {};

// The load writes straight into the program-wide task, as far as it gets.
TEST_P(ClassicLoadTask, WritesTheProgramWideTaskAsItReads) {
    const LoadCase& testCase = GetParam();
    SetCurrentTask(MakeTask(MakeTimes({7, 7, 7}, {7, 7, 7}), {3, 3, 3, 3}));
    const TempTaskFile file(testCase.bytes);

    std::string error;
    bool timesRead = false;
    try {
        timesRead = LoadTask(file.Path(), Times, Bottles);
    } catch (const EInOutError& failure) {
        error = failure.what();
    }
    EXPECT_EQ(error, testCase.error);
    EXPECT_EQ(timesRead, testCase.timesRead);
    EXPECT_EQ(CurrentTaskText(), testCase.taskAfter);
}

const LoadCase loadCases[] = {
    {"a time table replaces the whole task", "1 2 3\r\n3 5 2\r\n4 1 6\r\n", true, "",
     "1 2 3 / 3 5 2 / 4 1 6"},
    {"no time table replaces the bottles only", "2 1", false, "", "2 1 / 7 7 7 / 7 7 7"},
    {"a bad time keeps the bottles and the times before it", "2 1\r\n3 5 x\r\n", false,
     "Invalid numeric input", "2 1 / 3 5 7 / 7 7 7"},
    {"a bad bottle keeps the count", "1 x\r\n3 5 2\r\n4 1 6\r\n", false, "Invalid numeric input",
     "1 3 3 3 / 7 7 7 / 7 7 7"},
};

INSTANTIATE_TEST_SUITE_P(Table, ClassicLoadTask, ::testing::ValuesIn(loadCases), RuleName());

class ClassicRunSearch : public TaskFixture {};

TEST_F(ClassicRunSearch, KeepsTheBestOrderAndTimeAndReturnsTheText) {
    SetCurrentTask(MakeTask(ExampleTimes(), {1, 2, 3}));
    RecordingLog log;
    EXPECT_EQ(RunSearch(log), "Минимальное время: 13 достигается перестановкой 3 1 2");
    EXPECT_EQ(log.lines.size(), 6U);
    EXPECT_EQ(BestTime, 13);
    EXPECT_EQ(SequenceToText(BestOrder, 3), "3 1 2");
}

TEST_F(ClassicRunSearch, AnEmptyListLeavesTheBestOfTheRunBefore) {
    SetCurrentTask(MakeTask(ExampleTimes(), {1, 2, 3}));
    RecordingLog first;
    RunSearch(first);
    SetCurrentTask(MakeTask(ExampleTimes(), {}));

    RecordingLog log;
    EXPECT_EQ(RunSearch(log), "Список бутылок пуст: перестановок нет");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(BestTime, 13);
    EXPECT_EQ(SequenceToText(BestOrder, 3), "3 1 2");
}

} // namespace

} // namespace bottles
