/*
 * Paints the report through a PDF writer into memory, then adds the subject to the finished bytes.
 */
#include "ReportPdf.h"

#include "PdfSubject.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace bottles {

std::optional<QByteArray> ReportPdfBytes(const TReport& report, const TReportNames& names) {
    QByteArray bytes;
    {
        // The writer is destroyed before the buffer it writes to, and both before bytes is read
        // below.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) {
            return std::nullopt;
        }
        QPdfWriter writer(&buffer);
        writer.setTitle(names.title);
        writer.setCreator(names.creator);
        writer.setPageSize(QPageSize(QPageSize::A4));
        if (!PaintReportPages(report, writer, names.runningHead)) {
            return std::nullopt;
        }
    }
    return WithPdfSubject(bytes, names.subject);
}

} // namespace bottles
