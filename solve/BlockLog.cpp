/*
 * Gathers log text in one current block and pushes it onto the queue when a request no longer fits
 * or on Flush. Space hands out the unused tail of that block, and Commit advances its end.
 */
#include "BlockLog.h"

#include <algorithm>

namespace bottles {

std::span<char> TBlockLog::Space(std::size_t minimum) {
    queue_.ThrowIfStopped();
    if (block_.data == nullptr || block_.capacity - block_.size < minimum) {
        Hand();
        std::optional<TLogBlock> spare = queue_.Reuse();
        // A spare that is too small is dropped here and a new block allocated.
        if (spare && spare->capacity >= minimum) {
            block_ = std::move(*spare);
        } else {
            block_ = memory_.Allocate(std::max(LogBlockSize, minimum));
        }
    }
    return {block_.data.get() + block_.size, block_.capacity - block_.size};
}

void TBlockLog::Flush() {
    Hand();
}

void TBlockLog::Hand() {
    if (block_.size == 0) {
        return;
    }
    const std::string_view text = block_.Text();
    block_.lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (queue_.Push(std::move(block_))) {
        wake_();
    }
    // Moving a block empties its pointer but leaves the old size, which the next Hand would take
    // for text.
    block_ = TLogBlock{};
    if (gate_ != nullptr) {
        gate_->Pass(stop_);
    }
}

} // namespace bottles
