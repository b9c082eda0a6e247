#include "Schedule.h"

#include "LineTime.h"
#include "RandomTasks.h"
#include "TaskMaking.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

// What a person checking the table by hand would check: each conveyor takes one bottle at a
// time for its type's time, conveyor 2 never starts a bottle before conveyor 1 lets it go, the
// waits add up to conveyor 2's idle time, and the last bottle leaves when LineTime says.
TEST(Schedule, IsTheLinesTimetableOnRandomOrders) {
    TRandomTasks random(7);
    for (int taskNumber = 0; taskNumber < 200; ++taskNumber) {
        const TTask task = random.Task({.minBottles = 1, .maxBottles = 99, .maxTime = 9});
        const TTimeTable& times = task.times;
        SCOPED_TRACE("task " + std::to_string(taskNumber));

        const TSchedule schedule = ScheduleOf(task, task.bottles);
        ASSERT_EQ(schedule.bottles.size(), static_cast<std::size_t>(task.bottleCount));
        std::int32_t free1 = 0;
        std::int32_t free2 = 0;
        std::int64_t waits = 0;
        for (std::size_t index = 0; index < schedule.bottles.size(); ++index) {
            const TScheduledBottle& bottle = schedule.bottles[index];
            EXPECT_EQ(bottle.type, task.bottles[static_cast<int>(index) + 1]);
            EXPECT_EQ(bottle.start1, free1) << "conveyor 1 runs back to back";
            EXPECT_EQ(bottle.finish1 - bottle.start1, times[1][bottle.type]);
            EXPECT_EQ(bottle.start2, std::max(bottle.finish1, free2));
            EXPECT_EQ(bottle.finish2 - bottle.start2, times[2][bottle.type]);
            EXPECT_EQ(bottle.wait2, bottle.start2 - free2);
            free1 = bottle.finish1;
            free2 = bottle.finish2;
            waits += bottle.wait2;
        }
        EXPECT_EQ(schedule.completionTime, LineTime(task, task.bottles));
        EXPECT_EQ(schedule.conveyor2.idle, waits);
        EXPECT_EQ(schedule.conveyor1.busy + schedule.conveyor1.idle, schedule.completionTime);
        EXPECT_EQ(schedule.conveyor2.busy + schedule.conveyor2.idle, schedule.completionTime);
    }
}

TEST(Schedule, UtilisationIsRoundedToATenthOfAPerCent) {
    // Conveyor 1 is busy 4 of 6, conveyor 2 busy 5 of 6.
    const TTask task = MakeTask(MakeTimes({1, 2, 0}, {2, 1, 0}), {1, 1, 2});
    const TSchedule schedule = ScheduleOf(task, task.bottles);
    EXPECT_EQ(schedule.completionTime, 6);
    EXPECT_EQ(schedule.conveyor1.utilisationTenths, 667); // 66.67 % rounds up
    EXPECT_EQ(schedule.conveyor2.utilisationTenths, 833); // 83.33 % rounds down
}

// Negative times are odd but allowed in a task file: the table still follows LineTime's rule,
// in which the first bottle goes on to conveyor 2 as soon as conveyor 1 lets it go.
TEST(Schedule, NegativeTimesFollowTheLinesRule) {
    const TTask task = MakeTask(MakeTimes({-3, 5, 2}, {4, 1, 6}), {1, 2, 1});
    const TSchedule schedule = ScheduleOf(task, task.bottles);
    EXPECT_EQ(schedule.bottles[0].start2, -3);
    EXPECT_EQ(schedule.bottles[0].wait2, -3);
    EXPECT_EQ(schedule.completionTime, LineTime(task, task.bottles));
}

TEST(Schedule, AnEmptyOrderHasNoBottles) {
    const TTask task = MakeTask(ExampleTimes(), {});
    const TSchedule schedule = ScheduleOf(task, task.bottles);
    EXPECT_TRUE(schedule.bottles.empty());
    EXPECT_EQ(schedule.completionTime, 0);
    EXPECT_FALSE(schedule.conveyor1.utilisationTenths.has_value());
}

} // namespace

} // namespace bottles
