#pragma once

#include "Landscape.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bottles {

// Draws the landscape of all orders as an SVG histogram: a bar per completion time that some
// order reaches, from the best time on the left to the worst on the right, its height the share
// of orders that finish then. The best and the worst time are named under the axis, the mean is a
// dashed line, and the bar of shownTime (the order on show, if any) is red and named above. An
// estimated landscape says so in its title, with the sample size.
std::string LandscapeChartSvg(const TLandscape& landscape, std::optional<std::int64_t> shownTime);

} // namespace bottles
