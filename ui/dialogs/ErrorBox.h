#pragma once

#include <QString>

class QWidget;

namespace bottles {

// The message as the error box shows it: a full stop is appended when its last character sorts
// after "." ("File not found" gives "File not found.", "I/O error 32" gives "I/O error 32.";
// "Stop." and "Stop!" stay as they are).
QString ErrorBoxText(const QString& message);

// The application's error box for an error that ended a command: stop icon, one OK button, the
// application title. Returns when the user closes it.
void ShowErrorBox(const QString& message);

// The error box of a command that ran out of memory ("Out of memory."), made while memory is
// there: a box built when memory is short can crash inside Qt. The box is owner's (the main
// window's) and goes with it; a block of address space is kept aside with it (AddressReserve.h).
void PrepareOutOfMemoryBox(QWidget& owner);

// Shows the box made beforehand, with the address space kept aside given back meanwhile; one
// built now where none was made or it is up already. Returns when the user closes it.
void ShowOutOfMemoryBox();

} // namespace bottles
