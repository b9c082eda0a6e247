#pragma once

#include "SearchResult.h"
#include "Task.h"
#include "WrapPremise.h"

#include <string_view>

// Why the exact walk cannot answer a task whose premise fails (one line, without the program
// and file name); empty when it can.
std::string_view WrapNotice(TWrapPremise premise);

// The result of the full search over task, found by the exact walk. Needs SumsCannotWrap(task).
TSearchResult RunBestSearch(const TTask& task);

// The result of the full search over task with its log discarded, for a task the walk cannot
// answer.
TSearchResult RunUnloggedSearch(const TTask& task);
