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

// What the picture of an order the user chose shows beside its schedule.
struct TChosenOrderMarks {
    // The first position (1-based) whose choice put the best time out of reach, 0 for none: its
    // bars get a frame, and a line under the axis names it.
    int costlyPosition = 0;
};

// The schedule of an order the user chose rather than the best one, titled so.
std::string GanttChartSvg(const TSchedule& schedule, const TChosenOrderMarks& marks);

// text with the five characters that XML gives a meaning (& < > " ') written as references.
std::string XmlEscaped(std::string_view text);

} // namespace bottles
