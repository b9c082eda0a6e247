// Every figure of Explain for 99 bottles, on tasks where many orders tie: the goal is under
// 10 ms each, so that the window can show them right after the answer. Johnson's rule on its
// own (the groups, the free pairs, the order and its time) on the same tasks: under 1 ms, so that
// a page or an analysis can take it on every change of the times.
#include "Explain.h"
#include "JohnsonRule.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace bottles {

namespace {

// 99 bottles, 1 2 3 1 2 3 ... unless given, with conveyor-1 times a and conveyor-2 times b by
// type.
TTask Task99(std::array<int, 3> a, std::array<int, 3> b) {
    TTask task;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        task.times[1][type] = a[static_cast<std::size_t>(type - 1)];
        task.times[2][type] = b[static_cast<std::size_t>(type - 1)];
    }
    task.bottleCount = 99;
    for (int slot = 1; slot <= task.bottleCount; ++slot) {
        task.bottles[slot] = (slot - 1) % 3 + 1;
    }
    return task;
}

// 3, then 97 bottles of type 2, then 1.
TTask OneBestOrderTask() {
    TTask task = Task99({1, 10, 50}, {50, 10, 1});
    std::fill(task.bottles.items.begin(), task.bottles.items.end(), 2);
    task.bottles[1] = 3;
    task.bottles[99] = 1;
    return task;
}

void ExplainTask(benchmark::State& state, const TTask& task) {
    const auto once = Explain(task);
    if (!once) {
        throw std::logic_error("the benchmark task must not wrap");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Explain(task));
    }
    state.counters["optimal orders"] = static_cast<double>(once->optimalOrders);
    state.counters["examples"] = static_cast<double>(once->optimalExamples.size());
}

// Every order is best: 99! / 33!^3, about 1e45 orders.
void AllTimesEqual(benchmark::State& state) {
    ExplainTask(state, Task99({3, 3, 3}, {3, 3, 3}));
}

// Types 1 and 2 are interchangeable, type 3 has its own times.
void TwoTypesEqual(benchmark::State& state) {
    ExplainTask(state, Task99({2, 2, 5}, {4, 4, 1}));
}

// Balanced line: conveyor 1 and 2 take the same total, ties all over the middle.
void Balanced(benchmark::State& state) {
    ExplainTask(state, Task99({1, 2, 3}, {3, 2, 1}));
}

// The worked example's times: few ties.
void ExampleTimes(benchmark::State& state) {
    ExplainTask(state, Task99({3, 5, 2}, {4, 1, 6}));
}

// Negative and zero times.
void NegativeTimes(benchmark::State& state) {
    ExplainTask(state, Task99({-2, 0, 3}, {1, -1, 0}));
}

// Only 1 2 ... 2 3 is best: the walk for examples goes through the whole tree that can still
// reach the best time, without the ten orders to stop at.
void OneBestOrder(benchmark::State& state) {
    ExplainTask(state, OneBestOrderTask());
}

// Johnson's rule on the task of a benchmark above.
void JohnsonRule(benchmark::State& state, const TTask& task) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplyJohnsonRule(task));
    }
}

void JohnsonAllTimesEqual(benchmark::State& state) {
    JohnsonRule(state, Task99({3, 3, 3}, {3, 3, 3}));
}

void JohnsonExampleTimes(benchmark::State& state) {
    JohnsonRule(state, Task99({3, 5, 2}, {4, 1, 6}));
}

void JohnsonNegativeTimes(benchmark::State& state) {
    JohnsonRule(state, Task99({-2, 0, 3}, {1, -1, 0}));
}

BENCHMARK(AllTimesEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoTypesEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(Balanced)->Unit(benchmark::kMillisecond);
BENCHMARK(ExampleTimes)->Unit(benchmark::kMillisecond);
BENCHMARK(NegativeTimes)->Unit(benchmark::kMillisecond);
BENCHMARK(OneBestOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(JohnsonAllTimesEqual)->Unit(benchmark::kMicrosecond);
BENCHMARK(JohnsonExampleTimes)->Unit(benchmark::kMicrosecond);
BENCHMARK(JohnsonNegativeTimes)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
