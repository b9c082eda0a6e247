#include "SolveSettings.h"

namespace {

constexpr TSolveSettings Defaults;
const TSolveSettings* current = &Defaults;

} // namespace

const TSolveSettings& SolveSettings() {
    return *current;
}

TSolveSettingsOverride::TSolveSettingsOverride(const TSolveSettings& settings)
    : settings_(settings), previous_(current) {
    current = &settings_;
}

TSolveSettingsOverride::~TSolveSettingsOverride() {
    current = previous_;
}
