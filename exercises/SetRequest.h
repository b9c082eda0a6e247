#pragma once

#include "RandomTask.h"

#include <cstdint>

namespace bottles {

// The bounds of what a set may ask for. A class is tens of tasks, and at most 999 keeps the file
// names at three digits; the bottles are what a task file holds; and times up to a million keep
// every sum of 99 bottles (at most 198 times) inside 32 bits, so every answer is exact.
inline constexpr int MaxSetCount = 999;
inline constexpr int MinSetBottles = 1;
inline constexpr std::int32_t MinSetTime = 0;
inline constexpr std::int32_t MaxSetTime = 1'000'000;

// A range of bottle counts, both ends included.
struct TBottleRange {
    int low = 0;
    int high = 0;

    friend bool operator==(const TBottleRange&, const TBottleRange&) = default;
};

// Which tasks a set keeps, by the number of distinct orders that reach the best time.
enum class TBestRule {
    Any,
    UniqueBest, // exactly one: a key to mark by without doubt
    Ties,       // two or more: a task where the best order is not the only answer
};

// What a set is made of: count different tasks, each with a bottle count in bottles (drawn
// equally likely from the range) and times in times, kept by rule, all drawn from seed.
struct TSetRequest {
    int count = 0;
    TBottleRange bottles;
    TTimeRange times;
    TBestRule rule = TBestRule::Any;
    std::uint64_t seed = 0;

    friend bool operator==(const TSetRequest&, const TSetRequest&) = default;
};

} // namespace bottles
