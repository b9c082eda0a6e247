// A task file that cannot be read: bottles-solve's message says where, after the file's name,
// the line and the word ("строка 2, слово «x»"), with the platform's message unchanged at its
// end, and escapes what could steer a terminal; with --json the error object holds the same
// code and message, and the place in "line" and "word" of its own.
#include "FaultInjection.h"
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace bottles {

namespace {

struct ReadErrorCase {
    const char* name;
    const char* rule;
    std::string bytes;
    std::string fileName;  // in the test's own folder; no such file when bytes is empty
    std::string shownName; // the file's name as the message shows it
    std::string message;   // after "bottles-solve: <folder>/<shownName>: "
    const char* error;     // the JSON error object
    std::optional<TFault> fault = std::nullopt;
};

void PrintTo(const ReadErrorCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ReadErrorTest : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(ReadErrorTest, SaysWhereInTheFile) {
    const ReadErrorCase& testCase = GetParam();
    const TempTaskFile file(testCase.bytes,
                            testCase.bytes.empty() ? "other.txt" : testCase.fileName);
    const std::string path = (file.Folder() / testCase.fileName).string();
    const std::string shownPath = (file.Folder() / testCase.shownName).string();

    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "plain");
        std::optional<TFaultInjector> injector;
        if (testCase.fault) {
            injector.emplace(*testCase.fault);
        }
        const SolveRun run =
            json ? RunSolveCommandLine({"--json", path}) : RunSolveCommandLine({path});
        injector.reset();
        EXPECT_EQ(run.status, 2);
        if (json) {
            EXPECT_EQ(nlohmann::json::parse(run.out).at("error"),
                      nlohmann::json::parse(testCase.error));
        } else {
            EXPECT_EQ(run.out, "");
            // The last line: the warnings, if any, come before it.
            const std::string line = "bottles-solve: " + shownPath + ": " + testCase.message + "\n";
            EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), line.size())), line);
        }
    }
}

const ReadErrorCase readErrorCases[] = {
    {"WordOnLineTwo", "a word that is no number on line 2", "1 2 3\r\n3 x 2\r\n4 1 6\r\n",
     "task.txt", "task.txt", "строка 2, слово «x»: Invalid numeric input",
     R"({"code":106,"message":"Invalid numeric input","line":2,"word":"x"})"},
    {"LineOfLineFeeds", "lines ended by line feeds alone count as the user sees them",
     "1 2\n3\n\n4 5q\n", "task.txt", "task.txt", "строка 4, слово «5q»: Invalid numeric input",
     R"({"code":106,"message":"Invalid numeric input","line":4,"word":"5q"})"},
    {"WordThatCouldSteerTheTerminal", "a word with DEL and a right-to-left override is escaped",
     "1 2\r\n3 a\x7f\xe2\x80\xae\r\n", "task.txt", "task.txt",
     "строка 2, слово «a\\x7f\\xe2\\x80\\xae»: Invalid numeric input",
     R"({"code":106,"message":"Invalid numeric input","line":2,"word":"a\u007f\u202e"})"},
    {"WordOfInvalidUtf8", "a word of bytes that are no UTF-8", "1 \xff\xfe\r\n", "task.txt",
     "task.txt", "строка 1, слово «\\xff\\xfe»: Invalid numeric input",
     R"({"code":106,"message":"Invalid numeric input","line":1,"word":"\ufffd\ufffd"})"},
    {"NameThatCouldSteerTheTerminal", "a file name with an escape sequence is escaped", "1 x\r\n",
     "a\x1b[2Jb.txt", "a\\x1b[2Jb.txt", "строка 1, слово «x»: Invalid numeric input",
     R"({"code":106,"message":"Invalid numeric input","line":1,"word":"x"})"},
    {"MissingFileNoPlace", "a file that is not there has no line nor word", "", "missing.txt",
     "missing.txt", "File not found", R"({"code":2,"message":"File not found"})"},
    {"FailedReadNamesTheLine",
     "a read of the file that fails names the line it reached and no word",
     "1 2 3\r\n3 5 2\r\n4 1 6\r\n", "task.txt", "task.txt", "строка 1: I/O error 30",
     R"({"code":30,"message":"I/O error 30","line":1})",
     TFault{.rule = "the first read fails with EIO", .call = TCall::Read, .errorNumber = EIO}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadErrorTest, ::testing::ValuesIn(readErrorCases), RowName());

} // namespace

} // namespace bottles
