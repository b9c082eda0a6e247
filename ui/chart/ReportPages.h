#pragma once

#include "Report.h"

class QPagedPaintDevice;

namespace bottles {

// Lays the report out on the pages of device (a PDF writer or a printer) and paints every page:
// a heading per section, the texts in a monospace font so that the tables keep their columns,
// and the schedule picture across the page's width. Long tables flow onto further pages. The
// device must not be painted on yet. False when the device could not be painted on.
bool PaintReportPages(const TReport& report, QPagedPaintDevice& device);

} // namespace bottles
