#pragma once

#include <cstdint>
#include <string>

namespace bottles {

// An empty schedule to draw by hand, as an SVG picture: a lane per conveyor ("Конвейер 1",
// "Конвейер 2"), a time axis from 0 to length (at least 1) with a tick and a light grid line up
// both lanes at every unit, and a label under the ticks of every step of 1, 2, 5, 10, ... units
// that keeps the labels apart, and always under the last one. Lanes are <rect class='lane'>,
// ticks <line class='tick'>, grid lines <line class='grid'>, labels <text class='tick-label'>.
// The picture is the SVG document's text, in UTF-8.
std::string TimeGridSvg(std::int64_t length);

} // namespace bottles
