/*
 * Checks the predicted size of a search's log and the texts that put such numbers into words.
 * Random tasks are searched for real into a text buffer, and the length written is held against
 * the prediction; one larger task is checked against numbers worked out by hand. A table then
 * sends one value and its exact flag through four formatters, so a row shows how the long and
 * short forms of a count and of a byte size differ.
 */
#include "SearchSize.h"

#include "CountText.h"
#include "OrderSearch.h"
#include "RandomTasks.h"
#include "TaskMaking.h"
#include "TestName.h"
#include "TextBuffer.h"

#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

// The size is that of the log the search writes: equal when it says exact, never above it
// otherwise. Times of every sign make the times' widths vary, and ties make them equal.
TEST(SearchSize, IsTheSizeOfTheSearchsLog) {
    TRandomTasks random(1958);
    const std::int32_t limits[] = {0, 3, 9, 30, 1000, AnyTimeMax};
    int exact = 0;
    for (int taskNumber = 0; taskNumber < 400; ++taskNumber) {
        // A limit of 0 makes all times zero, so that all orders of such a task tie.
        const std::int32_t limit = limits[random.Between(0, std::size(limits) - 1)];
        const TTask task = random.Task({.minBottles = 0,
                                        .maxBottles = 7,
                                        .types = random.Between(1, 3),
                                        .minTime = random.Between(0, 1) == 0 ? 0 : -limit,
                                        .maxTime = limit});
        SCOPED_TRACE("task " + std::to_string(taskNumber));
        TTextBuffer log;
        RunSearch(task, log);
        const TSearchSize size = SearchSizeOf(task);
        if (size.logBytesExact) {
            ++exact;
            EXPECT_EQ(size.logBytes, log.View().size());
        } else {
            EXPECT_LE(size.logBytes, log.View().size());
        }
        // An EXPECT does not stop the loop, so the first failing task ends it here and its trace
        // is not buried under later ones.
        if (HasFailure()) {
            return;
        }
    }
    // Keeps the test from passing without proving much: a size that never claimed to be exact
    // would only go through the weaker check above.
    EXPECT_GT(exact, 100);
}

TEST(SearchSize, TwelveMixedBottlesOfTheExampleAreExact) {
    const std::vector<int> bottles = MixedBottles(12);
    const TSearchSize size = SearchSizeOf(MakeTask(ExampleTimes(), bottles));
    // The search produces the same order many times over, and the log has a line for each one
    // produced. Its size therefore follows this count and not the distinct one below.
    EXPECT_EQ(size.orders.produced, 27'884'865);
    EXPECT_TRUE(size.orders.exact);
    EXPECT_EQ(size.orders.distinct, 34'650); // 12! / (4! 4! 4!)
    // Every order of these bottles ends at a two-digit time: 72 bytes a line, "Для перестановки "
    // being 32 of them in UTF-8, the twelve types and their blanks 23, " время = " 14, the time 2
    // and the line break 1.
    EXPECT_EQ(size.logBytes, TBigCount(27'884'865) * 72);
    EXPECT_TRUE(size.logBytesExact);
}

// The same value is read once as a count and once as a number of bytes. When exact is false it is
// a lower bound, which the texts have to say.
struct SearchSizeTextCase {
    const char* name;
    const char* rule;
    TBigCount value;
    bool exact;
    std::string count;      // CountText
    std::string bytes;      // ByteSizeText
    std::string shortCount; // ShortCountText
    std::string shortBytes; // ShortByteSizeText
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the struct.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const SearchSizeTextCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class CountTextTest : public ::testing::TestWithParam<SearchSizeTextCase> {};

TEST_P(CountTextTest, Reads) {
    const auto& testCase = GetParam();
    EXPECT_EQ(CountText(testCase.value, testCase.exact), testCase.count);
    EXPECT_EQ(ByteSizeText(testCase.value, testCase.exact), testCase.bytes);
    EXPECT_EQ(ShortCountText(testCase.value, testCase.exact), testCase.shortCount);
    EXPECT_EQ(ShortByteSizeText(testCase.value, testCase.exact), testCase.shortBytes);
}

// Multiplies in TBigCount, since 10^158 is far past the built-in integers and a double would lose
// the low digits that the rows spell out.
TBigCount PowerOfTen(int power) {
    TBigCount value = 1;
    for (int i = 0; i < power; ++i) {
        value *= 10;
    }
    return value;
}

// Each group brings its own leading blank, so the result is appended to the leading digits: "399"
// and 52 groups are 159 digits, which is 4·10^158 - 1.
std::string Nines(int groups) {
    std::string text;
    for (int group = 0; group < groups; ++group) {
        text += " 999";
    }
    return text;
}

// Exact sizes round to three digits and may change unit: 999'500 becomes 1000 КБ and so 1 МБ.
// Lower bounds are cut instead, since rounding up would claim more than is known: 27'884'865 gives
// 27,8 and not 27,9.
const SearchSizeTextCase textCases[] = {
    {"Zero", "zero", 0, true, "0", "0 байт", "0", "0 байт"},
    {"TwoToFourAgree", "two, three and four bytes agree", 324, true, "324", "324 байта", "324",
     "324 байта"},
    {"TwelveToFourteenDoNot", "twelve to fourteen do not", 213, true, "213", "213 байт", "213",
     "213 байт"},
    {"WordAfterBoundStays", "after \"не меньше\" the word stays", 3, false, "не меньше 3",
     "не меньше 3 байт", "не меньше 3", "не меньше 3 байт"},
    {"ThreeDigitsNoGroups", "three digits have no groups and no brackets", 999, true, "999",
     "999 байт", "999", "999 байт"},
    {"ThousandGroupAndKilobyte", "a thousand is a group and a kilobyte", 1000, true, "1 000",
     "1 000 байт (1 КБ)", "1 000", "1 КБ"},
    {"LowerBoundSaysSo", "a lower bound says so", 27'884'865, false, "не меньше 27 884 865",
     "не меньше 27 884 865 байт (27,8 МБ)", "не меньше 27 884 865", "не меньше 27,8 МБ"},
    {"ThreeSignificantRounded", "three significant digits, rounded", 1'046'332'485, true,
     "1 046 332 485", "1 046 332 485 байт (1,05 ГБ)", "1 046 332 485", "1,05 ГБ"},
    {"RoundingUpToNextUnit", "rounding up to the next unit", 999'500, true, "999 500",
     "999 500 байт (1 МБ)", "999 500", "1 МБ"},
    {"RoundingDownKeepsUnit", "rounding down stays in its unit", 999'499, true, "999 499",
     "999 499 байт (999 КБ)", "999 499", "999 КБ"},
    {"LowerBoundRoundedDown", "a lower bound is rounded down", 999'999, false, "не меньше 999 999",
     "не меньше 999 999 байт (999 КБ)", "не меньше 999 999", "не меньше 999 КБ"},
    {"ExabytesLastUnit", "exabytes are the last unit", PowerOfTen(20) * 5, true,
     "500 000 000 000 000 000 000", "500 000 000 000 000 000 000 байт (500 ЭБ)", "около 5·10^20",
     "500 ЭБ"},
    {"PowerOfTenBeyond", "beyond them a power of ten", PowerOfTen(158) * 4 - 1, true,
     "399" + Nines(52), "399" + Nines(52) + " байт (около 4·10^158 байт)", "около 4·10^158",
     "около 4·10^158 байт"},
    {"LongLowerBound", "a long lower bound", PowerOfTen(158) * 4 - 1, false,
     "не меньше 399" + Nines(52), "не меньше 399" + Nines(52) + " байт (3,99·10^158 байт)",
     "не меньше 3,99·10^158", "не меньше 3,99·10^158 байт"},
    {"FifteenDigitsWhole", "fifteen digits stay whole", PowerOfTen(15) - 1, true, "999" + Nines(4),
     "999" + Nines(4) + " байт (1 ПБ)", "999" + Nines(4), "1 ПБ"},
};

INSTANTIATE_TEST_SUITE_P(Table, CountTextTest, ::testing::ValuesIn(textCases), RowName());

} // namespace

} // namespace bottles
