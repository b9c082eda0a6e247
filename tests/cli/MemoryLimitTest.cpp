// bottles-solve at 99 bottles under address-space limits, from one that leaves no room for an
// answer to none: every run ends with a status of its own, never an abort. Where the result was
// found it comes first, then the message; where the exact count of all orders finds no memory,
// the landscape is the estimate and says so. The limits that matter are measured on the program
// as built, as they move with its libraries: below the floor it writes no result.
#include "AddressLimit.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bottles {

namespace {

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
constexpr std::uint64_t Page = std::uint64_t{4} << 10;
const std::string Program = BOTTLES_SOLVE;

// examples/ninety-nine-bottles.txt's bottles with times that give conveyor 2 so many leads that
// the exact count of all orders takes about 50 MB.
std::string BottleLine() {
    std::ifstream example(std::string(EXAMPLES_DIR) + "/ninety-nine-bottles.txt");
    std::string line;
    std::getline(example, line, '\r');
    return line;
}

const TempTaskFile& Task() {
    static const TempTaskFile task(BottleLine() + "\r\n72 13 70\r\n15 49 88\r\n");
    return task;
}

bool WritesTheResult(const LimitedRun& run) {
    return run.out.starts_with("Минимальное время: ");
}

// The least limit at which the program starts at all, and the least at which --best writes its
// result: the floor.
struct Limits {
    std::uint64_t started;
    std::uint64_t floor;
};

const Limits& Measured() {
    static const Limits limits = [] {
        Limits measured{};
        measured.started = LeastLimit(MiB, 64 * MiB, Page, [](std::uint64_t limit) {
            return RunWithAddressLimit(Program, {"--version"}, limit).status != NotStarted;
        });
        measured.floor = LeastLimit(measured.started, 64 * MiB, Page, [](std::uint64_t limit) {
            return WritesTheResult(RunWithAddressLimit(Program, {"--best", Task().Path()}, limit));
        });
        return measured;
    }();
    return limits;
}

enum class Limit {
    Short, // between the start and the floor: room to start, none for the result
    // Room for the result, and for a part after it only in the reserve that the first failed
    // allocation gives back: the explanation and the order's figures stop there, the landscape's
    // estimate fits.
    Floor,
    Ample, // the floor and 24 MB more: room for every part but the exact count of all orders
    None,
};

std::uint64_t Bytes(Limit limit) {
    const Limits& measured = Measured();
    switch (limit) {
    case Limit::Short:
        return measured.started + (measured.floor - measured.started) / 2;
    case Limit::Floor:
        return measured.floor;
    case Limit::Ample:
        return measured.floor + 24 * MiB;
    case Limit::None:
        break;
    }
    return 0;
}

const std::string Message = "не хватило памяти: ответ выведен не полностью\n";
const std::string OutOfMemoryNote =
    "\nПо каждому времени сосчитать не хватило памяти: порядки сосчитаны по интервалам.\n";

struct MemoryCase {
    const char* name;
    const char* rule;
    std::vector<std::string> options; // before the task file; "ORDER" is the task's own order
    Limit limit;
    int status;
    bool result;          // the answer begins with the result line
    std::string holds;    // a line the answer holds, if any
    std::string lacks;    // a line it does not hold, if any
    bool subject = false; // the message names the task file
};

void PrintTo(const MemoryCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class MemoryLimitTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryLimitTest, EndsWithAStatusAfterWhatItFound) {
    if (!AddressLimitsWork) {
        GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit";
    }
    const MemoryCase& testCase = GetParam();
    std::vector<std::string> arguments;
    for (const std::string& option : testCase.options) {
        arguments.push_back(option == "ORDER" ? BottleLine() : option);
    }
    arguments.push_back(Task().Path());
    const std::uint64_t limit = Bytes(testCase.limit);
    const LimitedRun run = RunWithAddressLimit(Program, arguments, limit);
    SCOPED_TRACE("limit " + std::to_string(limit) + " bytes, floor " +
                 std::to_string(Measured().floor));
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, testCase.status);
    EXPECT_EQ(WritesTheResult(run), testCase.result);
    if (!testCase.holds.empty()) {
        EXPECT_NE(run.out.find(testCase.holds), std::string::npos) << run.out;
    }
    if (!testCase.lacks.empty()) {
        EXPECT_EQ(run.out.find(testCase.lacks), std::string::npos) << run.out;
    }
    if (testCase.status == 0) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.err,
                  "bottles-solve: " + (testCase.subject ? Task().Path() + ": " : "") + Message);
    }
}

const std::string Estimate = "Все порядки по времени (оценка по 100 000 случайным порядкам";

const MemoryCase memoryCases[] = {
    {"LandscapeShort",
     "landscape, no room for the result: only the message",
     {"--best", "--landscape"},
     Limit::Short,
     71,
     false,
     "",
     ""},
    {"LandscapeFloor",
     "landscape, room for the result alone: the estimate in the reserve's room",
     {"--best", "--landscape"},
     Limit::Floor,
     0,
     true,
     OutOfMemoryNote,
     ""},
    {"LandscapeAmple",
     "landscape, no room for the exact count: the estimate says why",
     {"--best", "--landscape"},
     Limit::Ample,
     0,
     true,
     OutOfMemoryNote,
     ""},
    {"LandscapeNone",
     "landscape without a limit: the estimate past the budget says nothing more",
     {"--best", "--landscape"},
     Limit::None,
     0,
     true,
     Estimate,
     OutOfMemoryNote},
    {"OrderShort",
     "order, no room for the result: only the message",
     {"--best", "--order", "ORDER"},
     Limit::Short,
     71,
     false,
     "",
     ""},
    {"OrderFloor",
     "order, room for the result alone: the result, then the message",
     {"--best", "--order", "ORDER"},
     Limit::Floor,
     71,
     true,
     "",
     "Оценка порядка",
     true},
    {"OrderAmple",
     "order with room",
     {"--best", "--order", "ORDER"},
     Limit::Ample,
     0,
     true,
     "\nОценка порядка ",
     ""},
    {"OrderNone",
     "order without a limit",
     {"--best", "--order", "ORDER"},
     Limit::None,
     0,
     true,
     "\nОценка порядка ",
     ""},
    {"ExplainShort",
     "explain, no room for the result: only the message",
     {"--best", "--explain"},
     Limit::Short,
     71,
     false,
     "",
     ""},
    {"ExplainFloor",
     "explain, room for the result alone: the result, then the message",
     {"--best", "--explain"},
     Limit::Floor,
     71,
     true,
     "",
     "Пояснение:",
     true},
    {"ExplainAmple",
     "explain with room",
     {"--best", "--explain"},
     Limit::Ample,
     0,
     true,
     "\nПояснение:\n",
     ""},
    {"ExplainNone",
     "explain without a limit",
     {"--best", "--explain"},
     Limit::None,
     0,
     true,
     "\nПояснение:\n",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Table, MemoryLimitTest, ::testing::ValuesIn(memoryCases), RowName());

// A JSON answer that runs out of memory is still one object: the members written so far, then
// the error, and the warnings. Where the exact count of all orders found no memory, the
// estimate says so.
TEST(MemoryLimit, JsonAnswerEndsWithTheError) {
    if (!AddressLimitsWork) {
        GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit";
    }
    const std::string task = Task().Path();
    const std::uint64_t floor =
        LeastLimit(Measured().floor, 64 * MiB, Page, [&task](std::uint64_t limit) {
            return RunWithAddressLimit(Program, {"--best", "--json", task}, limit).status == 0;
        });
    const LimitedRun run =
        RunWithAddressLimit(Program, {"--best", "--json", "--explain", task}, floor);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 71);
    EXPECT_EQ(run.err, "bottles-solve: " + task + ": " + Message);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_TRUE(json["result"].get<std::string>().starts_with("Минимальное время: "));
    EXPECT_FALSE(json.contains("explain"));
    EXPECT_EQ(json["error"], nlohmann::json::parse(R"({"code":71,"message":"не хватило памяти: )"
                                                   R"(ответ выведен не полностью"})"));
    EXPECT_EQ(json["warnings"], nlohmann::json::array());

    const LimitedRun ample = RunWithAddressLimit(Program, {"--best", "--json", "--landscape", task},
                                                 Bytes(Limit::Ample));
    EXPECT_EQ(ample.status, 0);
    const auto landscape = nlohmann::json::parse(ample.out)["landscape"];
    EXPECT_EQ(landscape["exact"], false);
    EXPECT_EQ(landscape["out_of_memory"], true);
}

} // namespace

} // namespace bottles
