/*
 * Checks the notes a load makes about pitfalls in a task file's bytes, and that making them leaves
 * the load's outcome alone. Each table row gives bytes and the notes expected; the parameterized
 * test writes the bytes to a temporary file, loads it and compares the notes, even if the load
 * threw. What a row leaves out is expected to be absent, so rows also catch false alarms. A second
 * test loads random bytes with and without notes and compares the outcome and the task.
 */
#include "EInOutError.h"
#include "RandomTasks.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "ULoad.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace bottles {

namespace {

// The traps a file's bytes hold; a split token's first 32 characters, or empty for none.
enum Trap : unsigned {
    // Separate bits, so that one row can expect several traps: BlankFirst | MoreAfter is 16 + 32 =
    // 48, and the test picks them apart with &.
    None = 0,
    Bom = 1,
    LineFeed = 2,
    RanOn = 4,
    Over99 = 8,
    BlankFirst = 16,
    MoreAfter = 32 // more than blanks after the sixth time
};

// Rows fill this by position, so one that sets a late field must spell out those before it.
// Inserting or moving a field changes what the existing rows mean.
struct TrapCase {
    const char* name;
    const char* rule;
    std::string bytes;
    unsigned traps;
    std::string splitToken = {};
    std::vector<std::int32_t> skippedValues = {}; // the first ones, as noted
    // Counts the values not kept as well: 0 1 -1 4 $21 2 7 9 keeps 0, -1 and 4 but counts 6.
    std::uint64_t skippedValueCount = 0;
    // Empty expects no note, which differs from 0, a table without a single time. A file that ends
    // while the bottle line is still being read expects no note.
    std::optional<int> timesInShortTable = {};
    // Lines count from 1. A mark followed only by blanks or more marks expects no note, nor does
    // one after the sixth time.
    std::optional<std::uint64_t> endMarkLine = {};
    // Holds the token, the value read and the number spelled. $FFFFFFFF spells 4294967295 and
    // reads as 4294967295 - 4294967296 = -1; negated, it reads as 1, which is a bottle type.
    std::optional<TWrappedHexNumber> wrappedHex = {};
};

void PrintTo(const TrapCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

} // namespace

// Stands outside the unnamed namespace because argument-dependent lookup would not find it in
// there for a type declared outside.
void PrintTo(const TWrappedHexNumber& number, std::ostream* out) {
    *out << number.token << " read as " << number.value << ", spelling " << number.spelled;
}

namespace {

class FormatTrapsTest : public ::testing::TestWithParam<TrapCase> {};

TEST_P(FormatTrapsTest, NotesWhatTheReadingMet) {
    const auto& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    TTask task;
    TFormatTraps traps;
    try {
        LoadTask(file.Path(), task, traps);
    } catch (const EInOutError&) {
        // what was noted up to the failure counts all the same
    }
    EXPECT_EQ(traps.byteOrderMark, (testCase.traps & Bom) != 0);
    EXPECT_EQ(traps.lineFeedLineEnd, (testCase.traps & LineFeed) != 0);
    EXPECT_EQ(traps.bottleLineRanOn, (testCase.traps & RanOn) != 0);
    EXPECT_EQ(traps.moreThan99Bottles, (testCase.traps & Over99) != 0);
    EXPECT_EQ(traps.blankFirstLine, (testCase.traps & BlankFirst) != 0);
    EXPECT_EQ(traps.moreAfterTimes, (testCase.traps & MoreAfter) != 0);
    EXPECT_EQ(traps.endMarkLine, testCase.endMarkLine);
    EXPECT_EQ(traps.wrappedHex, testCase.wrappedHex);
    EXPECT_EQ(traps.skippedValues, testCase.skippedValues);
    EXPECT_EQ(traps.skippedValueCount, testCase.skippedValueCount);
    EXPECT_EQ(traps.timesInShortTable, testCase.timesInShortTable);
    // value_or makes a missing token look like an empty one; the has_value check below tells them
    // apart.
    EXPECT_EQ(traps.splitToken.value_or(""), testCase.splitToken);
    EXPECT_EQ(traps.splitToken.has_value(), !testCase.splitToken.empty());
}

// Leaves no blank after the last 1, since a blank before the line end makes a shorter bottle line
// run on.
std::string Ones(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        line += i == 0 ? "1" : " 1";
    }
    return line;
}

// A bottle line that runs on swallows the first of these lines: 3 and 2 become bottles and 5 is
// skipped. The second line then gives only three times, hence the {5}, 1 and 3 in such rows.
const std::string times = "3 5 2\r\n4 1 6\r\n";

// An empty first line ends the list, so in the row where 1 2 3 follows it, 1 2 3 3 5 2 become the
// times and 4 1 6 is left over. Of 101 bottles 99 fit; the two spare ones and 3 5 2 4 fill the
// table, leaving 1 6. With 104, five spare ones and the 3 make exactly six times. A token of 33
// digits splits after 32, giving the times 0 3 5 2 4 1 and leaving 6.
const TrapCase trapCases[] = {
    {"CrLfNoTrap", "a file with CR LF line ends has no trap", "1 2 3\r\n" + times, None},
    {"LineFeedsAlone", "line feeds alone", "1 2 3\n3 5 2\n4 1 6\n", LineFeed, "", {5, 4, 6}, 3},
    {"LineFeedAfterBottleLine",
     "a line feed alone after the bottle line only",
     "1 2 3\n3 5 2\r\n4 1 6\r\n",
     LineFeed,
     "",
     {5},
     1,
     3},
    {"LineFeedsInTimesHarmless", "line feeds in the time lines do not matter",
     "1 2 3\r\n3 5 2\n4 1 6\n", None},
    {"ByteOrderMark", "a byte-order mark",
     "\xEF\xBB\xBF"
     "1 2 3\r\n" +
         times,
     Bom},
    {"LateByteOrderMark", "a byte-order mark later in the file is only a bad number",
     "1 2 3\r\n\xEF\xBB\xBF" + times, None},
    {"BlankEndsBottleLine",
     "a blank at the end of the bottle line",
     "1 2 3 \r\n" + times,
     RanOn,
     "",
     {5},
     1,
     3},
    {"TabEndsBottleLine",
     "a tab at the end of the bottle line",
     "1 2 3\t\r\n" + times,
     RanOn,
     "",
     {5},
     1,
     3},
    {"EmptyFirstLine", "an empty first line ends the list at once, and the last line is left over",
     "\r\n1 2 3\r\n" + times, BlankFirst | MoreAfter},
    {"EmptyFirstLineThenTimes", "an empty first line before the times alone",
     "\r\n3 5 2\r\n4 1 6\r\n", BlankFirst},
    {"EmptyFileNoFirstLine", "an empty file has no first line", "", None},
    {"BlankFirstLineNotEmpty",
     "blanks on the first line are no empty line",
     " \r\n" + times,
     RanOn,
     "",
     {5},
     1,
     3},
    {"NonBottleValueSkipped",
     "a value that is no bottle type is skipped",
     "1 33 2\r\n" + times,
     None,
     "",
     {33},
     1},
    {"FirstThreeSkippedKept",
     "only the first three skipped values are kept",
     "0 1 -1 4 $21 2 7 9\r\n" + times,
     None,
     "",
     {0, -1, 4},
     6},
    {"TrailingBlanksSkipNothing", "blanks before the end of the file skip no value", "1 2 3   ",
     None},
    {"NothingAfterBottleLine",
     "nothing after the bottle line end reads six zeros",
     "1 2 3\r\n",
     None,
     "",
     {},
     0,
     0},
    {"ShortTable", "a short table", "1 2 3\r\n3 5 2\r\n4 1\r\n", None, "", {}, 0, 5},
    {"Byte26InsideTable",
     "a byte 26 inside the table, with times after it",
     "1 2 3\r\n3 5 2\r\n4\x1a 1 6\r\n",
     None,
     "",
     {},
     0,
     4,
     3},
    {"Byte26AfterTable", "a byte 26 after the table", "1 2 3\r\n" + times + "\x1a", None},
    {"Byte26InBottleLine",
     "a byte 26 inside the bottle line, with the table after it",
     "1 2\x1a 3\r\n" + times,
     None,
     "",
     {},
     0,
     {},
     1},
    {"Byte26StartsFile",
     "a byte 26 before everything",
     "\x1a"
     "1 2 3\r\n" +
         times,
     None,
     "",
     {},
     0,
     {},
     1},
    {"Byte26StartsLineTwo",
     "a byte 26 at the start of the table's first line",
     "1 2 3\r\n\x1a" + times,
     None,
     "",
     {},
     0,
     0,
     2},
    {"Byte26LineCountsLineFeeds",
     "the mark's line counts a line feed alone as a line break",
     "1 2 3\r\n3 5\n2\x1a 4\r\n",
     None,
     "",
     {},
     0,
     3,
     3},
    {"Byte26WithBlanksAfterOnly", "a byte 26 ending the bottle line with only blanks after it",
     "1 2\x1a\r\n \x1a\t", None},
    {"Byte26PaddingAfterTable", "marks 26 padding the file after the table",
     "1 2 3\r\n" + times + std::string(300, '\x1a'), None},
    {"NumbersAfterTimes", "numbers after the sixth time", "1 2 3\r\n" + times + "7 8\r\n",
     MoreAfter},
    {"NumbersAfterTimesOnItsLine", "a seventh number on the sixth time's line",
     "1 2 3\r\n3 5 2\r\n4 1 6 7\r\n", MoreAfter},
    {"TextAfterTimes", "any text after the sixth time", "1 2 3\r\n" + times + "# end\r\n",
     MoreAfter},
    {"NumbersAfterTimesPastMark", "numbers after a byte 26 after the table",
     "1 2 3\r\n" + times + "\x1a\r\n7", MoreAfter},
    {"BlanksAfterTimesAcrossBuffers", "a tail of blanks longer than the reader's buffer",
     "1 2 3\r\n" + times + std::string(20000, ' ') + std::string(20000, '\n'), None},
    {"NumberPastBlankTail", "a number past a tail of blanks longer than the reader's buffer",
     "1 2 3\r\n" + times + std::string(20000, '\r') + "7", MoreAfter},
    {"HexAboveRangeTime",
     "a hexadecimal time above 7FFFFFFF",
     "1 2 3\r\n$FFFFFFFF 5 2\r\n4 1 6\r\n",
     None,
     "",
     {},
     0,
     {},
     {},
     TWrappedHexNumber{"$FFFFFFFF", -1, 4294967295}},
    {"HexLowestAboveRange",
     "the least hexadecimal number above 7FFFFFFF, with leading zeros",
     "1 2 3\r\n0x0000000080000000 5 2\r\n4 1 6\r\n",
     None,
     "",
     {},
     0,
     {},
     {},
     TWrappedHexNumber{"0x0000000080000000", -2147483648, 2147483648}},
    {"NegatedHexBecomesBottle",
     "a negated hexadecimal number below -80000000 that becomes the bottle 1",
     "-$FFFFFFFF 2\r\n" + times,
     None,
     "",
     {},
     0,
     {},
     {},
     TWrappedHexNumber{"-$FFFFFFFF", 1, -4294967295}},
    {"HexAboveRangeSkipped",
     "a hexadecimal number above 7FFFFFFF on the bottle line, skipped as -2",
     "1 xFFFFFFFE 2\r\n" + times,
     None,
     "",
     {-2},
     1,
     {},
     {},
     TWrappedHexNumber{"xFFFFFFFE", -2, 4294967294}},
    {"FirstWrappedHexNoted",
     "only the first of two wrapped hexadecimal numbers is noted",
     "1 2 3\r\n3 $FFFFFFFE 2\r\n$FFFFFFFF 1 6\r\n",
     None,
     "",
     {},
     0,
     {},
     {},
     TWrappedHexNumber{"$FFFFFFFE", -2, 4294967294}},
    {"HexRangeEdgesFit", "7FFFFFFF and -80000000 fit",
     "1 2 3\r\n$7FFFFFFF -$80000000 -0x80000000\r\nX7fffffff 1 6\r\n", None},
    {"MoreThan99Bottles",
     "more than 99 bottles push the last times out of the table",
     Ones(101) + "\r\n" + times,
     Over99 | MoreAfter,
     "",
     {},
     0,
     {}},
    {"LongLineRestIsTimes",
     "the rest of a long bottle line counts as times",
     Ones(104) + "\r\n3\r\n",
     Over99,
     "",
     {},
     0,
     {}},
    {"Exactly99Bottles", "exactly 99 bottles", Ones(99) + "\r\n" + times, None},
    {"Bottles99AndBlank", "99 bottles and a blank before the line end", Ones(99) + " \r\n" + times,
     None},
    {"Bottles99AndBlanksToEnd",
     "99 bottles and blanks to the end of the file",
     Ones(99) + "   ",
     None,
     "",
     {},
     0,
     0},
    {"Token33DigitsSplit", "a token of 33 digits is split, and the last time is left over",
     "1 2 3\r\n000000000000000000000000000000003 5 2\r\n4 1 6\r\n", MoreAfter,
     "00000000000000000000000000000000"},
    {"Token32DigitsWhole", "a token of exactly 32 digits is whole",
     "1 2 3\r\n00000000000000000000000000000003 5 2\r\n4 1 6\r\n", None},
    {"SplitPastTimesUnread", "a long run beyond the six times is never read, nor split",
     "1 2 3\r\n" + times + std::string(40, '7'), MoreAfter},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatTrapsTest, ::testing::ValuesIn(trapCases), RowName());

// Noting never changes what is read: on random bytes, made mostly of the characters that
// matter to the reader, the noting load gives the plain load's outcome and task.
TEST(FormatTraps, NotingReadsRandomBytesAsThePlainLoad) {
    TRandomTasks random(74);
    // A hex digit right after a \x escape would be taken into it; here a backslash or the closing
    // quote ends each one.
    const std::string alphabet = "0123 \r\n\t-$x\x1a\xEF\xBB\xBF";
    for (int round = 0; round < 500; ++round) {
        std::string bytes;
        const int size = random.Between(0, 300);
        for (int i = 0; i < size; ++i) {
            bytes += alphabet[static_cast<std::size_t>(
                random.Between(0, static_cast<std::int32_t>(alphabet.size()) - 1))];
        }
        // Random bytes have no row to look up, so a failure has to print them.
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const TempTaskFile file(bytes);
        // Folds the ways a load can end into one number: 1 for true, 0 for false, the negated code
        // for an EInOutError. An error code of 2 would give -2, apart from both results.
        const auto outcome = [&](auto load, TTask& task) {
            try {
                return load(task) ? 1 : 0;
            } catch (const EInOutError& error) {
                return -error.Code();
            }
        };
        TTask plain;
        TTask noted;
        TFormatTraps traps;
        const int plainOutcome =
            outcome([&](TTask& task) { return LoadTask(file.Path(), task); }, plain);
        EXPECT_EQ(outcome([&](TTask& task) { return LoadTask(file.Path(), task, traps); }, noted),
                  plainOutcome);
        // Compared after a failed load too, so whatever a load changed before throwing must match
        // as well.
        EXPECT_EQ(noted, plain);
        // EXPECT does not end the test, so this stops at the first bad round instead of repeating
        // the failure in later ones.
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace

} // namespace bottles
