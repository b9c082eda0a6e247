/*
 * Runs one search on its own thread and turns however it ends into an outcome. Run catches every
 * exception, since one leaving a thread's function would terminate the program.
 */
#include "SearchWorker.h"

#include "BlockLog.h"
#include "OrderSearch.h"

#include <new>
#include <utility>

namespace bottles {

TSearchWorker::TSearchWorker(const TTask& task, std::size_t queueCapacity,
                             std::function<void()> wake, TLogMemory& memory, TSearchGate* gate)
    : task_(task), queue_(queueCapacity), wake_(std::move(wake)), memory_(memory), gate_(gate),
      thread_([this] { Run(); }) {}

TSearchWorker::~TSearchWorker() {
    Stop();
    Join();
}

void TSearchWorker::Stop() {
    // The search may be waiting for room in the queue or at the gate; each of the two calls ends
    // one of these waits.
    queue_.Stop();
    stop_.request_stop();
}

void TSearchWorker::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TSearchWorker::Run() {
    try {
        TBlockLog log(queue_, memory_, wake_, gate_, stop_.get_token());
        result_ = RunSearch(task_, log);
        log.Flush();
        // Set after Flush, whose push can still throw when the search is stopped.
        outcome_ = TRunOutcome::Done;
    } catch (const ESearchStopped&) {
        outcome_ = TRunOutcome::Stopped;
    } catch (const std::bad_alloc&) {
        outcome_ = TRunOutcome::OutOfMemory;
    } catch (const std::exception& error) {
        outcome_ = TRunOutcome::Failed;
        try {
            message_ = error.what();
        } catch (const std::bad_alloc&) {
            outcome_ = TRunOutcome::OutOfMemory;
        }
    } catch (...) {
        outcome_ = TRunOutcome::Failed;
    }
    // Closed before the wake, so that the woken consumer can find the queue drained.
    queue_.Close();
    wake_();
}

} // namespace bottles
