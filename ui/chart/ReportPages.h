#pragma once

#include "PageBlocks.h"
#include "PageLayout.h"
#include "Report.h"

#include <QString>
#include <optional>
#include <string>

class QDateTime;
class QPagedPaintDevice;

namespace bottles {

// What a report's document says of itself: its title and subject (a PDF's metadata, a print
// job's name), its creator and the line at the top of its pages.
struct TReportNames {
    QString title;
    QString subject;
    QString creator;
    QString runningHead;
};

// The names of the report of the task read from taskFile (as the file system knows it; empty
// for none), made at when by creator.
TReportNames ReportNamesOf(const std::string& taskFile, const QDateTime& when,
                           const QString& creator);

// The report as blocks of pages, one for each of its blocks.
TPageBlocks ReportBlocks(const TReport& report);

// Lays the report out on the pages of device (a PDF writer or a printer), with the report's
// margins and runningHead at the top of every page, and paints every page. The device must not
// be painted on yet. Nothing when the device could not be painted on.
std::optional<TPageRecord> PaintReportPages(const TReport& report, QPagedPaintDevice& device,
                                            const QString& runningHead);

} // namespace bottles
