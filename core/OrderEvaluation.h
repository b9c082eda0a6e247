#pragma once

#include "OrderRank.h"
#include "Schedule.h"
#include "Task.h"
#include "TaskTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bottles {

// What an order of the task's bottles costs against the best one, for a user who worked an
// order out by hand or drags one together in the window. All figures are exact and found
// without producing other orders: well under a millisecond for 99 bottles
// (bench/OrderEvaluationBench.cpp), so the window can take them on every change.
struct TOrderEvaluation {
    std::int64_t time = 0;     // the order's completion time
    std::int64_t bestTime = 0; // the least completion time over all orders
    std::int64_t gap = 0;      // time - bestTime
    TSchedule schedule;

    // reachable[k - 1]: the best completion time that any order beginning with this order's
    // first k bottles can still reach. Johnson's rule on the bottles left, from the line's state
    // after those k, gives it exactly (BestBelow). It never falls; it starts at bestTime when
    // the first choice keeps the best within reach and ends at time, and each rise is what the
    // choice at that position cost.
    std::vector<std::int64_t> reachable;

    // The first position (1-based) whose reachable time is above bestTime, 0 for an order that
    // reaches the best time; the type placed there, and the types (rising) that would have kept
    // the best time within reach had they been placed there instead.
    int firstCostlyPosition = 0;
    int costlyType = 0;
    std::vector<int> betterTypes;

    TOrderRank rank;
};

// The figures of order, a rearrangement of the task's bottles in its first task.Count() slots,
// or nothing when !SumsCannotWrap(task): then the true times are not the program's own. With no
// bottles the time is 0 and the only order ties with itself.
std::optional<TOrderEvaluation> EvaluateOrder(const TTask& task, const TBottleArray& order);

} // namespace bottles
