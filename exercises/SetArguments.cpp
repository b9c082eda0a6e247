/*
 * Turns a set request back into command-line text that ParseExercisesCommandLine reads as the same
 * request, whether or not its seed was given by the user.
 */
#include "SetArguments.h"

namespace bottles {

std::string RangeArgument(std::int64_t low, std::int64_t high) {
    return low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
}

std::string_view RuleOption(TBestRule rule) {
    switch (rule) {
    case TBestRule::UniqueBest:
        return "--unique-best";
    case TBestRule::Ties:
        return "--ties";
    case TBestRule::Any:
        break;
    }
    return {};
}

std::string SetArguments(const TSetRequest& request) {
    std::string text = "--count " + std::to_string(request.count) + " --bottles " +
                       RangeArgument(request.bottles.low, request.bottles.high) + " --times " +
                       RangeArgument(request.times.low, request.times.high);
    // RuleOption is empty for Any, so without this test the space added here and the one before
    // --seed would stand side by side.
    if (request.rule != TBestRule::Any) {
        text += ' ';
        text += RuleOption(request.rule);
    }
    return text + " --seed " + std::to_string(request.seed);
}

} // namespace bottles
