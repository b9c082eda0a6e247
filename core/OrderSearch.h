#pragma once

#include "SearchLog.h"
#include "SearchResult.h"
#include "Task.h"
#include "TextLog.h"

#include <string_view>

namespace bottles {

inline constexpr std::string_view LogLineStart = "Для перестановки ";
inline constexpr std::string_view LogLineTime = " время = ";

// Searches every order of the task's bottles that recursive swapping produces: position k keeps
// its bottle first, then takes in turn each later bottle of a different type. Each produced order
// is evaluated (as LineTime would) and logged, and the result names the first order with the
// lowest time. The bottles must be of types 1 to 3, as LoadTask leaves them.
//
// With no bottles there is nothing to order: no log line, and EmptyListSearchResult().
//
// The log may end the search early by throwing (a cancelled run, a failed write); the search
// holds nothing that needs cleaning up and lets the exception pass.
TSearchResult RunSearch(const TTask& task, TSearchLog& log);

// The same search, its log written as text lines ("Для перестановки 1 2 3 время = 16\n").
TSearchResult RunSearch(const TTask& task, TTextLog& log);

} // namespace bottles
