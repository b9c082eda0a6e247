/*
 * Keeps log text in one heap block: Space hands out the free tail, the writer fills it, and Commit
 * counts the part written, so growth carries over committed bytes only.
 */
#include "TextBuffer.h"

#include <algorithm>
#include <cstring>

namespace bottles {

std::span<char> TTextBuffer::Space(std::size_t minimum) {
    if (capacity_ - size_ < minimum) {
        Grow(minimum);
    }
    return {data_.get() + size_, capacity_ - size_};
}

void TTextBuffer::Reserve(std::size_t capacity) {
    if (capacity > capacity_) {
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) {
            std::memcpy(data.get(), data_.get(), size_);
        }
        data_ = std::move(data);
        capacity_ = capacity;
    }
}

void TTextBuffer::Grow(std::size_t minimum) {
    constexpr std::size_t FirstCapacity = std::size_t{1} << 16;
    // Doubling keeps repeated growth cheap: 65536 bytes full and 100 more wanted gives 131072, not
    // 65636.
    Reserve(std::max({FirstCapacity, capacity_ * 2, size_ + minimum}));
}

} // namespace bottles
