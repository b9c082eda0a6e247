#pragma once

#include "SolvePlan.h"
#include "Task.h"

// Up to this many bottles a count that came out as a lower bound is redone exactly: the exact
// count takes at most about 10 ms there (bench/README.md, order count), a pause the window's
// thread can take before a search, and a bound may be far below the true count (3 to 150 times
// at 14 to 20 bottles), enough to take a log that cannot fit for one that does.
inline constexpr int ExactRecountBottles = 18;

// The characters a completion time of the task takes at most: the digits of the sum of all
// its bottles' times when every time is non-negative and that sum fits in 32 bits, else those
// of the longest 32-bit value ("-2147483648").
int TimeDigitsAtMost(const TTask& task);

// What the window knows of the task's full search before starting it: the orders it produces
// (exact, or a lower bound) and the bytes of its log.
TSearchSize SearchSizeOf(const TTask& task);
