#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What bottles-solve was asked to do.
struct TSolveOptions {
    std::string fileName;
    bool json = false;
    bool best = false;                    // only the result, without producing the orders
    bool schedule = false;                // the best order's timetable after the result
    std::optional<std::string> ganttFile; // where to draw the best order's schedule as SVG
};

struct TShowHelp {};

struct TUsageError {
    std::string message;
};

using TCommandLine = std::variant<TSolveOptions, TShowHelp, TUsageError>;

// Reads the arguments after the program name.
TCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The usage text, with a line break at its end.
std::string UsageText();
