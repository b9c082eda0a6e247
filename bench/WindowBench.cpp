// Solve in the window, from the click to the result box, against the bare fill of the window's
// log box with the same text (the whole log already in memory, handed over in the slices the
// window uses): what showing the log costs at the least. Runs offscreen. The peak resident size
// is the process's, so each benchmark is meant to run in a process of its own
// (--benchmark_filter), as bench/run does.
#include "CurrentTask.h"
#include "HeapSetup.h"
#include "LogBox.h"
#include "LogBoxFeed.h"
#include "ModalDialogHook.h"
#include "OrderSearch.h"
#include "TaskSetup.h"
#include "TextBuffer.h"
#include "UMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <sys/resource.h>

namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void SolveInWindow(benchmark::State& state) {
    SetCurrentTask(BenchTask(MixedBottles(static_cast<int>(state.range(0)))));
    TFormMain form;
    auto* solve = form.findChild<QPushButton*>(QStringLiteral("ButtonSolve"));
    solve->setEnabled(true);
    form.show();
    QApplication::processEvents();

    using Clock = std::chrono::steady_clock;
    Clock::time_point shown;
    const TModalDialogHook hook([&shown](QDialog& /*box*/) {
        shown = Clock::now();
        return int{QDialog::Accepted};
    });
    for (auto _ : state) {
        const auto start = Clock::now();
        solve->click();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        QApplication::processEvents(); // lets the box's deferred work run, outside the timing
    }
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

void FillLogBox(benchmark::State& state) {
    TTextBuffer text;
    RunSearch(BenchTask(MixedBottles(static_cast<int>(state.range(0)))), text);
    // The window's own log box, with its size, font and settings.
    TFormMain form;
    form.show();
    QApplication::processEvents();
    TLogBox& box = *form.findChild<TLogBox*>(QStringLiteral("MemoMain"));
    // The longest slice in wall-clock time, and in CPU time of the window's thread (which
    // leaves out the time other programs on the machine take from it).
    double longestSlice = 0;
    double longestSliceCpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        box.Clear();
        for (std::string_view rest = text.View(); !rest.empty();) {
            // A slice of whole lines, as the window's feed hands them over.
            std::size_t size = std::min(rest.size(), TLogBoxFeed::DefaultSliceBytes);
            if (const std::size_t lineEnd = rest.rfind('\n', size - 1);
                size < rest.size() && lineEnd != std::string_view::npos) {
                size = lineEnd + 1;
            }
            QElapsedTimer slice;
            slice.start();
            const double cpuStart = ThreadCpuMs();
            box.AppendLines(rest.substr(0, size));
            longestSliceCpu = std::max(longestSliceCpu, ThreadCpuMs() - cpuStart);
            longestSlice = std::max(longestSlice, static_cast<double>(slice.nsecsElapsed()) / 1e6);
            rest.remove_prefix(size);
        }
        box.Finish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        QApplication::processEvents();
    }
    state.counters["longest_slice_ms"] = longestSlice;
    state.counters["longest_slice_cpu_ms"] = longestSliceCpu;
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

BENCHMARK(SolveInWindow)
    ->Arg(10)
    ->Arg(11)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
// 27.9 million lines, about 3 GB in the box: once.
BENCHMARK(SolveInWindow)->Arg(12)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FillLogBox)->Arg(10)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    SetUpHeapForLargeLogs(); // as the program does
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
