#include "ReportPages.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace bottles {

namespace {

// The document is laid out in points, whatever the device's resolution; painting scales it.
constexpr double PointsPerMm = 72.0 / 25.4;
constexpr int TextPoints = 9;
constexpr int HeadingPoints = 12;
// The picture is rendered at this resolution for its printed size: sharp on paper, and a
// 99-bottle picture stays a few megabytes.
constexpr double PictureDpi = 300;

QUrl PictureUrl() {
    return {QStringLiteral("report:schedule")};
}

void AddHeading(QTextCursor& cursor, const QString& heading, bool first) {
    QTextBlockFormat block;
    block.setTopMargin(first ? 0 : HeadingPoints);
    block.setBottomMargin(HeadingPoints / 3.0);
    QTextCharFormat text;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(HeadingPoints);
    font.setBold(true);
    text.setFont(font);
    if (first) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(text);
    } else {
        cursor.insertBlock(block, text);
    }
    cursor.insertText(heading);
}

// text's lines as blocks in a monospace font; a line wider than the page wraps.
void AddText(QTextCursor& cursor, const std::string& text) {
    QTextCharFormat format;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(TextPoints);
    format.setFont(font);
    QString lines = QString::fromStdString(text);
    if (lines.endsWith(u'\n')) {
        lines.chop(1);
    }
    for (const QString& line : lines.split(u'\n')) {
        cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(line);
    }
}

// The picture across at most the page's width, as an image resource of the document.
void AddPicture(QTextDocument& document, QTextCursor& cursor, const std::string& svg,
                double pageWidth) {
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    const QSizeF natural = renderer.defaultSize();
    if (!renderer.isValid() || natural.isEmpty()) {
        return;
    }
    // One unit of the picture is a pixel at 96 dpi, three quarters of a point.
    const double width = std::min(pageWidth, natural.width() * 0.75);
    const double height = width * natural.height() / natural.width();
    const double pixelsPerPoint = PictureDpi / 72;
    QImage image(static_cast<int>(std::lround(width * pixelsPerPoint)),
                 static_cast<int>(std::lround(height * pixelsPerPoint)), QImage::Format_RGB32);
    if (image.isNull()) {
        return;
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(image.rect()));
    }
    document.addResource(QTextDocument::ImageResource, PictureUrl(), image);
    cursor.insertBlock();
    QTextImageFormat format;
    format.setName(PictureUrl().toString());
    format.setWidth(width);
    format.setHeight(height);
    cursor.insertImage(format);
}

} // namespace

bool PaintReportPages(const TReport& report, QPagedPaintDevice& device) {
    const QRectF paintMm = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF page(paintMm.width() * PointsPerMm, paintMm.height() * PointsPerMm);

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setPageSize(page);
    QTextCursor cursor(&document);
    AddHeading(cursor, QStringLiteral("Задача"), true);
    AddText(cursor, report.task);
    AddHeading(cursor, QStringLiteral("Результат"), false);
    AddText(cursor, report.result);
    AddText(cursor, report.explanation);
    AddHeading(cursor, QStringLiteral("Расписание лучшего порядка"), false);
    if (report.picture.empty()) {
        AddText(cursor, report.noPicture);
    } else {
        AddPicture(document, cursor, report.picture, page.width());
    }
    AddText(cursor, report.schedule);
    AddHeading(cursor, QStringLiteral("Все порядки"), false);
    AddText(cursor, report.landscape);

    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Points to the device's pixels.
    const double scale = device.width() / page.width();
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0) {
            device.newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        const QRectF shown(QPointF(0, index * page.height()), page);
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
    return painter.end();
}

} // namespace bottles
