#pragma once

#include "Schedule.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bottles {

// Draws the best order's schedule as an SVG picture: a title line with the order and its time
// ("Лучший порядок 3 1 2: время 13"), a lane per conveyor, a bar per bottle from its start to its
// finish there, coloured by type and labelled with the bottle's position in the order where the
// number fits, conveyor 2's waiting left as gaps that carry their length where it fits, a legend
// with conveyor 2's idle time in all, a time axis and the completion time. Meant for schedules
// with non-negative times. The picture is the SVG document's text, in UTF-8.
std::string GanttChartSvg(const TSchedule& schedule);

// What the picture of an order the user chose shows beside its schedule.
struct TChosenOrderMarks {
    // The first position (1-based) whose choice put the best time out of reach, 0 for none: its
    // bars get a frame, and a line under the axis names it.
    int costlyPosition = 0;
    // The least completion time over all orders of the task: the title names it, and where the
    // order finishes later a second dashed line marks it, labelled, so that the gap shows.
    std::int64_t bestTime = 0;
};

// The schedule of an order the user chose rather than the best one, titled so
// ("Порядок 2 1 3: время 18, лучшее 13").
std::string GanttChartSvg(const TSchedule& schedule, const TChosenOrderMarks& marks);

// text with the five characters that XML gives a meaning (& < > " ') written as references.
std::string XmlEscaped(std::string_view text);

} // namespace bottles
