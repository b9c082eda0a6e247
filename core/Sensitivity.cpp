#include "Sensitivity.h"

#include "BestOrderWalk.h"
#include "CompletionBounds.h"
#include "TypeIndex.h"
#include "WrapPremise.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace bottles {

namespace {

// Every figure here is exact in 64 bits: a line's intercept is a sum of at most 200 times of 32
// bits (below 2^40), its slope at most 100, and the values tried are 32-bit.
using Int = std::int64_t;
constexpr Int LowestValue = std::numeric_limits<std::int32_t>::min();
constexpr Int HighestValue = std::numeric_limits<std::int32_t>::max();

// The time that moves.
struct TMoved {
    int conveyor = 1;
    int type = 1;
};

// One term A(k) + B(k..n) of an order's completion time: the bottles by type whose conveyor-1
// time it holds (those up to k) and those whose conveyor-2 time it holds (from k on).
struct TTerm {
    TTypeCounts upTo{};
    TTypeCounts from{};
};

// A term as a function of the moved time v: slope * v + intercept.
struct TLine {
    Int slope = 0;
    Int intercept = 0;

    [[nodiscard]] Int At(Int v) const { return slope * v + intercept; }

    friend bool operator==(const TLine&, const TLine&) = default;
};

TLine LineOf(const TTerm& term, const TTimeTable& times, TMoved moved) {
    Int total = 0;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        total += term.upTo[TypeIndex(type)] * times[1][type] +
                 term.from[TypeIndex(type)] * times[2][type];
    }
    const TTypeCounts& side = moved.conveyor == 1 ? term.upTo : term.from;
    const Int slope = side[TypeIndex(moved.type)];
    return {.slope = slope, .intercept = total - slope * times[moved.conveyor][moved.type]};
}

std::vector<TLine> LinesOf(const std::vector<TTerm>& terms, const TTimeTable& times, TMoved moved) {
    std::vector<TLine> lines;
    lines.reserve(terms.size());
    for (const TTerm& term : terms) {
        lines.push_back(LineOf(term, times, moved));
    }
    return lines;
}

// The n terms of an order.
std::vector<TTerm> OrderTerms(const TBottleArray& order, int n, const TTypeCounts& counts) {
    std::vector<TTerm> terms;
    terms.reserve(static_cast<std::size_t>(n));
    TTerm term;
    term.from = counts;
    for (int k = 1; k <= n; ++k) {
        ++term.upTo[TypeIndex(order[k])];
        terms.push_back(term);
        --term.from[TypeIndex(order[k])];
    }
    return terms;
}

// The terms that can be the largest in the order that puts each type's bottles in one block, the
// blocks in this order: those at each block's first and last bottle, as the term is linear in k
// within a block whatever the times.
std::vector<TTerm> BlockTerms(const TTypeOrder& blocks, const TTypeCounts& counts) {
    std::vector<TTerm> terms;
    TTerm before; // the blocks placed so far
    before.from = counts;
    for (const int type : blocks) {
        const Int count = counts[TypeIndex(type)];
        if (count == 0) {
            continue;
        }
        TTerm first = before;
        ++first.upTo[TypeIndex(type)];
        TTerm last = before;
        last.upTo[TypeIndex(type)] += count;
        last.from[TypeIndex(type)] -= count - 1;
        terms.push_back(first);
        terms.push_back(last);
        before.upTo[TypeIndex(type)] += count;
        before.from[TypeIndex(type)] -= count;
    }
    return terms;
}

// Whether middle is the largest of the three somewhere, for slopes left < middle < right: it is
// when it meets left strictly before right meets left. The products stay below 2^50.
bool IsNeeded(const TLine& left, const TLine& middle, const TLine& right) {
    return (left.intercept - middle.intercept) * (right.slope - left.slope) <
           (left.intercept - right.intercept) * (middle.slope - left.slope);
}

// The lines that are the largest somewhere, by rising slope: their maximum is that of all lines,
// and it changes lines only where two neighbours meet.
std::vector<TLine> UpperEnvelope(std::vector<TLine> lines) {
    std::sort(lines.begin(), lines.end(), [](const TLine& left, const TLine& right) {
        return left.slope != right.slope ? left.slope < right.slope
                                         : left.intercept > right.intercept;
    });
    std::vector<TLine> hull;
    for (const TLine& line : lines) {
        if (!hull.empty() && hull.back().slope == line.slope) {
            continue; // a lower line of the same slope
        }
        while (hull.size() >= 2 && !IsNeeded(hull[hull.size() - 2], hull.back(), line)) {
            hull.pop_back();
        }
        hull.push_back(line);
    }
    return hull;
}

Int Largest(const std::vector<TLine>& lines, Int v) {
    Int largest = std::numeric_limits<Int>::min();
    for (const TLine& line : lines) {
        largest = std::max(largest, line.At(v));
    }
    return largest;
}

// The point where two lines of different slopes meet, rounded down and kept within 32 bits. The
// point lies in [rounded, rounded + 1), so every other integer is on one side of it: between two
// such integers neither line passes the other.
void AddMeetingPoint(const TLine& one, const TLine& other, std::vector<Int>& values) {
    Int numerator = other.intercept - one.intercept;
    Int denominator = one.slope - other.slope;
    if (denominator == 0) {
        return;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Division truncates towards zero, which is up for a negative quotient with a remainder.
    const Int quotient = numerator / denominator;
    const Int down = quotient - (numerator % denominator < 0 ? 1 : 0);
    values.push_back(std::clamp(down, LowestValue, HighestValue));
}

// The completion time of the best order and the best time, as functions of the moved time.
class TMovedTime {
public:
    TMovedTime(const std::vector<TTerm>& orderTerms,
               const std::vector<std::vector<TTerm>>& blockTerms, const TTimeTable& times,
               TMoved moved)
        : order_(UpperEnvelope(LinesOf(orderTerms, times, moved))) {
        for (const std::vector<TTerm>& terms : blockTerms) {
            blocks_.push_back(UpperEnvelope(LinesOf(terms, times, moved)));
        }
    }

    [[nodiscard]] Int OrderTime(Int v) const { return Largest(order_, v); }

    [[nodiscard]] Int BestTime(Int v) const {
        Int best = std::numeric_limits<Int>::max();
        for (const std::vector<TLine>& lines : blocks_) {
            best = std::min(best, Largest(lines, v));
        }
        return best;
    }

    // Sorted integers, the current value and both ends of 32 bits among them, such that the
    // order's time and the best time are each linear on the values strictly between two
    // neighbours: the rounded breakpoints of both. Those of the best time are among the meeting
    // points of any two block-order lines.
    [[nodiscard]] std::vector<Int> Breakpoints(Int current) const {
        std::vector<Int> values{LowestValue, HighestValue, current};
        for (std::size_t line = 1; line < order_.size(); ++line) {
            AddMeetingPoint(order_[line - 1], order_[line], values);
        }
        std::vector<TLine> lines;
        for (const std::vector<TLine>& block : blocks_) {
            lines.insert(lines.end(), block.begin(), block.end());
        }
        std::sort(lines.begin(), lines.end(), [](const TLine& left, const TLine& right) {
            return std::pair(left.slope, left.intercept) < std::pair(right.slope, right.intercept);
        });
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        for (std::size_t one = 0; one < lines.size(); ++one) {
            for (std::size_t other = one + 1; other < lines.size(); ++other) {
                AddMeetingPoint(lines[one], lines[other], values);
            }
        }
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }

private:
    std::vector<TLine> order_;
    std::vector<std::vector<TLine>> blocks_;
};

// The integers around current on which holds is true, as the first and the last, given that it
// is the same on every value strictly between two neighbouring breakpoints.
template <typename Holds>
std::pair<Int, Int> RunAround(const std::vector<Int>& breakpoints, Int current,
                              const Holds& holds) {
    const auto at = std::lower_bound(breakpoints.begin(), breakpoints.end(), current);
    Int last = current;
    for (auto next = std::next(at); next != breakpoints.end(); ++next) {
        if (*next > last + 1 && !holds(last + 1)) {
            break;
        }
        if (!holds(*next)) {
            last = *next - 1;
            break;
        }
        last = *next;
    }
    Int first = current;
    for (auto next = std::make_reverse_iterator(at); next != breakpoints.rend(); ++next) {
        if (*next < first - 1 && !holds(first - 1)) {
            break;
        }
        if (!holds(*next)) {
            first = *next + 1;
            break;
        }
        first = *next;
    }
    return {first, last};
}

// Whether no order's sums wrap with the time at value.
bool IsAllowed(TTask task, TMoved moved, Int value) {
    task.times[moved.conveyor][moved.type] = static_cast<std::int32_t>(value);
    return SumsCannotWrap(task);
}

// The run as a range: an end is a bound only where the value past it is allowed (and so breaks
// the property); otherwise the run reaches the end of the allowed values, which are one
// interval around the current value.
TTimeRange RangeOf(std::pair<Int, Int> run, const TTask& task, TMoved moved) {
    TTimeRange range;
    if (run.first > LowestValue && IsAllowed(task, moved, run.first - 1)) {
        range.from = static_cast<std::int32_t>(run.first);
    }
    if (run.second < HighestValue && IsAllowed(task, moved, run.second + 1)) {
        range.to = static_cast<std::int32_t>(run.second);
    }
    return range;
}

} // namespace

std::optional<TSensitivity> SensitivityOf(const TTask& task) {
    if (!SumsCannotWrap(task)) {
        return std::nullopt;
    }
    const int n = task.Count();
    const TTypeCounts counts = CountTypes(task);
    TSensitivity sensitivity;
    std::vector<TTerm> orderTerms;
    std::vector<std::vector<TTerm>> blockTerms;
    if (n > 0) {
        orderTerms = OrderTerms(RunBestOrderWalk(task).bestOrder, n, counts);
        TTypeOrder blocks{1, 2, 3};
        do {
            blockTerms.push_back(BlockTerms(blocks, counts));
        } while (std::next_permutation(blocks.begin(), blocks.end()));
    }

    std::size_t row = 0;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            TTimeSensitivity& time = sensitivity.times[row++];
            time.conveyor = conveyor;
            time.type = type;
            time.time = task.times[conveyor][type];
            time.inTask = counts[TypeIndex(type)] > 0;
            if (!time.inTask) {
                continue;
            }
            const TMoved moved{.conveyor = conveyor, .type = type};
            const TMovedTime moving(orderTerms, blockTerms, task.times, moved);
            const Int current = time.time;
            const Int best = moving.BestTime(current);
            const std::vector<Int> breakpoints = moving.Breakpoints(current);
            time.orderStays = RangeOf(
                RunAround(breakpoints, current,
                          [&moving](Int v) { return moving.OrderTime(v) == moving.BestTime(v); }),
                task, moved);
            time.bestTimeStays =
                RangeOf(RunAround(breakpoints, current,
                                  [&moving, best](Int v) { return moving.BestTime(v) == best; }),
                        task, moved);
        }
    }
    return sensitivity;
}

} // namespace bottles
