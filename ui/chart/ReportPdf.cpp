#include "ReportPdf.h"

#include "ReportPages.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace bottles {

std::optional<QByteArray> ReportPdfBytes(const TReport& report, const QString& title) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) {
            return std::nullopt;
        }
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(title);
        writer.setPageSize(QPageSize(QPageSize::A4));
        if (!PaintReportPages(report, writer)) {
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace bottles
