#include "Landscape.h"

#include "CompletionBounds.h"
#include "FinishingCounts.h"
#include "OrderRank.h"
#include "PlacedLayers.h"
#include "WrapPremise.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace bottles {

namespace {

// A lead's orders: at most 3^100 < 2^159, so three 64-bit words, which keep a state at 32 bytes
// (a fixed 256-bit Boost count made it 64, and the programme about twice as slow where the leads
// are many).
class TLeadCount {
public:
    explicit TLeadCount(std::uint64_t value) : words_{value, 0, 0} {}

    TLeadCount& operator+=(const TLeadCount& other) {
        std::uint64_t carry = 0;
        for (std::size_t w = 0; w < Words; ++w) {
            const std::uint64_t part = other.words_[w] + carry;
            const std::uint64_t sum = words_[w] + part;
            carry =
                static_cast<std::uint64_t>(part < carry) + static_cast<std::uint64_t>(sum < part);
            words_[w] = sum;
        }
        return *this;
    }

    [[nodiscard]] TBigCount Big() const {
        TBigCount value = 0;
        for (std::size_t w = Words; w-- > 0;) {
            value <<= 64;
            value += words_[w];
        }
        return value;
    }

private:
    static constexpr std::size_t Words = 3;
    std::array<std::uint64_t, Words> words_;
};

struct TLead {
    std::int64_t lead = 0;
    TLeadCount orders;
};

// The leads reachable with one cell's counts, rising, each once.
using TLeads = std::vector<TLead>;

// The empty prefix: conveyor 2 has no bottle yet, so the first one goes straight on and its
// lead is its own conveyor-2 time.
constexpr std::int64_t NoLeadYet = BeforeFirstBottle;

// The leads of a cell one bottle fewer, each after that bottle of times a and b. The step
// L -> max(L - a, 0) + b never falls as L rises, so they stay in rising order through it.
class TStepped {
public:
    TStepped() = default;
    TStepped(const TLeads& from, std::int64_t a, std::int64_t b)
        : at_(from.data()), end_(from.data() + from.size()), a_(a), b_(b) {
        Load();
    }

    [[nodiscard]] bool Done() const { return at_ == end_; }
    [[nodiscard]] std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
    [[nodiscard]] std::int64_t Lead() const { return lead_; }
    [[nodiscard]] const TLeadCount& Orders() const { return at_->orders; }
    void Next() {
        ++at_;
        Load();
    }

private:
    void Load() {
        if (at_ != end_) {
            lead_ = std::max<std::int64_t>(at_->lead - a_, 0) + b_;
        }
    }

    const TLead* at_ = nullptr;
    const TLead* end_ = nullptr;
    std::int64_t a_ = 0;
    std::int64_t b_ = 0;
    std::int64_t lead_ = 0;
};

void ReserveGrowing(TLeads& leads, std::size_t size) {
    if (leads.capacity() < size) {
        TLeads grown;
        grown.reserve(std::max(size, 2 * leads.capacity()));
        leads.swap(grown);
    }
}

// into = the stepped leads of up to three cells merged in one pass, equal leads added up.
void MergeSteps(std::array<TStepped, BottleTypeCount>& from, std::size_t count, TLeads& into) {
    std::size_t room = 0;
    for (std::size_t source = 0; source < count; ++source) {
        room += from[source].Left();
    }
    into.clear();
    ReserveGrowing(into, room);
    for (;;) {
        TStepped* least = nullptr;
        for (std::size_t source = 0; source < count; ++source) {
            TStepped& stepped = from[source];
            if (!stepped.Done() && (least == nullptr || stepped.Lead() < least->Lead())) {
                least = &stepped;
            }
        }
        if (least == nullptr) {
            return;
        }
        if (!into.empty() && into.back().lead == least->Lead()) {
            into.back().orders += least->Orders();
        } else {
            into.push_back({least->Lead(), least->Orders()});
        }
        least->Next();
    }
}

double Share(const TBigCount& part, const TBigCount& whole) {
    return whole.is_zero() ? 0 : part.convert_to<double>() / whole.convert_to<double>();
}

// The rows' totals: the sums behind the mean, its bounds, and each row's share.
void Complete(TLandscape& landscape) {
    landscape.timeSumFrom = 0;
    landscape.timeSumTo = 0;
    for (TTimeOrders& row : landscape.times) {
        landscape.timeSumFrom += row.orders * row.time;
        landscape.timeSumTo += row.orders * row.to;
        row.share = Share(row.orders, landscape.orders);
    }
    landscape.meanFrom = Share(landscape.timeSumFrom, landscape.orders);
    landscape.meanTo = Share(landscape.timeSumTo, landscape.orders);
}

} // namespace

std::optional<TLandscape> ExactLandscapeOf(const TTask& task, std::size_t stateBudget,
                                           const std::stop_token& stop) {
    const TTypeCounts counts = CountTypes(task);
    const std::int64_t n1 = counts[1];
    const std::int64_t n2 = counts[2];
    const std::int64_t n3 = counts[3];
    TPlacedLayers<TLeads> layers(counts);
    TLeads reached;
    std::array<TStepped, BottleTypeCount> stepped;
    std::size_t states = 0;
    const bool filled =
        layers.Fill(TLeads{{NoLeadYet, TLeadCount(1)}},
                    [&](const auto& /*placed*/, TLeads& cell, const auto& before) {
                        ThrowIfStopped(stop);
                        std::size_t count = 0;
                        before([&](const TLeads& earlier, int type) {
                            stepped[count++] =
                                TStepped(earlier, TimeA(task.times, type), TimeB(task.times, type));
                        });
                        MergeSteps(stepped, count, reached);
                        states += reached.size();
                        if (states > stateBudget) {
                            return false;
                        }
                        ReserveGrowing(cell, reached.size());
                        cell.assign(reached.begin(), reached.end());
                        return true;
                    });
    if (!filled) {
        return std::nullopt;
    }

    TLandscape landscape;
    landscape.orders = DistinctOrderCount(counts);
    landscape.states = states;
    const std::int64_t conveyor1Total =
        n1 * TimeA(task.times, 1) + n2 * TimeA(task.times, 2) + n3 * TimeA(task.times, 3);
    for (const TLead& last : layers.Last()) {
        // With no bottles the only order is the empty one, finishing at 0.
        const std::int64_t time = last.lead == NoLeadYet ? 0 : conveyor1Total + last.lead;
        landscape.times.push_back({.time = time, .to = time, .orders = last.orders.Big()});
    }
    landscape.best = landscape.times.front().time;
    landscape.worst = landscape.times.back().time;
    Complete(landscape);
    return landscape;
}

TLandscape IntervalLandscapeOf(const TTask& task, std::size_t intervals,
                               const std::stop_token& stop) {
    const TTypeCounts counts = CountTypes(task);
    TLandscape landscape;
    landscape.orders = DistinctOrderCount(counts);
    landscape.best = BestTimeOf(task.times, counts);
    landscape.worst = WorstOf(task.times, counts).time;
    // At most 2 * 99 * 2^32 apart, so that the range and the widths stay far inside 64 bits.
    const std::int64_t range = landscape.worst - landscape.best + 1;
    const auto most = static_cast<std::int64_t>(std::max<std::size_t>(intervals, 1));
    landscape.interval = (range + most - 1) / most;
    const std::int64_t rows = (range + landscape.interval - 1) / landscape.interval;

    std::vector<std::int64_t> ends;
    ends.reserve(static_cast<std::size_t>(rows));
    for (std::int64_t row = 1; row < rows; ++row) {
        ends.push_back(landscape.best + row * landscape.interval - 1);
    }
    ends.push_back(landscape.worst);
    const std::vector<TBigCount> byEnd = CountOrdersFinishingByEach(task.times, counts, ends, stop);

    // No order finishes before the best time, and every one by the worst.
    TBigCount before = 0;
    std::int64_t from = landscape.best;
    for (std::size_t row = 0; row < ends.size(); ++row) {
        TBigCount orders = byEnd[row] - before;
        // Single times list only those some order reaches, as the per-time programme does.
        if (!landscape.PerTime() || !orders.is_zero()) {
            landscape.times.push_back({.time = from, .to = ends[row], .orders = std::move(orders)});
        }
        before = byEnd[row];
        from = ends[row] + 1;
    }
    Complete(landscape);
    return landscape;
}

std::optional<TLandscape> LandscapeOf(const TTask& task, const TLandscapeLimits& limits) {
    if (!SumsCannotWrap(task)) {
        return std::nullopt;
    }
    // Where the times span no more than the intervals, the intervals are the single times;
    // else the per-time programme, and where it passes its budget or runs out of memory, the
    // intervals, which need far less.
    const TTypeCounts counts = CountTypes(task);
    const std::int64_t range =
        WorstOf(task.times, counts).time - BestTimeOf(task.times, counts) + 1;
    bool outOfMemory = false;
    if (range > static_cast<std::int64_t>(limits.intervals)) {
        try {
            if (auto perTime = ExactLandscapeOf(task, limits.stateBudget, limits.stop)) {
                return perTime;
            }
        } catch (const std::bad_alloc&) { // what the programme held is freed by now
            outOfMemory = true;
        }
    }
    try {
        TLandscape perInterval = IntervalLandscapeOf(task, limits.intervals, limits.stop);
        perInterval.outOfMemory = outOfMemory;
        return perInterval;
    } catch (const std::bad_alloc&) {
        TLandscape notCounted;
        notCounted.counted = false;
        return notCounted;
    }
}

} // namespace bottles
