/*
 * Runs the search into a TDiscardedLog and returns just the result.
 */
#include "BestSearch.h"

#include "OrderSearch.h"
#include "SearchLog.h"

namespace bottles {

TSearchResult RunUnloggedSearch(const TTask& task) {
    TDiscardedLog log;
    return RunSearch(task, log);
}

} // namespace bottles
