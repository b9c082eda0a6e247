#pragma once

#include "SearchResult.h"
#include "Task.h"
#include "WrapPremise.h"

#include <string_view>

namespace bottles {

// Why the exact walk (and Explain, and the picture) cannot answer a task whose premise fails:
// part of a line, without the program and file name; empty when it can.
std::string_view WrapNotice(TWrapPremise premise);

// The result of the full search over task with its log discarded, for a task the walk cannot
// answer.
TSearchResult RunUnloggedSearch(const TTask& task);

} // namespace bottles
