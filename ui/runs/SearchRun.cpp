#include "SearchRun.h"

#include "WindowCosts.h"

#include <new>

namespace bottles {

TSearchRun::TSearchRun(const TTask& task, TLogBox& box, std::uint64_t memoryBudget,
                       TLogMemory& memory, TSearchGate* gate)
    : box_(box), memoryBudget_(memoryBudget), start_(std::chrono::steady_clock::now()),
      lastSlice_(start_) {
    connect(&wake_, &TThreadWake::Woken, this, &TSearchRun::TakeLog);
    // A zero timer fires once the events that came meanwhile have been handled.
    next_.setSingleShot(true);
    next_.setInterval(0);
    connect(&next_, &QTimer::timeout, this, &TSearchRun::TakeLog);
    worker_ = std::make_unique<TSearchWorker>(
        task, SearchQueueBytes, [this]() noexcept { wake_.Post(); }, memory, gate);
}

TSearchRun::~TSearchRun() {
    worker_->Stop();
    worker_->Join();
}

void TSearchRun::Stop() {
    if (!ended_) {
        worker_->Stop();
        End(TRunOutcome::Stopped);
    }
}

void TSearchRun::TakeLog() {
    using Clock = std::chrono::steady_clock;
    lastSlice_ = Clock::now();
    try {
        for (bool first = true; !ended_; first = false) {
            // A block more would take about as long as the last one did.
            if (!first && Clock::now() - lastSlice_ + blockTime_ > SliceTime) {
                next_.start(); // the rest after the events that came meanwhile
                return;
            }
            if (!TakeBlock()) {
                return; // the search wakes this run when it has pushed the next block
            }
        }
    } catch (const std::bad_alloc&) {
        worker_->Stop();
        End(TRunOutcome::OutOfMemory);
    } catch (const std::exception& error) {
        worker_->Stop();
        try {
            failure_ = error.what();
        } catch (const std::bad_alloc&) { // the message stays empty
        }
        End(TRunOutcome::Failed);
    } catch (...) {
        worker_->Stop();
        End(TRunOutcome::Failed);
    }
}

bool TSearchRun::TakeBlock() {
    std::optional<TLogBlock> block = worker_->Log().Take();
    if (!block) {
        if (worker_->Ended()) {
            worker_->Join();
            if (worker_->Outcome() == TRunOutcome::Done) {
                box_.Finish();
            }
            failure_ = worker_->FailureMessage();
            End(worker_->Outcome());
        }
        return false;
    }
    const auto appendStart = std::chrono::steady_clock::now();
    box_.AppendLines(block->Text());
    blockTime_ = std::chrono::steady_clock::now() - appendStart;
    bytesShown_ += block->size;
    linesShown_ += block->lines;
    worker_->Log().Recycle(std::move(*block));
    if (OverBudget()) {
        worker_->Stop();
        End(TRunOutcome::OutOfMemory);
        return false;
    }
    return true;
}

bool TSearchRun::OverBudget() const {
    // Compared without adding to the big count, whose inlined addition GCC 12 at -O3 takes for
    // a copy past its end.
    const std::uint64_t queued = worker_->Log().QueuedBytes();
    return queued > memoryBudget_ ||
           WindowBytes(bytesShown_, linesShown_, WindowCosts) > memoryBudget_ - queued;
}

void TSearchRun::End(TRunOutcome outcome) {
    worker_->Join();
    ended_ = true;
    outcome_ = outcome;
    wake_.StopPolling();
    next_.stop();
    emit RunEnded();
}

} // namespace bottles
