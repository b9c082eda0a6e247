#pragma once

#include "SearchResult.h"
#include "Task.h"

// The answer of the order search for long bottle lists, found without producing the orders.
//
// With non-negative times, the moment the line finishes a set of remaining bottles, when conveyor
// 1 is free from A and conveyor 2 from B, is the larger of B plus all their conveyor-2 times and
// A plus the largest over k of "conveyor-1 times up to bottle k plus conveyor-2 times from bottle
// k on". The first part does not depend on the order and Johnson's rule minimises the second, so
// the best time under every node of the search tree is known at once. Walking down from the
// root, always into the first child (in the search's own production order) whose best time is
// the overall best, ends at the first produced order that reaches it.

enum class TWalkPremise {
    Holds,
    NegativeTime, // some bottle of the task takes a negative time on a conveyor
    SumsMayWrap,  // all times of all bottles together exceed 2147483647
};

// Whether the task allows the walk: every time its bottles take is non-negative and their sum
// fits in 32 bits, so no order's completion time wraps.
TWalkPremise CheckWalkPremise(const TTask& task);

// The result RunSearch would give, with the same best time, order and text, in time quadratic
// in the bottle count. Needs CheckWalkPremise(task) == Holds. With no bottles it gives
// EmptyListSearchResult(), as RunSearch does.
TSearchResult RunBestOrderWalk(const TTask& task);
