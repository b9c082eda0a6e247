#pragma once

#include <cstdint>
#include <random>

namespace bottles {

// The numbers behind an exercise set and the editor's random task. A set must come out the same,
// byte for byte, from the same seed on every system: std::mt19937_64's sequence is fixed by the
// standard, but the standard distributions are not (each library maps to a range its own way),
// so the mapping to a range is this class's own.
class TSeededRandom {
public:
    explicit TSeededRandom(std::uint64_t seed) : engine_(seed) {}

    // A number from 0 to bound - 1, each equally likely; bound must be at least 1. A draw of
    // the engine below 2^64 mod bound is drawn again, so that the draws kept are a whole
    // multiple of bound, and the number is the kept draw mod bound.
    std::uint64_t Below(std::uint64_t bound);

    // A number from low to high, both included (low <= high).
    std::int32_t Between(std::int32_t low, std::int32_t high);

private:
    std::mt19937_64 engine_;
};

// A seed for a set that was given none: 32 bits from std::random_device (from the clock where
// the system has no source of entropy), short enough to be typed again after --seed.
std::uint64_t ChosenSeed();

} // namespace bottles
