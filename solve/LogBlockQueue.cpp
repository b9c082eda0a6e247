/*
 * Passes log blocks between two threads through a deque, with one mutex guarding all the changing
 * state. Push adds at the back and Take removes from the front, while emptied blocks travel the
 * other way through Recycle and Reuse. The byte count decides when Push waits, and Stop ends that
 * wait with an exception.
 */
#include "LogBlockQueue.h"

#include <utility>

namespace bottles {

bool TLogBlockQueue::Push(TLogBlock block) {
    std::unique_lock lock(mutex_);
    // The test looks at what is queued already, not at the new block, so the total may pass
    // capacity by part of one block, and a block larger than capacity still gets through.
    room_.wait(lock, [this] { return stopped_ || queuedBytes_ < capacity_; });
    if (stopped_) {
        throw ESearchStopped();
    }
    queuedBytes_ += block.size;
    linesPushed_ += block.lines;
    blocks_.push_back(std::move(block));
    // Reading and clearing the flag together gives one wake for each time the consumer found
    // nothing.
    return std::exchange(consumerWaiting_, false);
}

void TLogBlockQueue::ThrowIfStopped() const {
    const std::scoped_lock lock(mutex_);
    if (stopped_) {
        throw ESearchStopped();
    }
}

void TLogBlockQueue::Close() {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    consumerWaiting_ = false;
}

std::optional<TLogBlock> TLogBlockQueue::Take() {
    std::optional<TLogBlock> block;
    {
        const std::scoped_lock lock(mutex_);
        if (blocks_.empty()) {
            // Set under the same lock that saw the queue empty, so no Push can slip in between and
            // leave the consumer asleep. After Close no push will come to answer the flag.
            consumerWaiting_ = !closed_;
            return std::nullopt;
        }
        block = std::move(blocks_.front());
        blocks_.pop_front();
        queuedBytes_ -= block->size;
    }
    room_.notify_one();
    return block;
}

void TLogBlockQueue::Recycle(TLogBlock block) {
    block.size = 0;
    block.lines = 0;
    const std::scoped_lock lock(mutex_);
    // After Stop nothing will be written any more, so keeping spares would only hold memory.
    if (!stopped_ && spares_.size() < SpareBlocks) {
        spares_.push_back(std::move(block));
    }
    // Else the block is freed here, when the lock is held only for a moment longer.
}

std::optional<TLogBlock> TLogBlockQueue::Reuse() {
    const std::scoped_lock lock(mutex_);
    if (spares_.empty()) {
        return std::nullopt;
    }
    std::optional<TLogBlock> block = std::move(spares_.front());
    spares_.pop_front();
    return block;
}

bool TLogBlockQueue::Drained() const {
    const std::scoped_lock lock(mutex_);
    return closed_ && blocks_.empty();
}

void TLogBlockQueue::Stop() {
    std::deque<TLogBlock> dropped;
    std::deque<TLogBlock> spares;
    {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
        dropped.swap(blocks_);
        spares.swap(spares_);
        queuedBytes_ = 0;
    }
    room_.notify_all();
    // The blocks are freed here, outside the lock.
}

std::size_t TLogBlockQueue::QueuedBytes() const {
    const std::scoped_lock lock(mutex_);
    return queuedBytes_;
}

std::uint64_t TLogBlockQueue::LinesPushed() const {
    const std::scoped_lock lock(mutex_);
    return linesPushed_;
}

} // namespace bottles
