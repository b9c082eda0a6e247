// The --landscape block where the rows are intervals, or where there are none.
#include "LandscapeText.h"

#include "TaskMaking.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <optional>

namespace bottles {

namespace {

// The example's times on 1 2 3 1 2 3 in at most three intervals: 24 to 33 in intervals of 4, the
// last of two times only; the mean from the intervals' starts (2368 / 90) rounded down to their
// ends (2622 / 90) rounded up.
TEST(LandscapeText, IntervalsGiveTheirEndsAndBoundTheMean) {
    const TTask task = MakeTask(ExampleTimes(), {1, 2, 3, 1, 2, 3});
    EXPECT_EQ(LandscapeText(task, IntervalLandscapeOf(task, 3), TWrapPremise::Holds),
              "Все порядки по времени (точно, по интервалам в 4), различных порядков: 90\n"
              "  От  До  Порядков      Доля\n"
              "  24  27        46   51,11 %\n"
              "  28  31        36   40,00 %\n"
              "  32  33         8    8,89 %\n"
              "Среднее время: от 26,31 до 29,14\n");
}

TEST(LandscapeText, NotCountedSaysWhy) {
    TLandscape notCounted;
    notCounted.counted = false;
    EXPECT_EQ(LandscapeText(MakeTask(ExampleTimes(), {1, 2, 3}), notCounted, TWrapPremise::Holds),
              "Всех порядков по времени нет: не хватило памяти\n");
}

} // namespace

} // namespace bottles
