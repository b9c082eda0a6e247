/*
 * Recognises the version option and prints the version line, turning a failed write into a message
 * on stderr and a non-zero status.
 */
#include "VersionOption.h"

#include "ProjectVersion.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace bottles {

namespace {

// The status bottles-solve gives for the same failure.
constexpr int OutputFailedStatus = 74;

} // namespace

bool AsksForVersion(const std::vector<std::string_view>& arguments) {
    // Arguments from "--" on are not options: {"--", "--version"} gives false.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    return std::find(arguments.begin(), optionsEnd, "--version") != optionsEnd;
}

std::string WindowVersionText() {
    return "bottles " + std::string(ProjectVersion);
}

int PrintWindowVersion() {
    const std::string line = WindowVersionText() + '\n';
    // Cleared so that a stale error is not reported below.
    errno = 0;
    // stdout may be buffered, so a failed write can show only at the flush.
    if (std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
        std::fflush(stdout) == 0) {
        return 0;
    }
    // Saved first, because building the message may change errno.
    const int errorNumber = errno;
    const std::string message = "bottles: не удалось записать стандартный вывод: " +
                                std::system_category().message(errorNumber) + '\n';
    std::fputs(message.c_str(), stderr);
    return OutputFailedStatus;
}

} // namespace bottles
