#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace bottles {

// What Solve takes from its surroundings. The program uses the defaults; a test puts an
// override in place to see the progress dialog on a short search, or to make a small log look
// too large for the machine.
struct TSolveSettings {
    // A search that ends sooner shows no progress dialog: the window looks as if it had
    // answered at once.
    std::chrono::milliseconds progressDelay{500};
    // Bytes of memory the machine has for a search; nothing: what MemoryAvailable() says.
    std::optional<std::uint64_t> memoryAvailable;
};

// The settings in use: the defaults, or the newest override.
const TSolveSettings& SolveSettings();

// While it lives, SolveSettings() gives settings. Overrides nest.
class TSolveSettingsOverride {
public:
    explicit TSolveSettingsOverride(const TSolveSettings& settings);
    ~TSolveSettingsOverride();
    TSolveSettingsOverride(const TSolveSettingsOverride&) = delete;
    TSolveSettingsOverride& operator=(const TSolveSettingsOverride&) = delete;
    TSolveSettingsOverride(TSolveSettingsOverride&&) = delete;
    TSolveSettingsOverride& operator=(TSolveSettingsOverride&&) = delete;

private:
    TSolveSettings settings_;
    const TSolveSettings* previous_;
};

} // namespace bottles
