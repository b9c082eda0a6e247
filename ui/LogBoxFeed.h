#pragma once

#include "TextBuffer.h"
#include "TextLog.h"

#include <cstddef>
#include <span>

namespace bottles {

class TLogBox;

// Puts the search log into the log box while the search writes it, a slice of whole lines at a
// time, so that the log never exists in full outside the box.
class TLogBoxFeed : public TTextLog {
public:
    // 1 MiB, about 15 000 lines: a slice takes the box a few milliseconds, and the fixed cost
    // of a slice stays small against it (bench/LogBoxCompare.cpp).
    static constexpr std::size_t DefaultSliceBytes = std::size_t{1} << 20;

    explicit TLogBoxFeed(TLogBox& box, std::size_t sliceBytes = DefaultSliceBytes);

    std::span<char> Space(std::size_t minimum) override;
    void Commit(std::size_t size) override { buffer_.Commit(size); }

    // Hands the lines collected so far to the box.
    void Flush();

private:
    TLogBox& box_;
    std::size_t sliceBytes_;
    TTextBuffer buffer_;
};

} // namespace bottles
