#pragma once

#include "TextLog.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

// Log text in memory of a size fixed beforehand, emptied between the runs of a benchmark, so that
// every run writes into pages that are already there. Too little room is a benchmark error.
class TReusedBuffer : public TTextLog {
public:
    explicit TReusedBuffer(std::size_t capacity)
        : data_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {
        std::memset(data_.get(), 0, capacity); // touches every page once, outside the timing
    }

    std::span<char> Space(std::size_t /*minimum*/) override {
        return {data_.get() + size_, capacity_ - size_};
    }
    void Commit(std::size_t size) override { size_ += size; }

    void Append(std::string_view text) {
        text.copy(data_.get() + size_, text.size());
        size_ += text.size();
    }
    void Clear() { size_ = 0; }
    [[nodiscard]] std::string_view View() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};
