#pragma once

#include "OrderCount.h"

#include <string>

namespace bottles {

// Counts and sizes as the program's Russian texts show them, for both front ends.

// The decimal digits of value in groups of three from the right, a blank between groups:
// "27 884 865", "999", "0".
std::string GroupedDigits(const TBigCount& value);

// GroupedDigits(value), after "не меньше " when value is only a lower bound.
std::string CountText(const TBigCount& value, bool exact);

// CountText in short, for a message that must stay readable: up to 15 digits the same, beyond
// them three significant digits and a power of ten, "около 2,82·10^108" (rounded) or
// "не меньше 2,82·10^108" (rounded down, so that it stays a lower bound).
std::string ShortCountText(const TBigCount& value, bool exact);

// A size in bytes: "1 046 332 485 байт (1,05 ГБ)", the part in brackets rounded to three
// significant digits in decimal units up to ЭБ (10^18 bytes) and as a power of ten beyond
// ("около 3,92·10^158 байт"); sizes below 1000 bytes have no brackets. After "не меньше " when
// bytes is only a lower bound, which the part in brackets then rounds down ("(3,91·10^158 байт)").
std::string ByteSizeText(const TBigCount& bytes, bool exact);

// ByteSizeText in short: only the part in brackets ("2,01 ГБ", "около 6,97·10^110 байт"; a lower
// bound rounded down: "не меньше 6,96·10^110 байт"), the bytes themselves below 1000.
std::string ShortByteSizeText(const TBigCount& bytes, bool exact);

} // namespace bottles
