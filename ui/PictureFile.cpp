/*
 * Picks a picture format from the file name and makes the file's bytes: the SVG as it stands, or a
 * PNG painted and encoded in memory.
 */
#include "PictureFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace bottles {

TPictureFormat PictureFormatFor(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? TPictureFormat::Png
                                                                          : TPictureFormat::Svg;
}

std::optional<QByteArray> PictureFileBytes(const QByteArray& svg, TPictureFormat format) {
    if (format == TPictureFormat::Svg) {
        return svg;
    }
    QSvgRenderer renderer(svg);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // An image is also null when its size is empty or its memory cannot be had.
    if (!renderer.isValid() || image.isNull()) {
        return std::nullopt;
    }
    // A new QImage holds uninitialised pixels, so whatever the drawing leaves bare needs this
    // fill.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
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
