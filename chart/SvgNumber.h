#pragma once

#include <string>

namespace bottles {

// A coordinate of an SVG picture with at most two decimals, the same in every locale: "12.5",
// "0", "-3.25".
std::string SvgNumber(double value);

} // namespace bottles
