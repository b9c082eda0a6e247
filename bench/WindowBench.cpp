// Solve in the window, from the click to the result box, against the bare fill of the window's
// log box with the same text (the whole log already in memory, handed over in the slices the
// window uses): what showing the log costs at the least. Through every Solve a 5 ms timer
// records the longest the window's thread went without handling an event. Also: the 99-bottle
// example answered at once from the question box, and Cancel of a 12-bottle search. Runs
// offscreen. The peak resident size is the process's, so each benchmark is meant to run in a
// process of its own (--benchmark_filter), as bench/run does.
#include "CurrentTask.h"
#include "HeapSetup.h"
#include "LogBlocks.h"
#include "LogBox.h"
#include "ModalDialogHook.h"
#include "OrderSearch.h"
#include "ProcessMeasures.h"
#include "TaskSetup.h"
#include "TextBuffer.h"
#include "ULoad.h"
#include "UMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace bottles {

namespace {

using Clock = std::chrono::steady_clock;

// While it runs, the longest time between two ticks of a 5 ms timer: how long the window's
// thread went at most without handling its events.
class TGapProbe {
public:
    TGapProbe() {
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, static_cast<double>(clock_.nsecsElapsed()) / 1e6);
            clock_.restart();
        });
    }
    void Start() {
        clock_.start();
        tick_.start(5);
    }
    // Stops it, counting the time since the last tick too.
    void Stop() {
        longest_ = std::max(longest_, static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        tick_.stop();
    }
    [[nodiscard]] double Longest() const { return longest_; }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    double longest_ = 0;
};

// The window with a task, shown, Solve enabled.
struct TBenchWindow {
    explicit TBenchWindow(const TTask& task) {
        SetCurrentTask(task);
        solve = form.findChild<QPushButton*>(QStringLiteral("ButtonSolve"));
        solve->setEnabled(true);
        form.show();
        QApplication::processEvents();
    }
    TFormMain form;
    QPushButton* solve = nullptr;
};

// Stands in for the user: the progress dialog stays until the search closes it (or until
// cancelAfter, when set, when it clicks Cancel), the question box gets "Найти сразу", and the
// result box is noted as shown.
class TBenchUser : public QObject {
public:
    explicit TBenchUser(std::optional<std::chrono::milliseconds> cancelAfter = std::nullopt)
        : cancelAfter_(cancelAfter), hook_([this](QDialog& dialog) { return Answer(dialog); }) {
        cancel_.setSingleShot(true);
        QObject::connect(&cancel_, &QTimer::timeout, [this] { Cancel(); });
        QApplication::instance()->installEventFilter(this);
    }
    ~TBenchUser() override { QApplication::instance()->removeEventFilter(this); }
    TBenchUser(const TBenchUser&) = delete;
    TBenchUser& operator=(const TBenchUser&) = delete;
    TBenchUser(TBenchUser&&) = delete;
    TBenchUser& operator=(TBenchUser&&) = delete;

    Clock::time_point shown;     // the result box came up
    Clock::time_point cancelled; // Cancel was clicked

protected:
    // The progress dialog is shown, not run: its Cancel is clicked cancelAfter after it came up.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (cancelAfter_ && event->type() == QEvent::Show &&
            watched->objectName() == QStringLiteral("SearchProgress")) {
            progress_ = qobject_cast<QDialog*>(watched);
            cancel_.start(*cancelAfter_);
        }
        return false;
    }

private:
    int Answer(QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) {
            return dialog.exec();
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Найти сразу")) {
                button->click();
                return box->result();
            }
        }
        shown = Clock::now();
        return int{QDialog::Accepted};
    }

    void Cancel() {
        if (progress_ != nullptr && progress_->isVisible()) {
            cancelled = Clock::now();
            progress_->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
        }
    }

    std::optional<std::chrono::milliseconds> cancelAfter_;
    QTimer cancel_;
    QPointer<QDialog> progress_;
    TModalDialogHook hook_;
};

// Clicks "Решить" and handles the window's events until the Solve has ended.
void SolveOnce(TBenchWindow& window) {
    QSignalSpy ended(&window.form, &TFormMain::SolveEnded);
    window.solve->click();
    if (ended.isEmpty()) {
        static_cast<void>(ended.wait(24 * 60 * 60 * 1000));
    }
}

// Times each click on "Решить" to the result box, with the longest gap between two handled
// events through all of them, also as a share of the shortest Solve: the window stays live
// while a search runs when no gap takes more than a third of it.
void TimeSolveToResultBox(benchmark::State& state, const TTask& task) {
    TBenchWindow window(task);
    TBenchUser user;
    TGapProbe probe;
    double shortestMs = 0;
    for (auto _ : state) {
        probe.Start();
        const auto start = Clock::now();
        SolveOnce(window);
        probe.Stop();
        const double solveMs =
            std::chrono::duration<double, std::milli>(user.shown - start).count();
        shortestMs = shortestMs == 0 ? solveMs : std::min(shortestMs, solveMs);
        state.SetIterationTime(solveMs / 1e3);
        QApplication::processEvents(); // lets the box's deferred work run, outside the timing
    }
    state.counters["longest_gap_ms"] = probe.Longest();
    state.counters["longest_gap_share"] = shortestMs > 0 ? probe.Longest() / shortestMs : 0;
}

void SolveInWindow(benchmark::State& state) {
    TimeSolveToResultBox(state, BenchTask(MixedBottles(static_cast<int>(state.range(0)))));
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}

// The 99-bottle example: the question box, "Найти сразу", the result box.
void SolveAtOnce(benchmark::State& state) {
    TTask task;
    LoadTask(EXAMPLES_DIR "/ninety-nine-bottles.txt", task);
    TimeSolveToResultBox(state, task);
}

// Cancel, clicked in the progress dialog of a 12-bottle search half a second after the dialog
// came up: the time until Solve has returned, the search stopped and the log box emptied.
void CancelSearch(benchmark::State& state) {
    TBenchWindow window(BenchTask(MixedBottles(12)));
    TBenchUser user(std::chrono::milliseconds(500));
    TGapProbe probe;
    for (auto _ : state) {
        probe.Start();
        SolveOnce(window);
        probe.Stop();
        state.SetIterationTime(
            std::chrono::duration<double>(Clock::now() - user.cancelled).count());
        QApplication::processEvents();
    }
    state.counters["longest_gap_ms"] = probe.Longest();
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
            // A slice of whole lines, one log block, as the search hands them to the window.
            std::size_t size = std::min(rest.size(), LogBlockSize);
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
BENCHMARK(SolveAtOnce)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CancelSearch)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int Run(int argc, char** argv) {
    SetUpHeapForLargeLogs(); // as the program does
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bottles

int main(int argc, char** argv) {
    return bottles::Run(argc, argv);
}
