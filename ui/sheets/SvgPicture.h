#pragma once

#include <QRectF>
#include <QSizeF>
#include <string>

class QPainter;

namespace bottles {

// Paints one of the program's SVG pictures (chart/) into target, its texts as the page's own
// text. Qt's SVG renderer writes every glyph of a picture's text into a PDF as a path: 170 KB
// and 50 ms for one schedule picture, 5 MB for a key of 30 tasks, and text no reader can find.
// So the picture is rendered without its <text> elements, which are then drawn with the
// painter, each at its place, anchor, size, weight and colour (inherited from its <g> and the
// root as SVG does). False when the picture cannot be read.
bool PaintSvgPicture(QPainter& painter, const std::string& svg, const QRectF& target);

// The picture's width and height as its root element gives them, in its units; empty when svg
// is no picture.
QSizeF SvgPictureSize(const std::string& svg);

} // namespace bottles
