#pragma once

#include <cstdint>

namespace bottles {

// Times are added as 32-bit values that wrap around instead of overflowing. The sum is taken in
// unsigned arithmetic, where wrapping is defined, and read back as signed (modular since C++20).
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace bottles
