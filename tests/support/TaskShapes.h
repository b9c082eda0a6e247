#pragma once

#include "RandomTasks.h"

#include <ostream>

namespace bottles {

// The shapes of random task that the tests of an order against all orders run over: ties, zeros,
// one to three types, negative times, and times large enough to matter but not to wrap.
struct ShapeCase {
    const char* name;
    const char* rule;
    TTaskShape shape;
};

inline void PrintTo(const ShapeCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

inline constexpr ShapeCase shapeCases[] = {
    {"MixedTimes",
     "mixed times",
     {.minBottles = 1, .maxBottles = 9, .types = 3, .minTime = 0, .maxTime = 20}},
    {"ZerosAndTies",
     "zeros and ties",
     {.minBottles = 1, .maxBottles = 9, .types = 3, .minTime = 0, .maxTime = 2}},
    {"OneType",
     "one type",
     {.minBottles = 1, .maxBottles = 9, .types = 1, .minTime = 0, .maxTime = 9}},
    {"TwoTypes",
     "two types",
     {.minBottles = 2, .maxBottles = 9, .types = 2, .minTime = 0, .maxTime = 6}},
    {"NegativeTimes",
     "negative times",
     {.minBottles = 1, .maxBottles = 9, .types = 3, .minTime = -6, .maxTime = 6}},
    {"LargeTimesWithoutWrap",
     "large times without wrap",
     {.minBottles = 1,
      .maxBottles = 9,
      .types = 3,
      .minTime = -100'000'000,
      .maxTime = 100'000'000}},
};

} // namespace bottles
