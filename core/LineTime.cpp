#include "LineTime.h"

#include "WrapAdd.h"

#include <algorithm>

std::int32_t LineTime(const TTask& task, const TBottleArray& seq) {
    const int n = std::clamp<std::int32_t>(task.bottleCount, 1, BottleSlots);
    const auto t = [&](int conveyor, int position) { return task.times[conveyor][seq[position]]; };

    OneBasedArray<OneBasedArray<std::int32_t, 1, ConveyorCount>, 1, BottleSlots> c;
    c[1][1] = t(1, 1);
    for (int j = 2; j <= ConveyorCount; ++j) {
        c[1][j] = WrapAdd(c[1][j - 1], t(j, 1));
    }
    for (int i = 2; i <= n; ++i) {
        c[i][1] = WrapAdd(c[i - 1][1], t(1, i));
    }
    for (int j = 2; j <= ConveyorCount; ++j) {
        for (int i = 2; i <= n; ++i) {
            c[i][j] = WrapAdd(Max(c[i - 1][j], c[i][j - 1]), t(j, i));
        }
    }
    return c[n][ConveyorCount];
}
