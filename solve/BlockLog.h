#pragma once

#include "LogBlockQueue.h"
#include "SearchGate.h"
#include "TextLog.h"

#include <functional>
#include <stop_token>

namespace bottles {

// The search log as the search's thread writes it for the window: the text goes into blocks of
// LogBlockSize bytes, and each full block is pushed onto the queue. Asking for space is where
// the search sees a stop: the queue's ESearchStopped passes through the search and ends it.
class TBlockLog : public TTextLog {
public:
    // New blocks come from memory. wake is called on the search's thread whenever a push says
    // the consumer must be woken. A gate, if given, is passed after every block handed over;
    // stop lets a search held there go.
    TBlockLog(TLogBlockQueue& queue, TLogMemory& memory, std::function<void()> wake,
              TSearchGate* gate = nullptr, std::stop_token stop = {})
        : queue_(queue), memory_(memory), wake_(std::move(wake)), gate_(gate),
          stop_(std::move(stop)) {}

    std::span<char> Space(std::size_t minimum) override;
    void Commit(std::size_t size) override { block_.size += size; }

    // Pushes the last block, if it holds any text.
    void Flush();

private:
    void Hand();

    TLogBlockQueue& queue_;
    TLogMemory& memory_;
    std::function<void()> wake_;
    TSearchGate* gate_;
    std::stop_token stop_;
    TLogBlock block_;
};

} // namespace bottles
