#pragma once

#include "Schedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The stretch of time a picture shows and how wide it draws it. The default is the whole
// schedule, from 0 to its completion time, at the width the list's length gives.
struct TGanttAxis {
    std::int64_t from = 0;
    // Where the axis ends; 0: at the schedule's completion time. Two pictures given the same end
    // share a scale, so that one order's gap to the other shows.
    std::int64_t to = 0;
    // The plot's width in picture units; 0: the width the list's length gives.
    double plotWidth = 0;
    // A strip under another of the same schedule has no title line and no legend.
    bool titled = true;
};

// The schedule of the best order (no marks) or of an order the user chose, over axis: bars and
// gaps that cross the axis's ends are cut there, the lines of times outside it left out.
std::string GanttChartSvg(const TSchedule& schedule, const std::optional<TChosenOrderMarks>& marks,
                          const TGanttAxis& axis);

// The plot width above which a picture is cut into strips (GanttChartStrips): at it, a picture
// across an A4 page's width still has bars as tall as the page's text.
inline constexpr double StripPlotWidth = 1000;

// The schedule over 0..axisEnd (0: its completion time) as one picture, or, when the list is so
// long that the picture would be wider than StripPlotWidth, as strips of equal stretches of time
// to be stacked, each StripPlotWidth wide with its own time axis, the first titled (with the
// count of the bottles where the order itself does not fit on the title line).
std::vector<std::string> GanttChartStrips(const TSchedule& schedule,
                                          const std::optional<TChosenOrderMarks>& marks,
                                          std::int64_t axisEnd);

// text with the five characters that XML gives a meaning (& < > " ') written as references.
std::string XmlEscaped(std::string_view text);

} // namespace bottles
