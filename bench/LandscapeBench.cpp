// The landscape of all orders at 99 bottles, which the chart window and bottles-solve --landscape
// count once for a task: that of examples/ninety-nine-bottles.txt (per time), goal under 50 ms,
// and that of each task of a generated set of 99 bottles with two- to seven-digit times, goal
// under 100 ms and 100 MB for the worst. Each benchmark counts once, as the programs do, on memory
// the process has not used before; bench/run starts a process for each run of each, so that the
// peak resident size is that one landscape's (and the process's own few MB).
#include "ExampleTasks.h"
#include "Landscape.h"
#include "LongTasks.h"
#include "ProcessMeasures.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace bottles {

namespace {

inline constexpr int GeneratedTasks = 30;

// Task `index` of the set: 99 bottles of random types and six unrelated times of 2 + index % 6
// digits each, so that there are five tasks of every length from two digits to seven.
TTask GeneratedTask(int index) {
    return LongUnrelatedTask(2 + index % 6, 20261218U + static_cast<unsigned>(index));
}

void Counters(benchmark::State& state, const TLandscape& landscape) {
    state.counters["per_time"] = landscape.PerTime() ? 1 : 0;
    state.counters["interval"] = static_cast<double>(landscape.interval);
    state.counters["states"] = static_cast<double>(landscape.states);
    state.counters["rows"] = static_cast<double>(landscape.times.size());
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

void Landscape(benchmark::State& state, const TTask& task) {
    std::optional<TLandscape> landscape;
    for (auto _ : state) {
        landscape = LandscapeOf(task);
        benchmark::DoNotOptimize(landscape);
    }
    if (!landscape || !landscape->counted) {
        throw std::logic_error("the benchmark task must have a landscape");
    }
    Counters(state, *landscape);
}

void ExampleLandscape99(benchmark::State& state) {
    Landscape(state, NinetyNineBottles());
}

void GeneratedLandscape99(benchmark::State& state) {
    Landscape(state, GeneratedTask(static_cast<int>(state.range(0))));
}

BENCHMARK(ExampleLandscape99)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedLandscape99)
    ->DenseRange(0, GeneratedTasks - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
