#pragma once

#include "Report.h"
#include "ReportPages.h"

class QWidget;

namespace bottles {

// Asks for a printer in Qt's print dialog (through the dialog seam), over owner, and prints the
// report on it, with the PDF's margins, as a job named by names's title. Nothing is printed when
// the dialog is cancelled. False when the chosen printer could not be painted on.
bool PrintReport(const TReport& report, const TReportNames& names, QWidget* owner);

} // namespace bottles
