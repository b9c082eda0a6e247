#pragma once

#include <cstddef>

namespace bottles {

// A bottle type (or a number derived from one) as the subscript of an array kept per type. Types
// are small and never negative, so the conversion only changes the integer's type.
constexpr std::size_t TypeIndex(int type) {
    return static_cast<std::size_t>(type);
}

} // namespace bottles
