#pragma once

#include <cstdint>
#include <string_view>

namespace bottles {

// How a bottle type looks wherever the program draws bottles: its colour ("#4e79a7") and its name
// in a legend ("1-литровые"). A type outside 1 to 3 looks like the nearest one.
struct TTypeStyle {
    std::string_view colour;
    std::string_view name;
};

const TTypeStyle& StyleOfType(std::int32_t type);

} // namespace bottles
