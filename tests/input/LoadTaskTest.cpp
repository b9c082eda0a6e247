/*
 * Writes exact byte strings to temporary files, loads them and compares everything the load leaves
 * behind, including the slots it must not touch. One table of files drives two tests: the first
 * checks outcome, message, count, bottles and times against the row, and the second checks that
 * the loads which also collect traps agree with the plain load. A second table checks the line and
 * word attached to a number that cannot be read. The remaining tests cover a load without such a
 * place, names that cannot be opened and the text of the result codes.
 */
#include "EInOutError.h"
#include "ExpectThrow.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"
#include "ULoad.h"

#include <array>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace bottles {

namespace {

// These three markers differ from whatever the table expects a load to write in the same field, so
// a marker found afterwards shows that the load left the field alone. Zero would not do for the
// times, because a missing time is read as 0.
constexpr int Untouched = 99;      // every time before the load
constexpr int UntouchedBottle = 9; // every bottle slot before the load
constexpr int UntouchedCount = 77; // BottleCount before the load

// True and False are what LoadTask returns; Error stands for a thrown EInOutError.
enum class Outcome { True, False, Error };
using TimesInFileOrder = std::array<int, 6>; // row 1, then row 2
// Expected when the load ends before it stores a time. With "1 2 3\n3 5 2\n4 1 6\n" the bottle
// list swallows the whole file, so there is nothing left to read as times.
constexpr TimesInFileOrder UntouchedTimes = {Untouched, Untouched, Untouched,
                                             Untouched, Untouched, Untouched};

// The rows fill this struct by position, so a new field belongs at the end with a default, or
// every row has to change.
struct ReadCase {
    const char* name;
    const char* rule;
    std::string bytes;
    Outcome outcome;
    // Slots beyond this list are not compared; one bottle too many shows up only in count.
    std::vector<int> bottles; // the slots written, from slot 1
    // On a failing row this can disagree with bottles: "1 x 3" has already stored bottle 1 but
    // still expects 77, because the count is set only once the bottle line has been read.
    int count;                // BottleCount afterwards
    TimesInFileOrder times;   // row 1 then row 2 afterwards
    // Rows that do not fail leave this out, and the test then requires that no message was caught.
    const char* error = "";   // the message of a load that fails
};

// GoogleTest finds this by argument type, so it must stay in the namespace of ReadCase. Failures
// then show the rule instead of a dump of the struct.
void PrintTo(const ReadCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

// Zero or fewer times gives an empty string. The table repeats "1 " 150 times: values 1 to 99
// become bottles, and values 100 to 105 fill the six times.
std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

class LoadTaskTest : public ::testing::TestWithParam<ReadCase> {
protected:
    // Runs before each row on a new fixture, so nothing written by one row reaches the next.
    void SetUp() override {
        task_.bottles.items.fill(UntouchedBottle);
        for (auto& row : task_.times.items) {
            row.items.fill(Untouched);
        }
        task_.bottleCount = UntouchedCount;
    }

    TTask task_;
};

TEST_P(LoadTaskTest, ReadsTheFileByTheTextRules) {
    const ReadCase& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);

    // Stays Error when LoadTask throws, since the assignment in the try block is then never
    // reached. An exception of another type is not caught here and fails the test.
    Outcome outcome = Outcome::Error;
    std::string error;
    try {
        outcome = LoadTask(file.Path(), task_) ? Outcome::True : Outcome::False;
    } catch (const EInOutError& failure) {
        error = failure.what();
    }
    EXPECT_EQ(outcome, testCase.outcome);
    EXPECT_EQ(error, testCase.error);

    // Checked after a failed load too, because the plain load keeps what it stored before the bad
    // word.
    EXPECT_EQ(task_.bottleCount, testCase.count);
    const int written = static_cast<int>(testCase.bottles.size());
    // Slots count from 1 and the expected vector from 0, hence the shift by one.
    for (int slot = 1; slot <= written; ++slot) {
        EXPECT_EQ(task_.bottles[slot], testCase.bottles[static_cast<std::size_t>(slot - 1)])
            << "slot " << slot;
    }
    const TTimeTable& t = task_.times;
    // Flattens the table, row by row with indices from 1, into the order in which the file lists
    // the times.
    const TimesInFileOrder times = {t[1][1], t[1][2], t[1][3], t[2][1], t[2][2], t[2][3]};
    EXPECT_EQ(times, testCase.times);
}

// Must stay above the tables: they build their strings from it during start-up, and objects in one
// source file are initialized in order of definition.
const std::string exampleTimes = "3 5 2\r\n4 1 6\r\n";

// In the row with the trailing blank, the list runs on through 3, drops 5, takes 2 and ends at the
// CR LF directly behind it, so the times start at 4 and the last three are 0. In the long run, 31
// zeros and "12" make 33 bytes: the first 32 read as 1, the rest as 2. Some literals are cut in
// two because a hex escape takes in every hex digit that follows. The lowest int is written as
// -2147483647 - 1 because 2147483648 does not fit an int.
const ReadCase readCases[] = {
    {"CrLfEndsBottleLine",
     "CR LF ends the bottle line",
     "1 2 3\r\n" + exampleTimes,
     Outcome::True,
     {1, 2, 3},
     3,
     {3, 5, 2, 4, 1, 6}},
    {"BlankCarriesLineTwoOn",
     "a blank after the last bottle carries line 2 into the list",
     "1 2 3 \r\n" + exampleTimes,
     Outcome::True,
     {1, 2, 3, 3, 2},
     5,
     {4, 1, 6, 0, 0, 0}},
    {"LfEndsNoLine",
     "LF alone ends no line",
     "1 2 3\n3 5 2\n4 1 6\n",
     Outcome::False,
     {1, 2, 3, 3, 2, 1},
     6,
     UntouchedTimes},
    {"FinalBreakSixZeroTimes",
     "a final line break alone reads six zero times",
     "1 2 3\r\n",
     Outcome::True,
     {1, 2, 3},
     3,
     {0, 0, 0, 0, 0, 0}},
    {"NoBreakAfterBottles",
     "no line break after the bottles is False",
     "1 2 3",
     Outcome::False,
     {1, 2, 3},
     3,
     UntouchedTimes},
    {"TrailingBlankStillFalse",
     "a trailing blank before the end is still False",
     "1 2 3 ",
     Outcome::False,
     {1, 2, 3},
     3,
     UntouchedTimes},
    {"EmptyFileFalse",
     "an empty file is False with no bottles",
     "",
     Outcome::False,
     {},
     0,
     UntouchedTimes},
    {"OnlyNonBottleValues",
     "only values outside 1 to 3 leave no bottles",
     "5 7\r\n" + exampleTimes,
     Outcome::True,
     {},
     0,
     {3, 5, 2, 4, 1, 6}},
    {"NonBottleValuesDropped",
     "values outside 1 to 3 are dropped",
     "1 4 0 -2 3 2\r\n" + exampleTimes,
     Outcome::True,
     {1, 3, 2},
     3,
     {3, 5, 2, 4, 1, 6}},
    {"MissingLastTimeIsZero",
     "a missing last time reads as 0",
     "1 2 3\r\n3 5 2\r\n4 1",
     Outcome::True,
     {1, 2, 3},
     3,
     {3, 5, 2, 4, 1, 0}},
    {"TimesOnOneLine",
     "times may stand on one line",
     "2\r\n3 5 2 4 1 6",
     Outcome::True,
     {2},
     1,
     {3, 5, 2, 4, 1, 6}},
    {"Values150Keep99",
     "150 values keep 99 bottles and the 100th is the first time",
     Repeat("1 ", 150) + "\r\n",
     Outcome::True,
     std::vector<int>(99, 1),
     99,
     {1, 1, 1, 1, 1, 1}},
    {"CtrlZAfterBottles",
     "Ctrl-Z ends the file after the bottles",
     "1 2 3\x1a\r\n" + exampleTimes,
     Outcome::False,
     {1, 2, 3},
     3,
     UntouchedTimes},
    {"CtrlZInsideTimes",
     "Ctrl-Z inside the times leaves the rest 0",
     "1 2 3\r\n3 5\x1a 2\r\n",
     Outcome::True,
     {1, 2, 3},
     3,
     {3, 5, 0, 0, 0, 0}},
    {"HexPrefixesAndSigns",
     "hexadecimal prefixes and signs",
     "$3 0x1 X2 x3\r\n$FFFFFFFF -$1 0X7fffffff x80000000 +10 -0",
     Outcome::True,
     {3, 1, 2, 3},
     4,
     {-1, -1, 2147483647, -2147483647 - 1, 10, 0}},
    {"HexLeadingZeros",
     "leading zeros are no significant hex digits",
     "$000000001 0x00000000002\r\n" + exampleTimes,
     Outcome::True,
     {1, 2},
     2,
     {3, 5, 2, 4, 1, 6}},
    {"DecimalBounds",
     "decimal bounds are accepted",
     "1\r\n-2147483648 2147483647 +2147483647 0002 -0 00",
     Outcome::True,
     {1},
     1,
     {-2147483647 - 1, 2147483647, 2147483647, 2, 0, 0}},
    {"LongRunSplits",
     "a run of more than 32 bytes splits into tokens",
     std::string(31, '0') + "12\r\n" + exampleTimes,
     Outcome::True,
     {1, 2},
     2,
     {3, 5, 2, 4, 1, 6}},
    {"TabsAndControlsSeparate",
     "tabs and control bytes separate values",
     "1\t2\x0b"
     "3\r\n3\x01"
     "5\f2\t4 1 6",
     Outcome::True,
     {1, 2, 3},
     3,
     {3, 5, 2, 4, 1, 6}},
    {"EmptyCrLfLineNoBottles",
     "a first empty CR LF line gives no bottles",
     "\r\n1 2 3 3 5 2\r\n",
     Outcome::True,
     {},
     0,
     {1, 2, 3, 3, 5, 2}},
    {"FirstLfNoLineEnd",
     "a first LF is no line end",
     "\n1 2\r\n" + exampleTimes,
     Outcome::True,
     {1, 2},
     2,
     {3, 5, 2, 4, 1, 6}},
    {"StrayLetterFails",
     "a stray letter fails and keeps the old count",
     "1 x 3\r\n" + exampleTimes,
     Outcome::Error,
     {1},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
    {"BadTimeKeepsEarlierTimes",
     "a bad time keeps the times read before it and the failing one",
     "1 2\r\n3 5x 2\r\n4 1 6\r\n",
     Outcome::Error,
     {1, 2},
     2,
     {3, Untouched, Untouched, Untouched, Untouched, Untouched},
     "Invalid numeric input"},
    {"DecimalPast32BitsFails",
     "a decimal above the 32-bit range fails",
     "1\r\n2147483648",
     Outcome::Error,
     {1},
     1,
     UntouchedTimes,
     "Invalid numeric input"},
    {"NineHexDigitsFail",
     "nine significant hex digits fail",
     "$1FFFFFFFF\r\n",
     Outcome::Error,
     {},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
    {"SignWithoutDigitsFails",
     "a sign without digits fails",
     "1 -\r\n",
     Outcome::Error,
     {1},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
    {"SecondSignFails",
     "a second sign fails",
     "+-1\r\n",
     Outcome::Error,
     {},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
    {"HexPrefixWithoutDigits",
     "a hex prefix without digits fails",
     "0x\r\n",
     Outcome::Error,
     {},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
    {"DollarWithoutDigits",
     "a dollar without digits fails",
     "2 $ 1\r\n",
     Outcome::Error,
     {2},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
    {"ZeroBeforeHexPrefix",
     "a zero before the hex prefix is a stray character",
     "00x1\r\n",
     Outcome::Error,
     {},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
    {"HighBytesNoNumber",
     "bytes above 127 are no number",
     "1 \xd0\x96\r\n",
     Outcome::Error,
     {1},
     UntouchedCount,
     UntouchedTimes,
     "Invalid numeric input"},
};

// Applies to every TEST_P of LoadTaskTest, including the one defined below, so each row runs
// through both tests.
INSTANTIATE_TEST_SUITE_P(Table, LoadTaskTest, ::testing::ValuesIn(readCases), RowName());

// The loads that note the format's traps, from the file and from an open descriptor, read every
// file of the table exactly as the plain load does: the same outcome, error and task.
TEST_P(LoadTaskTest, NotingLoadsReadTheSame) {
    const ReadCase& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    // Folds a load into one number for comparison: 1 or 0 for the returned value, the negated code
    // for a failure. Code 106 becomes -106, which cannot be mistaken for a returned value.
    const auto outcome = [](const auto& load, TTask& task) {
        try {
            return load(task) ? 1 : 0;
        } catch (const EInOutError& error) {
            return -error.Code();
        }
    };
    // Each load gets its own copy of the marked task. Reusing one would let results of an earlier
    // load hide a write that a later load missed.
    TTask plain = task_;
    const int plainOutcome =
        outcome([&](TTask& task) { return LoadTask(file.Path(), task); }, plain);
    TTask noted = task_;
    TFormatTraps traps;
    EXPECT_EQ(outcome([&](TTask& task) { return LoadTask(file.Path(), task, traps); }, noted),
              plainOutcome);
    EXPECT_EQ(noted, plain);

    // A newly opened descriptor starts at the first byte, so this load sees the same input as the
    // loads by path.
    const int descriptor = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    TTask fromDescriptor = task_;
    TFormatTraps descriptorTraps;
    EXPECT_EQ(
        outcome(
            [&](TTask& task) { return LoadTaskFromDescriptor(descriptor, task, descriptorTraps); },
            fromDescriptor),
        plainOutcome);
    // F_GETFD fails with -1 on a closed descriptor. The load only borrows it; closing remains the
    // caller's job.
    EXPECT_NE(::fcntl(descriptor, F_GETFD), -1) << "the descriptor stays open";
    ::close(descriptor);
    EXPECT_EQ(fromDescriptor, plain);
    // Compared for failing rows as well, so both ways of loading must have noted the same traps up
    // to the error.
    EXPECT_EQ(descriptorTraps, traps);
}

struct PlaceCase {
    const char* name;
    const char* rule;
    std::string bytes;
    std::uint64_t line;
    // The whole word as it stands in the file, not just the offending character: "5x", not "x".
    std::string word;
};

void PrintTo(const PlaceCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ReadErrorPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// The loads that note the traps say where a word failed, from a file and from a descriptor; the
// code and the message stay the platform's.
TEST_P(ReadErrorPlaceTest, NamesTheLineAndTheWord) {
    const PlaceCase& testCase = GetParam();
    const TempTaskFile file(testCase.bytes);
    // Opened once for both passes. The first pass opens the file by path, so this descriptor is
    // still at the start when the second pass reads it.
    const int descriptor = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    for (const bool fromDescriptor : {false, true}) {
        SCOPED_TRACE(fromDescriptor ? "from a descriptor" : "from the file");
        TTask task;
        TFormatTraps traps;
        try {
            if (fromDescriptor) {
                LoadTaskFromDescriptor(descriptor, task, traps);
            } else {
                LoadTask(file.Path(), task, traps);
            }
            // Without this, a load that wrongly succeeds would skip the checks in the catch block
            // and the test would pass.
            ADD_FAILURE() << "the load did not fail";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Code(), InOutCode::InvalidNumericInput);
            EXPECT_STREQ(error.what(), "Invalid numeric input");
            // Must be fatal, because the next lines dereference the optional.
            ASSERT_TRUE(error.Place().has_value());
            EXPECT_EQ(error.Place()->Line(), testCase.line);
            EXPECT_EQ(error.Place()->Word(), testCase.word);
        }
    }
    ::close(descriptor);
}

const PlaceCase placeCases[] = {
    {"StrayLetterOnLineOne", "a stray letter on the bottle line", "1 x 3\r\n" + exampleTimes, 1,
     "x"},
    {"BadTimeOnLineTwo", "a bad time on line 2", "1 2\r\n3 5x 2\r\n4 1 6\r\n", 2, "5x"},
    {"LineFeedsCountAsLines", "a line feed alone counts as a line break, as an editor shows it",
     "1 2\n3 5\n2 y\n", 3, "y"},
    {"CarriageReturnsAlone", "a carriage return alone counts as a line break", "1\r2\rz", 3, "z"},
    {"EmptyLinesCount", "empty lines count", "\r\n\r\n1 2\r\n5 q\r\n", 4, "q"},
    {"ByteOrderMarkInWord", "a byte-order mark is part of the first word",
     "\xEF\xBB\xBF"
     "1 2 3\r\n" +
         exampleTimes,
     1,
     "\xEF\xBB\xBF"
     "1"},
    {"LongRunFirstPart", "a run longer than 32 characters fails on its first 32",
     "1\r\n" + std::string(40, 'a'), 2, std::string(32, 'a')},
    {"DecimalAboveRange", "a decimal above the 32-bit range", "1\r\n3 5 2\r\n2147483648\r\n", 3,
     "2147483648"},
    {"HighBytesWord", "bytes above 127", "1 \xd0\x96\r\n", 1, "\xd0\x96"},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadErrorPlaceTest, ::testing::ValuesIn(placeCases), RowName());

TEST(LoadTask, PlainLoadNamesNoPlace) {
    const TempTaskFile file("1 x 3\r\n" + exampleTimes);
    TTask task;
    try {
        LoadTask(file.Path(), task);
        ADD_FAILURE() << "the load did not fail";
    } catch (const EInOutError& error) {
        // The load without a traps argument fails on the same bytes but attaches no place, so
        // callers must test for one before using it.
        EXPECT_EQ(error.Place(), std::nullopt);
    }
}

struct OpenCase {
    const char* rule;
    std::string relativeName; // under a folder that holds task.txt; empty: the folder itself
    const char* message;
};

TEST(LoadTask, FilesThatCannotBeOpenedChangeNothing) {
    const TempTaskFile file("1 2 3\r\n" + exampleTimes);
    // Joining a folder with an empty name yields the folder's path with a trailing slash, which is
    // how the second row names the folder itself.
    const OpenCase cases[] = {
        {"a missing file", "missing.txt", "File not found"},
        {"a folder", "", "File access denied"},
        {"a file used as a folder", "task.txt/inner.txt", "Invalid filename"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.rule);
        // Starts from a filled task, since a load that cleared an already empty one would go
        // unnoticed.
        TTask task = MakeTask(ExampleTimes(), {2, 2, 2, 2, 2});
        const TTask before = task;
        const std::string name = (file.Folder() / testCase.relativeName).string();
        EXPECT_THROW_MSG(LoadTask(name, task), EInOutError, testCase.message);
        EXPECT_EQ(task, before);
    }
    // Tested apart from the table, where an empty relative name means the folder and not an empty
    // path.
    TTask task;
    EXPECT_THROW_MSG(LoadTask("", task), EInOutError, "Invalid filename");
}

TEST(EInOutError, MessagesOfTheResultCodes) {
    // The last row shows the fallback: code 32 gets the general text with its number appended.
    const std::pair<int, const char*> messages[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
    };
    for (const auto& [code, message] : messages) {
        SCOPED_TRACE(code);
        const EInOutError error(code);
        EXPECT_EQ(error.Code(), code);
        EXPECT_STREQ(error.what(), message);
    }
}

} // namespace

} // namespace bottles
