#pragma once

#include "PageBlocks.h"
#include "PageLayout.h"

#include <QMarginsF>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace bottles {

// The margins of every report page, PDF and print alike, in millimetres.
inline const QMarginsF ReportMarginsMm{20, 15, 15, 15};

struct TPageOptions {
    QMarginsF marginsMm = ReportMarginsMm;
    // A line at the top of every page (what the report is of, and when); none when empty. The
    // page's number and the count of pages stand at its right.
    QString runningHead;
};

// Sets the margins on device (a QPdfWriter or a QPrinter, not painted on yet), lays blocks out
// on its pages (LayOutPages) below the running head and paints them; the pictures stay vector
// drawings. Nothing when the device refuses the margins or cannot be painted on.
std::optional<TPageRecord> PaintPages(const TPageBlocks& blocks, QPagedPaintDevice& device,
                                      const TPageOptions& options = {});

} // namespace bottles
