#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace bottles {

enum class TPictureFormat { Svg, Png, Pdf };

// The format a picture file of that name is written in: PNG for a name ending in ".png" (in any
// case), PDF (the whole report) for one ending in ".pdf", SVG for every other.
TPictureFormat PictureFormatFor(const QString& fileName);

// How many PNG pixels a unit of the SVG picture takes in each direction.
inline constexpr int PngScale = 2;

// The bytes of the picture file: the SVG document itself, or the picture rendered at PngScale
// times the size the document gives on white and encoded as PNG; nothing when the document
// cannot be rendered or encoded. A PDF is the report's (ReportPdf.h), not the picture's alone:
// nothing for it here.
std::optional<QByteArray> PictureFileBytes(const QByteArray& svg, TPictureFormat format);

} // namespace bottles
