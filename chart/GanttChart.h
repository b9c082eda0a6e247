#pragma once

#include "Schedule.h"

#include <string>
#include <string_view>

namespace bottles {

// Draws a schedule as an SVG picture: a lane per conveyor, a bar per bottle from its start to its
// finish there, coloured by type and labelled with the bottle's position in the order where the
// number fits, conveyor 2's waiting left as gaps, a time axis and the completion time. Meant for
// schedules with non-negative times. The picture is the SVG document's text, in UTF-8.
std::string GanttChartSvg(const TSchedule& schedule);

// text with the five characters that XML gives a meaning (& < > " ') written as references.
std::string XmlEscaped(std::string_view text);

} // namespace bottles
