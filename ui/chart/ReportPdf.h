#pragma once

#include "Report.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace bottles {

// The report as the bytes of a PDF file of A4 pages titled title; nothing when it could not be
// made. The file is written elsewhere, whole (ReplaceFile).
std::optional<QByteArray> ReportPdfBytes(const TReport& report, const QString& title);

} // namespace bottles
