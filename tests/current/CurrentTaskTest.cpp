// The program-wide task as a value: what a search's result leaves in it.
#include "CurrentTask.h"

#include "OrderSearch.h"
#include "RecordingLog.h"
#include "SequenceToText.h"
#include "TaskData.h"
#include "TaskFixture.h"
#include "TaskMaking.h"

#include <gtest/gtest.h>

namespace bottles {

namespace {

class KeepSearchResultTest : public TaskFixture {};

TEST_F(KeepSearchResultTest, KeepsTheBestOrderAndTime) {
    SetCurrentTask(MakeTask(ExampleTimes(), {1, 2, 3}));
    RecordingLog log;
    KeepSearchResult(RunSearch(CurrentTask(), log));
    EXPECT_EQ(BestTime, 13);
    EXPECT_EQ(SequenceToText(BestOrder, 3), "3 1 2");
}

TEST_F(KeepSearchResultTest, AnEmptyListLeavesTheBestOfTheRunBefore) {
    SetCurrentTask(MakeTask(ExampleTimes(), {1, 2, 3}));
    RecordingLog first;
    KeepSearchResult(RunSearch(CurrentTask(), first));
    SetCurrentTask(MakeTask(ExampleTimes(), {}));

    RecordingLog log;
    const TSearchResult result = RunSearch(CurrentTask(), log);
    KeepSearchResult(result);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(BestTime, 13);
    EXPECT_EQ(SequenceToText(BestOrder, 3), "3 1 2");
}

// What the window reads back for its chart is what the search gave, text and all.
TEST_F(KeepSearchResultTest, GivesBackTheKeptResult) {
    SetCurrentTask(MakeTask(ExampleTimes(), {1, 2, 3}));
    RecordingLog log;
    const TSearchResult result = RunSearch(CurrentTask(), log);
    KeepSearchResult(result);

    const TSearchResult kept = KeptSearchResult();
    EXPECT_TRUE(kept.found);
    EXPECT_EQ(kept.bestTime, result.bestTime);
    EXPECT_EQ(kept.bestOrder.items, result.bestOrder.items);
    EXPECT_EQ(kept.text, "Минимальное время: 13 достигается перестановкой 3 1 2");
}

} // namespace

} // namespace bottles
