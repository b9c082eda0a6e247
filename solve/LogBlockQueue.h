#pragma once

#include "LogBlocks.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>

namespace bottles {

// Thrown on the search's thread to end a search whose log is no longer wanted.
class ESearchStopped : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "search stopped"; }
};

// Hands log blocks from the search's thread (the producer) to the window's (the consumer).
//
// The producer waits while capacity bytes or more are queued, so a log box that fills more
// slowly than the search runs holds the search back instead of letting the log pile up in
// memory. The consumer never waits: it takes what is there, and when it finds nothing, the next
// Push or Close tells the producer to wake it. Blocks the consumer is done with come back to
// the producer, which writes into them again: memory that is in use already costs no page
// faults, and fresh blocks of a megabyte each cost a page fault every 4 KiB and their own
// mapping.
class TLogBlockQueue {
public:
    explicit TLogBlockQueue(std::size_t capacity) : capacity_(capacity) {}

    // Producer: adds block, first waiting while the queue is full. Returns true when the consumer
    // has found the queue empty since it last took a block and must be woken. Throws
    // ESearchStopped once Stop was called, also while it waits.
    bool Push(TLogBlock block);
    // Producer: throws ESearchStopped once Stop was called.
    void ThrowIfStopped() const;
    // Producer: no more blocks will come. The consumer must be woken afterwards.
    void Close();

    // Consumer: the oldest block, or nothing when none is queued.
    std::optional<TLogBlock> Take();
    // Consumer: the producer has closed the queue and every block has been taken.
    [[nodiscard]] bool Drained() const;
    // Consumer: hands back a block whose text it has taken, for the producer to write into again.
    // Keeps a few; frees the others.
    void Recycle(TLogBlock block);
    // Producer: a block handed back, emptied, or nothing.
    std::optional<TLogBlock> Reuse();
    // Consumer: the log is no longer wanted. Drops the queued blocks; the producer's next Push
    // or ThrowIfStopped throws, and a Push that waits for room stops waiting.
    void Stop();

    // Bytes of log text queued now.
    [[nodiscard]] std::size_t QueuedBytes() const;
    // Log lines pushed so far.
    [[nodiscard]] std::uint64_t LinesPushed() const;

    // Blocks kept for reuse at most.
    static constexpr std::size_t SpareBlocks = 2;

private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<TLogBlock> blocks_;
    std::deque<TLogBlock> spares_;
    std::size_t queuedBytes_ = 0;
    std::uint64_t linesPushed_ = 0;
    bool consumerWaiting_ = true; // until its first take, the consumer waits for the first block
    bool closed_ = false;
    bool stopped_ = false;
};

} // namespace bottles
