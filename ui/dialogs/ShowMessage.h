#pragma once

#include <QString>

namespace bottles {

// The plain message box: text and one OK button, no icon. Returns when the user closes it.
void ShowMessage(const QString& text);

} // namespace bottles
