#include "Explain.h"

#include "CompletionBounds.h"
#include "PlacedLayers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <utility>

namespace bottles {

namespace {

using boost::multiprecision::cpp_int;

std::size_t Index(int type) {
    return static_cast<std::size_t>(type);
}

std::int64_t TimeOf(const TTask& task, int conveyor, int type) {
    return task.times[conveyor][type];
}

// Counts the orders that finish exactly at time.
//
// After a prefix, let limit = time - (conveyor-2 times of the remaining bottles): the latest
// conveyor-2 free time from which the line can still finish at time. The order finishes at
// max(conveyor2Free + those times, conveyor1Free + a term of the remaining bottles alone), so
// how the prefix continues depends on conveyor2Free only through whether it is above limit (the
// line is late for good), equal to it (tight: the rest must merely not be later) or below (slack:
// some later bottle must still make the time exact). Placing a bottle of type t maps
// conveyor2Free to max(conveyor2Free, conveyor1Free + a_t) + b_t and limit to limit + b_t, so the
// class after it follows from the class before and from the new conveyor1Free against the old
// limit alone. A state is then the counts placed by type and the class: at most 2 * 34^3 states
// for 100 bottles, three moves into each, where the exact conveyor-2 times would make the states
// many more.
cpp_int CountOrdersFinishingAt(const TTask& task, const TTypeCounts& counts, std::int64_t time) {
    // At most 3^100 < 2^159 orders: a fixed 256-bit count needs no allocation.
    using TCount = boost::multiprecision::uint256_t;
    struct TCell {
        TCount tight;
        TCount slack;
    };

    const auto a = [&task](int type) { return TimeOf(task, 1, type); };
    const auto b = [&task](int type) { return TimeOf(task, 2, type); };
    const std::int64_t n1 = counts[1];
    const std::int64_t n2 = counts[2];
    const std::int64_t n3 = counts[3];
    TPlacedLayers<TCell> layers(counts);
    layers.Fill(TCell{.tight = 0, .slack = 1}, // conveyor 2 is free "before anything"
                [&](const auto& placed, TCell& cell, const auto& before) {
                    const std::int64_t conveyor1Free =
                        placed.p1 * a(1) + placed.p2 * a(2) + placed.p3 * a(3);
                    const std::int64_t limit =
                        time - ((n1 - placed.p1) * b(1) + (n2 - placed.p2) * b(2) +
                                (n3 - placed.p3) * b(3));
                    TCell reached;
                    // The state before the last bottle, of type type, had limit - b(type).
                    before([&](const TCell& earlier, int type) {
                        const std::int64_t limitBefore = limit - b(type);
                        if (conveyor1Free > limitBefore) {
                            return;
                        }
                        if (!earlier.tight.is_zero()) {
                            reached.tight += earlier.tight;
                        }
                        if (!earlier.slack.is_zero()) {
                            (conveyor1Free == limitBefore ? reached.tight : reached.slack) +=
                                earlier.slack;
                        }
                    });
                    cell = reached;
                    return true;
                });
    return {layers.Last().tight}; // all placed: finished exactly at time
}

// Walks the search's tree in its production order, entering only subtrees that can still reach
// the best time, and collects the first distinct orders that do.
//
// The search produces the same type sequence more than once: two children of one node that put
// bottles of one type at the node's position, or any two nodes below them, share the prefix and
// so produce the same set of orders. The walk keeps the prefixes it has fully explored in a trie
// and skips a node whose prefix is there. A node that it enters then has a prefix never produced
// before, and it can reach the best time, so it yields at least one new order: every node
// entered is a prefix of an order collected. So the walk enters at most n + 1 nodes per order
// and tries at most n children in each, about 10 n^2 bound computations in all, however many
// times the search repeats itself.
class ExampleWalk {
public:
    ExampleWalk(const TTask& task, const TTypeCounts& counts, std::int64_t best)
        : task_(task), johnson_(JohnsonTypeOrder(task.times)), best_(best), n_(task.Count()),
          seq_(task.bottles), remaining_(counts), prefixes_(1) {}

    std::vector<TBottleArray> Run() {
        if (n_ > 0) {
            Walk(1, TLineState{}, 0);
        }
        return std::move(found_);
    }

private:
    // Positions 1 to k-1 are placed, leaving the line in state; prefix is their trie node.
    // Returns true when enough orders are found.
    bool Walk(int k, const TLineState& state, std::size_t prefix) {
        if (k > n_) {
            found_.push_back(seq_);
            return found_.size() == MaxOptimalExamples;
        }
        // Position k keeps its bottle first, then takes each later bottle of a different type
        // in turn, as the search does.
        for (int i = k; i <= n_; ++i) {
            if (i > k && seq_[i] == seq_[k]) {
                continue;
            }
            const int type = seq_[i];
            const TLineState child = PlaceBottle(task_.times, state, type);
            --remaining_[Index(type)];
            if (BestBelow(task_.times, child, remaining_, johnson_) == best_) {
                const std::size_t childPrefix = Extended(prefix, type);
                if (!prefixes_[childPrefix].explored) {
                    std::swap(seq_[k], seq_[i]);
                    const bool enough = Walk(k + 1, child, childPrefix);
                    std::swap(seq_[k], seq_[i]);
                    if (enough) {
                        return true;
                    }
                    prefixes_[childPrefix].explored = true;
                }
            }
            ++remaining_[Index(type)];
        }
        return false;
    }

    std::size_t Extended(std::size_t prefix, int type) {
        const std::size_t child = prefixes_[prefix].children[Index(type - 1)];
        if (child != 0) { // the root is no one's child, so 0 means "none yet"
            return child;
        }
        prefixes_[prefix].children[Index(type - 1)] = prefixes_.size();
        prefixes_.emplace_back();
        return prefixes_.size() - 1;
    }

    struct TPrefix {
        std::array<std::size_t, BottleTypeCount> children{};
        bool explored = false;
    };

    const TTask& task_;
    TTypeOrder johnson_;
    std::int64_t best_;
    int n_;
    TBottleArray seq_;
    TTypeCounts remaining_;
    std::vector<TPrefix> prefixes_; // [0] is the empty prefix
    std::vector<TBottleArray> found_;
};

// The largest k whose term A(k) + B(k..n) is the order's completion time.
int CriticalPosition(const TTask& task, const TBottleArray& order) {
    const int n = task.Count();
    std::int64_t conveyor2From = 0;
    for (int slot = 1; slot <= n; ++slot) {
        conveyor2From += TimeOf(task, 2, order[slot]);
    }
    std::int64_t conveyor1Upto = 0;
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();
    int critical = 0;
    for (int k = 1; k <= n; ++k) {
        conveyor1Upto += TimeOf(task, 1, order[k]);
        if (conveyor1Upto + conveyor2From >= largest) {
            largest = conveyor1Upto + conveyor2From;
            critical = k;
        }
        conveyor2From -= TimeOf(task, 2, order[k]);
    }
    return critical;
}

// Fills lowerBound, boundMet and idleFreeConveyor from bestTime.
void FillBound(const TTask& task, const TTypeCounts& counts, TExplanation& explanation) {
    std::int64_t conveyor1Total = 0;
    std::int64_t conveyor2Total = 0;
    std::int64_t conveyor1Least = std::numeric_limits<std::int64_t>::max();
    std::int64_t conveyor2Least = std::numeric_limits<std::int64_t>::max();
    for (int type = 1; type <= BottleTypeCount; ++type) {
        if (counts[Index(type)] == 0) {
            continue;
        }
        conveyor1Total += counts[Index(type)] * TimeOf(task, 1, type);
        conveyor2Total += counts[Index(type)] * TimeOf(task, 2, type);
        conveyor1Least = std::min(conveyor1Least, TimeOf(task, 1, type));
        conveyor2Least = std::min(conveyor2Least, TimeOf(task, 2, type));
    }
    const std::int64_t conveyor1Bound = conveyor1Total + conveyor2Least;
    const std::int64_t conveyor2Bound = conveyor1Least + conveyor2Total;
    explanation.lowerBound = std::max(conveyor1Bound, conveyor2Bound);
    explanation.boundMet = explanation.bestTime == explanation.lowerBound;
    if (explanation.bestTime == conveyor1Bound) {
        explanation.idleFreeConveyor = 1;
    } else if (explanation.bestTime == conveyor2Bound) {
        explanation.idleFreeConveyor = 2;
    }
}

// Fills johnson and how the search's first best order stands to the rule's.
void FillJohnson(const TTask& task, TExplanation& explanation) {
    explanation.johnson = ApplyJohnsonRule(task);
    const TBottleArray& first = explanation.optimalExamples.front();
    for (int slot = 1; slot <= task.Count(); ++slot) {
        if (first[slot] != explanation.johnson.order[slot]) {
            explanation.johnsonDeparture = slot;
            break;
        }
    }
    explanation.firstOptimumFollowsRule = FollowsJohnsonRule(task.times, first, task.Count());
}

} // namespace

std::optional<TExplanation> Explain(const TTask& task) {
    if (!SumsCannotWrap(task)) {
        return std::nullopt;
    }
    TExplanation explanation;
    if (task.Count() == 0) {
        explanation.johnson = ApplyJohnsonRule(task);
        return explanation;
    }
    const TTypeCounts counts = CountTypes(task);
    explanation.bestTime = BestTimeOf(task.times, counts);
    explanation.optimalExamples = ExampleWalk(task, counts, explanation.bestTime).Run();
    explanation.criticalPosition = CriticalPosition(task, explanation.optimalExamples.front());
    FillBound(task, counts, explanation);
    explanation.worstTime = WorstOf(task.times, counts).time;
    explanation.worstOrder = task.bottles;
    FillWorstOrder(task.times, counts, explanation.worstOrder);
    explanation.optimalOrders = CountOrdersFinishingAt(task, counts, explanation.bestTime);
    FillJohnson(task, explanation);
    return explanation;
}

} // namespace bottles
