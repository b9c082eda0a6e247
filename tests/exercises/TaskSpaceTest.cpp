#include "TaskSpace.h"

#include "TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

struct SpaceCase {
    const char* name;
    TBottleRange bottles;
    TTimeRange times;
    TBestRule rule;
    std::string atMost; // decimal
};

void PrintTo(const SpaceCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class TaskSpaceTest : public ::testing::TestWithParam<SpaceCase> {};

// Lists in line order of every length in the range times the time tables, exactly, past 64 bits
// too; Ties cannot keep a list of one type.
TEST_P(TaskSpaceTest, CountsTheTasksThatCanExist) {
    const SpaceCase& testCase = GetParam();
    // Compared as numbers, not printed: GCC 12 at -O3 warns falsely inside the big count's str().
    EXPECT_TRUE(TasksAtMost(testCase.bottles, testCase.times, testCase.rule) ==
                TBigCount(testCase.atMost))
        << testCase.name;
}

const SpaceCase spaceCases[] = {
    {"TwoBottlesOneTime", {2, 2}, {1, 1}, TBestRule::Any, "9"},
    {"UniqueBestAsMany", {2, 2}, {1, 1}, TBestRule::UniqueBest, "9"},
    {"TiesWithoutOneTypeLists", {2, 2}, {1, 1}, TBestRule::Ties, "6"},
    {"TiesNoneOfOneBottle", {1, 1}, {1, 9}, TBestRule::Ties, "0"},
    {"EveryLengthOfTheRange", {1, 3}, {1, 2}, TBestRule::Any, "2496"},
    {"TiesOverTheRange", {1, 3}, {1, 2}, TBestRule::Ties, "1920"},
    {"HandSized", {7, 9}, {1, 9}, TBestRule::Any, "15109399071"},
    {"LargestLength",
     {99, 99},
     {0, 1'000'000},
     TBestRule::Any,
     "171793537668288798740995221268025549971728594894755218335436943011554644278037840667"},
    {"Largest",
     {1, 99},
     {0, 1'000'000},
     TBestRule::Any,
     "257690306502433198111492831902038324957592892340632818503132914487331943917047760999"},
};

INSTANTIATE_TEST_SUITE_P(Spaces, TaskSpaceTest, ::testing::ValuesIn(spaceCases), RowName{});

} // namespace

} // namespace bottles
