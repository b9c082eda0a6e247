#include "ReportPages.h"

#include "PagePainter.h"

#include <QPagedPaintDevice>

namespace bottles {

namespace {

TPageText TextOf(const std::string& text) {
    QString lines = QString::fromStdString(text);
    if (lines.endsWith(u'\n')) {
        lines.chop(1);
    }
    return {lines.split(u'\n')};
}

TPageHeading HeadingOf(const char* text) {
    return {QString::fromUtf8(text)};
}

} // namespace

TPageBlocks ReportBlocks(const TReport& report) {
    TPageBlocks blocks;
    blocks.emplace_back(HeadingOf("Задача"));
    blocks.emplace_back(TextOf(report.task));
    blocks.emplace_back(HeadingOf("Результат"));
    blocks.emplace_back(TextOf(report.result));
    blocks.emplace_back(TextOf(report.explanation));
    blocks.emplace_back(HeadingOf("Расписание лучшего порядка"));
    if (report.picture.empty()) {
        blocks.emplace_back(TextOf(report.noPicture));
    } else {
        blocks.emplace_back(TPagePicture{QByteArray::fromStdString(report.picture)});
    }
    blocks.emplace_back(TextOf(report.schedule));
    blocks.emplace_back(HeadingOf("Все порядки"));
    blocks.emplace_back(TextOf(report.landscape));
    return blocks;
}

bool PaintReportPages(const TReport& report, QPagedPaintDevice& device) {
    return PaintPages(ReportBlocks(report), device).has_value();
}

} // namespace bottles
