#pragma once

#include "BestOrderWalk.h"
#include "SearchResult.h"
#include "Task.h"

#include <string_view>

// What bottles-solve --best tells on standard error when the exact walk cannot answer the task
// (one line, without the program and file name); empty when it can.
std::string_view WalkFallbackNotice(TWalkPremise premise);

// The result of the full search over task: from the exact walk when the task allows it,
// otherwise from the full search with its log discarded.
TSearchResult RunBestSearch(const TTask& task);
