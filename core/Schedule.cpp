/*
 * Walks an order once, carrying the moment each conveyor falls free, and records each bottle's
 * starts, finishes and wait. The loads are derived last, since they need the final completion
 * time. Clock times wrap at 32 bits, while the busy sums are kept in 64.
 */
#include "Schedule.h"

#include "LineTime.h"
#include "WrapAdd.h"

#include <algorithm>
#include <cmath>

namespace bottles {

namespace {

TConveyorLoad LoadOf(std::int64_t busy, std::int32_t completionTime) {
    TConveyorLoad load;
    load.busy = busy;
    load.idle = completionTime - busy;
    // Busy 10 of completion 16 gives 625, that is 62.5%; the test also keeps the division away
    // from 0.
    if (completionTime > 0) {
        load.utilisationTenths =
            std::llround(1000.0 * static_cast<double>(busy) / static_cast<double>(completionTime));
    }
    return load;
}

} // namespace

TSchedule ScheduleOf(const TTask& task, const TBottleArray& order) {
    TSchedule schedule;
    const int count = task.Count();
    schedule.bottles.reserve(static_cast<std::size_t>(count));

    std::int64_t busy1 = 0;
    std::int64_t busy2 = 0;
    std::int32_t free1 = 0;
    std::int32_t free2 = 0;
    for (int position = 1; position <= count; ++position) {
        TScheduledBottle bottle;
        bottle.type = order[position];
        const std::int32_t time1 = task.times[1][bottle.type];
        const std::int32_t time2 = task.times[2][bottle.type];

        bottle.start1 = free1;
        bottle.finish1 = WrapAdd(bottle.start1, time1);
        // The first bottle goes straight on; LineTime gives it no earlier conveyor-2 finish.
        bottle.start2 = position == 1 ? bottle.finish1 : std::max(free2, bottle.finish1);
        bottle.finish2 = WrapAdd(bottle.start2, time2);
        // Needs free2 as the previous bottle left it, so it comes before the update below; widened
        // first, as the difference may not fit 32 bits.
        bottle.wait2 = std::int64_t{bottle.start2} - free2;

        free1 = bottle.finish1;
        free2 = bottle.finish2;
        busy1 += time1;
        busy2 += time2;
        schedule.bottles.push_back(bottle);
    }
    schedule.completionTime = free2;
    schedule.conveyor1 = LoadOf(busy1, free2);
    schedule.conveyor2 = LoadOf(busy2, free2);
    return schedule;
}

} // namespace bottles
