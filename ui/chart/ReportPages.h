#pragma once

#include "PageBlocks.h"
#include "Report.h"

class QPagedPaintDevice;

namespace bottles {

// The report as blocks of pages: a heading per section, its texts, tables and pictures.
TPageBlocks ReportBlocks(const TReport& report);

// Lays the report out on the pages of device (a PDF writer or a printer), with the report's
// margins, and paints every page. The device must not be painted on yet. False when the device
// could not be painted on.
bool PaintReportPages(const TReport& report, QPagedPaintDevice& device);

} // namespace bottles
