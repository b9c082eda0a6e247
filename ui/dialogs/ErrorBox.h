#pragma once

#include <QString>

namespace bottles {

// The message as the error box shows it: a full stop is appended when its last character sorts
// after "." ("File not found" gives "File not found.", "I/O error 32" gives "I/O error 32.";
// "Stop." and "Stop!" stay as they are).
QString ErrorBoxText(const QString& message);

// The application's error box for an error that ended a command: stop icon, one OK button, the
// application title. Returns when the user closes it.
void ShowErrorBox(const QString& message);

} // namespace bottles
