#pragma once

// bottles --version: answered before the window starts, so that it needs no display. Every other
// argument is left to Qt (its own options) and to the window.

#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// Whether the arguments (without the program's name) ask for the version: --version anywhere
// before a "--", after which every argument is a file name.
bool AsksForVersion(const std::vector<std::string_view>& arguments);

// "bottles 1.0.0", the project's version.
std::string WindowVersionText();

// Writes the version line to standard output and returns the exit status: 0, or 74 when the
// line could not be written, after saying so on standard error.
int PrintWindowVersion();

} // namespace bottles
