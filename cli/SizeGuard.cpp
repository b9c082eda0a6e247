/*
 * Decides from a count of the orders whether a full search may start, and words the refusal when
 * it may not. The count is first taken the default way and repeated with a higher exact limit only
 * if the first answer leaves the matter open.
 */
#include "SizeGuard.h"

#include "CountText.h"
#include "WrapNotice.h"

namespace bottles {

TGuardVerdict GuardSearch(const TTask& task, const std::optional<TBigCount>& maxOrders) {
    TGuardVerdict verdict;
    if (!maxOrders) {
        return verdict;
    }
    verdict.size = SearchSizeOf(task);
    // An inexact count above the limit already refuses the search, so the recount is spent only on
    // one that is within it.
    if (!verdict.size.orders.exact && verdict.size.orders.produced <= *maxOrders &&
        task.Count() <= MaxExactCountBottles) {
        verdict.size = SearchSizeOf(task, MaxExactCountBottles);
    }
    verdict.allowed = verdict.size.orders.exact && verdict.size.orders.produced <= *maxOrders;
    return verdict;
}

std::string RefusalText(const TSearchSize& size, const TBigCount& maxOrders, TWrapPremise premise,
                        bool best) {
    std::string text = "перебор не начат: ";
    if (best) {
        text += "--best идёт здесь полным перебором, потому что " +
                std::string(WrapNotice(premise)) + "; ";
    }
    text += "порядков в нём - " + ShortCountText(size.orders.produced, size.orders.exact) +
            ", журнал - " + ShortByteSizeText(size.logBytes, size.logBytesExact);
    // A refused count within the limit can only be an inexact one, since an exact one would have
    // been allowed; the text therefore blames the list's length.
    if (size.orders.produced <= maxOrders) {
        text += ", и для списка длиннее " + std::to_string(MaxExactCountBottles) +
                " бутылок нельзя заранее убедиться, что их не больше предела " +
                GroupedDigits(maxOrders) + " (--max-orders)";
    } else {
        text += ", а предел - " + GroupedDigits(maxOrders) + " (--max-orders)";
    }
    if (premise == TWrapPremise::Holds) {
        // When best is set and the premise fails, the reason already opens the text and is not
        // repeated here.
        text += "; ответ без перебора даёт --best";
    } else if (!best) {
        text += "; --best здесь не поможет: " + std::string(WrapNotice(premise));
    }
    text += "; весь перебор: --max-orders=all";
    return text;
}

} // namespace bottles
