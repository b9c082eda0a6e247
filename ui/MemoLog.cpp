#include "MemoLog.h"

#include <utility>

std::span<char> TMemoLog::Space(std::size_t minimum) {
    if (BlockSize - used_ < minimum) {
        Convert();
    }
    return {block_.data() + used_, BlockSize - used_};
}

QString TMemoLog::TakeText() {
    Convert();
    return std::exchange(text_, QString());
}

void TMemoLog::Convert() {
    // Blocks end at line ends (the search commits whole lines), so no character is split.
    text_ += QString::fromUtf8(block_.data(), static_cast<qsizetype>(used_));
    used_ = 0;
}
