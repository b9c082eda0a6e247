#include "SheetPdf.h"

#include "PageLayout.h"
#include "PagePainter.h"
#include "SvgPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <iterator>
#include <memory>
#include <variant>
#include <vector>

namespace bottles {

namespace {

// The pages are laid out in points, whatever the writer's resolution; painting scales them.
constexpr double PointsPerMm = 72.0 / 25.4;

// The platform the program paints on: the offscreen one, since it never shows a window and may
// run where there is no display.
std::array<char*, 3>& GuiArguments() {
    static std::array<char, 18> program = {"bottles-exercises"};
    static std::array<char, 10> option = {"-platform"};
    static std::array<char, 10> platform = {"offscreen"};
    static std::array<char*, 3> arguments = {program.data(), option.data(), platform.data()};
    return arguments;
}

// Qt's own log lines (a missing XDG_RUNTIME_DIR, say) are not the program's messages, which go to
// standard error in its own words; a sheet that fails says so through PdfBytes.
void DropQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                   const QString& /*message*/) {}

// The sheet's blocks as the report pages' blocks, in runs, each laid out on pages of its own,
// the runs' pages one after the other: a block that starts a page starts a run, and so does one
// that would not fit in what is left of its page, so that a task stays with its picture.
struct TSheetLayout {
    std::vector<TPageBlocks> runs;
    std::vector<TPageRecord> records;
    int pages = 0;
};

TPageBlocks PageBlocksOf(const TSheetBlock& block) {
    TPageBlocks blocks;
    if (!block.heading.empty()) {
        blocks.emplace_back(TPageHeading{QString::fromStdString(block.heading)});
    }
    QString text = QString::fromStdString(block.text);
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    if (!text.isEmpty()) {
        blocks.emplace_back(TPageText{text.split(u'\n')});
    }
    if (!block.picture.empty()) {
        blocks.emplace_back(TPagePicture{
            QByteArray(block.picture.data(), static_cast<qsizetype>(block.picture.size()))});
    }
    return blocks;
}

// How far down an empty page a block reaches, laid out alone; past the page for one that takes
// more than a page.
double BlockHeight(const TPageBlocks& blocks, const QSizeF& area) {
    const TPageRecord record = LayOutPages(blocks, area);
    if (record.pages != 1 || record.pieces.empty()) {
        return area.height() + 1;
    }
    return record.pieces.back().rect.bottom();
}

TSheetLayout LayOut(const TSheet& sheet, const QSizeF& area) {
    // Between two blocks of a page the layout leaves a heading's room above the second and half
    // a line under the first; a text line more keeps clear of rounding.
    constexpr double BetweenBlocks = PageHeadingPoints + 1.5 * PageTextPoints;
    TSheetLayout layout;
    double filled = 0;
    for (const TSheetBlock& block : sheet.blocks) {
        TPageBlocks own = PageBlocksOf(block);
        const double height = BlockHeight(own, area);
        if (layout.runs.empty() || block.startsPage ||
            filled + BetweenBlocks + height > area.height()) {
            layout.runs.emplace_back();
            filled = 0;
        } else {
            filled += BetweenBlocks;
        }
        filled += height;
        TPageBlocks& run = layout.runs.back();
        run.insert(run.end(), std::make_move_iterator(own.begin()),
                   std::make_move_iterator(own.end()));
    }
    for (const TPageBlocks& run : layout.runs) {
        layout.records.push_back(LayOutPages(run, area));
        layout.pages += layout.records.back().pages;
    }
    return layout;
}

// A piece as the report pages paint it, but a picture's texts as the page's own text
// (SvgPicture.h).
void PaintPiece(QPainter& painter, const TPlacedPiece& piece, const TPageBlocks& blocks) {
    if (piece.kind == TPieceKind::Picture) {
        const QByteArray& svg =
            std::get<TPagePicture>(blocks[static_cast<std::size_t>(piece.block)]).svg;
        PaintSvgPicture(painter, std::string(svg.constData(), static_cast<std::size_t>(svg.size())),
                        piece.rect);
        return;
    }
    const QFont font = piece.kind == TPieceKind::Heading ? PageHeadingFont() : PageTextFont();
    painter.setFont(font);
    painter.drawText(QPointF(piece.rect.left(), piece.rect.top() + QFontMetricsF(font).ascent()),
                     piece.text);
}

} // namespace

TSheetPdfPrinter::TSheetPdfPrinter() = default;

TSheetPdfPrinter::~TSheetPdfPrinter() = default;

std::optional<std::string> TSheetPdfPrinter::PdfBytes(const TSheet& sheet) {
    if (QGuiApplication::instance() == nullptr && !gui_) {
        std::array<char*, 3>& arguments = GuiArguments();
        argc_ = static_cast<int>(arguments.size());
        qInstallMessageHandler(DropQtMessage);
        gui_ = std::make_unique<QGuiApplication>(argc_, arguments.data());
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) {
            return std::nullopt;
        }
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(sheet.title));
        writer.setCreator(QStringLiteral("bottles-exercises"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         ReportMarginsMm, QPageLayout::Millimeter));
        const QRectF paintMm = writer.pageLayout().paintRect(QPageLayout::Millimeter);
        const QSizeF area(paintMm.width() * PointsPerMm, paintMm.height() * PointsPerMm);
        const TSheetLayout layout = LayOut(sheet, area);
        QPainter painter;
        if (!painter.begin(&writer)) {
            return std::nullopt;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Points to the writer's pixels.
        const double scale = writer.width() / area.width();
        painter.scale(scale, scale);
        int firstPage = 0;
        for (std::size_t run = 0; run < layout.runs.size(); ++run) {
            const TPageRecord& record = layout.records[run];
            int page = 0;
            for (const TPlacedPiece& piece : record.pieces) {
                for (; page < piece.page; ++page) {
                    if (!writer.newPage()) {
                        return std::nullopt;
                    }
                }
                PaintPiece(painter, piece, layout.runs[run]);
            }
            firstPage += record.pages;
            if (firstPage < layout.pages && !writer.newPage()) {
                return std::nullopt;
            }
        }
        if (!painter.end()) {
            return std::nullopt;
        }
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace bottles
