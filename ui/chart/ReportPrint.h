#pragma once

#include "Report.h"

class QWidget;

namespace bottles {

// Asks for a printer in Qt's print dialog (through the dialog seam), over owner, and prints the
// report on it. Nothing is printed when the dialog is cancelled. False when the chosen printer
// could not be painted on.
bool PrintReport(const TReport& report, QWidget* owner);

} // namespace bottles
