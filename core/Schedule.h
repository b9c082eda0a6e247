#pragma once

#include "Task.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bottles {

// One bottle of an order on the line: when it enters and leaves each conveyor.
struct TScheduledBottle {
    std::int32_t type = 0;
    std::int32_t start1 = 0;
    std::int32_t finish1 = 0;
    std::int32_t start2 = 0;
    std::int32_t finish2 = 0;
    // How long conveyor 2 stood idle right before this bottle (before the first one: from 0).
    std::int64_t wait2 = 0;
};

struct TConveyorLoad {
    std::int64_t busy = 0; // the sum of its times for the order's bottles
    std::int64_t idle = 0; // completion time minus busy
    // Busy time as tenths of a per cent of the completion time, rounded; none when the line
    // finishes at 0 or earlier.
    std::optional<std::int64_t> utilisationTenths;
};

// The timetable of an order on the line, by the same rule (and the same 32-bit sums) as
// LineTime, so that the last bottle leaves conveyor 2 at the order's completion time.
struct TSchedule {
    std::vector<TScheduledBottle> bottles; // position 1 first
    std::int32_t completionTime = 0;
    TConveyorLoad conveyor1;
    TConveyorLoad conveyor2;
};

// The schedule of order, one of the task's orders (its first task.bottleCount slots), with the
// task's times. Conveyor 1 takes the bottles back to back from 0; conveyor 2 takes each when
// conveyor 1 has let it go and conveyor 2 has finished the one before. An empty list gives no
// bottles and completion time 0.
TSchedule ScheduleOf(const TTask& task, const TBottleArray& order);

} // namespace bottles
