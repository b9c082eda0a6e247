#include "BestSearch.h"

#include "OrderSearch.h"
#include "SearchLog.h"

namespace bottles {

std::string_view WrapNotice(TWrapPremise premise) {
    switch (premise) {
    case TWrapPremise::Holds:
        return {};
    case TWrapPremise::WrapsAbove:
        return "суммы времён некоторых порядков больше 2147483647 и переполняются";
    case TWrapPremise::WrapsBelow:
        return "суммы времён некоторых порядков меньше -2147483648 и переполняются";
    case TWrapPremise::UnknownType:
        return "в списке есть бутылка неизвестного типа";
    }
    return {};
}

TSearchResult RunUnloggedSearch(const TTask& task) {
    TDiscardedLog log;
    return RunSearch(task, log);
}

} // namespace bottles
