#pragma once

#include "Explain.h"
#include "OrderCount.h"
#include "SearchResult.h"
#include "SetRequest.h"
#include "Task.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace bottles {

// One task of a set and its answer, as the key gives it.
struct TExercise {
    TTask task;
    // The search's result: its best time and first best order, found at once (BestOrderWalk.h).
    TSearchResult best;
    // The worst time, how many distinct orders reach the best time and the first ten of them,
    // and Johnson's rule (Explain.h).
    TExplanation explanation;
};

// A set of different tasks, in the order they were drawn, and what it was made from.
struct TExerciseSet {
    TSetRequest request;
    std::vector<TExercise> exercises;
};

// The answer of a task whose sums cannot wrap, as every task of a set is.
TExercise ExerciseOf(const TTask& task);

// Whether a task whose best time is reached by this many distinct orders fits rule.
bool FitsRule(const TBigCount& optimalOrders, TBestRule rule);

// With a rule, the draws that bring a task already drawn or one the rule does not keep are
// counted; at this many the set is given up, as too few such tasks seem to exist.
inline constexpr std::uint64_t MaxRejectedDraws = 100'000;

// Why no set came out.
struct TSetShortfall {
    int found = 0; // different tasks that fit, fewer than asked for
    // Every task that might fit was tried: exactly found of them exist. Otherwise the draws
    // stopped at MaxRejectedDraws.
    bool allTried = false;
    std::uint64_t rejectedDraws = 0;
};

// Draws request.count different tasks. Each draw takes a bottle count equally likely among
// those that may still give a new task that fits (for Ties not 1, whose list has one order),
// then a task of that count equally likely among those not drawn before, and keeps it when it
// fits request.rule. Bottle counts with at most 65 536 tasks keep the tasks not yet drawn and
// draw among them alone, so that a set that needs nearly all of them ends, and knows when none
// is left; with larger counts a task drawn again is drawn anew, which a set of at most 999
// tasks meets less than once in 65 draws.
//
// Without a rule every task fits, so the set is made whenever request.count is at most
// DistinctTasks (TaskSpace.h). With one, it stops short when all tasks are tried or after
// MaxRejectedDraws.
//
// The request must lie within the bounds of SetRequest.h (else std::invalid_argument). A test
// may give up sooner than after MaxRejectedDraws.
std::variant<TExerciseSet, TSetShortfall>
MakeExerciseSet(const TSetRequest& request, std::uint64_t maxRejectedDraws = MaxRejectedDraws);

} // namespace bottles
