/*
 * Joins numbers into text; the sequence form first cuts its list to a valid slot count.
 */
#include "SequenceToText.h"

#include "DecimalText.h"

#include <algorithm>
#include <cstddef>

namespace bottles {

std::string NumbersToText(std::span<const std::int32_t> numbers) {
    std::string text;
    for (const std::int32_t number : numbers) {
        if (!text.empty()) {
            text += ' ';
        }
        text += DecimalText(number);
    }
    return text;
}

std::string SequenceToText(const TBottleArray& seq, std::int32_t n) {
    // The clamp keeps first() inside items: n = 120 gives 100 and n = -3 gives 0.
    const auto count = static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, BottleSlots));
    return NumbersToText(std::span(seq.items).first(count));
}

} // namespace bottles
