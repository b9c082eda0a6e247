#pragma once

#include "CommandLine.h"
#include "SetRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bottles {

// What bottles-exercises was asked to do. request.seed is only meaningful with seed set.
struct TExercisesOptions {
    TSetRequest request;
    std::optional<std::uint64_t> seed; // nothing: one is chosen
    bool force = false;                // replace the set's files that are there
    std::string folder;
};

using TExercisesCommandLine = std::variant<TExercisesOptions, TShowHelp, TShowVersion, TUsageError>;

// Reads the arguments after the program name. Beside the options' own errors it refuses a set
// of more tasks than can exist (TasksAtMost, TaskSpace.h), naming how many there are.
TExercisesCommandLine ParseExercisesCommandLine(const std::vector<std::string_view>& arguments);

// The usage text, with a line break at its end.
std::string ExercisesUsageText();

// "bottles-exercises 1.0.0", the project's version.
std::string ExercisesVersionText();

// The line that follows a usage error.
inline constexpr std::string_view ExercisesUsageHint = "Справка: bottles-exercises --help";

} // namespace bottles
