#pragma once

#include "LogBlockQueue.h"
#include "SearchGate.h"
#include "SearchResult.h"
#include "Task.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace bottles {

// How a search on its own thread ended.
enum class TRunOutcome {
    Done,        // the search ran to its end: the result holds its answer
    Stopped,     // the consumer stopped it
    OutOfMemory, // an allocation failed on the search's thread
    Failed,      // another error ended it: see FailureMessage
};

// The order search of one task on a thread of its own, its log handed over block by block
// through a TLogBlockQueue. The search works on its own copy of the task, so the caller's
// task data may be read (and must only be written) by the caller's thread meanwhile.
class TSearchWorker {
public:
    // Starts the search. wake is called on the search's thread when the consumer must take
    // blocks again, and once when the search has ended; it must not throw. The log's blocks come
    // from memory, which must outlive the worker, as must gate: if given, the search passes it
    // after every block.
    TSearchWorker(const TTask& task, std::size_t queueCapacity, std::function<void()> wake,
                  TLogMemory& memory = HeapLogMemory(), TSearchGate* gate = nullptr);
    // Stops the search if it still runs and waits for its thread.
    ~TSearchWorker();
    TSearchWorker(const TSearchWorker&) = delete;
    TSearchWorker& operator=(const TSearchWorker&) = delete;
    TSearchWorker(TSearchWorker&&) = delete;
    TSearchWorker& operator=(TSearchWorker&&) = delete;

    [[nodiscard]] TLogBlockQueue& Log() { return queue_; }

    // Asks the search to stop; it does within one log block, also when a gate holds it.
    void Stop();

    // Whether the search has ended and all its log has been taken.
    [[nodiscard]] bool Ended() const { return queue_.Drained(); }

    // Waits for the search's thread, which after Stop or Ended takes no longer than the rest
    // of one log block. The outcome, result and message below need it.
    void Join();
    [[nodiscard]] TRunOutcome Outcome() const { return outcome_; }
    [[nodiscard]] const TSearchResult& Result() const { return result_; }
    [[nodiscard]] const std::string& FailureMessage() const { return message_; }

private:
    void Run();

    const TTask task_;
    TLogBlockQueue queue_;
    std::function<void()> wake_;
    TLogMemory& memory_;
    TSearchGate* gate_;
    std::stop_source stop_;
    TRunOutcome outcome_ = TRunOutcome::Failed;
    TSearchResult result_;
    std::string message_;
    std::thread thread_; // last: it starts when everything it uses is in place
};

} // namespace bottles
