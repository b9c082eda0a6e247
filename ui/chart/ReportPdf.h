#pragma once

#include "Report.h"
#include "ReportPages.h"

#include <QByteArray>
#include <optional>

namespace bottles {

// The report as the bytes of a PDF file of A4 pages, with names's title, subject and creator in
// its document information; nothing when it could not be made. The file is written elsewhere,
// whole (ReplaceFile).
std::optional<QByteArray> ReportPdfBytes(const TReport& report, const TReportNames& names);

} // namespace bottles
