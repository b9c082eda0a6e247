#include "SeededRandom.h"

#include <chrono>
#include <exception>
#include <stdexcept>

namespace bottles {

std::uint64_t TSeededRandom::Below(std::uint64_t bound) {
    if (bound == 0) {
        throw std::invalid_argument("TSeededRandom::Below: an empty range");
    }
    // 2^64 mod bound, in 64-bit arithmetic: (2^64 - bound) mod bound.
    const std::uint64_t rejected = (0 - bound) % bound;
    std::uint64_t draw = engine_();
    while (draw < rejected) {
        draw = engine_();
    }
    return draw % bound;
}

std::int32_t TSeededRandom::Between(std::int32_t low, std::int32_t high) {
    if (low > high) {
        throw std::invalid_argument("TSeededRandom::Between: low above high");
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(Below(span)));
}

std::uint64_t ChosenSeed() {
    try {
        std::random_device device;
        return device();
    } catch (const std::exception&) {
        // No source of entropy: the clock still gives a seed that the key records.
        return static_cast<std::uint32_t>(
            std::chrono::system_clock::now().time_since_epoch().count());
    }
}

} // namespace bottles
