#pragma once

#include "LogBlockQueue.h"
#include "TextLog.h"

#include <functional>

namespace bottles {

// The search log as the search's thread writes it for the window: the text goes into blocks of
// LogBlockSize bytes, and each full block is pushed onto the queue. Asking for space is where
// the search sees a stop: the queue's ESearchStopped passes through the search and ends it.
class TBlockLog : public TTextLog {
public:
    // wake is called on the search's thread whenever a push says the consumer must be woken.
    TBlockLog(TLogBlockQueue& queue, std::function<void()> wake)
        : queue_(queue), wake_(std::move(wake)) {}

    std::span<char> Space(std::size_t minimum) override;
    void Commit(std::size_t size) override { block_.size += size; }

    // Pushes the last block, if it holds any text.
    void Flush();

private:
    void Hand();

    TLogBlockQueue& queue_;
    std::function<void()> wake_;
    TLogBlock block_;
};

} // namespace bottles
