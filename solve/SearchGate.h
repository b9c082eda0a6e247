#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>

namespace bottles {

// Holds a search after a number of its log blocks until it is let go: a test's way to have a
// search still running at a known point, without waiting on a clock. A stop lets it go too, so
// a search held here can always be cancelled.
class TSearchGate {
public:
    // The search that passes next holds once it has handed over blocks log blocks (at least 1).
    void HoldAfter(std::size_t blocks);
    // Lets a held search go on, and those after it.
    void Release();

    // Search's thread: called after each log block it hands over. Waits while the search is
    // held, until Release or until stop is requested.
    void Pass(const std::stop_token& stop);

private:
    std::mutex mutex_;
    std::condition_variable_any released_;
    std::optional<std::size_t> blocksLeft_; // nothing: the gate is open
};

} // namespace bottles
