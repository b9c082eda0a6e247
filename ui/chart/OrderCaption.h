#pragma once

#include "OrderEvaluation.h"
#include "WrapPremise.h"

#include <QString>
#include <optional>

namespace bottles {

// The line under the bottle tiles, in bottles-solve --order's words (report/OrderText.h): the
// shown order's time against the best, the first position whose choice cost time and the types
// that would have kept the best there, and its place among all distinct orders with how many are
// faster, as fast and slower. Without an evaluation (premise fails) the line says why there is
// none.
QString OrderCaption(const std::optional<TOrderEvaluation>& evaluation, TWrapPremise premise);

// What the page of all orders says where a task whose premise fails has no landscape.
QString NoLandscapeText(TWrapPremise premise);

} // namespace bottles
