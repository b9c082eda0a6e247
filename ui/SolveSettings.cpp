/*
 * Switches a plain global pointer between settings, so overrides must end in the reverse order of
 * their creation.
 */
#include "SolveSettings.h"

namespace bottles {

namespace {

constexpr TSolveSettings Defaults;
const TSolveSettings* current = &Defaults;

} // namespace

const TSolveSettings& SolveSettings() {
    return *current;
}

TSolveSettingsOverride::TSolveSettingsOverride(const TSolveSettings& settings)
    : settings_(settings), previous_(current) {
    // Points at the member copy, so the caller's argument may be a temporary.
    current = &settings_;
}

TSolveSettingsOverride::~TSolveSettingsOverride() {
    current = previous_;
}

} // namespace bottles
