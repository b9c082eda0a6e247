#pragma once

#include "Landscape.h"
#include "Task.h"
#include "WrapPremise.h"

#include <optional>
#include <string>

namespace bottles {

// The --landscape block of bottles-solve: whether the rows are single times or intervals (and of
// what width), then a row per time or interval with the orders that finish in it and their share,
// and the mean time, or the bounds of it that the intervals give; or one line on why there is
// none (an empty list, sums that wrap, no memory for the counts). Lines end with a line break.
std::string LandscapeText(const TTask& task, const std::optional<TLandscape>& landscape,
                          TWrapPremise premise);

} // namespace bottles
