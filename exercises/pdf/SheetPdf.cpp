#include "SheetPdf.h"

#include "SvgPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace bottles {

namespace {

// The pages are laid out in points, whatever the writer's resolution; painting scales them.
constexpr double PointsPerMm = 72.0 / 25.4;
constexpr int HeadingPoints = 12;
constexpr int TextPoints = 9;
constexpr double HeadingGap = 4; // under a heading
constexpr double PictureGap = 4; // between the text and the picture
constexpr double BlockGap = 18;  // between two blocks of a page
// One unit of a picture is a pixel at 96 dpi, three quarters of a point.
constexpr double PointsPerPictureUnit = 0.75;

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

QFont HeadingFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(HeadingPoints);
    font.setBold(true);
    return font;
}

QFont TextFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(TextPoints);
    return font;
}

// A block as it is painted: its lines and its picture, each with the height it takes.
struct TPlacedBlock {
    const TSheetBlock* block = nullptr;
    QStringList lines;
    std::vector<double> lineHeights;
    double headingHeight = 0;
    QSizeF picture; // the picture's width and height on the page; empty for none
    double height = 0;
};

class TSheetPainter {
public:
    TSheetPainter(QPagedPaintDevice& device, QPainter& painter, double pageWidth, double pageHeight)
        : device_(device), painter_(painter), width_(pageWidth), height_(pageHeight) {}

    void Paint(const TSheet& sheet) {
        bool pageEmpty = true;
        double y = 0;
        for (const TSheetBlock& block : sheet.blocks) {
            const TPlacedBlock placed = Measure(block);
            const double needed = (pageEmpty ? 0 : BlockGap) + placed.height;
            if (!pageEmpty && (block.startsPage || y + needed > height_)) {
                device_.newPage();
                pageEmpty = true;
                y = 0;
            }
            if (!pageEmpty) {
                y += BlockGap;
            }
            Draw(placed, y);
            y += placed.height;
            pageEmpty = false;
        }
    }

private:
    TPlacedBlock Measure(const TSheetBlock& block) {
        TPlacedBlock placed;
        placed.block = &block;
        const QRectF room(0, 0, width_, height_);
        if (!block.heading.empty()) {
            painter_.setFont(HeadingFont());
            placed.headingHeight =
                painter_.boundingRect(room, Qt::TextWordWrap, QString::fromStdString(block.heading))
                    .height() +
                HeadingGap;
        }
        QString text = QString::fromStdString(block.text);
        if (text.endsWith(u'\n')) {
            text.chop(1);
        }
        painter_.setFont(TextFont());
        if (!text.isEmpty()) {
            placed.lines = text.split(u'\n');
        }
        double textHeight = 0;
        for (const QString& line : placed.lines) {
            // An empty line still takes a line's room.
            const QString shown = line.isEmpty() ? QStringLiteral(" ") : line;
            placed.lineHeights.push_back(
                painter_.boundingRect(room, Qt::TextWordWrap, shown).height());
            textHeight += placed.lineHeights.back();
        }
        const QSizeF natural = SvgPictureSize(block.picture);
        if (!natural.isEmpty()) {
            const double width = std::min(width_, natural.width() * PointsPerPictureUnit);
            placed.picture = QSizeF(width, width * natural.height() / natural.width());
        }
        placed.height = placed.headingHeight + textHeight +
                        (placed.picture.isEmpty() ? 0 : PictureGap + placed.picture.height());
        return placed;
    }

    void Draw(const TPlacedBlock& placed, double top) {
        double y = top;
        if (placed.headingHeight > 0) {
            painter_.setFont(HeadingFont());
            painter_.drawText(QRectF(0, y, width_, placed.headingHeight), Qt::TextWordWrap,
                              QString::fromStdString(placed.block->heading));
            y += placed.headingHeight;
        }
        painter_.setFont(TextFont());
        for (std::size_t index = 0; index < static_cast<std::size_t>(placed.lines.size());
             ++index) {
            const double lineHeight = placed.lineHeights[index];
            painter_.drawText(QRectF(0, y, width_, lineHeight), Qt::TextWordWrap,
                              placed.lines[static_cast<qsizetype>(index)]);
            y += lineHeight;
        }
        if (!placed.picture.isEmpty()) {
            y += PictureGap;
            PaintSvgPicture(painter_, placed.block->picture, QRectF(QPointF(0, y), placed.picture));
        }
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    double width_;
    double height_;
};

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
                                         QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
        const QRectF paintMm = writer.pageLayout().paintRect(QPageLayout::Millimeter);
        const double pageWidth = paintMm.width() * PointsPerMm;
        const double pageHeight = paintMm.height() * PointsPerMm;
        QPainter painter;
        if (!painter.begin(&writer)) {
            return std::nullopt;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Points to the writer's pixels.
        const double scale = writer.width() / pageWidth;
        painter.scale(scale, scale);
        TSheetPainter(writer, painter, pageWidth, pageHeight).Paint(sheet);
        if (!painter.end()) {
            return std::nullopt;
        }
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace bottles
