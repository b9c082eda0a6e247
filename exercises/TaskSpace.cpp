#include "TaskSpace.h"

namespace bottles {

namespace {

// By repeated products: boost's pow builds an expression template that the analyser takes for
// a dangling reference.
TBigCount Power(const TBigCount& base, int exponent) {
    TBigCount power = 1;
    for (int factor = 0; factor < exponent; ++factor) {
        power *= base;
    }
    return power;
}

TBigCount TablesOf(TTimeRange times) {
    return Power(TBigCount(times.high) - times.low + 1, ConveyorCount * BottleTypeCount);
}

TBigCount ListsOf(int n) {
    return Power(BottleTypeCount, n);
}

} // namespace

TBigCount TasksOfLength(int n, TTimeRange times) {
    return ListsOf(n) * TablesOf(times);
}

TBigCount DistinctTasks(TBottleRange bottles, TTimeRange times) {
    return TasksAtMost(bottles, times, TBestRule::Any);
}

TBigCount TasksAtMost(TBottleRange bottles, TTimeRange times, TBestRule rule) {
    TBigCount lists = 0;
    for (int n = bottles.low; n <= bottles.high; ++n) {
        lists += ListsOf(n);
        if (rule == TBestRule::Ties) {
            lists -= BottleTypeCount; // the lists of one type
        }
    }
    return lists * TablesOf(times);
}

} // namespace bottles
