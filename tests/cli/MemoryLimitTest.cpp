// bottles-solve at 99 bottles under address-space limits, from one that leaves no room for an
// answer to none: every run ends with a status of its own, never an abort. Where the result was
// found it comes first, then the message; where the landscape's count per time finds no memory,
// the intervals' count takes over and says so, and where they find none either, the landscape's
// line says that. The floor is measured on the program as built, as it moves with its libraries:
// below it the program writes no result.
#include "AddressLimit.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <algorithm>
#include <cstdint>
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
// the landscape's count per time passes its budget, after some 4 MB, and the rows are intervals.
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

// Above the floor, measured every 8 KiB on the dev and release builds alike: up to 1.23 MiB the
// landscape's intervals find no room (the floor's reserve of 1 MiB goes to the count per time
// that failed first), to 1.48 MiB they find it on some limits and not on others, from there to
// 4.12 MiB they fit where the count per time does not, and above it the count per time reaches
// its budget. The rows stand in the middle of each of these.
enum class Limit {
    Short, // between the start and the floor: room to start, none for the result
    // Room for the result, and for a part after it only in the reserve that the first failed
    // allocation gives back: the explanation and the order's figures stop there, and so does the
    // landscape's count.
    Floor,
    Intervals, // the floor and 2.75 MiB more: room for the intervals, none for the count per time
    Ample,     // the floor and 24 MiB more: room for every part
    None,
};

std::uint64_t Bytes(Limit limit) {
    const Limits& measured = Measured();
    switch (limit) {
    case Limit::Short:
        return measured.started + (measured.floor - measured.started) / 2;
    case Limit::Floor:
        return measured.floor;
    case Limit::Intervals:
        return measured.floor + 11 * MiB / 4;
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

const std::string NotCounted = "\nВсех порядков по времени нет: не хватило памяти\n";
const std::string PerInterval = "\nВсе порядки по времени (точно, по интервалам в 8), различных "
                                "порядков: 152 301 596 440 217 578 701 322 468 346 802 399 461 "
                                "610 600\n";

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
     "landscape, room for the result alone: the landscape's line says memory ran out",
     {"--best", "--landscape"},
     Limit::Floor,
     0,
     true,
     NotCounted,
     OutOfMemoryNote},
    {"LandscapeIntervals",
     "landscape, no room for the count per time: the intervals say why",
     {"--best", "--landscape"},
     Limit::Intervals,
     0,
     true,
     PerInterval + OutOfMemoryNote.substr(1),
     NotCounted},
    {"LandscapeAmple",
     "landscape with room: the intervals past the budget say nothing more",
     {"--best", "--landscape"},
     Limit::Ample,
     0,
     true,
     PerInterval,
     OutOfMemoryNote},
    {"LandscapeNone",
     "landscape without a limit: the intervals past the budget say nothing more",
     {"--best", "--landscape"},
     Limit::None,
     0,
     true,
     PerInterval,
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

// The least limit at which --best --json answers whole, measured on its own: its answer is made
// in other steps than the text's (on the builds measured, the floors meet).
std::uint64_t JsonFloor() {
    static const std::uint64_t floor =
        LeastLimit(Measured().floor, 64 * MiB, Page, [](std::uint64_t limit) {
            return RunWithAddressLimit(Program, {"--best", "--json", Task().Path()}, limit)
                       .status == 0;
        });
    return floor;
}

// A JSON answer that runs out of memory is still one object: the members written so far, then
// the error, and the warnings.
TEST(MemoryLimit, JsonAnswerEndsWithTheError) {
    if (!AddressLimitsWork) {
        GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit";
    }
    const std::string task = Task().Path();
    const LimitedRun run =
        RunWithAddressLimit(Program, {"--best", "--json", "--explain", task}, JsonFloor());
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 71);
    EXPECT_EQ(run.err, "bottles-solve: " + task + ": " + Message);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_TRUE(json["result"].get<std::string>().starts_with("Минимальное время: "));
    EXPECT_FALSE(json.contains("explain"));
    EXPECT_EQ(json["error"], nlohmann::json::parse(R"({"code":71,"message":"не хватило памяти: )"
                                                   R"(ответ выведен не полностью"})"));
    EXPECT_EQ(json["warnings"], nlohmann::json::array());
}

nlohmann::json JsonLandscape(std::uint64_t limit, const LimitedRun& run) {
    SCOPED_TRACE("limit " + std::to_string(limit) + " bytes, floor " +
                 std::to_string(Measured().floor));
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_TRUE(json.value("result", "").starts_with("Минимальное время: ")) << run.out;
    EXPECT_FALSE(json.contains("error"));
    return json.value("landscape", nlohmann::json());
}

nlohmann::json JsonLandscape(Limit limit) {
    const std::uint64_t bytes = Bytes(limit);
    return JsonLandscape(
        bytes,
        RunWithAddressLimit(Program, {"--best", "--json", "--landscape", Task().Path()}, bytes));
}

// The landscape without a limit: past the budget, so per interval, and nothing out of memory.
const nlohmann::json& Unlimited() {
    static const nlohmann::json landscape = JsonLandscape(Limit::None);
    return landscape;
}

struct JsonLandscapeCase {
    const char* name;
    const char* rule;
    Limit limit;
    bool counted;     // else the landscape is the message that memory ran out
    bool outOfMemory; // a counted one: `out_of_memory` beside the landscape without a limit
};

void PrintTo(const JsonLandscapeCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class JsonLandscapeMemoryTest : public ::testing::TestWithParam<JsonLandscapeCase> {};

// The JSON answer on the same limits as the text: whole and solved, its landscape the one
// without a limit wherever it was counted, with `out_of_memory` where the count per time found
// no room.
TEST_P(JsonLandscapeMemoryTest, LandscapeSaysWhereMemoryRanOut) {
    if (!AddressLimitsWork) {
        GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit";
    }
    const JsonLandscapeCase& testCase = GetParam();
    const nlohmann::json landscape = JsonLandscape(testCase.limit);
    if (!testCase.counted) {
        EXPECT_EQ(landscape,
                  nlohmann::json::parse(
                      R"({"message": "Всех порядков по времени нет: не хватило памяти"})"));
        return;
    }
    ASSERT_TRUE(Unlimited().is_object());
    EXPECT_EQ(Unlimited().value("exact", false), true);
    EXPECT_EQ(Unlimited().value("interval", 0), 8);
    EXPECT_FALSE(Unlimited().contains("out_of_memory"));
    nlohmann::json expected = Unlimited();
    if (testCase.outOfMemory) {
        expected["out_of_memory"] = true;
    }
    EXPECT_EQ(landscape, expected);
}

const JsonLandscapeCase jsonLandscapeCases[] = {
    {"Floor", "room for the result alone: the message", Limit::Floor, false, false},
    {"Intervals", "no room for the count per time: out of memory", Limit::Intervals, true, true},
    {"Ample", "room for every part: as without a limit", Limit::Ample, true, false},
};

INSTANTIATE_TEST_SUITE_P(Table, JsonLandscapeMemoryTest, ::testing::ValuesIn(jsonLandscapeCases),
                         RowName());

// Every limit from the floor to the ample one, a step apart (the landscape's count fills the
// limit before it fails, so a run near it takes a while): no run ends by a signal, and each
// ends with 0 and a whole answer, one of the landscape's three, or with 71 and the message
// after the beginning of one.
constexpr std::uint64_t SweepStep = std::uint64_t{256} << 10;

std::string WithNote(const std::string& whole) {
    const std::size_t heading = whole.find('\n', whole.find(PerInterval) + 1);
    return whole.substr(0, heading + 1) + OutOfMemoryNote.substr(1) + whole.substr(heading + 1);
}

bool BeginsOneOf(const std::string& out, const std::vector<std::string>& answers) {
    return std::any_of(answers.begin(), answers.end(),
                       [&out](const std::string& answer) { return answer.starts_with(out); });
}

TEST(MemoryLimit, EveryLimitEndsWholeOrWithTheMessage) {
    if (!AddressLimitsWork) {
        GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit";
    }
    const std::string task = Task().Path();
    const std::vector<std::string> text{"--best", "--landscape", task};
    const std::string whole = RunWithAddressLimit(Program, text, 0).out;
    ASSERT_NE(whole.find(PerInterval), std::string::npos) << whole;
    const std::vector<std::string> answers{whole, WithNote(whole),
                                           whole.substr(0, whole.find('\n') + 1) + NotCounted};
    const std::vector<std::string> messages{"bottles-solve: " + Message,
                                            "bottles-solve: " + task + ": " + Message};
    for (std::uint64_t limit = Measured().floor; limit <= Bytes(Limit::Ample); limit += SweepStep) {
        SCOPED_TRACE("limit " + std::to_string(limit) + " bytes, floor " +
                     std::to_string(Measured().floor));
        const LimitedRun run = RunWithAddressLimit(Program, text, limit);
        EXPECT_EQ(run.signal, 0);
        EXPECT_TRUE(WritesTheResult(run)) << run.out;
        if (run.status == 0) {
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(std::find(answers.begin(), answers.end(), run.out) != answers.end())
                << run.out;
        } else {
            EXPECT_EQ(run.status, 71);
            EXPECT_TRUE(BeginsOneOf(run.out, answers)) << run.out;
            EXPECT_TRUE(std::find(messages.begin(), messages.end(), run.err) != messages.end())
                << run.err;
        }
    }
}

// The same for JSON, from its own floor: the answer is always one object, its landscape one of
// the three, or it ends with the error.
TEST(MemoryLimit, EveryLimitEndsOneJsonObject) {
    if (!AddressLimitsWork) {
        GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit";
    }
    const std::string task = Task().Path();
    const std::vector<std::string> arguments{"--best", "--json", "--landscape", task};
    const std::string message = "bottles-solve: " + task + ": " + Message;
    ASSERT_TRUE(Unlimited().is_object());
    nlohmann::json outOfMemory = Unlimited();
    outOfMemory["out_of_memory"] = true;
    const std::vector<nlohmann::json> landscapes{
        Unlimited(), outOfMemory,
        nlohmann::json::parse(R"({"message": "Всех порядков по времени нет: не хватило памяти"})")};
    for (std::uint64_t limit = JsonFloor(); limit <= Bytes(Limit::Ample); limit += SweepStep) {
        SCOPED_TRACE("limit " + std::to_string(limit) + " bytes, JSON floor " +
                     std::to_string(JsonFloor()));
        const LimitedRun run = RunWithAddressLimit(Program, arguments, limit);
        EXPECT_EQ(run.signal, 0);
        const auto json = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << run.out;
        EXPECT_TRUE(json.value("result", "").starts_with("Минимальное время: ")) << run.out;
        if (run.status == 0) {
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(std::find(landscapes.begin(), landscapes.end(), json["landscape"]) !=
                        landscapes.end())
                << run.out;
        } else {
            EXPECT_EQ(run.status, 71);
            EXPECT_EQ(run.err, message);
            EXPECT_EQ(json["error"],
                      nlohmann::json::parse(R"({"code":71,"message":"не хватило памяти: )"
                                            R"(ответ выведен не полностью"})"));
        }
    }
}

} // namespace

} // namespace bottles
