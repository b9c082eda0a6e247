// Spans of time as the progress dialog and the question box write them.
#include "DurationText.h"

#include "TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

// Checks DurationText against a table of seconds and the Russian text expected for them. Values
// are cut and not rounded: 599.9 gives 9 min 59 s, not 10 min, and 1.29e9 hours gives 1,2·10^9,
// not 1,3. Units get coarser as the span grows, so 389 s is 6 min 29 s, while 1530 s, which is 25
// min 30 s, loses its seconds. A part that is zero is left out, as in 120 s, and a negative span
// reads as zero.
struct TDurationCase {
    std::string name;
    std::string rule;
    double seconds;
    std::string text;
};

class Duration : public testing::TestWithParam<TDurationCase> {};

TEST_P(Duration, IsWrittenInItsUnits) {
    EXPECT_EQ(DurationText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    DurationText, Duration,
    testing::Values(
        TDurationCase{"NothingYet", "nothing yet", 0, "0 с"},
        TDurationCase{"NegativeIsNothing", "a negative estimate counts as nothing", -3, "0 с"},
        TDurationCase{"SecondsCut", "seconds, cut", 44.9, "44 с"},
        TDurationCase{"WholeMinutes", "whole minutes", 120, "2 мин"},
        TDurationCase{"MinutesAndSeconds", "minutes and seconds", 389, "6 мин 29 с"},
        TDurationCase{"SecondsBelowTenMinutes", "to the second below ten minutes", 599.9,
                      "9 мин 59 с"},
        TDurationCase{"MinutesFromTenMinutes", "from ten minutes to the minute", 1530, "25 мин"},
        TDurationCase{"HoursAndMinutes", "hours and minutes", 12000, "3 ч 20 мин"},
        TDurationCase{"WholeHours", "whole hours", 7200, "2 ч"},
        TDurationCase{"ManyHoursGrouped", "many hours in groups", 3600.0 * 12345, "12 345 ч"},
        TDurationCase{"MillionHoursPowerOfTen", "from a million hours a power of ten, cut",
                      3600 * 1.29e9, "1,2·10^9 ч"}),
    RowName());

} // namespace

} // namespace bottles
