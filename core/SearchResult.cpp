/*
 * Builds the results a search hands back, for a found order and for an empty list, each with its
 * text.
 */
#include "SearchResult.h"

#include "DecimalText.h"
#include "SequenceToText.h"

namespace bottles {

std::string ResultText(std::int32_t bestTime, const TBottleArray& bestOrder, std::int32_t n) {
    std::string text(ResultStart);
    text += DecimalText(bestTime);
    text += ResultOrder;
    text += SequenceToText(bestOrder, n);
    return text;
}

TSearchResult FoundResult(std::int32_t bestTime, const TBottleArray& bestOrder, std::int32_t n) {
    return {.found = true,
            .bestTime = bestTime,
            .bestOrder = bestOrder,
            .text = ResultText(bestTime, bestOrder, n)};
}

TSearchResult EmptyListSearchResult() {
    // Fields not named here keep their defaults: found false, bestTime NoTimeYet, bestOrder all
    // zeros.
    return {.text = std::string(EmptyListResult)};
}

} // namespace bottles
