#pragma once

#include <string>

namespace bottles {

// Writes text to standard output and returns the exit status for it: 0, or 74 (the status
// bottles-solve gives) when it could not be written, after saying so on standard error.
int PrintToStandardOutput(const std::string& text);

} // namespace bottles
