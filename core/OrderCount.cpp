#include "OrderCount.h"

#include "OrderSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bottles {

// How the count goes. The search at position k sees the order of positions k..n as it stands
// (the suffix) and produces the same orders below for the same suffix, wherever it came from.
// Keeping slot k counts the suffix from k+1; swapping k with a later slot i of another type
// counts the suffix from k+1 with slot i now holding the old type of slot k. So
//
//   count(x u) = count(u) + sum over slots j of u with u[j] != x of count(u with u[j] := x),
//
// and one bottle counts 1. Only equality of types matters, so renaming the types keeps the
// count. So does exchanging the last two slots: above them the search only compares each of
// them with the slot it is placing, so exchanging their roles maps its choices one to one, and
// the pair itself gives 1 order when equal and 2 otherwise, either way round. The memo key is
// the suffix renamed in order of first appearance with its last two slots sorted.
//
// The number of different suffixes still about doubles per bottle, and no small summary of a
// suffix can stand in for it: the rank of the table of counts of prefix + suffix, over all
// prefixes, grows about 2.5-fold per suffix bottle (3, 6, 18, 51, 126, 332 for 1 to 6). So the
// exact count stops at ExactCountBottles, and longer lists get a lower bound that looks at the
// rest of a suffix only as how many bottles of each type it holds (see LowerBound).
//
// Every distinct order comes at least once: at each position the search can place any type
// still left (keep the slot, or swap in a later slot of that type), so `distinct` is a lower
// bound too, and the larger of the two is given.

namespace {

constexpr int Types = BottleTypeCount;

// The list with its types renamed 0, 1, 2 in order of first appearance, and how many of each.
struct LabelledList {
    std::vector<std::uint8_t> labels;
    std::vector<std::int64_t> counts; // by label; more than Types entries when the list is not 1..3
};

LabelledList Label(const TBottleArray& bottles, int n) {
    LabelledList list;
    std::vector<std::int32_t> seen;
    for (int slot = 1; slot <= n; ++slot) {
        const auto found = std::find(seen.begin(), seen.end(), bottles[slot]);
        const auto label = static_cast<std::size_t>(found - seen.begin());
        if (found == seen.end()) {
            seen.push_back(bottles[slot]);
            list.counts.push_back(0);
        }
        list.labels.push_back(static_cast<std::uint8_t>(label));
        ++list.counts[label];
    }
    return list;
}

// ---- Exact count, in 64 bits (MaxExactCountBottles bottles at most) ----

// A suffix packed two bits per slot, its first slot in the lowest bits.
using Packed = std::uint64_t;

constexpr Packed LowBits = 0x5555555555555555U; // the low bit of every slot

int Digit(Packed seq, int slot) {
    return static_cast<int>((seq >> (2 * slot)) & 3U);
}

// The low bits of the slots among `slots` that hold digit.
Packed SlotsHolding(Packed seq, int digit, Packed slots) {
    const Packed differ = seq ^ (LowBits * static_cast<Packed>(digit));
    return ~(differ | (differ >> 1)) & slots;
}

Packed FirstSlots(int m) {
    return LowBits & ((Packed{1} << (2 * m)) - 1);
}

// The memo key of a suffix of m slots: its types renamed 0, 1, 2 in order of first appearance,
// its last two slots sorted, and m in the high bits.
Packed Canonical(Packed seq, int m) {
    const Packed slots = FirstSlots(m);
    const Packed first = SlotsHolding(seq, Digit(seq, 0), slots);
    const Packed others = slots & ~first;
    Packed out = 0;
    if (others != 0) {
        const int second = Digit(seq, std::countr_zero(others) / 2);
        const Packed seconds = SlotsHolding(seq, second, slots);
        out = seconds | ((others & ~seconds) << 1);
    }
    if (m >= 2 && Digit(out, m - 2) > Digit(out, m - 1)) {
        const int shift = 2 * (m - 2);
        const Packed pair = (out >> shift) & 15U;
        out = (out & ~(Packed{15} << shift)) | ((((pair & 3U) << 2) | (pair >> 2)) << shift);
    }
    return out | (static_cast<Packed>(m) << 48);
}

// Counts by key, open addressing; keys are never 0 (they carry the length).
class CountMemo {
public:
    // Room for about `expected` counts without growing; a power of two.
    explicit CountMemo(std::size_t expected) : slots_(std::bit_ceil(2 * expected)) {}

    [[nodiscard]] const std::uint64_t* Find(Packed key) const {
        for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
            if (slots_[at].key == key) {
                return &slots_[at].count;
            }
            if (slots_[at].key == 0) {
                return nullptr;
            }
        }
    }

    void Add(Packed key, std::uint64_t count) {
        if (2 * (used_ + 1) > slots_.size()) {
            Grow();
        }
        Insert(key, count);
        ++used_;
    }

private:
    struct Slot {
        Packed key = 0;
        std::uint64_t count = 0;
    };

    [[nodiscard]] std::size_t Mask() const { return slots_.size() - 1; }
    // Keys of different lengths often share their slot bits, so every bit is mixed in.
    [[nodiscard]] std::size_t Home(Packed key) const {
        key ^= key >> 33;
        key *= 0xFF51AFD7ED558CCDU;
        key ^= key >> 33;
        return static_cast<std::size_t>(key) & Mask();
    }
    void Insert(Packed key, std::uint64_t count) {
        std::size_t at = Home(key);
        while (slots_[at].key != 0) {
            at = (at + 1) & Mask();
        }
        slots_[at] = {key, count};
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        std::swap(old, slots_);
        for (const Slot& slot : old) {
            if (slot.key != 0) {
                Insert(slot.key, slot.count);
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

class ExactCounter {
public:
    // A list of n bottles has up to about 2^n / 4 different suffixes (1 2 3 1 2 3 ...; other
    // lists fewer), and a table that grows while the count runs costs more than the count.
    explicit ExactCounter(int n) : memo_(std::size_t{1} << std::max(n - 2, 0)) {}

    // Orders produced for the suffix key (from Canonical) of m slots, m >= 1. Its first slot
    // holds 0, so the swaps are with the later slots that do not.
    std::uint64_t Count(Packed key, int m) {
        if (m <= 2) {
            return m == 2 && Digit(key, 1) != 0 ? 2 : 1;
        }
        if (const std::uint64_t* known = memo_.Find(key)) {
            return *known;
        }
        const Packed rest = (key >> 2) & ((Packed{1} << (2 * (m - 1))) - 1);
        std::uint64_t count = Count(Canonical(rest, m - 1), m - 1);
        const Packed restSlots = FirstSlots(m - 1);
        for (Packed swaps = restSlots & ~SlotsHolding(rest, 0, restSlots); swaps != 0;
             swaps &= swaps - 1) {
            const Packed slot = Packed{3} << std::countr_zero(swaps);
            count += Count(Canonical(rest & ~slot, m - 1), m - 1);
        }
        memo_.Add(key, count);
        return count;
    }

private:
    CountMemo memo_;
};

std::uint64_t ExactCount(const std::vector<std::uint8_t>& labels) {
    Packed seq = 0;
    for (std::size_t slot = 0; slot < labels.size(); ++slot) {
        seq |= static_cast<Packed>(labels[slot]) << (2 * slot);
    }
    const int m = static_cast<int>(labels.size());
    return ExactCounter(m).Count(Canonical(seq, m), m);
}

// ---- Exact count of a long list whose search meets few different suffixes ----

// A list of many bottles of one type and a few others, say: its search meets few different
// suffixes, however long it is. The same recursion as ExactCounter on suffixes of any length
// (a byte per slot), which gives up once it has met `budget` different suffixes or a count
// passes 64 bits.
class BudgetedCounter {
public:
    explicit BudgetedCounter(std::size_t budget) : budget_(budget) {}

    std::optional<std::uint64_t> Count(const std::vector<std::uint8_t>& labels) {
        if (budget_ == 0) {
            return std::nullopt;
        }
        const std::uint64_t count = Count(Canonical(labels));
        return gaveUp_ ? std::nullopt : std::optional(count);
    }

private:
    using Suffix = std::string; // a byte per slot, its type 0, 1 or 2

    // Renamed in order of first appearance, the last two slots sorted (as Canonical above).
    static Suffix Canonical(const Suffix& suffix) {
        std::array<int, Types> names{-1, -1, -1};
        int next = 0;
        Suffix out(suffix.size(), 0);
        for (std::size_t slot = 0; slot < suffix.size(); ++slot) {
            int& name = names[static_cast<unsigned char>(suffix[slot])];
            if (name < 0) {
                name = next++;
            }
            out[slot] = static_cast<char>(name);
        }
        if (out.size() >= 2 && out[out.size() - 2] > out[out.size() - 1]) {
            std::swap(out[out.size() - 2], out[out.size() - 1]);
        }
        return out;
    }
    static Suffix Canonical(const std::vector<std::uint8_t>& labels) {
        return Canonical(Suffix(labels.begin(), labels.end()));
    }

    std::uint64_t Count(const Suffix& key) {
        const std::size_t m = key.size();
        if (m <= 2) {
            return m == 2 && key[1] != key[0] ? 2 : 1;
        }
        if (gaveUp_) {
            return 0;
        }
        if (const auto known = memo_.find(key); known != memo_.end()) {
            return known->second;
        }
        if (memo_.size() >= budget_) {
            gaveUp_ = true;
            return 0;
        }
        const Suffix rest = key.substr(1);
        std::uint64_t count = Count(Canonical(rest));
        for (std::size_t slot = 0; slot < rest.size() && !gaveUp_; ++slot) {
            if (rest[slot] != key[0]) {
                Suffix swapped = rest;
                swapped[slot] = key[0];
                if (__builtin_add_overflow(count, Count(Canonical(swapped)), &count)) {
                    gaveUp_ = true;
                }
            }
        }
        memo_.emplace(key, count);
        return count;
    }

    std::size_t budget_;
    bool gaveUp_ = false;
    std::unordered_map<Suffix, std::uint64_t> memo_;
};

// ---- Lower bound for any length ----

// The bound is kept in doubles, every value an integer no larger than the one exact integer
// arithmetic would give: below 2^53 sums and products of integers are exact, above it a
// result is rounded to the nearest double and then stepped one double down, which is never
// above the exact result (and still an integer).
constexpr double ExactDoubles = 9007199254740992.0; // 2^53

double RoundedDown(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return std::bit_cast<double>(value > ExactDoubles ? bits - 1 : bits);
}

// For a head type x and the counts M of each type after it:
//
//   L(x, {}) = 1,
//   L(x, M) = min over types y in M of
//             L(y, M - y) + [y != x] L(x, M - y) + sum over z != x of (M - y)[z] L(y, M - y - z +
//             x).
//
// L(x, M) is never above the count of any suffix x u with u holding M. By induction on the
// length: if u starts with y and u' is the rest, the suffix counts count(u) (keep), then
// count(x u') when y != x (swap with the next slot), then for every later slot of a type
// z != x the count of y u' with that slot set to x: one term for each of the (M - y)[z] such
// slots. Each term is at least the L of its head and counts, and the sum for the actual y is
// at least the least sum over all y.
//
// For the list itself the suffixes that keep every slot are known, so the minimum is only
// taken below them: the count of the suffix from k is the count from k + 1 plus the swaps at
// k, each at least the L of its head and counts, and the last suffix counts 1.
//
// L of counts with m bottles needs only L of m - 1 bottles, and the swaps at position k only L
// of n - k - 1 bottles, so two planes of the table are kept: by the counts of types 0 and 1,
// the count of type 2 being m minus those.
class LowerBound {
public:
    using Counts = std::array<int, Types>;

    static double For(const std::vector<std::uint8_t>& labels) { return LowerBound(labels).Run(); }

private:
    using PerHead = std::array<double, Types>;

    static Counts CountsOf(const std::vector<std::uint8_t>& labels) {
        Counts counts{};
        for (const std::uint8_t label : labels) {
            ++counts[label];
        }
        return counts;
    }

    explicit LowerBound(const std::vector<std::uint8_t>& labels)
        : labels_(labels), total_(CountsOf(labels)),
          width_(static_cast<std::size_t>(total_[1] + 1)), offset_{width_, 1, 0},
          below_(static_cast<std::size_t>(total_[0] + 1) * width_, PerHead{1, 1, 1}),
          current_(below_.size()) {}

    double Run() {
        const int n = static_cast<int>(labels_.size());
        double bound = 1; // the last suffix
        Counts after{};   // of the slots after k + 1
        for (int k = n - 2; k >= 0; --k) {
            const int m = n - 2 - k; // bottles in `after`; below_ holds L for m bottles
            if (m > 0) {
                FillPlane(m);
            }
            bound = RoundedDown(bound + Swaps(k, after));
            ++after[labels_[static_cast<std::size_t>(k) + 1]];
        }
        return bound;
    }

    // The swaps at position k of the list: with the next slot, then with each later slot of
    // another type than slot k.
    [[nodiscard]] double Swaps(int k, const Counts& after) const {
        const std::size_t x = labels_[static_cast<std::size_t>(k)];
        const std::size_t y = labels_[static_cast<std::size_t>(k) + 1];
        const std::size_t at = Index(after);
        double sum = y != x ? below_[at][x] : 0;
        for (std::size_t z = 0; z < Types; ++z) {
            if (z != x && after[z] > 0) {
                const double swapped = below_[at - offset_[z] + offset_[x]][y];
                sum = RoundedDown(sum + RoundedDown(after[z] * swapped));
            }
        }
        return sum;
    }

    void FillPlane(int m) {
        for (int a = std::max(0, m - total_[1] - total_[2]); a <= std::min(total_[0], m); ++a) {
            for (int b = std::max(0, m - a - total_[2]); b <= std::min(total_[1], m - a); ++b) {
                Fill({a, b, m - a - b});
            }
        }
        std::swap(below_, current_);
    }

    [[nodiscard]] std::size_t Index(const Counts& counts) const {
        return static_cast<std::size_t>(counts[0]) * width_ + static_cast<std::size_t>(counts[1]);
    }

    void Fill(const Counts& counts) {
        const std::size_t at = Index(counts);
        for (std::size_t x = 0; x < Types; ++x) {
            if (counts[x] >= total_[x]) {
                continue; // no list of these counts has x before them
            }
            double least = std::numeric_limits<double>::infinity();
            for (std::size_t y = 0; y < Types; ++y) {
                if (counts[y] == 0) {
                    continue;
                }
                const std::size_t restAt = at - offset_[y];
                const PerHead& rest = below_[restAt];
                double sum = rest[y];
                if (y != x) {
                    sum = RoundedDown(sum + rest[x]);
                }
                for (std::size_t z = 0; z < Types; ++z) {
                    const int slots = counts[z] - (z == y ? 1 : 0);
                    if (z == x || slots == 0) {
                        continue;
                    }
                    const double swapped = below_[restAt - offset_[z] + offset_[x]][y];
                    sum = RoundedDown(sum + RoundedDown(slots * swapped));
                }
                least = std::min(least, sum);
            }
            current_[at][x] = least;
        }
    }

    const std::vector<std::uint8_t>& labels_;
    Counts total_;
    std::size_t width_;
    std::array<std::size_t, Types> offset_; // from counts to counts with one more of a type
    std::vector<PerHead> below_;            // L for m bottles; at first m = 0: L(x, {}) = 1
    std::vector<PerHead> current_;          // being filled for m + 1 bottles
};

} // namespace

TBigCount DistinctOrderCount(std::span<const std::int64_t> counts) {
    TBigCount orders = 1;
    std::int64_t placed = 0;
    for (const std::int64_t count : counts) {
        for (std::int64_t k = 1; k <= count; ++k) {
            orders *= ++placed;
            orders /= k; // the product of k consecutive numbers divides by k!
        }
    }
    return orders;
}

TOrderCount CountOrders(const TBottleArray& bottles, std::int32_t n, int exactUpTo,
                        std::size_t suffixBudget) {
    const int count = std::clamp<std::int32_t>(n, 0, BottleSlots);
    if (count == 0) {
        return {0, true, 0};
    }
    const LabelledList list = Label(bottles, count);
    TOrderCount result;
    result.distinct = DistinctOrderCount(list.counts);
    if (list.counts.size() == 1) {
        result.produced = 1; // one type: no swap ever happens
        result.exact = true;
    } else if (list.counts.size() > static_cast<std::size_t>(Types)) {
        result.produced = result.distinct; // not a list of 1..3; still every order at least once
    } else if (count <= std::min(exactUpTo, MaxExactCountBottles)) {
        result.produced = ExactCount(list.labels);
        result.exact = true;
    } else {
        result.produced = std::max(TBigCount(LowerBound::For(list.labels)), result.distinct);
        // Only a count that fits in 64 bits can be had exactly, so a larger bound saves the try.
        if (result.produced <= std::numeric_limits<std::uint64_t>::max()) {
            if (const auto few = BudgetedCounter(suffixBudget).Count(list.labels)) {
                result.produced = *few;
                result.exact = true;
            }
        }
    }
    return result;
}

TBigCount LogBytes(const TBigCount& lines, std::int32_t n, int timeDigits) {
    const int count = std::clamp<std::int32_t>(n, 0, BottleSlots);
    if (count == 0) {
        return 0;
    }
    const auto lineBytes = static_cast<unsigned>(LogLineStart.size()) +
                           static_cast<unsigned>(2 * count - 1) +
                           static_cast<unsigned>(LogLineTime.size()) +
                           static_cast<unsigned>(std::max(timeDigits, 0)) + 1;
    return lines * lineBytes;
}

} // namespace bottles
