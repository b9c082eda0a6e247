/*
 * Times an order of bottles on the line in two ways. LineTime fills a table with wrapping 32-bit
 * sums, while ExactLeaveTimes keeps two running 64-bit times and hands each to a visitor, which
 * ExactLineTime ignores and LineTimeWraps tests.
 */
#include "LineTime.h"

#include "WrapAdd.h"

#include <algorithm>

namespace bottles {

namespace {

// The larger of a and b (a when they are equal).
constexpr std::int32_t Max(std::int32_t a, std::int32_t b) {
    return a >= b ? a : b;
}

} // namespace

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
    // Conveyor by conveyor, since each entry needs the same bottle's time on the conveyor before.
    for (int j = 2; j <= ConveyorCount; ++j) {
        for (int i = 2; i <= n; ++i) {
            c[i][j] = WrapAdd(Max(c[i - 1][j], c[i][j - 1]), t(j, i));
        }
    }
    return c[n][ConveyorCount];
}

namespace {

// C[i][1] and C[i][2] in 64 bits, position by position; visit sees each.
template <typename Visit>
std::int64_t ExactLeaveTimes(const TTask& task, const TBottleArray& seq, Visit visit) {
    std::int64_t leave1 = 0;
    std::int64_t leave2 = 0;
    for (int i = 1; i <= task.Count(); ++i) {
        leave1 += task.times[1][seq[i]];
        // The first bottle waits for nobody, so the starting 0 must stay out of the maximum: times
        // -5 and 2 give -3, not 2.
        leave2 = (i == 1 ? leave1 : std::max(leave2, leave1)) + task.times[2][seq[i]];
        visit(leave1);
        visit(leave2);
    }
    return leave2;
}

} // namespace

std::int64_t ExactLineTime(const TTask& task, const TBottleArray& seq) {
    return ExactLeaveTimes(task, seq, [](std::int64_t /*time*/) {});
}

bool LineTimeWraps(const TTask& task, const TBottleArray& seq) {
    bool wraps = false;
    ExactLeaveTimes(task, seq, [&wraps](std::int64_t time) {
        // The cast changes just the values outside 32 bits: 2147483648 comes back as -2147483648.
        wraps = wraps || time != static_cast<std::int32_t>(time);
    });
    return wraps;
}

} // namespace bottles
