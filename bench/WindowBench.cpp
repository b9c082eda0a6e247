// Solve in the window, from the click to the result box, against the bare fill of the log box
// with the same text: the toolkit's own floor for showing the log. Runs offscreen.
#include "CurrentTask.h"
#include "MemoFill.h"
#include "ModalDialogHook.h"
#include "OrderSearch.h"
#include "TaskSetup.h"
#include "TextBuffer.h"
#include "UMain.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

constexpr int Bottles10 = 10;

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

QString LogText() {
    TTextBuffer log;
    RunSearch(BenchTask(MixedBottles(Bottles10)), log);
    const std::string_view text = log.View();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SolveInWindow(benchmark::State& state) {
    SetCurrentTask(BenchTask(MixedBottles(Bottles10)));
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
        QApplication::processEvents(); // lets the box's deferred deletions run, outside the timing
    }
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

void FillLogBox(benchmark::State& state) {
    const QString text = LogText();
    // The window's own log box, with its size, font and settings.
    TFormMain form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FillMemo(*form.findChild<QPlainTextEdit*>(QStringLiteral("MemoMain")), text);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK(SolveInWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(FillLogBox)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
