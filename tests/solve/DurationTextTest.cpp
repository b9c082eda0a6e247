// Spans of time as the progress dialog and the question box write them.
#include "DurationText.h"

#include "TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

struct TDurationCase {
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
    testing::Values(TDurationCase{"nothing yet", 0, "0 с"},
                    TDurationCase{"a negative estimate counts as nothing", -3, "0 с"},
                    TDurationCase{"seconds, cut", 44.9, "44 с"},
                    TDurationCase{"whole minutes", 120, "2 мин"},
                    TDurationCase{"minutes and seconds", 389, "6 мин 29 с"},
                    TDurationCase{"to the second below ten minutes", 599.9, "9 мин 59 с"},
                    TDurationCase{"from ten minutes to the minute", 1530, "25 мин"},
                    TDurationCase{"hours and minutes", 12000, "3 ч 20 мин"},
                    TDurationCase{"whole hours", 7200, "2 ч"},
                    TDurationCase{"many hours in groups", 3600.0 * 12345, "12 345 ч"},
                    TDurationCase{"from a million hours a power of ten, cut", 3600 * 1.29e9,
                                  "1,2·10^9 ч"}),
    RuleName());

} // namespace

} // namespace bottles
