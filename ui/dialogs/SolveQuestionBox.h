#pragma once

#include <QString>

namespace bottles {

// What the user chose in the question Solve asks before a search it does not start by itself.
enum class TSolveChoice { AtOnce, FullSearch, Cancel };

// The question box: its text, a question icon and the buttons "Найти сразу" (where atOnce),
// "Полный перебор" (where fullSearch) and "Отмена", which is the escape button. "Найти сразу",
// else "Отмена", is the default. caption: its title, the application title where empty. Returns
// when the user has chosen.
TSolveChoice AskHowToSolve(const QString& text, bool atOnce, bool fullSearch,
                           const QString& caption = {});

} // namespace bottles
