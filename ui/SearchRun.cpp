#include "SearchRun.h"

#include "SignalWait.h"
#include "WindowCosts.h"

#include <new>

namespace bottles {

namespace {

// A wake lost on its way (its event could not be allocated) is made up for after this long.
constexpr std::chrono::milliseconds PollTime{200};

} // namespace

TSearchRun::TSearchRun(const TTask& task, TLogBox& box, std::uint64_t memoryBudget,
                       TLogMemory& memory, TSearchGate* gate)
    : box_(box), memoryBudget_(memoryBudget), start_(std::chrono::steady_clock::now()),
      lastSlice_(start_) {
    poll_.setInterval(PollTime);
    connect(&poll_, &QTimer::timeout, this, &TSearchRun::Poll);
    poll_.start();
    // A zero timer fires once the events that came meanwhile have been handled.
    next_.setSingleShot(true);
    next_.setInterval(0);
    connect(&next_, &QTimer::timeout, this, &TSearchRun::TakeLog);
    connect(this, &TSearchRun::LogWaiting, this, &TSearchRun::TakeLog, Qt::QueuedConnection);
    worker_ = std::make_unique<TSearchWorker>(
        task, SearchQueueBytes,
        [this]() noexcept {
            try {
                emit LogWaiting();
            } catch (...) { // Poll finds the log instead
            }
        },
        memory, gate);
}

TSearchRun::~TSearchRun() {
    worker_->Stop();
    worker_->Join();
}

bool TSearchRun::WaitFor(std::chrono::milliseconds timeout) const {
    if (!ended_) {
        WaitForSignal(*this, &TSearchRun::RunEnded, timeout);
    }
    return ended_;
}

void TSearchRun::Stop() {
    if (!ended_) {
        worker_->Stop();
        End(TRunOutcome::Stopped);
    }
}

void TSearchRun::Poll() {
    if (std::chrono::steady_clock::now() - lastSlice_ >= PollTime) {
        TakeLog();
    }
}

void TSearchRun::TakeLog() {
    using Clock = std::chrono::steady_clock;
    lastSlice_ = Clock::now();
    bool first = true;
    try {
        while (!ended_) {
            // A block more would take about as long as the last one did.
            if (!first && Clock::now() - lastSlice_ + blockTime_ > SliceTime) {
                next_.start(); // the rest after the events that came meanwhile
                return;
            }
            first = false;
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
                return; // the search wakes this run when it has pushed the next block
            }
            const auto appendStart = Clock::now();
            box_.AppendLines(block->Text());
            blockTime_ = Clock::now() - appendStart;
            bytesShown_ += block->size;
            linesShown_ += block->lines;
            worker_->Log().Recycle(std::move(*block));
            // Compared without adding to the big count, whose inlined addition GCC 12 at -O3
            // takes for a copy past its end.
            const std::uint64_t queued = worker_->Log().QueuedBytes();
            if (queued > memoryBudget_ ||
                WindowBytes(bytesShown_, linesShown_, WindowCosts) > memoryBudget_ - queued) {
                throw std::bad_alloc();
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

void TSearchRun::End(TRunOutcome outcome) {
    worker_->Join();
    ended_ = true;
    outcome_ = outcome;
    poll_.stop();
    next_.stop();
    emit RunEnded();
}

} // namespace bottles
