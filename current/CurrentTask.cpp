#include "CurrentTask.h"

#include "OrderSearch.h"
#include "TaskData.h"
#include "UCommon.h"
#include "ULoad.h"

namespace bottles {

TTask CurrentTask() {
    return {.times = Times, .bottles = Bottles, .bottleCount = BottleCount};
}

void SetCurrentTask(const TTask& task) {
    Times = task.times;
    Bottles = task.bottles;
    BottleCount = task.bottleCount;
}

void KeepSearchResult(const TSearchResult& result) {
    if (result.found) {
        BestTime = result.bestTime;
        BestOrder = result.bestOrder;
    }
}

bool LoadTask(const std::string& fileName, TTimeTable& times, TBottleArray& bottles) {
    TTask task{.times = times, .bottles = bottles, .bottleCount = BottleCount};
    // The load stores as it goes, so what it stored stays also when it fails.
    const auto storeBack = [&] {
        times = task.times;
        bottles = task.bottles;
        BottleCount = task.bottleCount;
    };
    try {
        const bool timesRead = LoadTask(fileName, task);
        storeBack();
        return timesRead;
    } catch (...) {
        storeBack();
        throw;
    }
}

std::string RunSearch(TSearchLog& log) {
    const TSearchResult result = RunSearch(CurrentTask(), log);
    KeepSearchResult(result);
    return result.text;
}

std::string RunSearch(TTextLog& log) {
    const TSearchResult result = RunSearch(CurrentTask(), log);
    KeepSearchResult(result);
    return result.text;
}

} // namespace bottles
