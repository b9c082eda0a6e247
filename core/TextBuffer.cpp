#include "TextBuffer.h"

#include <algorithm>
#include <cstring>

std::span<char> TTextBuffer::Space(std::size_t minimum) {
    if (capacity_ - size_ < minimum) {
        Grow(minimum);
    }
    return {data_.get() + size_, capacity_ - size_};
}

void TTextBuffer::Grow(std::size_t minimum) {
    constexpr std::size_t FirstCapacity = std::size_t{1} << 16;
    const std::size_t capacity = std::max({FirstCapacity, capacity_ * 2, size_ + minimum});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) {
        std::memcpy(data.get(), data_.get(), size_);
    }
    data_ = std::move(data);
    capacity_ = capacity;
}
