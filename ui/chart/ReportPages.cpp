/*
 * Turns a report into the blocks that the page painter works on and paints them, on a PDF writer
 * and a printer alike. PaintReportPages converts the blocks through ReportBlocks, in their order,
 * just before painting. ReportNamesOf is called separately; the running head it makes comes back
 * to PaintReportPages as an argument.
 */
#include "ReportPages.h"

#include "PagePainter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>

namespace bottles {

namespace {

QStringList LinesOf(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        list.append(QString::fromStdString(line));
    }
    return list;
}

// Text is the one kind handled after the switch. A heading keeps its first line alone, and one
// without lines becomes an empty heading, since front() must not be called on an empty vector.
TPageBlock PageBlockOf(const TReportBlock& block) {
    switch (block.kind) {
    case TReportBlock::TKind::Heading:
        return TPageHeading{block.lines.empty() ? QString()
                                                : QString::fromStdString(block.lines.front())};
    case TReportBlock::TKind::Table:
        return TPageTable{LinesOf(block.header), LinesOf(block.lines)};
    case TReportBlock::TKind::Picture:
        return TPagePicture{QByteArray::fromStdString(block.svg), block.keepWithNext};
    case TReportBlock::TKind::Text:
        break;
    }
    return TPageText{LinesOf(block.lines)};
}

} // namespace

TPageBlocks ReportBlocks(const TReport& report) {
    TPageBlocks blocks;
    blocks.reserve(report.blocks.size());
    for (const TReportBlock& block : report.blocks) {
        blocks.push_back(PageBlockOf(block));
    }
    return blocks;
}

TReportNames ReportNamesOf(const std::string& taskFile, const QDateTime& when,
                           const QString& creator) {
    // The path is in the file system's encoding, so decodeName reads it before the directories are
    // dropped: /data/a.txt gives a.txt. From there on the name is UTF-8, which toStdString writes
    // and fromStdString reads.
    const std::string name = taskFile.empty()
                                 ? std::string()
                                 : QFileInfo(QFile::decodeName(QByteArray::fromStdString(taskFile)))
                                       .fileName()
                                       .toStdString();
    const std::string date = when.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString();
    return {QString::fromStdString(ReportTitleText(name)),
            QString::fromStdString(ReportSubjectText(name)), creator,
            QString::fromStdString(ReportHeadText(name, date))};
}

std::optional<TPageRecord> PaintReportPages(const TReport& report, QPagedPaintDevice& device,
                                            const QString& runningHead) {
    return PaintPages(ReportBlocks(report), device, {.runningHead = runningHead});
}

} // namespace bottles
