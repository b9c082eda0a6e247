#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace bottles {

// A section's heading. It never ends a page: it goes to the next page with the first lines of
// what follows it.
struct TPageHeading {
    QString text;
};

// Lines of text in a monospace font, so that columns made of blanks stay columns. A line wider
// than the page wraps, after a blank where there is one. The lines may be split between pages
// anywhere.
struct TPageText {
    QStringList lines;
};

// A table as monospace lines: its header lines start it and start it again on every further
// page its rows flow onto.
struct TPageTable {
    QStringList header;
    QStringList rows;
};

// An SVG picture, at its natural size (a unit a pixel at 96 dpi), narrowed to the page's width
// and, when taller than a page, to its height. A picture is never split; one kept with the next
// picture shares a page with it where both fit on one.
struct TPagePicture {
    QByteArray svg;
    bool keepWithNext = false;
};

using TPageBlock = std::variant<TPageHeading, TPageText, TPageTable, TPagePicture>;
using TPageBlocks = std::vector<TPageBlock>;

} // namespace bottles
