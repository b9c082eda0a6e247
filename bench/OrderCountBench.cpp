// Counting a list's orders before its search: the window does it on its UI thread before every
// Solve, so every list up to 99 bottles must take well under 10 ms.
#include "OrderCount.h"
#include "TaskSetup.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <vector>

namespace bottles {

namespace {

TBottleArray ToBottles(const std::vector<int>& list) {
    TBottleArray bottles{};
    int slot = 1;
    for (const int type : list) {
        bottles[slot++] = type;
    }
    return bottles;
}

std::vector<int> SortedBottles(int count) {
    std::vector<int> list = MixedBottles(count);
    std::sort(list.begin(), list.end());
    return list;
}

std::vector<int> RandomBottles(int count) {
    std::mt19937 random(static_cast<std::uint32_t>(count));
    std::uniform_int_distribution<int> type(1, 3);
    std::vector<int> list(static_cast<std::size_t>(count));
    for (int& bottle : list) {
        bottle = type(random);
    }
    return list;
}

void Count(benchmark::State& state, const std::vector<int>& list, int exactUpTo) {
    const TBottleArray bottles = ToBottles(list);
    const auto n = static_cast<std::int32_t>(list.size());
    TOrderCount counted;
    for (auto _ : state) {
        counted = CountOrders(bottles, n, exactUpTo);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["exact"] = counted.exact ? 1 : 0;
    // the size of the count: bits, about 3.3 per decimal digit
    state.counters["bits"] =
        counted.produced == 0
            ? 0
            : static_cast<double>(boost::multiprecision::msb(counted.produced) + 1);
}

// As the window calls it: exact up to ExactCountBottles, the lower bound beyond.
void CountMixed(benchmark::State& state) {
    Count(state, MixedBottles(static_cast<int>(state.range(0))), ExactCountBottles);
}
void CountSorted(benchmark::State& state) {
    Count(state, SortedBottles(static_cast<int>(state.range(0))), ExactCountBottles);
}
void CountRandom(benchmark::State& state) {
    Count(state, RandomBottles(static_cast<int>(state.range(0))), ExactCountBottles);
}

// Many bottles of one type and two others near the end: exact at any length, counted suffix by
// suffix within the budget.
void CountFewOdd(benchmark::State& state) {
    std::vector<int> list(static_cast<std::size_t>(state.range(0)), 1);
    list[list.size() - 9] = 2;
    list[list.size() - 4] = 3;
    Count(state, list, ExactCountBottles);
}

// The lower bound alone, at the sizes where the exact count is still possible.
void CountMixedBoundOnly(benchmark::State& state) {
    Count(state, MixedBottles(static_cast<int>(state.range(0))), 0);
}

// The exact count forced past ExactCountBottles: where it stops being cheap.
void CountMixedExactly(benchmark::State& state) {
    Count(state, MixedBottles(static_cast<int>(state.range(0))), MaxExactCountBottles);
}
void CountRandomExactly(benchmark::State& state) {
    Count(state, RandomBottles(static_cast<int>(state.range(0))), MaxExactCountBottles);
}

} // namespace

BENCHMARK(CountMixed)
    ->Arg(12)
    ->Arg(ExactCountBottles)
    ->Arg(ExactCountBottles + 1)
    ->Arg(20)
    ->Arg(30)
    ->Arg(60)
    ->Arg(99)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CountSorted)
    ->Arg(ExactCountBottles)
    ->Arg(20)
    ->Arg(30)
    ->Arg(99)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CountRandom)->Arg(ExactCountBottles)->Arg(20)->Arg(99)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountFewOdd)->Arg(30)->Arg(99)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountMixedBoundOnly)->Arg(ExactCountBottles)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountMixedExactly)->DenseRange(13, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountRandomExactly)->DenseRange(13, 20)->Unit(benchmark::kMicrosecond);

} // namespace bottles

BENCHMARK_MAIN();
