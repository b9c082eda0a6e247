#pragma once

#include "Landscape.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bottles {

// Draws the landscape of all orders as an SVG histogram: a bar per completion time that some
// order reaches, or per interval of times that some order finishes in (the title then gives the
// width), from the best time on the left to the worst on the right, its width the times it spans
// and its height the share of orders that finish in them. The best and the worst time are named
// under the axis, the mean is a dashed line (a band between its bounds where the intervals only
// bound it), and the bar holding shownTime (the order on show, if any) is red, with the time
// named above. A landscape whose counts ran out of memory gets its title and the line that says
// so.
std::string LandscapeChartSvg(const TLandscape& landscape, std::optional<std::int64_t> shownTime);

} // namespace bottles
