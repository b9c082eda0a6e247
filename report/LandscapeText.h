#pragma once

#include "Landscape.h"
#include "Task.h"
#include "WrapPremise.h"

#include <optional>
#include <string>

namespace bottles {

// The --landscape block of bottles-solve: whether the figures are exact or estimated (and from
// how many orders), then a row per completion time with the orders that reach it and their
// share, and the mean time; or one line on why there is none (an empty list, or sums that
// wrap). Lines end with a line break.
std::string LandscapeText(const TTask& task, const std::optional<TLandscape>& landscape,
                          TWrapPremise premise);

// A share of 0 to 1 as Russian per cent text with two decimals: "16,67 %".
std::string ShareText(double share);

// A mean time with two decimals: "15,83", "-2,50".
std::string MeanText(double mean);

} // namespace bottles
