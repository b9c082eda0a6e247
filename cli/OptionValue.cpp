/*
 * Matches one command-line option and takes its value from either spelling, moving the caller's
 * iterator only when the value is a separate argument.
 */
#include "OptionValue.h"

#include <iterator>

namespace bottles {

bool OptionWithValue(std::string_view name, TArgument& next, TArgument end,
                     std::string_view& value) {
    const std::string_view argument = *next;
    if (argument == name) {
        value = std::next(next) != end ? *++next : std::string_view{};
        return true;
    }
    // Requiring '=' right after the name keeps a longer option that merely begins with it from
    // matching.
    if (argument.size() > name.size() && argument.starts_with(name) &&
        argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    return false;
}

} // namespace bottles
