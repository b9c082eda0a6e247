#include "PageLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace bottles {

namespace {

constexpr double HeadingSpaceAbove = PageHeadingPoints;
constexpr double HeadingSpaceBelow = PageHeadingPoints / 3;
// One unit of an SVG picture is a pixel at 96 dpi, three quarters of a point.
constexpr double PointsPerSvgUnit = 0.75;

// Places the pieces of the blocks one below the other, page after page.
class TLayout {
public:
    TLayout(const QSizeF& page, const TPageBlocks& blocks)
        : blocks_(blocks), page_(page), text_(PageTextFont()), heading_(PageHeadingFont()),
          lineHeight_(text_.lineSpacing()), headingHeight_(heading_.lineSpacing()),
          columns_(std::max(1, static_cast<int>(page.width() / text_.horizontalAdvance(u'0')))) {
        record_.pages = 1;
    }

    void Add(int index, const TPageHeading& heading, const TPageBlock* next) {
        const double above = AtTop() ? 0 : HeadingSpaceAbove;
        const double needed = above + headingHeight_ + HeadingSpaceBelow +
                              OpeningHeight(static_cast<std::size_t>(index) + 1, next);
        if (needed > Left() && !AtTop()) {
            NewPage();
        } else {
            y_ += above;
        }
        Place(index, TPieceKind::Heading, 0, headingHeight_, heading.text);
        y_ += HeadingSpaceBelow;
    }

    void Add(int index, const TPageText& text, const TPageBlock* /*next*/) {
        for (int line = 0; line < text.lines.size(); ++line) {
            for (const QString& part : Wrapped(text.lines[line])) {
                if (lineHeight_ > Left()) {
                    NewPage();
                }
                Place(index, TPieceKind::TextLine, line, lineHeight_, part);
            }
        }
        y_ += lineHeight_ / 2;
    }

    void Add(int index, const TPageTable& table, const TPageBlock* /*next*/) {
        const double header = LinesHeight(table.header, table.header.size());
        const double firstRow = table.rows.isEmpty() ? 0 : LinesHeight(table.rows, 1);
        if (header + firstRow > Left() && !AtTop()) {
            NewPage();
        }
        PlaceHeader(index, table);
        for (int row = 0; row < table.rows.size(); ++row) {
            const QStringList parts = Wrapped(table.rows[row]);
            if (static_cast<double>(parts.size()) * lineHeight_ > Left()) {
                NewPage();
                PlaceHeader(index, table);
            }
            for (const QString& part : parts) {
                Place(index, TPieceKind::TableRow, row, lineHeight_, part);
            }
        }
        y_ += lineHeight_ / 2;
    }

    void Add(int index, const TPagePicture& picture, const TPageBlock* next) {
        const QSizeF size = PictureSize(picture);
        if (size.isEmpty()) {
            return;
        }
        const double both = PairHeight(picture, next);
        if ((size.height() > Left() || (both > Left() && both <= page_.height())) && !AtTop()) {
            NewPage();
        }
        record_.pieces.push_back(
            {index, TPieceKind::Picture, 0, record_.pages - 1, QRectF(QPointF(0, y_), size), {}});
        y_ += size.height() + lineHeight_ / 2;
    }

    TPageRecord Take() { return std::move(record_); }

private:
    [[nodiscard]] bool AtTop() const { return y_ <= 0; }
    [[nodiscard]] double Left() const { return page_.height() - y_; }

    void NewPage() {
        ++record_.pages;
        y_ = 0;
    }

    void Place(int block, TPieceKind kind, int line, double height, const QString& text) {
        record_.pieces.push_back(
            {block, kind, line, record_.pages - 1, QRectF(0, y_, page_.width(), height), text});
        y_ += height;
    }

    void PlaceHeader(int index, const TPageTable& table) {
        for (int line = 0; line < table.header.size(); ++line) {
            for (const QString& part : Wrapped(table.header[line])) {
                Place(index, TPieceKind::TableHeader, line, lineHeight_, part);
            }
        }
    }

    // line cut into pieces of the page's width, after the last blank that leaves a piece at
    // least half as wide; an empty line stays one empty piece.
    [[nodiscard]] QStringList Wrapped(const QString& line) const {
        QStringList parts;
        for (qsizetype from = 0; from < line.size();) {
            qsizetype length = std::min<qsizetype>(columns_, line.size() - from);
            if (from + length < line.size()) {
                const qsizetype blank = line.lastIndexOf(u' ', from + length);
                if (blank >= from + columns_ / 2) {
                    length = blank + 1 - from;
                }
            }
            parts.append(line.mid(from, length));
            from += length;
        }
        if (parts.isEmpty()) {
            parts.append(QString());
        }
        return parts;
    }

    [[nodiscard]] double LinesHeight(const QStringList& lines, qsizetype count) const {
        double height = 0;
        for (qsizetype line = 0; line < std::min(count, lines.size()); ++line) {
            height += static_cast<double>(Wrapped(lines[line]).size()) * lineHeight_;
        }
        return height;
    }

    // What a heading is kept with: the first lines of a text or a table (its header too), a
    // whole picture, or the next heading with room under it.
    [[nodiscard]] double OpeningHeight(std::size_t at, const TPageBlock* next) const {
        if (next == nullptr) {
            return 0;
        }
        if (const auto* text = std::get_if<TPageText>(next)) {
            return LinesHeight(text->lines, HeadingKeepsLines);
        }
        if (const auto* table = std::get_if<TPageTable>(next)) {
            return LinesHeight(table->header, table->header.size()) +
                   LinesHeight(table->rows, HeadingKeepsLines);
        }
        if (const auto* picture = std::get_if<TPagePicture>(next)) {
            const double both =
                PairHeight(*picture, at + 1 < blocks_.size() ? &blocks_[at + 1] : nullptr);
            return both <= page_.height() ? both : PictureSize(*picture).height();
        }
        // A heading under a heading: it and a few lines of what may follow it.
        return HeadingSpaceAbove + headingHeight_ + HeadingSpaceBelow +
               HeadingKeepsLines * lineHeight_;
    }

    // The height of picture and the next one when it is kept with it; else its own.
    [[nodiscard]] double PairHeight(const TPagePicture& picture, const TPageBlock* next) const {
        const double height = PictureSize(picture).height();
        const auto* following = next == nullptr ? nullptr : std::get_if<TPagePicture>(next);
        return following != nullptr && picture.keepWithNext
                   ? height + lineHeight_ / 2 + PictureSize(*following).height()
                   : height;
    }

    // The picture's size on the page: natural, narrowed to the page's width, and to a page's
    // height less a heading, so that a heading and its picture always share a page.
    [[nodiscard]] QSizeF PictureSize(const TPagePicture& picture) const {
        QSvgRenderer renderer(picture.svg);
        const QSizeF natural = renderer.defaultSize();
        if (!renderer.isValid() || natural.isEmpty()) {
            return {};
        }
        const double most = page_.height() - headingHeight_ - HeadingSpaceBelow;
        const double scale =
            std::min({PointsPerSvgUnit, page_.width() / natural.width(), most / natural.height()});
        return natural * scale;
    }

    const TPageBlocks& blocks_;
    QSizeF page_;
    QFontMetricsF text_;
    QFontMetricsF heading_;
    double lineHeight_;
    double headingHeight_;
    int columns_;
    double y_ = 0;
    TPageRecord record_;
};

} // namespace

QFont PageTextFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(static_cast<int>(PageTextPoints));
    return font;
}

QFont PageHeadingFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(static_cast<int>(PageHeadingPoints));
    font.setBold(true);
    return font;
}

TPageRecord LayOutPages(const TPageBlocks& blocks, const QSizeF& page) {
    TLayout layout(page, blocks);
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const TPageBlock* next = index + 1 < blocks.size() ? &blocks[index + 1] : nullptr;
        std::visit([&](const auto& block) { layout.Add(static_cast<int>(index), block, next); },
                   blocks[index]);
    }
    return layout.Take();
}

} // namespace bottles
