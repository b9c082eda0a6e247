#include "FinishingCounts.h"

#include "OrderRank.h"

#include <algorithm>
#include <cstddef>

namespace bottles {

namespace {

using TWord = std::uint64_t;

// The 64-bit words a non-negative count takes (at least one).
std::size_t WordsOf(const TBigCount& value) {
    return value.is_zero() ? 1 : static_cast<std::size_t>(msb(value) / 64 + 1);
}

// sum[j] += add[j] for j from `from` to `to`, in `words` words a plane apart; no sum passes its
// words, so the carry out of the last word is always 0.
void AddFrom(TWord* sum, const TWord* add, std::size_t plane, std::size_t words, std::size_t from,
             std::size_t to) {
    if (words == 1) {
        for (std::size_t j = from; j < to; ++j) {
            sum[j] += add[j];
        }
        return;
    }
    if (words == 2) {
        TWord* high = sum + plane;
        const TWord* addHigh = add + plane;
        for (std::size_t j = from; j < to; ++j) {
            const TWord low = sum[j] + add[j];
            high[j] += addHigh[j] + static_cast<TWord>(low < add[j]);
            sum[j] = low;
        }
        return;
    }
    for (std::size_t j = from; j < to; ++j) {
        TWord carry = 0;
        for (std::size_t w = 0; w < words; ++w) {
            const std::size_t at = w * plane + j;
            const TWord part = add[at] + carry;
            const TWord next = sum[at] + part;
            carry = static_cast<TWord>(part < carry) + static_cast<TWord>(next < part);
            sum[at] = next;
        }
    }
}

// sum += add over words words side by side (a cell's number of distinct orders).
void AddWords(TWord* sum, const TWord* add, std::size_t words) {
    TWord carry = 0;
    for (std::size_t w = 0; w < words; ++w) {
        const TWord part = add[w] + carry;
        const TWord next = sum[w] + part;
        carry = static_cast<TWord>(part < carry) + static_cast<TWord>(next < part);
        sum[w] = next;
    }
}

std::size_t Significant(const TWord* value, std::size_t words) {
    while (words > 1 && value[words - 1] == 0) {
        --words;
    }
    return words;
}

// What the step into a cell does to the counts by each time of the list, worked out once for all
// the passes: the times from which the count of one type-1 bottle fewer is kept (the cell holds
// it, or zeros in layer 0) and from which the cells one type-2 and one type-3 bottle fewer are
// added (the list's length where there is no such cell), and the words the cell's counts take.
struct TStep {
    std::uint32_t keepFrom = 0;
    std::uint32_t addFrom2 = 0;
    std::uint32_t addFrom3 = 0;
    std::uint32_t words = 1;
};

// Times of the list counted in one pass over the cells: a layer's counts for them (at 99 bottles
// up to 34 x 34 cells of at most three words each, under 1 MB) then stay near a core, and the
// room the counts take does not grow with the list.
inline constexpr std::size_t TimesPerPass = 32;

} // namespace

std::vector<TBigCount> CountOrdersFinishingByEach(const TTimeTable& times,
                                                  const TTypeCounts& counts,
                                                  std::span<const std::int64_t> limits,
                                                  const std::stop_token& stop) {
    ThrowIfStopped(stop); // before any room is taken
    std::vector<TBigCount> finished(limits.size());
    const std::int64_t n1 = counts[1];
    const std::int64_t n2 = counts[2];
    const std::int64_t n3 = counts[3];
    if (n1 + n2 + n3 == 0) {
        for (std::size_t j = 0; j < limits.size(); ++j) {
            finished[j] = limits[j] >= 0 ? 1 : 0; // the empty order finishes at 0
        }
        return finished;
    }
    if (limits.empty()) {
        return finished;
    }

    const auto k = static_cast<std::uint32_t>(limits.size());
    const std::size_t width = static_cast<std::size_t>(n3) + 1;
    const std::size_t layer = (static_cast<std::size_t>(n2) + 1) * width;
    const std::size_t words = WordsOf(DistinctOrderCount(counts));

    // The steps, layer by layer, and each cell's number of distinct orders on the way.
    std::vector<TStep> steps(layer * (static_cast<std::size_t>(n1) + 1));
    {
        std::vector<TWord> distinct(layer * words);
        const auto firstWithin = [&limits](std::int64_t term) {
            return static_cast<std::uint32_t>(std::lower_bound(limits.begin(), limits.end(), term) -
                                              limits.begin());
        };
        const std::int64_t conveyor2Total =
            n1 * TimeB(times, 1) + n2 * TimeB(times, 2) + n3 * TimeB(times, 3);
        TStep* step = steps.data();
        for (std::int64_t p1 = 0; p1 <= n1; ++p1) {
            ThrowIfStopped(stop);
            for (std::int64_t p2 = 0; p2 <= n2; ++p2) {
                for (std::int64_t p3 = 0; p3 <= n3; ++p3, ++step) {
                    TWord* own = distinct.data() + (static_cast<std::size_t>(p2) * width +
                                                    static_cast<std::size_t>(p3)) *
                                                       words;
                    if (p1 + p2 + p3 == 0) {
                        own[0] = 1;
                        continue;
                    }
                    if (p2 > 0) {
                        AddWords(own, own - width * words, words);
                    }
                    if (p3 > 0) {
                        AddWords(own, own - words, words);
                    }
                    const std::int64_t termBase =
                        p1 * TimeA(times, 1) + p2 * TimeA(times, 2) + p3 * TimeA(times, 3) +
                        conveyor2Total -
                        (p1 * TimeB(times, 1) + p2 * TimeB(times, 2) + p3 * TimeB(times, 3));
                    *step = {.keepFrom = p1 > 0 ? firstWithin(termBase + TimeB(times, 1)) : 0,
                             .addFrom2 = p2 > 0 ? firstWithin(termBase + TimeB(times, 2)) : k,
                             .addFrom3 = p3 > 0 ? firstWithin(termBase + TimeB(times, 3)) : k,
                             .words = static_cast<std::uint32_t>(Significant(own, words))};
                }
            }
        }
    }

    // One layer of cells, each the counts by the pass's times in words words a stride apart.
    const std::size_t stride = std::min<std::size_t>(TimesPerPass, k);
    std::vector<TWord> cells(layer * words * stride);
    const std::size_t cellSize = words * stride;
    const std::size_t lastCell = layer - 1;
    for (std::uint32_t first = 0; first < k; first += static_cast<std::uint32_t>(stride)) {
        const std::uint32_t end =
            std::min<std::uint32_t>(k, first + static_cast<std::uint32_t>(stride));
        const std::size_t count = end - first;
        const auto local = [first, end](std::uint32_t at) {
            return std::clamp(at, first, end) - first;
        };
        // Every word above those a cell's counts take stays 0, as the steps rely on.
        std::fill(cells.begin(), cells.end(), TWord{0});
        const TStep* step = steps.data();
        for (std::int64_t p1 = 0; p1 <= n1; ++p1) {
            ThrowIfStopped(stop);
            for (std::size_t cell = 0; cell < layer; ++cell, ++step) {
                TWord* own = cells.data() + cell * cellSize;
                if (p1 == 0 && cell == 0) {
                    // No term yet: the empty prefix is within every time.
                    std::fill(own, own + count, TWord{1});
                    continue;
                }
                const std::size_t used = step->words;
                const std::size_t keepFrom = local(step->keepFrom);
                for (std::size_t w = 0; w < used; ++w) {
                    std::fill(own + w * stride, own + w * stride + keepFrom, TWord{0});
                }
                if (step->addFrom2 < end) {
                    AddFrom(own, own - width * cellSize, stride, used, local(step->addFrom2),
                            count);
                }
                if (step->addFrom3 < end) {
                    AddFrom(own, own - cellSize, stride, used, local(step->addFrom3), count);
                }
            }
        }
        const TWord* last = cells.data() + lastCell * cellSize;
        for (std::size_t j = 0; j < count; ++j) {
            TBigCount value = 0;
            for (std::size_t w = words; w-- > 0;) {
                value <<= 64;
                value += last[w * stride + j];
            }
            finished[first + j] = value;
        }
    }
    return finished;
}

} // namespace bottles
