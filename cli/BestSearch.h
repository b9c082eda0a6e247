#pragma once

#include "SearchResult.h"
#include "Task.h"

namespace bottles {

// The result of the full search over task with its log discarded, for a task the walk cannot
// answer.
TSearchResult RunUnloggedSearch(const TTask& task);

} // namespace bottles
