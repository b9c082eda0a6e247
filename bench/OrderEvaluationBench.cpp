// An order weighed against all orders at 99 bottles, for the window that does it on every drag:
// evaluating an order, goal under 5 ms; the exact landscape of examples/ninety-nine-bottles.txt,
// goal under 1 s and 500 MB (the peak resident size of the process, which bench/run starts for
// it alone).
#include "ExampleTasks.h"
#include "Landscape.h"
#include "OrderEvaluation.h"
#include "ProcessMeasures.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace bottles {

namespace {

// The file's own order, which is far from the best: every figure, the rank's counts included.
void EvaluateOrder99(benchmark::State& state) {
    const TTask task = NinetyNineBottles();
    const auto once = EvaluateOrder(task, task.bottles);
    if (!once) {
        throw std::logic_error("the benchmark task must not wrap");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateOrder(task, task.bottles));
    }
    state.counters["gap"] = static_cast<double>(once->gap);
    state.counters["first_costly_position"] = once->firstCostlyPosition;
}

void ExactLandscape99(benchmark::State& state) {
    const TTask task = NinetyNineBottles();
    const auto once = LandscapeOf(task);
    if (!once || !once->exact) {
        throw std::logic_error("the landscape of the benchmark task must be exact");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(LandscapeOf(task));
    }
    state.counters["states"] = static_cast<double>(once->states);
    state.counters["times"] = static_cast<double>(once->times.size());
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

BENCHMARK(EvaluateOrder99)->Unit(benchmark::kMillisecond);
BENCHMARK(ExactLandscape99)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
