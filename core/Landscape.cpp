#include "Landscape.h"

#include "CompletionBounds.h"
#include "LineTime.h"
#include "OrderRank.h"
#include "PlacedLayers.h"
#include "WrapPremise.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <map>
#include <random>
#include <utility>

namespace bottles {

namespace {

// At most 3^100 < 2^159 orders: a fixed 256-bit count needs no allocation.
using TCount = boost::multiprecision::uint256_t;

struct TLead {
    std::int64_t lead = 0;
    TCount orders;
};

// The leads reachable with one cell's counts, rising, each once.
using TLeads = std::vector<TLead>;

// The empty prefix: conveyor 2 has no bottle yet, so the first one goes straight on and its
// lead is its own conveyor-2 time.
constexpr std::int64_t NoLeadYet = BeforeFirstBottle;

// into = into merged with from after one more bottle of times a and b. The step
// L -> max(L - a, 0) + b never falls as L rises, so from stays in rising order through it.
void MergeStep(const TLeads& from, std::int64_t a, std::int64_t b, TLeads& into, TLeads& scratch) {
    scratch.clear();
    std::size_t at = 0;
    const auto put = [&scratch](std::int64_t lead, const TCount& orders) {
        if (!scratch.empty() && scratch.back().lead == lead) {
            scratch.back().orders += orders;
        } else {
            scratch.push_back({lead, orders});
        }
    };
    for (const TLead& before : from) {
        const std::int64_t lead = std::max<std::int64_t>(before.lead - a, 0) + b;
        while (at < into.size() && into[at].lead < lead) {
            put(into[at].lead, into[at].orders);
            ++at;
        }
        put(lead, before.orders);
    }
    for (; at < into.size(); ++at) {
        put(into[at].lead, into[at].orders);
    }
    std::swap(into, scratch);
}

double Share(const TBigCount& part, const TBigCount& whole) {
    return whole.is_zero() ? 0 : part.convert_to<double>() / whole.convert_to<double>();
}

void ThrowIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw ELandscapeStopped();
    }
}

} // namespace

std::optional<TLandscape> ExactLandscapeOf(const TTask& task, std::size_t stateBudget,
                                           const std::stop_token& stop) {
    const TTypeCounts counts = CountTypes(task);
    const auto a = [&task](int type) { return std::int64_t{task.times[1][type]}; };
    const auto b = [&task](int type) { return std::int64_t{task.times[2][type]}; };
    const std::int64_t n1 = counts[1];
    const std::int64_t n2 = counts[2];
    const std::int64_t n3 = counts[3];
    TPlacedLayers<TLeads> layers(counts);
    TLeads reached;
    TLeads scratch;
    std::size_t states = 0;
    const bool filled = layers.Fill(TLeads{{NoLeadYet, 1}},
                                    [&](const auto& /*placed*/, TLeads& cell, const auto& before) {
                                        ThrowIfStopped(stop);
                                        reached.clear();
                                        before([&](const TLeads& earlier, int type) {
                                            MergeStep(earlier, a(type), b(type), reached, scratch);
                                        });
                                        states += reached.size();
                                        if (states > stateBudget) {
                                            return false;
                                        }
                                        std::swap(cell, reached);
                                        return true;
                                    });
    if (!filled) {
        return std::nullopt;
    }

    TLandscape landscape;
    landscape.orders = DistinctOrderCount(counts);
    landscape.states = states;
    const std::int64_t conveyor1Total = n1 * a(1) + n2 * a(2) + n3 * a(3);
    TBigCount timeSum = 0;
    for (const TLead& last : layers.Last()) {
        // With no bottles the only order is the empty one, finishing at 0.
        const std::int64_t time = last.lead == NoLeadYet ? 0 : conveyor1Total + last.lead;
        const TBigCount orders(last.orders);
        timeSum += orders * time;
        landscape.times.push_back({time, orders, Share(orders, landscape.orders)});
    }
    landscape.mean = timeSum.convert_to<double>() / landscape.orders.convert_to<double>();
    return landscape;
}

TLandscape SampledLandscapeOf(const TTask& task, std::size_t samples, std::uint64_t seed,
                              const std::stop_token& stop) {
    const TTypeCounts counts = CountTypes(task);
    std::mt19937_64 engine(seed);
    TBottleArray order = task.bottles;
    std::map<std::int64_t, std::size_t> hits;
    double timeSum = 0;
    for (std::size_t sample = 0; sample < samples; ++sample) {
        if (sample % LandscapeStopStride == 0) {
            ThrowIfStopped(stop);
        }
        std::shuffle(order.items.begin(), order.items.begin() + task.Count(), engine);
        const std::int64_t time = ExactLineTime(task, order);
        ++hits[time];
        timeSum += static_cast<double>(time);
    }

    TLandscape landscape;
    landscape.exact = false;
    landscape.samples = samples;
    landscape.orders = DistinctOrderCount(counts);
    for (const auto& [time, count] : hits) {
        const TBigCount orders = (landscape.orders * count + samples / 2) / samples;
        landscape.times.push_back(
            {time, orders, static_cast<double>(count) / static_cast<double>(samples)});
    }
    landscape.mean = timeSum / static_cast<double>(samples);
    return landscape;
}

std::optional<TLandscape> LandscapeOf(const TTask& task, const TLandscapeLimits& limits) {
    if (!SumsCannotWrap(task)) {
        return std::nullopt;
    }
    if (auto exact = ExactLandscapeOf(task, limits.stateBudget, limits.stop)) {
        return exact;
    }
    return SampledLandscapeOf(task, std::max<std::size_t>(limits.samples, 1), limits.seed,
                              limits.stop);
}

} // namespace bottles
