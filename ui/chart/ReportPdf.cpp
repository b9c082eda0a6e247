#include "ReportPdf.h"

#include "ReportPages.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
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
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
        if (!PaintReportPages(report, writer)) {
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace bottles
