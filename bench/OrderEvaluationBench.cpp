// An order weighed against all orders at 99 bottles, for the window that does it on every drag:
// evaluating an order, goal under 5 ms.
#include "ExampleTasks.h"
#include "OrderEvaluation.h"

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

BENCHMARK(EvaluateOrder99)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
