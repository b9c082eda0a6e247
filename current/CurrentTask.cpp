/*
 * Copies whole values between the program-wide task variables and TTask or TSearchResult.
 */
#include "CurrentTask.h"

#include "TaskData.h"
#include "UCommon.h"

namespace bottles {

TTask CurrentTask() {
    return {.times = Times, .bottles = Bottles, .bottleCount = BottleCount};
}

// BestTime and BestOrder stay untouched, so they still belong to the earlier task until
// KeepSearchResult stores a found result.
void SetCurrentTask(const TTask& task) {
    Times = task.times;
    Bottles = task.bottles;
    BottleCount = task.bottleCount;
}

TSearchResult KeptSearchResult() {
    return FoundResult(BestTime, BestOrder, BottleCount);
}

void KeepSearchResult(const TSearchResult& result) {
    if (result.found) {
        BestTime = result.bestTime;
        BestOrder = result.bestOrder;
    }
}

} // namespace bottles
