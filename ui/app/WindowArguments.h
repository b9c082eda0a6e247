#pragma once

// The window's command line: bottles [--help | --version] [FILE]. --help and --version are
// answered before the window starts, so that they need no display, and so is a command line that
// is wrong whatever Qt takes of it; Qt then takes its own options (-platform and the like), and
// what is left names the task file to open at start-up.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottles {

// Whether the arguments (without the program's name) ask for the help: --help or -h anywhere
// before a "--", after which every argument is a file name.
bool AsksForHelp(const std::vector<std::string_view>& arguments);

// The help text, lines ended by line feeds.
std::string WindowHelpText();

// What the arguments Qt left (without the program's name) ask of the window: the task file to
// open at start-up, if any, or why they make no command line ("неизвестный параметр -x").
struct TWindowArguments {
    std::optional<std::string> taskFile;
    std::string error; // empty when the arguments are right
};

TWindowArguments ReadWindowArguments(const std::vector<std::string_view>& arguments);

// The arguments without the options Qt 6 takes for itself, wherever they stand ("--" does not
// end them for Qt): those of QGuiApplication, QApplication and the X11 platform, with a dash or
// two, and the value after those that take one. The X11 platform's own ("-display", "-geometry"
// and the like) are left out on every platform, so that what this leaves is never wrong where
// what Qt leaves is right: read before the application is made, it finds the errors that need
// no display to be told.
std::vector<std::string_view> WithoutQtOptions(const std::vector<std::string_view>& arguments);

// "bottles: неизвестный параметр -x" and the hint to the help, for standard error.
std::string WindowUsageErrorText(const std::string& error);

// The exit status for a wrong command line, as bottles-solve gives it.
inline constexpr int WrongCommandLineStatus = 64;

} // namespace bottles
