/*
 * Holds the task variables and resets them together with BottleCount, which is defined apart from
 * them.
 */
#include "TaskData.h"

#include "UCommon.h"

namespace bottles {

TTimeTable Times{};
TBottleArray Bottles{};
TBottleArray BestOrder{};
std::int32_t BestTime = NoTimeYet;

void ResetTaskData() {
    BottleCount = 0;
    Times = {};
    Bottles = {};
    BestOrder = {};
    BestTime = NoTimeYet;
}

} // namespace bottles
