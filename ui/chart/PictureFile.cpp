#include "PictureFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

namespace bottles {

TPictureFormat PictureFormatFor(const QString& fileName) {
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return TPictureFormat::Png;
    }
    return fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? TPictureFormat::Pdf
                                                                          : TPictureFormat::Svg;
}

std::optional<QByteArray> PictureFileBytes(const QByteArray& svg, TPictureFormat format) {
    if (format == TPictureFormat::Svg) {
        return svg;
    }
    if (format != TPictureFormat::Png) {
        return std::nullopt;
    }
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    // Twice the pixels in each direction, drawn as vectors at that density rather than scaled
    // up, so that the picture stays sharp on paper and on a dense screen.
    QImage image(size * PngScale, QImage::Format_RGB32);
    if (!renderer.isValid() || image.isNull()) {
        return std::nullopt;
    }
    image.setDevicePixelRatio(PngScale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace bottles
