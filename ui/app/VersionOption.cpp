/*
 * Answers the version option from plain strings, without the application object.
 */
#include "VersionOption.h"

#include "ProjectVersion.h"
#include "StandardOutput.h"

#include <algorithm>

namespace bottles {

bool AsksForVersion(const std::vector<std::string_view>& arguments) {
    // Without a "--" this is the end of the list, so every argument is searched.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    return std::find(arguments.begin(), optionsEnd, "--version") != optionsEnd;
}

std::string WindowVersionText() {
    return "bottles " + std::string(ProjectVersion);
}

int PrintWindowVersion() {
    return PrintToStandardOutput(WindowVersionText() + '\n');
}

} // namespace bottles
