#include "LogBoxFeed.h"

#include "LogBox.h"

namespace bottles {

TLogBoxFeed::TLogBoxFeed(TLogBox& box, std::size_t sliceBytes)
    : box_(box), sliceBytes_(sliceBytes) {
    buffer_.Reserve(sliceBytes_);
}

std::span<char> TLogBoxFeed::Space(std::size_t minimum) {
    // The search commits whole lines, so the buffer always ends at a line end.
    if (buffer_.View().size() + minimum > sliceBytes_) {
        Flush();
    }
    return buffer_.Space(minimum);
}

void TLogBoxFeed::Flush() {
    if (!buffer_.View().empty()) {
        box_.AppendLines(buffer_.View());
        buffer_.Clear();
    }
}

} // namespace bottles
