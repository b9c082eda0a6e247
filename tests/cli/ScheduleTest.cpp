#include "Schedule.h"

#include "LineTime.h"
#include "TaskFixture.h"

#include <random>
#include <string>

namespace {

class ScheduleTest : public TaskFixture {};

// What a person checking the table by hand would check: each conveyor takes one bottle at a
// time for its type's time, conveyor 2 never starts a bottle before conveyor 1 lets it go, the
// waits add up to conveyor 2's idle time, and the last bottle leaves when LineTime says.
TEST_F(ScheduleTest, IsTheLinesTimetableOnRandomOrders) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> count(1, 99);
    std::uniform_int_distribution<int> type(1, 3);
    std::uniform_int_distribution<std::int32_t> time(0, 9);
    for (int task = 0; task < 200; ++task) {
        ResetTaskData();
        BottleCount = count(random);
        for (int slot = 1; slot <= BottleCount; ++slot) {
            Bottles[slot] = type(random);
        }
        for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
            for (int t = 1; t <= BottleTypeCount; ++t) {
                Times[conveyor][t] = time(random);
            }
        }
        SCOPED_TRACE("task " + std::to_string(task));

        const TSchedule schedule = ScheduleOf(Bottles, BottleCount);
        ASSERT_EQ(schedule.bottles.size(), static_cast<std::size_t>(BottleCount));
        std::int32_t free1 = 0;
        std::int32_t free2 = 0;
        std::int64_t waits = 0;
        for (std::size_t index = 0; index < schedule.bottles.size(); ++index) {
            const TScheduledBottle& bottle = schedule.bottles[index];
            EXPECT_EQ(bottle.type, Bottles[static_cast<int>(index) + 1]);
            EXPECT_EQ(bottle.start1, free1) << "conveyor 1 runs back to back";
            EXPECT_EQ(bottle.finish1 - bottle.start1, Times[1][bottle.type]);
            EXPECT_EQ(bottle.start2, std::max(bottle.finish1, free2));
            EXPECT_EQ(bottle.finish2 - bottle.start2, Times[2][bottle.type]);
            EXPECT_EQ(bottle.wait2, bottle.start2 - free2);
            free1 = bottle.finish1;
            free2 = bottle.finish2;
            waits += bottle.wait2;
        }
        EXPECT_EQ(schedule.completionTime, LineTime(Bottles));
        EXPECT_EQ(schedule.conveyor2.idle, waits);
        EXPECT_EQ(schedule.conveyor1.busy + schedule.conveyor1.idle, schedule.completionTime);
        EXPECT_EQ(schedule.conveyor2.busy + schedule.conveyor2.idle, schedule.completionTime);
    }
}

TEST_F(ScheduleTest, UtilisationIsRoundedToATenthOfAPerCent) {
    Times = MakeTimes({1, 2, 0}, {2, 1, 0});
    SetBottles({1, 1, 2}); // conveyor 1 busy 4 of 6, conveyor 2 busy 5 of 6
    const TSchedule schedule = ScheduleOf(Bottles, BottleCount);
    EXPECT_EQ(schedule.completionTime, 6);
    EXPECT_EQ(schedule.conveyor1.utilisationTenths, 667); // 66.67 % rounds up
    EXPECT_EQ(schedule.conveyor2.utilisationTenths, 833); // 83.33 % rounds down
}

// Negative times are odd but allowed in a task file: the table still follows LineTime's rule,
// in which the first bottle goes on to conveyor 2 as soon as conveyor 1 lets it go.
TEST_F(ScheduleTest, NegativeTimesFollowTheLinesRule) {
    Times = MakeTimes({-3, 5, 2}, {4, 1, 6});
    SetBottles({1, 2, 1});
    const TSchedule schedule = ScheduleOf(Bottles, BottleCount);
    EXPECT_EQ(schedule.bottles[0].start2, -3);
    EXPECT_EQ(schedule.bottles[0].wait2, -3);
    EXPECT_EQ(schedule.completionTime, LineTime(Bottles));
}

TEST_F(ScheduleTest, AnEmptyOrderHasNoBottles) {
    Times = ExampleTimes();
    const TSchedule schedule = ScheduleOf(Bottles, 0);
    EXPECT_TRUE(schedule.bottles.empty());
    EXPECT_EQ(schedule.completionTime, 0);
    EXPECT_FALSE(schedule.conveyor1.utilisationTenths.has_value());
}

} // namespace
