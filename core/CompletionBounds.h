#pragma once

#include "Task.h"
#include "TaskTypes.h"

#include <array>
#include <cstdint>
#include <limits>

namespace bottles {

// The least and the greatest completion time over orders of bottles, without producing the
// orders, in 64-bit arithmetic and for times of any sign. Both rest on the line's identity
//
//     completion time = max over k of A(k) + B(k..n)
//
// (A(k): the conveyor-1 times of bottles 1 to k, B(k..n): the conveyor-2 times of bottles k to
// n); BestOrderWalk.h gives the argument. The walk, Explain and the wrap premise share them.

// A bottle of type's time on conveyor 1 (its a) and on conveyor 2 (its b), in 64 bits, where
// sums of many of them are taken.
inline std::int64_t TimeA(const TTimeTable& times, int type) {
    return times[1][type];
}
inline std::int64_t TimeB(const TTimeTable& times, int type) {
    return times[2][type];
}

// Bottles by type (index 0 unused).
using TTypeCounts = std::array<std::int64_t, BottleTypeCount + 1>;

// The task's bottles by type; every bottle must be of type 1 to 3.
TTypeCounts CountTypes(const TTask& task);

// Conveyor 2 before the first bottle: far below every sum of at most 200 times of 32 bits, so
// that the first bottle's max(conveyor2Free, conveyor1Free) is its own conveyor-1 time even when
// times are negative (the line's first bottle goes straight on), and adding the remaining times
// to it cannot overflow.
inline constexpr std::int64_t BeforeFirstBottle = std::numeric_limits<std::int64_t>::min() / 4;

// When the conveyors become free after the bottles placed so far.
struct TLineState {
    std::int64_t conveyor1Free = 0;
    std::int64_t conveyor2Free = BeforeFirstBottle;
};

// The state after one more bottle of type.
TLineState PlaceBottle(const TTimeTable& times, TLineState state, int type);

// Whether type goes in the first group of Johnson's order: its conveyor-1 time is at most its
// conveyor-2 time.
bool InJohnsonFirstGroup(const TTimeTable& times, int type);

// The types in Johnson's order: first those of the first group, by rising conveyor-1 time, then
// the others by falling conveyor-2 time; of equal times the lower type first. JohnsonRule.h
// applies it to a task's bottles.
using TTypeOrder = std::array<int, BottleTypeCount>;
TTypeOrder JohnsonTypeOrder(const TTimeTable& times);

// The best completion time of the remaining bottles after a placed prefix that left the line in
// state: max(conveyor2Free + their conveyor-2 times, conveyor1Free + the largest "conveyor-1
// times up to k plus conveyor-2 times from k on" of Johnson's order). With nothing remaining it
// is conveyor2Free.
std::int64_t BestBelow(const TTimeTable& times, const TLineState& state,
                       const TTypeCounts& remaining, const TTypeOrder& johnson);

// The least completion time over all orders of bottles of these counts (0 for none).
std::int64_t BestTimeOf(const TTimeTable& times, const TTypeCounts& counts);

// The greatest completion time over all orders of bottles of these counts: the sum over the
// bottles of max(a, b) plus the largest min(a, b) (0 for none). Each term of an order is
// a_k + b_k plus a for the bottles before k and b for those after, so at most
// min(a_k, b_k) + max(a_k, b_k) + the others' max(a, b); an order reaches it with a bottle (the
// pivot) of the largest min(a, b), before it every other bottle with a >= b and after it the
// rest, so that the pivot's term takes every other bottle's larger time.
struct TWorstOrder {
    std::int64_t time = 0;
    int pivot = 0; // the pivot's type, 0 for no bottles
};
TWorstOrder WorstOf(const TTimeTable& times, const TTypeCounts& counts);

// The worst order itself, into the first slots of order (the slots above the counts' total are
// left as they are).
void FillWorstOrder(const TTimeTable& times, const TTypeCounts& counts, TBottleArray& order);

} // namespace bottles
