/*
 * Words the landscape's rows and mean. When the two sums differ, the lower bound is rounded down
 * and the upper one up, so the printed range still holds the true mean.
 */
#include "LandscapeFigures.h"

#include "FractionText.h"

namespace bottles {

std::string LandscapeRowsText(const TLandscape& landscape) {
    return landscape.PerTime() ? "по каждому времени"
                               : "по интервалам в " + std::to_string(landscape.interval);
}

std::string LandscapeMeanText(const TLandscape& landscape) {
    if (landscape.MeanExact()) {
        return FractionText(landscape.timeSumFrom, landscape.orders);
    }
    return "от " + FractionText(landscape.timeSumFrom, landscape.orders, TRounding::Down) + " до " +
           FractionText(landscape.timeSumTo, landscape.orders, TRounding::Up);
}

} // namespace bottles
