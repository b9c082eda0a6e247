// How far each of the six times may move at 99 bottles, all six ranges of both kinds: goal under
// 10 ms, as the window shows them beside the answer. On the 99-bottle example, on a task with
// negative times (where the wrap premise at each range's end counts every sub-multiset's best
// time) and on one whose times come close to wrapping.
#include "ExampleTasks.h"
#include "Sensitivity.h"
#include "TaskSetup.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace bottles {

namespace {

void SixRanges(benchmark::State& state, const TTask& task) {
    const auto once = SensitivityOf(task);
    if (!once) {
        throw std::logic_error("the benchmark task must not wrap");
    }
    int bounds = 0;
    for (const TTimeSensitivity& time : once->times) {
        for (const auto& bound : {time.orderStays.from, time.orderStays.to, time.bestTimeStays.from,
                                  time.bestTimeStays.to}) {
            bounds += bound ? 1 : 0;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SensitivityOf(task));
    }
    state.counters["bounds"] = bounds;
}

void Example99(benchmark::State& state) {
    SixRanges(state, NinetyNineBottles());
}

void NegativeTimes99(benchmark::State& state) {
    TTask task = BenchTask(MixedBottles(99));
    task.times[1][2] = -5;
    task.times[2][1] = -1;
    SixRanges(state, task);
}

// Every time 20000000: 99 of them pass 32 bits in total, while no order's sums do.
void LargeTimes99(benchmark::State& state) {
    TTask task = BenchTask(MixedBottles(99));
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = 20'000'000 + conveyor * 1000 + type;
        }
    }
    SixRanges(state, task);
}

// Negative times whose sum passes 32 bits while no order's sums do: every end of a range needs
// the exact premise.
void NegativeNearWrap99(benchmark::State& state) {
    TTask task = BenchTask(MixedBottles(99));
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        for (int type = 1; type <= BottleTypeCount; ++type) {
            task.times[conveyor][type] = -15'000'000 + conveyor * 1000 + type;
        }
    }
    SixRanges(state, task);
}

BENCHMARK(Example99)->Unit(benchmark::kMillisecond);
BENCHMARK(NegativeTimes99)->Unit(benchmark::kMillisecond);
BENCHMARK(LargeTimes99)->Unit(benchmark::kMillisecond);
BENCHMARK(NegativeNearWrap99)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
