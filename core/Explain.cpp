#include "Explain.h"

#include "CompletionBounds.h"
#include "OrderRank.h"
#include "TypeIndex.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <utility>

namespace bottles {

namespace {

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
            --remaining_[TypeIndex(type)];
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
            ++remaining_[TypeIndex(type)];
        }
        return false;
    }

    std::size_t Extended(std::size_t prefix, int type) {
        const std::size_t child = prefixes_[prefix].children[TypeIndex(type - 1)];
        if (child != 0) { // the root is no one's child, so 0 means "none yet"
            return child;
        }
        prefixes_[prefix].children[TypeIndex(type - 1)] = prefixes_.size();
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
        conveyor2From += TimeB(task.times, order[slot]);
    }
    std::int64_t conveyor1Upto = 0;
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();
    int critical = 0;
    for (int k = 1; k <= n; ++k) {
        conveyor1Upto += TimeA(task.times, order[k]);
        if (conveyor1Upto + conveyor2From >= largest) {
            largest = conveyor1Upto + conveyor2From;
            critical = k;
        }
        conveyor2From -= TimeB(task.times, order[k]);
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
        if (counts[TypeIndex(type)] == 0) {
            continue;
        }
        conveyor1Total += counts[TypeIndex(type)] * TimeA(task.times, type);
        conveyor2Total += counts[TypeIndex(type)] * TimeB(task.times, type);
        conveyor1Least = std::min(conveyor1Least, TimeA(task.times, type));
        conveyor2Least = std::min(conveyor2Least, TimeB(task.times, type));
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
    // No order is faster than the best, so those finishing by it are those finishing at it.
    explanation.optimalOrders = CountOrdersFinishingBy(task.times, counts, explanation.bestTime);
    FillJohnson(task, explanation);
    return explanation;
}

} // namespace bottles
