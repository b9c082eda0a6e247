#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What bottles-solve was asked to do.
struct TSolveOptions {
    std::string fileName;
    bool json = false;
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
