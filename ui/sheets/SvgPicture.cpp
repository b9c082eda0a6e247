/*
 * Takes an SVG apart in one pass and paints it in two layers. Split walks the XML, cuts every text
 * element out of the source and records its position, string and inherited style; PaintSvgPicture
 * hands the remaining markup to QSvgRenderer and then draws the recorded texts over it with
 * QPainter. Both layers map the view box onto the same target rectangle, which keeps the texts in
 * line with the shapes. SvgPictureSize works separately and reads no further than the root
 * element.
 */
#include "SvgPicture.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

namespace bottles {

namespace {

// What a text takes from its element and the elements around it.
struct TTextStyle {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 12;
    bool bold = false;
    QColor fill = Qt::black;
    QString anchor = QStringLiteral("start");
};

struct TPictureText {
    QPointF at;
    QString text;
    TTextStyle style;
};

// Takes the parent's style by value and overwrites just what the element sets, so the rest is
// inherited and the parent's entry stays as it was.
TTextStyle StyleOf(const QXmlStreamAttributes& attributes, TTextStyle style) {
    if (attributes.hasAttribute(QStringLiteral("font-family"))) {
        // The first family of the list, as the pictures name the one they are measured for.
        style.family = attributes.value(QStringLiteral("font-family"))
                           .toString()
                           .split(u',')
                           .front()
                           .trimmed();
    }
    if (attributes.hasAttribute(QStringLiteral("font-size"))) {
        style.size = attributes.value(QStringLiteral("font-size")).toDouble();
    }
    if (attributes.hasAttribute(QStringLiteral("font-weight"))) {
        // An explicit weight other than bold also ends a bold inherited from outside.
        style.bold = attributes.value(QStringLiteral("font-weight")) == QStringLiteral("bold");
    }
    if (attributes.hasAttribute(QStringLiteral("fill"))) {
        style.fill = QColor(attributes.value(QStringLiteral("fill")).toString());
    }
    if (attributes.hasAttribute(QStringLiteral("text-anchor"))) {
        style.anchor = attributes.value(QStringLiteral("text-anchor")).toString();
    }
    return style;
}

// The picture's texts, and the picture without them.
struct TSplitPicture {
    QByteArray withoutTexts;
    std::vector<TPictureText> texts;
    // Stays false until the whole source has parsed; texts may already hold entries by then.
    bool valid = false;
};

TSplitPicture Split(const std::string& svg) {
    TSplitPicture split;
    const QString source = QString::fromUtf8(svg.data(), static_cast<qsizetype>(svg.size()));
    QString rest;
    QXmlStreamReader reader(source);
    // One style per open element above a default at the bottom, so back() is valid for the root
    // too.
    std::vector<TTextStyle> styles{TTextStyle{}};
    qsizetype copiedUpTo = 0;
    while (!reader.atEnd()) {
        const qsizetype before = reader.characterOffset();
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const TTextStyle style = StyleOf(reader.attributes(), styles.back());
            if (reader.name() == QStringLiteral("text")) {
                const QPointF at(reader.attributes().value(QStringLiteral("x")).toDouble(),
                                 reader.attributes().value(QStringLiteral("y")).toDouble());
                // Reads through the closing tag, so a text element reaches neither the push nor
                // the pop below and the stack stays balanced.
                const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                split.texts.push_back({at, text, style});
                // The reader's offsets count the characters of source; where a token starts, it
                // has already read the element's '<'.
                const qsizetype start = source.lastIndexOf(u'<', before);
                // For <g><text>A</text></g> this copies <g>, and the tail after the loop adds
                // </g>.
                rest += source.mid(copiedUpTo, start - copiedUpTo);
                copiedUpTo = reader.characterOffset();
                continue;
            }
            styles.push_back(style);
        } else if (token == QXmlStreamReader::EndElement) {
            styles.pop_back();
        }
    }
    if (reader.hasError()) {
        return split;
    }
    rest += source.mid(copiedUpTo);
    split.withoutTexts = rest.toUtf8();
    split.valid = true;
    return split;
}

} // namespace

QSizeF SvgPictureSize(const std::string& svg) {
    QXmlStreamReader reader(QString::fromUtf8(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!reader.readNextStartElement() || reader.name() != QStringLiteral("svg")) {
        return {};
    }
    return {reader.attributes().value(QStringLiteral("width")).toDouble(),
            reader.attributes().value(QStringLiteral("height")).toDouble()};
}

bool PaintSvgPicture(QPainter& painter, const std::string& svg, const QRectF& target) {
    const TSplitPicture split = Split(svg);
    if (!split.valid) {
        return false;
    }
    QSvgRenderer renderer(split.withoutTexts);
    const QRectF box = renderer.viewBoxF();
    // An empty view box would make the scale below divide by zero.
    if (!renderer.isValid() || box.isEmpty()) {
        return false;
    }
    renderer.render(&painter, target);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / box.width(), target.height() / box.height());
    // Applied to a point first: with a view box starting at x 10, 200 wide, and a target 400 wide,
    // x 50 lands (50 - 10) * 2 = 80 right of the target's left edge.
    painter.translate(-box.topLeft());
    for (const TPictureText& text : split.texts) {
        QFont font(text.style.family);
        // Pixel sizes are whole numbers in picture units, so 12.5 becomes 13; the painter's scale
        // does the rest.
        font.setPixelSize(static_cast<int>(std::lround(text.style.size)));
        font.setBold(text.style.bold);
        painter.setFont(font);
        painter.setPen(text.style.fill);
        const double width = QFontMetricsF(font).horizontalAdvance(text.text);
        double x = text.at.x();
        // drawText starts at the left end: a text 40 wide anchored at x 100 starts at 80 for
        // middle, 60 for end.
        if (text.style.anchor == QStringLiteral("middle")) {
            x -= width / 2;
        } else if (text.style.anchor == QStringLiteral("end")) {
            x -= width;
        }
        painter.drawText(QPointF(x, text.at.y()), text.text);
    }
    painter.restore();
    return true;
}

} // namespace bottles
