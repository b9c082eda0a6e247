#pragma once

#include "TaskTypes.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace bottles {

// The best time before any order was evaluated: the largest 32-bit time.
inline constexpr std::int32_t NoTimeYet = std::numeric_limits<std::int32_t>::max();

inline constexpr std::string_view ResultStart = "Минимальное время: ";
inline constexpr std::string_view ResultOrder = " достигается перестановкой ";
inline constexpr std::string_view EmptyListResult = "Список бутылок пуст: перестановок нет";

// What a search over one task found: the first order that reaches the lowest time, and the text
// that reports it.
struct TSearchResult {
    bool found = false; // false for an empty bottle list: there was no order to produce
    std::int32_t bestTime = NoTimeYet;
    TBottleArray bestOrder{}; // all 100 slots of the order, as the search held it
    std::string text; // "Минимальное время: 13 достигается перестановкой 3 1 2"
};

// "Минимальное время: " + time + " достигается перестановкой " + the first n slots of order.
std::string ResultText(std::int32_t bestTime, const TBottleArray& bestOrder, std::int32_t n);

// The result of a search that found order with time, for a list of n bottles.
TSearchResult FoundResult(std::int32_t bestTime, const TBottleArray& bestOrder, std::int32_t n);

// The result for an empty bottle list: nothing found, the text EmptyListResult.
TSearchResult EmptyListSearchResult();

} // namespace bottles
