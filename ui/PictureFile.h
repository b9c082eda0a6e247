#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace bottles {

enum class TPictureFormat { Svg, Png };

// The format a picture file of that name is written in: PNG for a name ending in ".png" (in any
// case), SVG for every other.
TPictureFormat PictureFormatFor(const QString& fileName);

// The bytes of the picture file: the SVG document itself, or the picture rendered at the size
// the document gives (one pixel per unit) on white and encoded as PNG; nothing when the document
// cannot be rendered or encoded.
std::optional<QByteArray> PictureFileBytes(const QByteArray& svg, TPictureFormat format);

} // namespace bottles
