#include "SequenceToText.h"

#include "DecimalText.h"

#include <algorithm>

namespace bottles {

std::string SequenceToText(TBottleArray seq, std::int32_t n) {
    std::string text;
    const int count = std::min<std::int32_t>(n, BottleSlots);
    for (int position = 1; position <= count; ++position) {
        if (position > 1) {
            text += ' ';
        }
        text += DecimalText(seq[position]);
    }
    return text;
}

} // namespace bottles
