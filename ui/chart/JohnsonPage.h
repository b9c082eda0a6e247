#pragma once

#include "Explain.h"
#include "Task.h"

#include <QString>
#include <optional>

namespace bottles {

// What the chart window's page "Правило Джонсона" says of a solved task, in bottles-solve
// --explain's words (JohnsonLines), a line each: the two groups with each type's two times, the
// types whose order the rule leaves free, the rule's order and its time, and whether and why the
// search's first best order differs. Without an explanation (sums that may wrap) the one line
// --explain gives instead.
QString JohnsonPageText(const TTask& task, const std::optional<TExplanation>& explanation);

} // namespace bottles
