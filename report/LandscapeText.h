#pragma once

#include "Landscape.h"
#include "Task.h"
#include "WrapPremise.h"

#include <optional>
#include <string>
#include <string_view>

namespace bottles {

// Where the exact count ran out of memory and the landscape is the estimate instead: the line
// under the block's head here, and on the chart window's page.
inline constexpr std::string_view LandscapeOutOfMemoryNote =
    "Точно сосчитать не удалось: не хватило памяти.";

// Why there is no landscape of a task whose sums cannot wrap: not even the estimate found memory.
// The block then reads "Всех порядков по времени нет: не хватило памяти", as the chart window's
// page does.
inline constexpr std::string_view LandscapeOutOfMemoryReason = "не хватило памяти";

// The --landscape block of bottles-solve: whether the figures are exact or estimated (and from
// how many orders; where the exact count ran out of memory, LandscapeOutOfMemoryNote on a line
// of its own), then a row per completion time with the orders that reach it and their
// share, and the mean time; or one line on why there is none (an empty list, or sums that
// wrap, or no memory for it). Lines end with a line break.
std::string LandscapeText(const TTask& task, const std::optional<TLandscape>& landscape,
                          TWrapPremise premise);

// A share of 0 to 1 as Russian per cent text with two decimals: "16,67 %".
std::string ShareText(double share);

// A mean time with two decimals: "15,83", "-2,50".
std::string MeanText(double mean);

} // namespace bottles
