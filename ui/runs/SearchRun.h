#pragma once

#include "LogBox.h"
#include "SearchWorker.h"
#include "ThreadWake.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>

namespace bottles {

// One full search for the window. The search runs on a thread of its own with its own copy of
// the task; its log goes into the log box on the window's thread, in slices short enough that
// the window handles its events in between, each after a wake from the search (TThreadWake).
// The run ends, with RunEnded on the window's thread, when the whole log is in the box, or when
// it was stopped, ran out of memory or failed.
//
// The window's thread is the only one that touches the box and the task variables: the run
// hands the result back and the window keeps it.
class TSearchRun : public QObject {
    Q_OBJECT

public:
    // Starts the search. The box must have been cleared (TLogBox::Clear), and is finished when
    // the run is done; memoryBudget bounds what the log may take in the box and on its way
    // there. The log's blocks come from memory; gate, if given, is passed after each of them.
    // Both must outlive the run.
    TSearchRun(const TTask& task, TLogBox& box, std::uint64_t memoryBudget,
               TLogMemory& memory = HeapLogMemory(), TSearchGate* gate = nullptr);
    // Stops the search if it still runs and waits for its thread.
    ~TSearchRun() override;
    TSearchRun(const TSearchRun&) = delete;
    TSearchRun& operator=(const TSearchRun&) = delete;
    TSearchRun(TSearchRun&&) = delete;
    TSearchRun& operator=(TSearchRun&&) = delete;

    // Stops the search, which takes no longer than the rest of one log block, and ends the run
    // as stopped (RunEnded comes from within). Nothing more goes into the box.
    void Stop();

    [[nodiscard]] bool Ended() const { return ended_; }
    // How it ended, its result (Done) or message (Failed); valid once it has ended.
    [[nodiscard]] TRunOutcome Outcome() const { return outcome_; }
    [[nodiscard]] const TSearchResult& Result() const { return worker_->Result(); }
    [[nodiscard]] const std::string& FailureMessage() const { return failure_; }

    // Orders the search has produced so far, and how long the run has taken.
    [[nodiscard]] std::uint64_t OrdersProduced() const { return worker_->Log().LinesPushed(); }
    [[nodiscard]] std::chrono::steady_clock::duration Elapsed() const {
        return std::chrono::steady_clock::now() - start_;
    }

    // About the longest the window's thread spends on one slice of the log before it handles
    // its events again: a slice takes no further block when that block would likely end past
    // it, but always takes one.
    static constexpr std::chrono::milliseconds SliceTime{30};

signals:
    // Once, on the window's thread.
    void RunEnded();

private:
    // Takes log blocks into the box for up to SliceTime.
    void TakeLog();
    // Takes one block into the box; false when there is none yet or the run has ended.
    bool TakeBlock();
    [[nodiscard]] bool OverBudget() const;
    void End(TRunOutcome outcome);

    TLogBox& box_;
    const std::uint64_t memoryBudget_;
    const std::chrono::steady_clock::time_point start_;
    std::uint64_t bytesShown_ = 0;
    std::uint64_t linesShown_ = 0;
    bool ended_ = false;
    TRunOutcome outcome_ = TRunOutcome::Failed;
    std::string failure_;
    std::chrono::steady_clock::time_point lastSlice_;
    std::chrono::steady_clock::duration blockTime_{}; // the last block's time in the box
    // The search's wakes, when it has pushed log and when it has ended.
    TThreadWake wake_;
    // The next slice, after the events that came meanwhile.
    QTimer next_;
    std::unique_ptr<TSearchWorker> worker_; // last: its thread posts to wake_
};

} // namespace bottles
