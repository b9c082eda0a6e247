/*
 * Paints laid out blocks onto a paged device in one pass: the margins fix the printable area, the
 * layout gets that area less the running head's height, and each page is then painted head first,
 * pieces after. Places are in points from the printable area's top left corner, and one scale on
 * the painter turns points into device pixels.
 */
#include "PagePainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

namespace bottles {

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;
constexpr int HeadPoints = 8;

QFont HeadFont() {
    QFont font = PageTextFont();
    font.setPixelSize(HeadPoints);
    return font;
}

// The running head's height with the rule under it and the space below; 0 without a head.
double HeadHeight(const QString& head) {
    return head.isEmpty() ? 0 : QFontMetricsF(HeadFont()).lineSpacing() + HeadPoints;
}

void PaintHead(QPainter& painter, const QString& head, double width, int page, int pages) {
    const QFontMetricsF metrics(HeadFont());
    painter.setFont(HeadFont());
    const QRectF line(0, 0, width, metrics.lineSpacing());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, head);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    // The rule lies a quarter of HeadPoints (2 points) below the line, which leaves the other 6
    // points of HeadHeight as space above the first piece.
    const double rule = metrics.lineSpacing() + HeadPoints / 4.0;
    painter.drawLine(QPointF(0, rule), QPointF(width, rule));
}

void PaintPiece(QPainter& painter, const TPlacedPiece& piece, const TPageBlocks& blocks) {
    if (piece.kind == TPieceKind::Picture) {
        QSvgRenderer renderer(
            std::get<TPagePicture>(blocks[static_cast<std::size_t>(piece.block)]).svg);
        renderer.render(&painter, piece.rect);
        return;
    }
    const QFont font = piece.kind == TPieceKind::Heading ? PageHeadingFont() : PageTextFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // drawText takes the baseline, so the ascent brings the text's top to the rect's top.
    painter.drawText(QPointF(piece.rect.left(), piece.rect.top() + metrics.ascent()), piece.text);
}

} // namespace

std::optional<TPageRecord> PaintPages(const TPageBlocks& blocks, QPagedPaintDevice& device,
                                      const TPageOptions& options) {
    if (!device.setPageMargins(options.marginsMm, QPageLayout::Millimeter)) {
        return std::nullopt;
    }
    // Read after the margins are set, as they shrink it: a page 210 mm wide with the default
    // margins leaves 175 mm, about 496 points.
    const QRectF paintMm = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF area(paintMm.width() * PointsPerMm, paintMm.height() * PointsPerMm);
    const double head = HeadHeight(options.runningHead);
    TPageRecord record = LayOutPages(blocks, QSizeF(area.width(), area.height() - head));
    // The layout knows nothing of the head; moved down by it, the record returned gives the places
    // as painted.
    for (TPlacedPiece& piece : record.pieces) {
        piece.rect.translate(0, head);
    }

    QPainter painter;
    if (!painter.begin(&device)) {
        return std::nullopt;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Points to the device's pixels.
    const double scale = device.width() / area.width();
    painter.scale(scale, scale);
    auto piece = record.pieces.cbegin();
    for (int page = 0; page < record.pages; ++page) {
        // begin has already opened the first page.
        if (page > 0 && !device.newPage()) {
            return std::nullopt;
        }
        if (!options.runningHead.isEmpty()) {
            PaintHead(painter, options.runningHead, area.width(), page, record.pages);
        }
        // The iterator runs on from page to page, which relies on the pieces being in page order.
        for (; piece != record.pieces.cend() && piece->page == page; ++piece) {
            PaintPiece(painter, *piece, blocks);
        }
    }
    if (!painter.end()) {
        return std::nullopt;
    }
    return record;
}

} // namespace bottles
