#pragma once

#include "OrderCount.h"

#include <string>

// Counts and sizes as the program's Russian texts show them, for both front ends.

// The decimal digits of value in groups of three from the right, a blank between groups:
// "27 884 865", "999", "0".
std::string GroupedDigits(const TBigCount& value);

// GroupedDigits(value), after "не меньше " when value is only a lower bound.
std::string CountText(const TBigCount& value, bool exact);

// A size in bytes: "1 046 332 485 байт (1,05 ГБ)", the part in brackets rounded to three
// significant digits in decimal units up to ЭБ (10^18 bytes) and as a power of ten beyond
// ("около 3,92·10^158 байт"); sizes below 1000 bytes have no brackets. After "не меньше " when
// bytes is only a lower bound.
std::string ByteSizeText(const TBigCount& bytes, bool exact);
