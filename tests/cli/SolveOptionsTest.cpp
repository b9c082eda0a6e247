/*
 * Checks the options in two stages: first what ParseCommandLine makes of the arguments, then what
 * a whole run prints for them. The parsing tests take the returned variant apart, expecting either
 * TSolveOptions or TUsageError. The running tests go through RunSolveCommandLine, and several run
 * one task both with and without --best, using the last line of the full search as the expected
 * answer. That keeps the fast calculation and the full search in agreement, also where 32-bit sums
 * wrap and --best has to fall back. The remaining tests cover the schedule, as text and as JSON,
 * including tasks that have none.
 */
#include "CommandLine.h"
#include "ExampleFiles.h"
#include "ExampleTexts.h"
#include "LineTime.h"
#include "SolveRun.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace bottles {

namespace {

// What the arguments ask for: every flag off and no picture (an empty name) unless a row says.
struct ParseCase {
    // Rows name their fields with designated initializers, which C++ accepts only in the order
    // declared here. A new field needs a default, so that the rows that leave it out keep their
    // meaning.
    const char* name = "";
    const char* rule = "";
    std::vector<std::string_view> arguments{};
    std::string fileName{};
    bool json = false;
    bool best = false;
    bool schedule = false;
    // An empty name stands for no picture, which works because the parser refuses an empty name
    // after --gantt.
    std::string ganttFile{};
    bool explain = false;
    bool count = false;
    // Kept as text so that a row can hold a limit wider than any built-in integer. Rows that leave
    // it out also check the default limit.
    std::string maxOrders = "1000000000"; // "all" for no limit
    // No value means that --order was not given, which differs from a list without types.
    std::optional<std::vector<int>> order{};
    bool landscape = false;
};

void PrintTo(const ParseCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ParseOptionsTest : public ::testing::TestWithParam<ParseCase> {};

// Compares every option in every row, so a row also proves that its arguments switch on nothing
// else.
TEST_P(ParseOptionsTest, ReadsTheOptions) {
    const auto& testCase = GetParam();
    const TCommandLine command = ParseCommandLine(testCase.arguments);
    // Must stop the test here: std::get throws if the variant holds another alternative, such as a
    // usage error.
    ASSERT_TRUE(std::holds_alternative<TSolveOptions>(command));
    const auto& options = std::get<TSolveOptions>(command);
    EXPECT_EQ(options.fileName, testCase.fileName);
    EXPECT_EQ(options.json, testCase.json);
    EXPECT_EQ(options.best, testCase.best);
    EXPECT_EQ(options.schedule, testCase.schedule);
    EXPECT_EQ(options.ganttFile.value_or(""), testCase.ganttFile);
    // Needed beside the line above, where a missing name and an empty one look alike.
    EXPECT_EQ(options.ganttFile.has_value(), !testCase.ganttFile.empty());
    EXPECT_EQ(options.explain, testCase.explain);
    EXPECT_EQ(options.count, testCase.count);
    // An empty limit means no limit and is shown as "all", the word the command line uses for it.
    EXPECT_EQ(options.maxOrders ? options.maxOrders->str() : "all", testCase.maxOrders);
    EXPECT_EQ(options.ReadsStandardInput(), testCase.fileName == "-");
    EXPECT_EQ(options.order, testCase.order);
    EXPECT_EQ(options.landscape, testCase.landscape);
}

// An option with a value takes the next argument whatever it begins with, so -picture.svg is a
// name and not an unknown option. In the white-space row the literal is split after \x01, as the 2
// would otherwise become part of the hexadecimal escape. That control character stands right
// before the 2 and must separate like a blank, or the word would be no type; the row gives 3 1 2.
const ParseCase parseCases[] = {
    {.name = "PlainCall",
     .rule = "the plain call asks for nothing extra",
     .arguments = {"task.txt"},
     .fileName = "task.txt"},
    {.name = "AnyOrder",
     .rule = "options combine in any order",
     .arguments = {"--schedule", "task.txt", "--json", "--best"},
     .fileName = "task.txt",
     .json = true,
     .best = true,
     .schedule = true},
    {.name = "PictureNextArgument",
     .rule = "the picture name is the next argument",
     .arguments = {"--gantt", "out.svg", "task.txt"},
     .fileName = "task.txt",
     .ganttFile = "out.svg"},
    {.name = "PictureAfterEquals",
     .rule = "the picture name may follow an equals sign",
     .arguments = {"task.txt", "--gantt=out.svg"},
     .fileName = "task.txt",
     .ganttFile = "out.svg"},
    {.name = "PictureStartsWithDash",
     .rule = "the picture name may start with a dash",
     .arguments = {"--gantt", "-picture.svg", "task.txt"},
     .fileName = "task.txt",
     .ganttFile = "-picture.svg"},
    {.name = "DoubleDashEndsOptions",
     .rule = "after a double dash an option name is a file",
     .arguments = {"--best", "--", "--gantt"},
     .fileName = "--gantt",
     .best = true},
    {.name = "DashIsStandardInput",
     .rule = "a dash alone is standard input",
     .arguments = {"--json", "-"},
     .fileName = "-",
     .json = true},
    {.name = "ExplainAlone",
     .rule = "explain alone",
     .arguments = {"--explain", "t.txt"},
     .fileName = "t.txt",
     .explain = true},
    {.name = "CountAlone",
     .rule = "count alone",
     .arguments = {"--count", "t.txt"},
     .fileName = "t.txt",
     .count = true},
    {.name = "LimitAfterEquals",
     .rule = "a limit after an equals sign",
     .arguments = {"--max-orders=25", "t.txt"},
     .fileName = "t.txt",
     .maxOrders = "25"},
    {.name = "LimitPast64Bits",
     .rule = "a limit as the next argument, past 64 bits",
     .arguments = {"--max-orders", "123456789012345678901234567890", "t.txt"},
     .fileName = "t.txt",
     .maxOrders = "123456789012345678901234567890"},
    {.name = "NoLimit",
     .rule = "no limit",
     .arguments = {"t.txt", "--max-orders=all"},
     .fileName = "t.txt",
     .maxOrders = "all"},
    {.name = "OrderNextArgument",
     .rule = "an order as the next argument",
     .arguments = {"--order", "3 1 2", "t.txt"},
     .fileName = "t.txt",
     .order = std::vector<int>{3, 1, 2}},
    {.name = "OrderAfterEquals",
     .rule = "an order after an equals sign with runs of blanks and tabs",
     .arguments = {"t.txt", "--order=  2\t1  3 "},
     .fileName = "t.txt",
     .order = std::vector<int>{2, 1, 3}},
    {.name = "OrderOneTypeALine",
     .rule = "an order kept one type a line, as --order \"$(cat order.txt)\" gives it",
     .arguments = {"--order", "3\n1\n2", "t.txt"},
     .fileName = "t.txt",
     .order = std::vector<int>{3, 1, 2}},
    {.name = "OrderAnyWhiteSpace",
     .rule = "an order between any white space, as the times of a task file",
     .arguments = {"--order",
                   "\r\n3\r\n\v1\f\x01"
                   "2\r\n",
                   "t.txt"},
     .fileName = "t.txt",
     .order = std::vector<int>{3, 1, 2}},
    {.name = "LandscapeAlone",
     .rule = "landscape alone",
     .arguments = {"--landscape", "t.txt"},
     .fileName = "t.txt",
     .landscape = true},
};

// The full test names begin with Table/ParseOptionsTest.ReadsTheOptions/, which helps when
// filtering for a single row.
INSTANTIATE_TEST_SUITE_P(Table, ParseOptionsTest, ::testing::ValuesIn(parseCases), RowName());

// Covers the three ways to leave the name out: nothing follows, nothing stands after the equals
// sign, or the next argument is empty. In the last case the empty argument counts as the missing
// name, and task.txt is not taken in its place.
TEST(ParseOptions, APictureOptionWithoutANameIsAUsageError) {
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"task.txt", "--gantt"}, {"--gantt=", "task.txt"}, {"--gantt", "", "task.txt"}}) {
        // The first arguments of the three calls differ, so the trace tells which one failed.
        SCOPED_TRACE(arguments.front());
        const TCommandLine command = ParseCommandLine(arguments);
        ASSERT_TRUE(std::holds_alternative<TUsageError>(command));
        EXPECT_EQ(std::get<TUsageError>(command).message, "после --gantt нужно имя файла рисунка");
    }
}

// The lists are kept by hand: a new option, exit status or JSON member has to be added here before
// the test can miss it in the help.
TEST(ParseOptions, UsageTextNamesEveryOptionExitStatusAndJsonMember) {
    const std::string usage = UsageText();
    for (const char* option :
         {"--best", "--schedule", "--explain", "--gantt", "--order", "--landscape", "--count",
          "--max-orders", "--json", "--version", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    for (const char* status :
         {"0 - решено", "1 - в файле нет таблицы времён", "2 - ошибка чтения файла",
          "3 - рисунок не записан", "4 - перебор не начат", "64 - неверная командная строка",
          "71 - не хватило памяти", "74 - не удалось записать вывод"}) {
        EXPECT_NE(usage.find(status), std::string::npos) << status;
    }
    for (const char* member :
         {"loaded", "bottles", "times", "message", "log", "best_time", "best_order", "result",
          "explain", "schedule", "order", "landscape", "count", "warnings", "error"}) {
        EXPECT_NE(usage.find(member), std::string::npos) << member;
    }
}

// Finds the last character that is no newline, then the newline before it, and returns what lies
// between: "a\nbc\n\n" gives end 3 and start 1, hence "bc". For a single line start is npos, and
// the unsigned subtraction wraps to end + 1, the full length. Empty text gives an empty string.
std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// The line names the order as well as the time, so where several orders are equally fast --best
// has to choose the one the full search reports.
TEST(SolveOptions, BestPrintsOnlyTheResultOfTheFullSearch) {
    for (const char* task : {"example.txt", "repeated-types.txt", "seven-bottles.txt"}) {
        SCOPED_TRACE(task);
        const SolveRun full = RunSolveCommandLine({ExamplesDir + "/" + task});
        const SolveRun best = RunSolveCommandLine({"--best", ExamplesDir + "/" + task});
        EXPECT_EQ(best.status, 0);
        EXPECT_EQ(best.out, LastLine(full.out) + "\n");
        EXPECT_EQ(best.err, "");
    }
}

TEST(SolveOptions, BestJsonHasNoLog) {
    const SolveRun run = RunSolveCommandLine({"--best", "--json", ExampleFile});
    EXPECT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    // The log is left out altogether, not written as an empty array, which is what a full search
    // of an empty list gives.
    EXPECT_FALSE(json.contains("log"));
    EXPECT_FALSE(json.contains("schedule"));
    EXPECT_EQ(json["loaded"], true);
    EXPECT_EQ(json["bottles"], nlohmann::json::parse("[1,2,3]"));
    EXPECT_EQ(json["best_time"], 13);
    EXPECT_EQ(json["best_order"], nlohmann::json::parse("[3,1,2]"));
    EXPECT_EQ(json["result"], "Минимальное время: 13 достигается перестановкой 3 1 2");
}

// Checks the answer against itself instead of running the full search: the time is worked out
// again from the reported order, and that order must use exactly the given bottles.
TEST(SolveOptions, BestOnNinetyNineBottlesNamesAnOptimalOrderOfThem) {
    const std::string file = ExamplesDir + "/ninety-nine-bottles.txt";
    const SolveRun run = RunSolveCommandLine({"--best", "--json", file});
    ASSERT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json["bottles"].size(), 99U);
    ASSERT_EQ(json["best_order"].size(), 99U);

    std::vector<int> given = json["bottles"];
    std::vector<int> ordered = json["best_order"];
    // Takes the order before it is sorted below; a sorted list would be another order, usually
    // with another time.
    TTask task = MakeTask(TTimeTable{}, ordered);
    // The task counts conveyors from 1, while the JSON array counts from 0.
    task.times[1].items = json["times"][0];
    task.times[2].items = json["times"][1];
    EXPECT_EQ(LineTime(task, task.bottles), json["best_time"]);
    // Sorting both lists compares them with their repeats, so a bottle lost, added or swapped for
    // another type shows up.
    std::sort(given.begin(), given.end());
    std::sort(ordered.begin(), ordered.end());
    EXPECT_EQ(ordered, given);
}

// A task whose sums leave the 32-bit range, with the two messages that --best must then give.
struct FallbackCase {
    const char* name;
    const char* rule;
    const char* task;
    // Says why the fast calculation was given up; it comes first on standard error, before the
    // warning.
    const char* notice;
    const char* warning; // the result's, as the search's sums wrapped
};

void PrintTo(const FallbackCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class BestFallbackTest : public ::testing::TestWithParam<FallbackCase> {};

// The answer must equal that of the full search even though it is wrong, as both wrap alike. The
// warning then gives the true time beside the printed one.
TEST_P(BestFallbackTest, SaysSoAndGivesTheFullSearchsResult) {
    const auto& testCase = GetParam();
    const TempTaskFile file(testCase.task);
    const SolveRun full = RunSolveCommandLine({file.Path()});
    const SolveRun best = RunSolveCommandLine({"--best", file.Path()});
    EXPECT_EQ(best.status, 0);
    EXPECT_EQ(best.out, LastLine(full.out) + "\n");
    EXPECT_EQ(best.err, "bottles-solve: " + file.Path() + ": " + testCase.notice +
                            "\nbottles-solve: " + file.Path() +
                            ": предупреждение: " + testCase.warning + "\n");
}

// Above: two bottles of type 1 and one of type 2 keep the first conveyor busy until 4000000001,
// which wraps to -294967295. The second conveyor then waits only for itself and ends at 2000000003
// instead of 4000000002. Below: the first conveyor reaches -3000000000, which wraps to 1294967296,
// and adding -1 gives 1294967295. Unwrapped, the second bottle starts at the larger value,
// -1500000001, and ends at -1500000002.
const FallbackCase fallbackCases[] = {
    {"WrapsAbove", "sums that wrap above", "1 2 1\r\n2000000000 1 0\r\n1 1 0\r\n",
     "суммы времён некоторых порядков больше 2147483647 и переполняются: быстрый точный расчёт "
     "неприменим, идёт полный перебор порядков",
     "итог неверен: суммы времён не помещаются в 32 бита и переполнились, напечатано время "
     "2000000003, а на деле оно 4000000002; уменьшите времена (например, возьмите единицу "
     "времени крупнее)"},
    {"WrapsBelow", "sums that wrap below", "1 1\r\n-1500000000 0 0\r\n-1 0 0\r\n",
     "суммы времён некоторых порядков меньше -2147483648 и переполняются: быстрый точный расчёт "
     "неприменим, идёт полный перебор порядков",
     "итог неверен: суммы времён не помещаются в 32 бита и переполнились, напечатано время "
     "1294967295, а на деле оно -1500000002; уменьшите времена (например, возьмите единицу "
     "времени крупнее)"},
};

INSTANTIATE_TEST_SUITE_P(Table, BestFallbackTest, ::testing::ValuesIn(fallbackCases), RowName());

// Tasks the walk answers now that only wrapping sums send --best to the full search.
TEST(SolveOptions, BestAnswersNegativeAndLargeTimesWithoutTheFullSearch) {
    // The second task shows that large times alone are no reason to fall back: its four times add
    // up to 2500000000, past 32 bits, yet its orders end at 2000000000 and 1800000000, which both
    // fit.
    for (const char* task : {"1 2 3 2\r\n3 -5 2\r\n4 1 6\r\n",
                             "1 2\r\n700000000 500000000 0\r\n600000000 700000000 0\r\n"}) {
        SCOPED_TRACE(task);
        const TempTaskFile file(task);
        const SolveRun full = RunSolveCommandLine({file.Path()});
        const SolveRun best = RunSolveCommandLine({"--best", file.Path()});
        EXPECT_EQ(best.status, 0);
        EXPECT_EQ(best.out, LastLine(full.out) + "\n");
        // Empty standard error is the proof that no fallback was announced.
        EXPECT_EQ(best.err, "");
    }
}

TEST(SolveOptions, BestOnAnEmptyListSaysSoLikeTheSearch) {
    const SolveRun run = RunSolveCommandLine({"--best", ExamplesDir + "/no-bottles.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Список бутылок пуст: перестановок нет\n");
}

// Asking for a schedule does not change the outcome: nothing is solved, so standard output stays
// empty.
TEST(SolveOptions, BestWithoutATimeTableIsStatusOne) {
    const SolveRun run =
        RunSolveCommandLine({"--best", "--schedule", ExamplesDir + "/no-times.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
}

// A blank line parts the schedule from the result, with --best and without it. The full run is
// checked only at its two ends, as its log is compared elsewhere.
TEST(SolveOptions, ScheduleFollowsTheResult) {
    const SolveRun best = RunSolveCommandLine({"--best", "--schedule", ExampleFile});
    EXPECT_EQ(best.status, 0);
    EXPECT_EQ(best.out,
              "Минимальное время: 13 достигается перестановкой 3 1 2\n\n" + ExampleScheduleText);

    const SolveRun full = RunSolveCommandLine({"--schedule", ExampleFile});
    EXPECT_TRUE(full.out.starts_with("Для перестановки 1 2 3 время = 16\n"))
        << "without --best the log comes first";
    EXPECT_TRUE(full.out.ends_with("3 1 2\n\n" + ExampleScheduleText));
}

TEST(SolveOptions, ScheduleInJson) {
    const SolveRun run = RunSolveCommandLine({"--schedule", "--json", "--best", ExampleFile});
    EXPECT_EQ(run.status, 0);
    const auto json = nlohmann::json::parse(run.out);
    // Despite its name, wait2 is how long the second conveyor stands idle before the bottle, not
    // how long the bottle waits: type 1 leaves the first conveyor at 5 and starts on the second at
    // 8, yet has 0. Idle time runs to the end of the whole order, so the first conveyor, done at
    // 10, has 13 - 10 = 3. Its load is 10 / 13, rounded to 76.9.
    EXPECT_EQ(json["schedule"], nlohmann::json::parse(R"({
        "bottles": [
            {"position": 1, "type": 3, "start1": 0, "finish1": 2, "start2": 2, "finish2": 8, "wait2": 2},
            {"position": 2, "type": 1, "start1": 2, "finish1": 5, "start2": 8, "finish2": 12, "wait2": 0},
            {"position": 3, "type": 2, "start1": 5, "finish1": 10, "start2": 12, "finish2": 13, "wait2": 0}],
        "completion_time": 13,
        "conveyors": [{"busy": 10, "idle": 3, "utilisation_percent": 76.9},
                      {"busy": 11, "idle": 2, "utilisation_percent": 84.6}]})"));
    // Searches the raw text, since comparing parsed objects ignores the order of their keys.
    EXPECT_NE(run.out.find(R"("result":"Минимальное время: 13 достигается перестановкой 3 1 2",)"
                           R"("schedule":{"bottles":[{"position":1,"type":3,"start1":0,)"
                           R"("finish1":2,"start2":2,"finish2":8,"wait2":2},)"),
              std::string::npos)
        << "the schedule comes last, its members in the table's order";
}

// Tells two cases apart: with an empty list the task is solved and "schedule" is present but null,
// while without a time table the key is missing.
TEST(SolveOptions, ScheduleOfAnEmptyListOrWithoutTimeTableIsNone) {
    const SolveRun plain = RunSolveCommandLine({"--schedule", ExamplesDir + "/no-bottles.txt"});
    EXPECT_EQ(plain.out, "Список бутылок пуст: перестановок нет\n\n"
                         "Расписания нет: список бутылок пуст\n");
    const SolveRun json =
        RunSolveCommandLine({"--schedule", "--json", ExamplesDir + "/no-bottles.txt"});
    const auto parsed = nlohmann::json::parse(json.out);
    // Must hold before the next line, because reading a missing key of a const JSON object is
    // undefined.
    ASSERT_TRUE(parsed.contains("schedule"));
    EXPECT_TRUE(parsed["schedule"].is_null());

    const SolveRun noTimes =
        RunSolveCommandLine({"--schedule", "--json", ExamplesDir + "/no-times.txt"});
    EXPECT_FALSE(nlohmann::json::parse(noTimes.out).contains("schedule"))
        << "without a time table nothing is solved";
}

// With a completion time of 0 the load would be 0 / 0, so the text calls it undefined and the JSON
// gives null instead of a made-up percentage.
TEST(SolveOptions, UtilisationOfALineThatTakesNoTimeIsUndefined) {
    const TempTaskFile file("2 1\r\n0 0 0\r\n0 0 0\r\n");
    const SolveRun plain = RunSolveCommandLine({"--best", "--schedule", file.Path()});
    EXPECT_TRUE(plain.out.ends_with("Время завершения: 0\n"
                                    "Конвейер 1: занят 0, простаивает 0, загрузка не определена\n"
                                    "Конвейер 2: занят 0, простаивает 0, загрузка не определена\n"))
        << plain.out;
    const SolveRun json = RunSolveCommandLine({"--best", "--schedule", "--json", file.Path()});
    // Copies the array; a reference would point into the parsed document, which is gone at the end
    // of this statement.
    const auto conveyors = nlohmann::json::parse(json.out)["schedule"]["conveyors"];
    EXPECT_TRUE(conveyors[0]["utilisation_percent"].is_null());
    EXPECT_TRUE(conveyors[1]["utilisation_percent"].is_null());
}

} // namespace

} // namespace bottles
