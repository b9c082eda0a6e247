#pragma once

#include <string>

namespace bottles {

// A span of time as the window's texts show it, to the second below ten minutes and to the
// minute above: "0 с", "45 с", "12 мин 30 с", "25 мин", "3 ч 20 мин"; from a million hours on
// with a power of ten, "1,2·10^9 ч" (cut, never rounded up).
std::string DurationText(double seconds);

} // namespace bottles
