#pragma once

#include "SearchLog.h"
#include "TaskTypes.h"
#include "TextLog.h"

#include <string>
#include <string_view>

inline constexpr std::string_view LogLineStart = "Для перестановки ";
inline constexpr std::string_view LogLineTime = " время = ";
inline constexpr std::string_view ResultStart = "Минимальное время: ";
inline constexpr std::string_view ResultOrder = " достигается перестановкой ";
inline constexpr std::string_view EmptyListResult = "Список бутылок пуст: перестановок нет";

// Exchanges slots a and b of seq.
void Swap(TBottleArray& seq, int a, int b);

// Searches every order of Bottles that recursive swapping produces: position k keeps its bottle
// first, then takes in turn each later bottle of a different type. Each produced order is
// evaluated (as LineTime would) and logged, and the first order with the lowest time goes to
// BestOrder/BestTime. Returns the result text. Bottles must hold types 1 to 3, as LoadTask
// leaves them.
//
// With no bottles there is nothing to order: no log line, BestOrder/BestTime untouched, and the
// text EmptyListResult.
std::string RunSearch(TSearchLog& log);

// The same search, its log written as text lines ("Для перестановки 1 2 3 время = 16\n").
std::string RunSearch(TTextLog& log);
