#pragma once

#include <QString>

namespace bottles {

// Asks whether the existing file of that name may be replaced: a question box with "Заменить"
// and "Отмена", the latter being the default and the escape button. True for "Заменить".
bool AskToReplace(const QString& fileName);

} // namespace bottles
