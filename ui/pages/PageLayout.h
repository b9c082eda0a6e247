#pragma once

#include "PageBlocks.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace bottles {

// What a piece of the layout is: a heading, a line of a text (a wrapped line gives several
// pieces), a header line of a table (repeated on every page the table is on), a row of a table,
// or a picture.
enum class TPieceKind { Heading, TextLine, TableHeader, TableRow, Picture };

// One piece placed on a page: which block it comes from (its index in the list laid out),
// which of the block's lines (of the heading, the picture: 0), and where, in points from the top
// left corner of the page's printable area.
struct TPlacedPiece {
    int block = 0;
    TPieceKind kind = TPieceKind::TextLine;
    int line = 0;
    int page = 0;
    QRectF rect;
    QString text; // the line as painted; empty for a picture
};

// The layout's record of what went on which page, in the order painted.
struct TPageRecord {
    int pages = 0;
    std::vector<TPlacedPiece> pieces;
};

// The fonts' sizes, in points, and the few rules of the layout.
inline constexpr double PageTextPoints = 9;
inline constexpr double PageHeadingPoints = 12;
// A heading is kept with at least this many lines of what follows it (or all, if fewer).
inline constexpr int HeadingKeepsLines = 3;

// The fonts of the pages, sized in pixels that the painter maps to points.
QFont PageTextFont();
QFont PageHeadingFont();

// Lays blocks out on pages of page's size (the printable area, in points), top to bottom: pages
// start only where the current one is full, before a heading that would end it, before a picture
// that does not fit, and before a table whose header and first row do not fit. Needs a
// QGuiApplication for the fonts' measures.
TPageRecord LayOutPages(const TPageBlocks& blocks, const QSizeF& page);

} // namespace bottles
