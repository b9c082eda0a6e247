/*
 * Gives each outcome of the premise check a clause to embed in a longer message; the views point
 * at string literals, so they outlive the call.
 */
#include "WrapNotice.h"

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

} // namespace bottles
