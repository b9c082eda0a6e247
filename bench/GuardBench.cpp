// The size guard that bottles-solve runs before every full search: the wrap premise and the
// count of the orders. bench/run sets it against the whole 11-bottle run, whose cost it must
// stay under 1 % of.
#include "CommandLine.h"
#include "SizeGuard.h"
#include "TaskSetup.h"

#include <benchmark/benchmark.h>

namespace bottles {

namespace {

void Guard(benchmark::State& state) {
    const TTask task = BenchTask(MixedBottles(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckWrapPremise(task));
        benchmark::DoNotOptimize(GuardSearch(task, DefaultMaxOrders));
    }
}

BENCHMARK(Guard)->Arg(11)->Arg(99)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
