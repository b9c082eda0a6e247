#pragma once

#include "Task.h"
#include "TaskTypes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace bottles {

// How far each of the six times may move, the other five kept, before the Solve's best order is
// no longer an optimal order, and before the best time changes. Exact, without trying values:
//
// - An order's completion time is the largest of its terms A(k) + B(k..n) (CompletionBounds.h).
//   Each term is linear in any one time v: its slope is the number of bottles of that type among
//   the first k (a conveyor-1 time) or among those from k on (a conveyor-2 time). So an order's
//   time T(v) is a convex piecewise-linear function, the upper envelope of at most n lines, and
//   it never falls as v grows (no slope is negative).
// - For every v Johnson's order is optimal (BestOrderWalk.h), and it puts each type's bottles in
//   one block; every block order is an order. So the best time F(v) is the least over the 3! = 6
//   block orders of their times, and each of those is the largest of the terms at its blocks'
//   first and last bottles (within a block a term is linear in k): at most 6 lines each.
// - T - F is never negative and is linear between the breakpoints of T and of F (the meeting
//   points of their lines, rational), so where it is 0 inside such a piece it is 0 on all of it.
//   Rounded down, the breakpoints are integers such that every property here is the same on all
//   values strictly between two neighbours; checking those integers and one value between each
//   pair, outward from the current value, finds where each range ends.
//
// The values a time may take are those for which no order's sums wrap (SumsCannotWrap,
// WrapPremise.h). Every sum the premise bounds is a completion time or a conveyor-1 sum, none of
// which falls as the time grows, so those values are one interval around the current one; a
// range that reaches its end has no bound on that side.

// Integer values of one time, both ends included; an end is missing where the range goes on to
// the last value allowed on its side.
struct TTimeRange {
    std::optional<std::int32_t> from;
    std::optional<std::int32_t> to;

    friend bool operator==(const TTimeRange&, const TTimeRange&) = default;
};

struct TTimeSensitivity {
    int conveyor = 1;
    int type = 1;
    std::int32_t time = 0; // the current value
    // Whether the task has bottles of this type: a time of a type it has none of does not matter
    // (both ranges are then without bound).
    bool inTask = false;
    TTimeRange orderStays;    // the best order stays an optimal order
    TTimeRange bestTimeStays; // the best time stays the same
};

inline constexpr int SensitivityRows = ConveyorCount * BottleTypeCount;

// Conveyor 1's three times by type, then conveyor 2's.
struct TSensitivity {
    std::array<TTimeSensitivity, SensitivityRows> times;
};

// The ranges of every time for the order RunBestOrderWalk (and the search) gives, or nothing
// when !SumsCannotWrap(task). With no bottles no time matters.
std::optional<TSensitivity> SensitivityOf(const TTask& task);

} // namespace bottles
