#pragma once

#include "CompletionBounds.h"
#include "Task.h"
#include "TaskTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bottles {

// Johnson's rule applied to a task, as a lesson shows it: the types present split into two
// groups, the first those whose conveyor-1 time is at most their conveyor-2 time, by that time
// rising, the other ones last, by conveyor-2 time falling; then every type's bottles together
// in that order.
//
// Why the rule's order is a best one, for times of any sign: swapping two neighbouring bottles x
// then y changes only the two terms A(k) + B(k..n) of their places (CompletionBounds.h), whose
// larger is the same constant plus a_x + b_y + max(b_x, a_y); so x before y is no slower than y
// before x exactly when min(a_x, b_y) <= min(a_y, b_x). Every pair of types in the rule's order
// meets that, so any order turns into the rule's by swaps of neighbours, none of which slows it.
struct TJohnsonRule {
    std::vector<int> firstGroup; // types present with a <= b, by a rising
    std::vector<int> lastGroup;  // the other types present, by b falling

    // Pairs of types (lower first) of one group with the same time that group is sorted by: the
    // rule leaves their order free, and the lower type goes first.
    std::vector<std::array<int, 2>> freePairs;

    // The rule's order of the task's bottles in the first task.Count() slots; the slots above
    // keep the task's own, as the search's orders do.
    TBottleArray order{};

    // Its completion time in 64 bits: the best time whenever SumsCannotWrap(task).
    std::int64_t time = 0;
};

// The rule on the task's bottles and times. An empty list gives empty groups and time 0.
TJohnsonRule ApplyJohnsonRule(const TTask& task);

// The bottles of these counts with each type's together, the types in typeOrder (types without
// bottles are skipped), from slot 1; the slots above the counts' total are left as they are.
void FillBlockOrder(const TTypeOrder& typeOrder, const TTypeCounts& counts, TBottleArray& order);

// Whether the first n slots of order are a block order (each type's bottles together) whose
// types come as the rule allows: the first group before the last, each by its time, types of
// equal time in any order. Every such order is a best one.
bool FollowsJohnsonRule(const TTimeTable& times, const TBottleArray& order, int n);

} // namespace bottles
