#pragma once

#include "LandscapeStop.h"
#include "OrderCount.h"
#include "Task.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

namespace bottles {

// The landscape of all orders: how many distinct orders (as type sequences) finish at each
// completion time, or within each interval of times, from the best to the worst; every count
// exact.
//
// Per time, by a dynamic programme over the counts placed by type and conveyor 2's lead (the
// moment it becomes free minus the moment conveyor 1 does). Placing a bottle of type t turns a
// lead L into max(L - a_t, 0) + b_t, whatever came before, and an order finishes at the
// conveyor-1 times of all bottles plus its last lead. So the states are the counts and the leads
// reachable with them, each with its number of orders; at most 34^3 count cells for 100 bottles,
// and as many leads in each as there are different ways conveyor 2 can lag behind, which small
// times keep few and large unrelated ones make many.
//
// The budget bounds the states (cells times their leads, over all cells). A cell's leads replace
// the ones it held for one type-1 bottle fewer, so only about a layer of them lives at a time, 32
// bytes each. Where leads merge, a state costs about 15 ns; where they are many and apart (large
// unrelated times), up to about 75 ns, as their lists then keep growing: so passing the budget
// costs at most about 15 ms before the intervals take over (bench/README.md).
//
// Where the times from the best to the worst span no more than LandscapeIntervals, the programme
// is not needed: the counts by time below give every time. Beyond the budget, or where the
// programme's memory runs out, per interval: the times from the best to the worst
// (CompletionBounds.h, both exact) cut into at most LandscapeIntervals intervals of one width,
// the last one ending at the worst time and so perhaps narrower. The orders finishing by each
// interval's end are counted exactly at once (FinishingCounts.h), and an interval's orders are
// the difference of two of them: about 10 ms and 2 MB at 99 bottles, whatever the times.
inline constexpr std::size_t LandscapeStateBudget = 200'000;
inline constexpr std::size_t LandscapeIntervals = 200;

// The orders finishing from time to `to`, both included: one time (to == time) or an interval.
struct TTimeOrders {
    std::int64_t time = 0;
    std::int64_t to = 0;
    TBigCount orders;
    double share = 0; // of all distinct orders, 0 to 1 (the exact fraction, rounded)
};

struct TLandscape {
    // False where even the intervals' counts ran out of memory: then nothing below is filled in.
    bool counted = true;
    TBigCount orders;          // all distinct orders of the bottles
    std::int64_t best = 0;     // the least completion time
    std::int64_t worst = 0;    // the greatest
    std::int64_t interval = 1; // the width of the rows, 1 for one row per time
    // Rising by time. Per time only the times some order reaches; per interval every interval
    // from best to worst, those no order finishes in included.
    std::vector<TTimeOrders> times;
    // The sums over all orders of their row's time and of its `to`: the sum of the orders' times
    // lies between them, so the mean between timeSumFrom / orders and timeSumTo / orders. Per
    // time both are the exact sum.
    TBigCount timeSumFrom;
    TBigCount timeSumTo;
    double meanFrom = 0;    // timeSumFrom / orders, rounded
    double meanTo = 0;      // timeSumTo / orders, rounded
    std::size_t states = 0; // the per-time programme's states, 0 per interval
    // Per interval because the per-time programme ran out of memory, not because it passed its
    // budget: a process with little address space.
    bool outOfMemory = false;

    [[nodiscard]] bool PerTime() const { return interval == 1; }
    [[nodiscard]] bool MeanExact() const { return timeSumFrom == timeSumTo; }
};

struct TLandscapeLimits {
    std::size_t stateBudget = LandscapeStateBudget;
    std::size_t intervals = LandscapeIntervals; // at least 1
    // Looked at in every cell of the per-time programme and in every layer of the intervals'
    // count: a count whose stop is asked ends at once by throwing ELandscapeStopped.
    std::stop_token stop{};
};

// The landscape of the task's orders, or nothing when !SumsCannotWrap(task). Throws nothing but
// ELandscapeStopped when limits.stop is asked: where memory runs out for the intervals too, the
// landscape is there but not counted. With no bottles there is one (empty) order, finishing at 0.
std::optional<TLandscape> LandscapeOf(const TTask& task, const TLandscapeLimits& limits = {});

// The landscape per time by the lead programme, or nothing when it would pass stateBudget states;
// needs SumsCannotWrap. Throws std::bad_alloc where memory runs out, ELandscapeStopped when stop
// is asked.
std::optional<TLandscape> ExactLandscapeOf(const TTask& task, std::size_t stateBudget,
                                           const std::stop_token& stop = {});

// The landscape per interval, of at most `intervals` (at least 1); needs SumsCannotWrap. Throws
// std::bad_alloc where memory runs out, ELandscapeStopped when stop is asked.
TLandscape IntervalLandscapeOf(const TTask& task, std::size_t intervals,
                               const std::stop_token& stop = {});

} // namespace bottles
