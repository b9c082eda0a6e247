#include "TileRow.h"

#include "OrderTiles.h"

#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace bottles {

namespace {

constexpr int PlaceAbove = 15; // the place's number over a tile, with the row's margin
constexpr int MarkBelow = 7;   // the costly mark under a tile

} // namespace

TTileRow::TTileRow(TOrderTiles& tiles, QWidget* parent) : QScrollArea(parent), tiles_(tiles) {
    setObjectName(QStringLiteral("TileRow"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setWidget(&tiles_);
    setFocusPolicy(Qt::NoFocus); // the tiles take the focus, a single stop of the Tab chain
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&tiles_, &TOrderTiles::SelectionChanged, this, &TTileRow::KeepInView);
}

QSize TTileRow::sizeHint() const {
    const QSize tiles = tiles_.sizeHint();
    return {tiles.width(), heightForWidth(tiles.width())};
}

// One row of tiles: the box never hides the tiles whole.
QSize TTileRow::minimumSizeHint() const {
    return tiles_.minimumSizeHint();
}

int TTileRow::heightForWidth(int width) const {
    // Whole rows: a row cut in half reads as a fault.
    int rows = MaxRows;
    if (const QWidget* top = window(); top != this) {
        while (rows > 1 && TOrderTiles::HeightOfRows(rows) > top->height() / 6) {
            --rows;
        }
    }
    const int cap = TOrderTiles::HeightOfRows(rows);
    const int needed = tiles_.heightForWidth(width);
    if (needed <= cap) {
        return needed;
    }
    // The scroll bar takes its width from the tiles.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return std::min(tiles_.heightForWidth(width - bar), cap);
}

void TTileRow::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    KeepInView(tiles_.Selected());
}

// From the place's number above the tile (and the margin above the first row) to the costly
// mark under it; where the box is lower than that, its top.
void TTileRow::KeepInView(int position) {
    if (position < 1) {
        return;
    }
    const QRect tile = tiles_.TileRect(position);
    const int top = std::max(0, tile.top() - PlaceAbove);
    const int bottom = tile.bottom() + MarkBelow;
    QScrollBar* bar = verticalScrollBar();
    if (bottom > bar->value() + viewport()->height()) {
        bar->setValue(bottom - viewport()->height());
    }
    if (top < bar->value()) {
        bar->setValue(top);
    }
}

} // namespace bottles
