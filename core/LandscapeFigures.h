#pragma once

#include "Landscape.h"

#include <string>
#include <string_view>

namespace bottles {

// The landscape's figures in the words both front ends use, in its text (report/LandscapeText.h)
// and on its picture (chart/LandscapeChart.h).

// Where the landscape's counts ran out of memory: the line shown instead of them.
inline constexpr std::string_view LandscapeNotCountedText =
    "Всех порядков по времени нет: не хватило памяти";

// Where the per-time programme ran out of memory and the rows are intervals instead: the line
// under the landscape's heading, and on the chart window's page.
inline constexpr std::string_view LandscapeOutOfMemoryNote =
    "По каждому времени сосчитать не хватило памяти: порядки сосчитаны по интервалам.";

// How the rows go: "по каждому времени", "по интервалам в 8793".
std::string LandscapeRowsText(const TLandscape& landscape);

// The mean time: exact, "15,33", or between bounds rounded outwards, "от 15,00 до 17,25".
std::string LandscapeMeanText(const TLandscape& landscape);

} // namespace bottles
