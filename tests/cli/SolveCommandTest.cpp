/*
 * Runs the solver command inside the test process and checks its exit status, standard output and
 * standard error for good, unreadable and misused input. RunSolveCommandLine passes the arguments
 * to RunBottlesSolve with writers over memory files and returns the three results as one SolveRun,
 * so a test compares plain values. Wrong command lines sit in a table that UsageErrorTest runs row
 * by row, and a further test covers a usage error reported as JSON. The last test leaves the
 * command aside and drives TBufferedWriter directly. Messages are compared in full, so a change of
 * wording in the program has to be made here too.
 */
#include "ExampleFiles.h"
#include "SolveRun.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bottles {

namespace {

// The log keeps the order in which the search visits the permutations, which is not sorted: 3 2 1
// comes before 3 1 2. With times 3 5 2 on the first conveyor and 4 1 6 on the second, order 3 1 2
// leaves the first at 2, 5 and 10 and the second at 8, 12 and 13, hence 13.
TEST(BottlesSolve, PrintsTheLogAndTheResultOfTheExample) {
    const SolveRun run = RunSolveCommandLine({ExampleFile});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Для перестановки 1 2 3 время = 16\n"
                       "Для перестановки 1 3 2 время = 14\n"
                       "Для перестановки 2 1 3 время = 18\n"
                       "Для перестановки 2 3 1 время = 17\n"
                       "Для перестановки 3 2 1 время = 14\n"
                       "Для перестановки 3 1 2 время = 13\n"
                       "Минимальное время: 13 достигается перестановкой 3 1 2\n");
    EXPECT_EQ(run.err, "");
}

TEST(BottlesSolve, JsonHoldsTheTaskTheLogAndTheResult) {
    const SolveRun run = RunSolveCommandLine({"--json", ExampleFile});
    EXPECT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["loaded"], true);
    EXPECT_EQ(json["bottles"], nlohmann::json::parse("[1,2,3]"));
    EXPECT_EQ(json["times"], nlohmann::json::parse("[[3,5,2],[4,1,6]]"));
    // Stops the test on a wrong size, as indexing a const JSON array past its end is undefined.
    ASSERT_EQ(json["log"].size(), 6U);
    EXPECT_EQ(json["log"][0], nlohmann::json::parse(R"({"order":[1,2,3],"time":16})"));
    EXPECT_EQ(json["log"][5], nlohmann::json::parse(R"({"order":[3,1,2],"time":13})"));
    EXPECT_EQ(json["best_time"], 13);
    EXPECT_EQ(json["best_order"], nlohmann::json::parse("[3,1,2]"));
    EXPECT_EQ(json["result"], "Минимальное время: 13 достигается перестановкой 3 1 2");
    // Looks at the raw text because the parsed object sorts its keys and so cannot show the order
    // they were written in. The 11 characters reach just past the first key to the t of true.
    EXPECT_EQ(run.out.substr(0, 11), R"({"loaded":t)") << "keys keep their documented order";
}

// A list of bottles without times is status 1, apart from the unreadable files of status 2. The
// message goes to standard error in both modes; --json also writes an object holding the bottles
// that were read.
TEST(BottlesSolve, FileEndingAfterTheBottlesIsStatusOne) {
    const TempTaskFile file("2 1");
    const std::string message = "файл кончается после списка бутылок: нет таблицы времён";
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "plain");
        const SolveRun run = json ? RunSolveCommandLine({"--json", file.Path()})
                                  : RunSolveCommandLine({file.Path()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "bottles-solve: " + file.Path() + ": " + message + "\n");
        if (json) {
            // Compares the whole object, so an extra key fails too: there is no "log" here,
            // whereas a solved task without --best has one.
            EXPECT_EQ(nlohmann::json::parse(run.out),
                      nlohmann::json({{"loaded", false},
                                      {"bottles", {2, 1}},
                                      {"times", nullptr},
                                      {"message", message},
                                      {"best_time", nullptr},
                                      {"best_order", nullptr},
                                      {"result", nullptr},
                                      {"warnings", nlohmann::json::array()}}))
                << "times that were never read are null, not zeros that look like data";
        } else {
            EXPECT_EQ(run.out, "");
        }
    }
}

// No bottles is a valid task with nothing to order: status 0, an empty log and a null time, so
// that a caller cannot take the answer for a time of 0.
TEST(BottlesSolve, EmptyBottleListReportsNoOrder) {
    const SolveRun run =
        RunSolveCommandLine({"--json", std::string(EXAMPLES_DIR) + "/no-bottles.txt"});
    EXPECT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["log"], nlohmann::json::array());
    EXPECT_TRUE(json["best_time"].is_null());
    EXPECT_EQ(json["result"], "Список бутылок пуст: перестановок нет");
}

// A plain run puts the error on standard error with the file, line and word, and leaves standard
// output empty. With --json the error is an object on standard output, carrying the same code as
// the exit status.
TEST(BottlesSolve, ReadErrorsAreStatusTwo) {
    const std::string badFile = std::string(EXAMPLES_DIR) + "/bad-number.txt";
    const SolveRun plain = RunSolveCommandLine({badFile});
    EXPECT_EQ(plain.status, 2);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err,
              "bottles-solve: " + badFile + ": строка 1, слово «x»: Invalid numeric input\n");

    const SolveRun json = RunSolveCommandLine({"--json", "/nonexistent/task.txt"});
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(
        nlohmann::json::parse(json.out),
        nlohmann::json::parse(R"({"error":{"code":2,"message":"File not found"},"warnings":[]})"));
}

// One wrong command line and the complaint it must give. The rule is the readable description that
// a failing test prints.
struct UsageCase {
    const char* name;
    const char* rule;
    // Passed on as they stand, without a program name in front.
    std::vector<std::string> arguments;
    // Only the part between the "bottles-solve: " prefix and the line about the help; the test
    // adds both.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UsageCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const UsageCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

// One line says what is wrong and one points to the help, instead of the whole help.
TEST_P(UsageErrorTest, IsStatus64PointingToHelp) {
    const auto& testCase = GetParam();
    const SolveRun run = RunSolveCommandLine(testCase.arguments);
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "bottles-solve: " + testCase.message + "\nСправка: bottles-solve --help\n");
}

// An order is compared with the task type by type, and only types whose counts differ are named:
// for bottles 1 2 3, the order 1 1 3 has type 1 twice and type 2 not at all, while type 3 matches
// and goes unmentioned. The number of bottles is added only when it differs, as for 3 1. Long
// words are cut by characters, not bytes: 39 fours and жжж make 42 characters, and the 40 kept
// take 41 bytes, since ж takes two in UTF-8.
const UsageCase usageCases[] = {
    {"NoArguments", "no arguments", {}, "не задан файл задания"},
    {"OptionButNoFile", "an option but no file", {"--json"}, "не задан файл задания"},
    {"UnknownOption", "an unknown option", {"--fast", ExampleFile}, "неизвестный параметр --fast"},
    {"TwoFiles", "two files", {ExampleFile, ExampleFile}, "задайте один файл задания"},
    {"LimitNotANumber",
     "a limit that is no number",
     {"--max-orders=many", ExampleFile},
     "после --max-orders нужно число порядков или all"},
    {"NegativeLimit",
     "a negative limit",
     {"--max-orders", "-5", ExampleFile},
     "после --max-orders нужно число порядков или all"},
    {"CountWithResultOption",
     "count with a result option",
     {"--count", "--best", ExampleFile},
     "--count только считает порядки и не сочетается с --best, --schedule, --explain и --gantt"},
    {"UnknownOptionEscaped",
     "an unknown option is echoed with its control characters escaped",
     {"--\x1b[2J", ExampleFile},
     "неизвестный параметр --\\x1b[2J"},
    // --order and --landscape
    {"NoOrder",
     "no order",
     {"--order", "", ExampleFile},
     "после --order нужен порядок бутылок, например --order \"3 1 2\""},
    {"NoOrderAtTheEnd",
     "no order at the end",
     {ExampleFile, "--order"},
     "после --order нужен порядок бутылок, "
     "например --order \"3 1 2\""},
    {"OrderWordIsNoType",
     "a word that is no type",
     {"--order=3 1 4", ExampleFile},
     "в порядке --order бывают только типы 1, 2 и 3, а не «4»"},
    {"OrderCommasAreNoBlanks",
     "commas are no blanks",
     {"--order=3,1,2", ExampleFile},
     "в порядке --order бывают только типы 1, 2 и 3, а не «3,1,2»"},
    {"OrderWithCount",
     "order options with count",
     {"--count", "--landscape", ExampleFile},
     "--count только считает порядки и не сочетается с --order и --landscape"},
    {"OrderABottleTooFew",
     "a bottle too few",
     {"--best", "--order=3 1", ExampleFile},
     "порядок --order - не перестановка бутылок задания: бутылок в задании: 3, в порядке: 2; "
     "типа 2 в задании: 1, в порядке: 0"},
    {"OrderOfOtherTypes",
     "an order of other types",
     {"--order=1 1 3", ExampleFile},
     "порядок --order - не перестановка бутылок задания: типа 1 в задании: 1, в порядке: 2; "
     "типа 2 в задании: 1, в порядке: 0"},
    {"OrderWordCut",
     "a long word of --order is shown cut, at 40 characters",
     {"--order=1 " + std::string(130'000, 'x'), ExampleFile},
     "в порядке --order бывают только типы 1, 2 и 3, а не «" + std::string(40, 'x') + "…»"},
    {"OrderWordCutAfterACharacter",
     "a word of --order is never cut inside a character",
     {"--order=" + std::string(39, '4') + "жжж", ExampleFile},
     "в порядке --order бывают только типы 1, 2 и 3, а не «" + std::string(39, '4') + "ж…»"},
};

// A usage error that shows only once the task is read reaches a JSON caller as a read error
// does: an object with the error, and the same status.
TEST(BottlesSolve, JsonUsageErrorAfterReadingIsAnErrorObject) {
    // The same order without --json is a row of the table above and gives plain text on standard
    // error. The row with --json and no file also expects plain text, as that mistake shows before
    // any task is read.
    const SolveRun run = RunSolveCommandLine({"--json", "--best", "--order=1 1 3", ExampleFile});
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(nlohmann::json::parse(run.out),
              nlohmann::json::parse(
                  R"({"error":{"code":64,"message":"порядок --order - не перестановка бутылок )"
                  R"(задания: типа 1 в задании: 1, в порядке: 2; типа 2 в задании: 1, в )"
                  R"(порядке: 0"},"warnings":[]})"));
}

// GoogleTest requires the names made by the last argument to be unique and to consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, UsageErrorTest, ::testing::ValuesIn(usageCases), RowName());

TEST(BottlesSolve, HelpAndVersion) {
    const SolveRun help = RunSolveCommandLine({"--help"});
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix and
    // leaves the rest of the help free to change.
    EXPECT_EQ(help.out.rfind("Использование: bottles-solve [ПАРАМЕТРЫ] ФАЙЛ\n", 0), 0U);
    const SolveRun version = RunSolveCommandLine({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "bottles-solve " PROJECT_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

// The pieces are chosen around the capacity of 8: abc and defgh fill it exactly, i comes when it
// is full, and the 16 digits are twice its size. A piece that overtook the bytes already waiting
// would change the text.
TEST(BufferedWriter, KeepsOrderAcrossFlushesAndLargeWrites) {
    MemoryFile file;
    std::string expected;
    {
        // The writer lives in its own block because nothing here flushes it: the bytes it still
        // holds must reach the file when it is destroyed, before Text() reads them.
        TBufferedWriter writer(file.Fd(), 8);
        for (const std::string_view piece : {"abc", "defgh", "i", "0123456789abcdef", "xy"}) {
            writer.Write(piece);
            expected += piece;
        }
        writer.Put('!');
        expected += '!';
    }
    EXPECT_EQ(file.Text(), expected);
}

} // namespace

} // namespace bottles
