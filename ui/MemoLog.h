#pragma once

#include "TextLog.h"

#include <QString>
#include <array>

// Collects the search log for the log box as UTF-16 text. The search writes its UTF-8 lines into
// a small block, and each full block is converted onto the end of the text: the log never exists
// twice in full (as UTF-8 and as UTF-16), which for a log of tens of megabytes saves much of the
// time spent on fresh memory.
class TMemoLog : public TTextLog {
public:
    std::span<char> Space(std::size_t minimum) override;
    void Commit(std::size_t size) override { used_ += size; }

    // The whole log; the log is empty afterwards.
    QString TakeText();

private:
    void Convert();

    static constexpr std::size_t BlockSize = std::size_t{1} << 16;
    std::array<char, BlockSize> block_{};
    std::size_t used_ = 0;
    QString text_;
};
