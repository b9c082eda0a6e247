/*
 * Counts passing blocks down under a mutex and holds the caller at zero until Release clears the
 * count or a stop is requested.
 */
#include "SearchGate.h"

namespace bottles {

void TSearchGate::HoldAfter(std::size_t blocks) {
    const std::scoped_lock lock(mutex_);
    blocksLeft_ = blocks;
}

void TSearchGate::Release() {
    {
        const std::scoped_lock lock(mutex_);
        blocksLeft_.reset();
    }
    released_.notify_all();
}

void TSearchGate::Pass(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!blocksLeft_) {
        return;
    }
    if (*blocksLeft_ > 0) {
        --*blocksLeft_;
    }
    // After HoldAfter(2) the first Pass leaves 1 and returns; the second leaves 0 and waits.
    if (*blocksLeft_ == 0) {
        released_.wait(lock, stop, [this] { return !blocksLeft_.has_value(); });
    }
}

} // namespace bottles
