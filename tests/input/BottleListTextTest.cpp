// The bottle list as the task editor reads it: which texts are lists, how many words they count
// and the reason for those that are not.
#include "BottleListText.h"

#include "TaskMaking.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bottles {

namespace {

struct ListCase {
    const char* name;
    std::string text;
    std::int32_t count;
    std::string reason;
    std::vector<int> bottles; // when the text is a list
};

void PrintTo(const ListCase& testCase, std::ostream* out) {
    *out << '"' << testCase.text << '"';
}

std::string Words(int count, const std::string& word) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i > 0 ? " " : "") + word;
    }
    return text;
}

std::vector<int> Twos(int count) {
    std::vector<int> twos(static_cast<std::size_t>(count), 2);
    return twos;
}

class BottleListTextTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(BottleListTextTest, ReadsTheListOrSaysWhyNot) {
    const ListCase& row = GetParam();
    const TBottleListText list = ReadBottleListText(row.text);
    EXPECT_EQ(list.count, row.count);
    EXPECT_EQ(list.reason, row.reason);
    if (row.reason.empty()) {
        EXPECT_EQ(list.bottles, MakeBottles(row.bottles));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BottleListTextTest,
    ::testing::Values(
        ListCase{"Example", "1 2 3", 3, "", {1, 2, 3}}, ListCase{"EmptyIsNoBottles", "", 0, "", {}},
        ListCase{"BlanksOnlyIsNoBottles", "   ", 0, "", {}},
        ListCase{"OuterAndRepeatedBlanks", "  3   1 3 ", 3, "", {3, 1, 3}},
        ListCase{"NinetyNineFit", Words(99, "2"), 99, "", Twos(99)},
        ListCase{"HundredTooMany", Words(100, "2"), 100, "больше 99 бутылок", {}},
        ListCase{"OtherNumber", "1 4 2", 3, "«4» — не 1, 2 или 3", {}},
        ListCase{"ZeroIsNoType", "0", 1, "«0» — не 1, 2 или 3", {}},
        ListCase{"UnseparatedTypes", "12 3", 2, "«12» — не 1, 2 или 3", {}},
        ListCase{"SignedType", "+1", 1, "«+1» — не 1, 2 или 3", {}},
        ListCase{"CommaIsNoBlank", "1,2", 1, "«1,2» — не 1, 2 или 3", {}},
        ListCase{"TabIsNoBlank", "1\t2", 1, "«1\t2» — не 1, 2 или 3", {}},
        ListCase{"FirstWrongWordNamed", "1 x 9", 3, "«x» — не 1, 2 или 3", {}},
        ListCase{"WrongWordBeforeTooMany", Words(100, "2") + " 7", 101, "«7» — не 1, 2 или 3", {}},
        ListCase{"LongWordCutShort", "1 12345678901", 2, "«1234567890…» — не 1, 2 или 3", {}},
        ListCase{"CutKeepsWholeLetters", "бутылкибутылки", 1, "«бутылкибут…» — не 1, 2 или 3", {}},
        ListCase{"TenLettersShownWhole", "бутылкибут", 1, "«бутылкибут» — не 1, 2 или 3", {}}),
    RowName{});

} // namespace

} // namespace bottles
