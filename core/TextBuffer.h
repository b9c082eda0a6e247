#pragma once

#include "TextLog.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace bottles {

// Log text collected in memory, growing as needed; for a sink that wants the whole log at once.
class TTextBuffer : public TTextLog {
public:
    std::span<char> Space(std::size_t minimum) override;
    void Commit(std::size_t size) override { size_ += size; }

    void Reserve(std::size_t capacity);
    void Clear() { size_ = 0; }

    [[nodiscard]] std::string_view View() const { return {data_.get(), size_}; }

private:
    void Grow(std::size_t minimum);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace bottles
