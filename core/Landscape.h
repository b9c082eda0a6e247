#pragma once

#include "OrderCount.h"
#include "Task.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <stop_token>
#include <vector>

namespace bottles {

// The landscape of all orders: for every completion time, how many distinct orders (as type
// sequences) reach it, best to worst, and the mean.
//
// Exact by a dynamic programme over the counts placed by type and conveyor 2's lead (the moment
// it becomes free minus the moment conveyor 1 does). Placing a bottle of type t turns a lead L
// into max(L - a_t, 0) + b_t, whatever came before, and an order finishes at the conveyor-1 times
// of all bottles plus its last lead. So the states are the counts and the leads reachable with
// them, each with its number of orders; at most 34^3 count cells for 100 bottles, and as many
// leads in each as there are different ways conveyor 2 can lag behind, which small times keep
// few and large unrelated ones make many.
//
// The budget bounds the states (cells times their leads, over all cells). Each costs about 35 ns
// and, as a cell's leads replace the ones it held for one type-1 bottle fewer, at most 64 bytes
// of memory while it lives (twice that with the lists' spare room): 3 million states take at
// most about 0.1 s and 400 MB, however they fall. examples/ninety-nine-bottles.txt takes 740 000
// states, 26 ms and 8 MB (bench/README.md). Beyond the budget the landscape is
// estimated from distinct orders sampled uniformly (every rearrangement of the bottles equally
// likely): with LandscapeSamples of them each share is within LandscapeShareMargin of the true
// one with probability above 1 - 10^-8 (Hoeffding: 2 exp(-2 * samples * margin^2) < 10^-8).
inline constexpr std::size_t LandscapeStateBudget = 3'000'000;
inline constexpr std::size_t LandscapeSamples = 100'000;
inline constexpr double LandscapeShareMargin = 0.01;
// The sample is seeded, so that the same task always shows the same estimate.
inline constexpr std::uint64_t LandscapeSeed = 20261217;

struct TTimeOrders {
    std::int64_t time = 0;
    // Distinct orders finishing at time: exact, or estimated from the sample as the share of all
    // orders, rounded.
    TBigCount orders;
    double share = 0; // of all distinct orders, 0 to 1
};

struct TLandscape {
    bool exact = true;
    TBigCount orders;               // all distinct orders of the bottles, always exact
    std::vector<TTimeOrders> times; // rising by time; only times some order reaches
    double mean = 0;                // over all distinct orders (estimated: over the sample)
    std::size_t samples = 0;        // 0 when exact
    std::size_t states = 0;         // the programme's states, 0 when estimated
};

struct TLandscapeLimits {
    std::size_t stateBudget = LandscapeStateBudget;
    std::size_t samples = LandscapeSamples;
    std::uint64_t seed = LandscapeSeed;
    // Looked at now and then (every cell of the programme, every LandscapeStopStride samples):
    // a count that is no longer wanted, such as the window's for a Solve it no longer shows,
    // ends at once by throwing ELandscapeStopped.
    std::stop_token stop{};
};

// How often, in samples, an estimate looks at its stop token.
inline constexpr std::size_t LandscapeStopStride = 1024;

// What a count whose stop was requested throws.
class ELandscapeStopped : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override {
        return "the count of all orders was stopped";
    }
};

// The landscape of the task's orders, or nothing when !SumsCannotWrap(task). With no bottles
// there is one (empty) order, finishing at 0.
std::optional<TLandscape> LandscapeOf(const TTask& task, const TLandscapeLimits& limits = {});

// The exact landscape, or nothing when it would pass stateBudget states; needs SumsCannotWrap.
std::optional<TLandscape> ExactLandscapeOf(const TTask& task, std::size_t stateBudget,
                                           const std::stop_token& stop = {});

// The estimate from samples uniformly drawn distinct orders; needs SumsCannotWrap and at least
// one sample.
TLandscape SampledLandscapeOf(const TTask& task, std::size_t samples, std::uint64_t seed,
                              const std::stop_token& stop = {});

} // namespace bottles
