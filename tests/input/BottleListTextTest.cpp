// The bottle list as the task editor reads it: which texts are lists, how many words they count
// and the reason for those that are not, with the word it points at.
#include "BottleListText.h"

#include "TaskMaking.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bottles {

namespace {

// Runs ReadBottleListText over a table of texts and compares the count, the reason, the marked
// range and, for texts that are lists, the bottles. An empty reason stands for a valid list, in
// the rows and in the test alike. A marked range is a start and a length in bytes, so a Cyrillic
// letter takes two.
struct ListCase {
    const char* name;
    std::string text;
    // Words after a wrong one count too: "  1   4 2" is refused at the 4 and still counts 2.
    std::int32_t count; // the bottles among the words
    std::string reason;
    TTextRange marked;        // the bytes the reason points at
    std::vector<int> bottles; // when the text is a list
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase.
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
    // The parentheses ask for count elements of 2; braces would list the elements themselves.
    std::vector<int> twos(static_cast<std::size_t>(count), 2);
    return twos;
}

class BottleListTextTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(BottleListTextTest, ReadsTheListOrSaysWhyNot) {
    const ListCase& row = GetParam();
    const TBottleListText list = ReadBottleListText(row.text);
    EXPECT_EQ(list.count, row.count);
    EXPECT_EQ(list.reason, row.reason);
    EXPECT_EQ(list.marked, row.marked);
    // For a text that is no list the bottles go unchecked, so the empty lists in those rows claim
    // nothing.
    if (row.reason.empty()) {
        EXPECT_EQ(list.bottles, MakeBottles(row.bottles));
    }
}

// In the rows, words holding a comma, semicolon or tab get UseBlanks; other wrong words, even 1-2
// and 1x2, get NotAType.
const std::string NotAType = " — не 1, 2 или 3";
const std::string UseBlanks = " — типы разделяются пробелами";

// A wrong word outranks too many bottles: a hundred 2s and a 7 report word 101 at byte 200. The
// too-many mark runs from the hundredth bottle to the end of the text, so 101 words and a blank,
// 202 bytes, give {198, 4}. A quoted word is cut after ten letters, but its mark covers all of it:
// fourteen two-byte letters give {0, 28}.
INSTANTIATE_TEST_SUITE_P(
    Texts, BottleListTextTest,
    ::testing::Values(
        ListCase{"Example", "1 2 3", 3, "", {}, {1, 2, 3}},
        ListCase{"EmptyIsNoBottles", "", 0, "", {}, {}},
        ListCase{"BlanksOnlyIsNoBottles", "   ", 0, "", {}, {}},
        ListCase{"OuterAndRepeatedBlanks", "  3   1 3 ", 3, "", {}, {3, 1, 3}},
        ListCase{"NinetyNineFit", Words(99, "2"), 99, "", {}, Twos(99)},
        ListCase{"HundredTooMany", Words(100, "2"), 100, "больше 99 бутылок", {198, 1}, {}},
        ListCase{
            "TooManyMarkedToTheEnd", Words(101, "2") + " ", 101, "больше 99 бутылок", {198, 4}, {}},
        ListCase{"OtherNumberCountsNoBottle", "2 1 4", 2, "слово 3: «4»" + NotAType, {4, 1}, {}},
        ListCase{"PlaceAmongWordsNotBlanks", "  1   4 2", 2, "слово 2: «4»" + NotAType, {6, 1}, {}},
        ListCase{"ZeroIsNoType", "0", 0, "слово 1: «0»" + NotAType, {0, 1}, {}},
        ListCase{"UnseparatedTypes", "12 3", 1, "слово 1: «12»" + NotAType, {0, 2}, {}},
        ListCase{"SignedType", "+1", 0, "слово 1: «+1»" + NotAType, {0, 2}, {}},
        ListCase{"NegativeNumbersAreNoList", "1-2", 0, "слово 1: «1-2»" + NotAType, {0, 3}, {}},
        ListCase{"CommasSayBlanksSeparate", "2,1,3", 0, "слово 1: «2,1,3»" + UseBlanks, {0, 5}, {}},
        ListCase{"CommaBeforeBlank", "1, 2", 1, "слово 1: «1,»" + UseBlanks, {0, 2}, {}},
        ListCase{
            "SemicolonsSayBlanksSeparate", "3 1;2", 1, "слово 2: «1;2»" + UseBlanks, {2, 3}, {}},
        ListCase{"TabSaysBlanksSeparate", "1\t2", 0, "слово 1: «1\t2»" + UseBlanks, {0, 3}, {}},
        ListCase{"LettersAreNoSeparator", "1x2", 0, "слово 1: «1x2»" + NotAType, {0, 3}, {}},
        ListCase{"FirstWrongWordNamed", "1 x 9", 1, "слово 2: «x»" + NotAType, {2, 1}, {}},
        ListCase{"WrongWordBeforeTooMany",
                 Words(100, "2") + " 7",
                 100,
                 "слово 101: «7»" + NotAType,
                 {200, 1},
                 {}},
        ListCase{"LongWordCutShort",
                 "1 12345678901",
                 1,
                 "слово 2: «1234567890…»" + NotAType,
                 {2, 11},
                 {}},
        ListCase{"CutKeepsWholeLetters",
                 "бутылкибутылки",
                 0,
                 "слово 1: «бутылкибут…»" + NotAType,
                 {0, 28},
                 {}},
        ListCase{"TenLettersShownWhole",
                 "бутылкибут",
                 0,
                 "слово 1: «бутылкибут»" + NotAType,
                 {0, 20},
                 {}}),
    RowName{});

} // namespace

} // namespace bottles
