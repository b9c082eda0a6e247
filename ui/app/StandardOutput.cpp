/*
 * Writes a text to standard output and turns failure into an exit status.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace bottles {

namespace {

constexpr int OutputFailedStatus = 74;

} // namespace

int PrintToStandardOutput(const std::string& text) {
    errno = 0;
    // The flush belongs to the test: fwrite may only fill the buffer.
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
        std::fflush(stdout) == 0) {
        return 0;
    }
    // Kept before the strings below are built, which may change errno.
    const int errorNumber = errno;
    const std::string message = "bottles: не удалось записать стандартный вывод: " +
                                std::system_category().message(errorNumber) + '\n';
    std::fputs(message.c_str(), stderr);
    return OutputFailedStatus;
}

} // namespace bottles
