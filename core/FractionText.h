#pragma once

#include "OrderCount.h"

#include <string>

namespace bottles {

// Exact fractions of counts (a share of the orders, a mean time) as the program's Russian texts
// show them, with two decimals and a decimal comma, rounded from the fraction itself so that no
// digit claims more than the counts give.

enum class TRounding {
    Nearest, // half away from zero: a figure that is known exactly
    Down,    // a lower bound, which must stay one
    Up,      // an upper bound
};

// numerator / denominator (denominator above 0, the fraction within +-2^56, as every time is) with
// two decimals: "15,33", "-2,50", "0,00".
std::string FractionText(const TBigCount& numerator, const TBigCount& denominator,
                         TRounding rounding = TRounding::Nearest);

// part / whole (whole above 0, part from 0 to whole) in per cent with two decimals: "16,67 %".
// A part that is neither none nor all never reads as either: "< 0,01 %", "> 99,99 %".
std::string ShareText(const TBigCount& part, const TBigCount& whole);

} // namespace bottles
