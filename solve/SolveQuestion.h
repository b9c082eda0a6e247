#pragma once

#include "SolvePlan.h"
#include "WrapPremise.h"

#include <string>
#include <string_view>

namespace bottles {

// The texts of the question Solve asks before a search it will not start by itself, in UTF-8.
// The window shows them in the question box with its buttons.

inline constexpr std::string_view AtOnceButton = "Найти сразу";
inline constexpr std::string_view FullSearchButton = "Полный перебор";
inline constexpr std::string_view CancelButton = "Отмена";

// For a plan that asks: how many orders, how much memory they need, how much is available and
// how much of that a search may take (the need is weighed against the latter), why the search
// is not started,
// and what the buttons offer. premise says why the walk cannot answer where plan.atOnce is
// false.
std::string SolveQuestionText(const TSearchSize& size, const TSolvePlan& plan,
                              TWrapPremise premise);

} // namespace bottles
