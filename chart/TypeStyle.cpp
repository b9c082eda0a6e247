/*
 * Looks up a type's style by position, type 1 at index 0. The clamp comes before the subtraction,
 * so type 0 reads index 0.
 */
#include "TypeStyle.h"

#include "TaskTypes.h"

#include <algorithm>
#include <array>

namespace bottles {

namespace {

constexpr std::array<TTypeStyle, BottleTypeCount> TypeStyles = {{
    {"#4e79a7", "1-литровые"},
    {"#f28e2b", "2-литровые"},
    {"#59a14f", "3-литровые"},
}};

} // namespace

const TTypeStyle& StyleOfType(std::int32_t type) {
    return TypeStyles[static_cast<std::size_t>(std::clamp<std::int32_t>(type, 1, BottleTypeCount) -
                                               1)];
}

} // namespace bottles
