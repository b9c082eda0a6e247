#include "TaskSpace.h"

namespace bottles {

namespace {

TBigCount TablesOf(TTimeRange times) {
    const TBigCount values = TBigCount(times.high) - times.low + 1;
    return boost::multiprecision::pow(values,
                                      static_cast<unsigned>(ConveyorCount * BottleTypeCount));
}

TBigCount ListsOf(int n) {
    return boost::multiprecision::pow(TBigCount(BottleTypeCount), static_cast<unsigned>(n));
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
