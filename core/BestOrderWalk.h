#pragma once

#include "SearchResult.h"
#include "Task.h"
#include "WrapPremise.h"

namespace bottles {

// The answer of the order search for long bottle lists, found without producing the orders, for
// every task on which no order's sums wrap (SumsCannotWrap, WrapPremise.h), negative and zero
// times included. Why it gives exactly what the search gives:
//
// 1. Under the premise every time the search computes is the true sum (WrapPremise.h), so the
//    walk may work in 64-bit arithmetic and compare true completion times.
//
// 2. The completion time from a fixed start. Let a placed prefix leave conveyor 1 free at A and
//    conveyor 2 free at B, and let the remaining bottles 1..m follow with times a(i), b(i). Then
//    C1(i) = A + a(1) + ... + a(i), and unrolling C2(i) = max(C2(i-1), C1(i)) + b(i) from
//    C2(0) = B needs only that adding a number distributes over max, which holds for numbers of
//    any sign:
//        C2(m) = max(B + b(1..m), max over k of A + a(1..k) + b(k..m)).
//    From the empty prefix B is "before anything" (BeforeFirstBottle), because the search (like
//    LineTime, C[1][2] = C[1][1] + t(2, 1)) sends the first bottle straight on to conveyor 2, even
//    when it leaves conveyor 1 before 0; the completion time is then the largest over k of
//    a(1..k) + b(k..m).
//
// 3. The first part does not depend on the order; Johnson's order minimises the second, for
//    times of any sign. Exchange two neighbours x before y at positions j and j+1. A term with
//    k < j or k > j+1 holds both bottles' times on the same side and does not change. With P
//    the conveyor-1 times before them and S the conveyor-2 times after them, the terms k = j and
//    k = j+1 are together P + S + a_x + b_y + max(b_x, a_y), and with y first
//    P + S + a_y + b_x + max(b_y, a_x). Less a_x + a_y + b_x + b_y these are -min(a_y, b_x) and
//    -min(a_x, b_y): x first is no worse exactly when min(a_x, b_y) <= min(a_y, b_x). That is
//    algebra on max and min, and no sign is assumed anywhere. Johnson's order (those with a < b
//    first by rising a, then the others by falling b) has that condition for each pair in it:
//    both first: min(a_x, b_y) <= a_x <= min(a_y, b_x), as a_x <= a_y and a_x < b_x; both later:
//    min(a_x, b_y) <= b_y <= min(a_y, b_x), as b_y <= b_x and b_y <= a_y; x first and y later:
//    min(a_x, b_y) is below b_x (a_x < b_x) and at most a_y (b_y <= a_y). Any order turns into
//    Johnson's by swapping neighbours that stand against it, each swap no worse, so no order
//    beats Johnson's. Within a run of c bottles of one type a term is linear in k, so the run's
//    largest term is at its first or its last bottle (BestBelow, CompletionBounds.h).
//
// 4. So the best time under every node of the search tree is known at once. Walking down from the
//    root, always into the first child (in the search's own production order) whose best time is
//    the overall best, ends at the first produced order that reaches it: every order the search
//    produces before it lies under an earlier child, whose best time is larger, and the search
//    keeps the first order with the lowest time.

// The result RunSearch would give, with the same best time, order and text, in time quadratic
// in the bottle count. Needs SumsCannotWrap(task). With no bottles it gives
// EmptyListSearchResult(), as RunSearch does.
TSearchResult RunBestOrderWalk(const TTask& task);

} // namespace bottles
