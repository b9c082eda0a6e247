/*
 * Checks the two functions that prepare text for a terminal, each through its own table: one turns
 * control bytes, backslashes and invalid UTF-8 into visible escapes, the other cuts a text at a
 * number of characters. One parameterized test per table compares the result with the row's exact
 * string. A last test runs the solver's command line to see the escaping at work in an error
 * message.
 */
#include "TerminalText.h"

#include "SolveRun.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace bottles {

namespace {

struct EscapeCase {
    const char* name;
    const char* rule;
    std::string text;
    std::string shown;
};

// GoogleTest finds this overload through the type's namespace and shows the rule when a row fails.
void PrintTo(const EscapeCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class TerminalTextTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalTextTest, EscapesTerminalControls) {
    EXPECT_EQ(EscapedForTerminal(GetParam().text), GetParam().shown);
}

// The explicit length 5 keeps the bytes from NUL on, since a string built from the bare literal
// would end there. A literal is split where a hex digit follows a \x escape, as in \x9b before
// 2Jb, or the digit would be read into the escape.
const EscapeCase escapeCases[] = {
    {"PlainText", "plain text stays", "/tmp/task 1.txt", "/tmp/task 1.txt"},
    {"Cyrillic", "Cyrillic stays", "Задачи/пример №1.txt", "Задачи/пример №1.txt"},
    {"LineBreaksAndTabs", "line breaks and tabs", "a\nb\rc\td", R"(a\nb\rc\td)"},
    {"EscapeSequence", "an escape sequence cannot clear the screen", "a\x1b[2Jb", "a\\x1b[2Jb"},
    {"ControlsAndDel", "other controls and DEL", std::string("a\0b\x07\x7f", 5),
     R"(a\x00b\x07\x7f)"},
    {"BackslashDoubled", "a backslash is doubled so that no escape can be faked", "a\\x1b",
     "a\\\\x1b"},
    {"C1Control", "a C1 control in UTF-8",
     "a\xc2\x9b"
     "2Jb",
     "a\\xc2\\x9b2Jb"},
    {"RightToLeftOverride", "a right-to-left override",
     "a\xe2\x80\xae" // NOLINT(misc-misleading-bidirectional): the override under test
     "txt.exe",
     R"(a\xe2\x80\xaetxt.exe)"},
    {"InvalidUtf8", "bytes that are no UTF-8", "a\xff\xd0z\xe0\x80\x80",
     R"(a\xff\xd0z\xe0\x80\x80)"},
    {"FourByteCharacter", "a four-byte character stays", "\xf0\x9f\x8d\xbe", "\xf0\x9f\x8d\xbe"},
};

INSTANTIATE_TEST_SUITE_P(Table, TerminalTextTest, ::testing::ValuesIn(escapeCases), RowName());

struct ShortenCase {
    const char* name;
    const char* rule;
    std::string text;
    std::string shown; // at 4 characters
};

void PrintTo(const ShortenCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ShortenedTextTest : public ::testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenedTextTest, CutsWholeCharacters) {
    EXPECT_EQ(ShortenedForTerminal(GetParam().text, 4), GetParam().shown);
}

// The limit counts the characters kept, and the ellipsis comes on top of them. In abc followed by
// E2 82 the unfinished sequence counts as two, so E2 stays as the fourth and 82 goes.
const ShortenCase shortenCases[] = {
    {"Short", "a shorter text stays", "abc", "abc"},
    {"Exact", "a text of the length stays whole", "abcd", "abcd"},
    {"Longer", "a longer one gets an ellipsis", "abcde", "abcd…"},
    {"TwoByteCharacters", "Cyrillic counts by characters, not bytes", "жжжжж", "жжжж…"},
    {"MixedWidths", "characters of one to four bytes",
     "a\xd0\xb6\xe2\x82\xac\xf0\x9f\x8d\xbe"
     "b",
     "a\xd0\xb6\xe2\x82\xac\xf0\x9f\x8d\xbe"
     "…"},
    {"InvalidBytes", "a byte of no character counts alone", "\xff\xfe\xd0\xfd\xfc",
     "\xff\xfe\xd0\xfd"
     "…"},
    {"CutSequence", "a sequence cut short by the text's end counts by its bytes", "abc\xe2\x82",
     "abc\xe2"
     "…"},
};

INSTANTIATE_TEST_SUITE_P(Table, ShortenedTextTest, ::testing::ValuesIn(shortenCases), RowName());

// The name holds a real ESC and a real line feed; both must come out as escapes, so the message
// stays on one line.
TEST(TerminalText, FileNamesInMessagesAreEscaped) {
    const SolveRun run = RunSolveCommandLine({"/nonexistent/\x1b[31mred\nline.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "bottles-solve: /nonexistent/\\x1b[31mred\\nline.txt: File not found\n");
}

} // namespace

} // namespace bottles
