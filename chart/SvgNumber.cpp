/*
 * Writes two fixed decimals, then trims: 100.00 loses its zeros up to the point, then the point;
 * -0.001 leaves "-0", which is returned as "0".
 */
#include "SvgNumber.h"

#include <charconv>
#include <string_view>

namespace bottles {

std::string SvgNumber(double value) {
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    std::string_view written(text, static_cast<std::size_t>(end - text));
    while (written.ends_with('0')) {
        written.remove_suffix(1);
    }
    if (written.ends_with('.')) {
        written.remove_suffix(1);
    }
    return written == "-0" ? "0" : std::string(written);
}

} // namespace bottles
