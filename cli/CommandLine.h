#pragma once

#include "OrderCount.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bottles {

// The file name that stands for standard input.
inline constexpr std::string_view StandardInputName = "-";

// The full search is not started when it would produce more orders than this, unless
// --max-orders says otherwise.
inline const TBigCount DefaultMaxOrders = 1'000'000'000;

// What bottles-solve was asked to do.
struct TSolveOptions {
    std::string fileName; // StandardInputName for standard input
    bool json = false;
    bool best = false;                    // only the result, without producing the orders
    bool schedule = false;                // the best order's timetable after the result
    bool explain = false;                 // why the best time cannot be beaten, and the ties
    bool count = false;                   // only how many orders the full search produces
    std::optional<std::string> ganttFile; // where to draw the best order's schedule as SVG
    std::optional<TBigCount> maxOrders = DefaultMaxOrders; // nothing: no limit
    std::optional<std::vector<int>> order; // an order of the bottles to weigh against the best
    bool landscape = false;                // every completion time and how many orders reach it
    bool sensitivity = false;              // how far each time may move

    [[nodiscard]] bool ReadsStandardInput() const { return fileName == StandardInputName; }
};

struct TShowHelp {};
struct TShowVersion {};

struct TUsageError {
    std::string message;
};

using TCommandLine = std::variant<TSolveOptions, TShowHelp, TShowVersion, TUsageError>;

// Reads the arguments after the program name.
TCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The usage text, with a line break at its end.
std::string UsageText();

// "bottles-solve 1.0.0", the project's version.
std::string VersionText();

// The line that follows a usage error.
inline constexpr std::string_view UsageHint = "Справка: bottles-solve --help";

} // namespace bottles
