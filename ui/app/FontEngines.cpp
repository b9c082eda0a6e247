/*
 * Draws sample texts into small images that are then thrown away, so that Qt loads the fonts the
 * windows and the chart use before they are needed. The widget fonts are drawn directly, while the
 * chart's are reached by rendering a real chart as SVG. The QApplication must exist first, since
 * its font is the starting point.
 */
#include "FontEngines.h"

#include "FormFont.h"
#include "GanttChart.h"
#include "OrderTiles.h"
#include "Schedule.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <string>

namespace bottles {

namespace {

// Digits, Latin and Cyrillic: the glyphs the windows' texts are made of.
QString Sample() {
    return QStringLiteral("0123456789 %.,:;…–«» Abcxyz Бутылкаконвейр");
}

constexpr int SampleWidth = 64;
constexpr int SampleHeight = 24;

// Regular and bold are drawn separately because each weight needs a font engine of its own.
void DrawIn(const QFont& font) {
    QImage picture(SampleWidth, SampleHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const bool bold : {false, true}) {
        QFont drawn = font;
        drawn.setBold(bold);
        painter.setFont(drawn);
        painter.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignVCenter, Sample());
    }
}

// A chart of three bottles holds every family, size and weight the pictures use.
void DrawChartTexts() {
    // With three types the first row of times is 1, 2, 3 and the second 3, 2, 1, so no bottle has
    // a zero time.
    TTask task;
    for (int type = 1; type <= BottleTypeCount; ++type) {
        task.times[1][type] = type;
        task.times[2][type] = BottleTypeCount + 1 - type;
        task.bottles[type] = type;
    }
    task.bottleCount = BottleTypeCount;
    const std::string svg = GanttChartSvg(ScheduleOf(task, task.bottles));
    // fromRawData does not copy the bytes, so svg has to stay alive and unchanged while the array
    // is in use.
    QSvgRenderer renderer(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
    QImage picture(SampleWidth, SampleHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
}

} // namespace

void LoadFontEngines() {
    const QFont application = QApplication::font();
    DrawIn(application);
    DrawIn(FormFont());
    DrawIn(TilePlaceFont(application));
    DrawIn(TileTypeFont(application));
    DrawChartTexts();
}

} // namespace bottles
