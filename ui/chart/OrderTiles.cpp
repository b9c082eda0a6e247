/*
 * Draws an order of bottles as numbered tiles that wrap into rows and lets the user move them by
 * mouse or arrow keys. types_ holds the order; selected_ and costly_ are indices from 0 with -1
 * for none, while positions passed in and SelectionChanged count from 1. Painting and mouse
 * handling share one geometry: TileAt places a tile and IndexNear turns a point back into an
 * index. The user's moves go through MoveTile, and OrderChanged follows at once for a key but only
 * on release for a drag.
 */
#include "OrderTiles.h"

#include "TilesAccessible.h"
#include "TypeStyle.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <new>

namespace bottles {

namespace {

constexpr int TileSize = 26;
constexpr int Gap = 4;
constexpr int Margin = 4;       // room for the selection frame and the focus frame
constexpr int PlaceLine = 11;   // the place's number above each tile
constexpr int CostlyMark = 4;   // the bar under the first costly tile
constexpr int HintColumns = 25; // the width the row asks for, where the list is that long
// From one row's tiles to the next: 11 + 26 + 4 + 4 = 45 pixels.
constexpr int RowPitch = PlaceLine + TileSize + Gap + CostlyMark;
const QColor CostlyColour(0xc0, 0x39, 0x2b); // the picture's completion line

QColor ColourOf(std::int32_t type) {
    const std::string_view colour = StyleOfType(type).colour;
    return {QString::fromLatin1(colour.data(), static_cast<qsizetype>(colour.size()))};
}

} // namespace

// In pixels, as the tiles are: 9 fits the 11 pixels of PlaceLine whatever size the base font has.
QFont TilePlaceFont(QFont base) {
    base.setPixelSize(9);
    return base;
}

QFont TileTypeFont(QFont base) {
    base.setPixelSize(14);
    base.setBold(true);
    return base;
}

TOrderTiles::TOrderTiles(QWidget* parent) : QWidget(parent) {
    // Before anything asks Qt for the row's accessible interface, which Qt keeps once made.
    InstallTilesAccessible();
    setFocusPolicy(Qt::StrongFocus);
    // As many rows as the width needs: the layouts ask heightForWidth.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setToolTip(QStringLiteral("Перетащите бутылку на другое место или выберите её и двигайте "
                              "Ctrl+Влево и Ctrl+Вправо; на плитке номер типа, над ней место"));
    setAccessibleName(QStringLiteral("Порядок бутылок"));
}

// Also ends a drag under way: with pressed_ cleared, its release emits nothing. A place outside 1
// to the number of tiles selects none. The height depends on how many tiles there are, not on
// their types, so the layout is asked again only when the number changes.
void TOrderTiles::SetOrder(const std::vector<std::int32_t>& types, int selected) {
    const bool sizeChanged = types.size() != types_.size();
    types_ = types;
    selected_ = selected >= 1 && selected <= static_cast<int>(types_.size()) ? selected - 1 : -1;
    emit SelectionChanged(selected_ + 1);
    costly_ = -1;
    pressed_ = false;
    dragging_ = false;
    if (sizeChanged) {
        updateGeometry();
    }
    update();
}

void TOrderTiles::SetCostlyPosition(int position) {
    costly_ = position >= 1 && position <= static_cast<int>(types_.size()) ? position - 1 : -1;
    update();
}

QRect TOrderTiles::TileRect(int position) const {
    return TileAt(position - 1, Columns(width()));
}

QString TOrderTiles::TileName(int position) const {
    if (position < 1 || position > static_cast<int>(types_.size())) {
        return {};
    }
    return QStringLiteral("место %1, тип %2")
        .arg(position)
        .arg(types_[static_cast<std::size_t>(position - 1)]);
}

// The last tile in a row needs no gap after it, hence the Gap added before dividing: a width of
// 100 gives (100 - 8 + 4) / 30 = 3. At least 1, since callers divide by the result.
int TOrderTiles::Columns(int width) const {
    return std::max(1, (width - 2 * Margin + Gap) / (TileSize + Gap));
}

// Index 7 in 5 columns is column 2 of row 1: left 4 + 2 * 30 = 64, top 4 + 11 + 45 = 60.
QRect TOrderTiles::TileAt(int index, int columns) const {
    return {Margin + (index % columns) * (TileSize + Gap),
            Margin + PlaceLine + (index / columns) * RowPitch, TileSize, TileSize};
}

QSize TOrderTiles::sizeHint() const {
    const int columns = std::clamp(static_cast<int>(types_.size()), 1, HintColumns);
    const int width = 2 * Margin + columns * (TileSize + Gap) - Gap;
    return {width, heightForWidth(width)};
}

// One tile: the height the row takes follows its width (heightForWidth), not this.
QSize TOrderTiles::minimumSizeHint() const {
    return {2 * Margin + TileSize, HeightOfRows(1)};
}

// Rounds the rows up: 12 tiles in 5 columns take (12 + 4) / 5 = 3. An empty order still keeps the
// height of one row.
int TOrderTiles::heightForWidth(int width) const {
    const int count = std::max(1, static_cast<int>(types_.size()));
    const int columns = Columns(width);
    return HeightOfRows((count + columns - 1) / columns);
}

// The gap below the last row is dropped, so one row is 8 + 45 - 4 = 49 high.
int TOrderTiles::HeightOfRows(int rows) {
    return 2 * Margin + rows * RowPitch - Gap;
}

// Gives a tile for a point outside the row too, so a drag that leaves the widget still has a
// target. With 12 tiles in 5 columns, a point at the right of the last row gives 2 * 5 + 4 = 14,
// cut to the last index, 11. It is -1 only for an empty order.
int TOrderTiles::IndexNear(QPoint point) const {
    if (types_.empty()) {
        return -1;
    }
    const int columns = Columns(width());
    const int last = static_cast<int>(types_.size()) - 1;
    const int row = std::clamp((point.y() - Margin - PlaceLine) / RowPitch, 0, last / columns);
    const int column = std::clamp((point.x() - Margin) / (TileSize + Gap), 0, columns - 1);
    return std::min(row * columns + column, last);
}

// Takes one tile out and closes the gap, keeping the others in order: in 1 2 3 4, from 0 to 2
// gives 2 3 1 4, and from 3 to 1 gives 1 4 2 3. The moved tile stays selected. Telling of the new
// order is left to the caller, as a drag makes many such moves.
void TOrderTiles::MoveTile(int from, int to) {
    const auto first = types_.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        std::rotate(first + to, first + from, first + from + 1);
    }
    costly_ = -1; // it belonged to the order before; the owner marks the new one
    Select(to);
}

void TOrderTiles::Select(int index) {
    selected_ = index;
    update();
    emit SelectionChanged(selected_ + 1);
    // Without the keyboard focus a focus event would draw a screen reader away from the widget
    // that has it.
    if (selected_ >= 0 && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(selected_);
        QAccessible::updateAccessibility(&focus);
    }
}

void TOrderTiles::paintEvent(QPaintEvent* /*event*/) {
    // No exception may leave an event handler: short of memory, the row stays unpainted until
    // the next paint.
    try {
        PaintTiles();
    } catch (const std::bad_alloc&) {
    }
}

void TOrderTiles::PaintTiles() {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int columns = Columns(width());
    for (int index = 0; index < static_cast<int>(types_.size()); ++index) {
        PaintTile(painter, index, columns);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// The type's number on the tile, white on the type's colour; the place above it, smaller.
void TOrderTiles::PaintTile(QPainter& painter, int index, int columns) const {
    const QRect tile = TileAt(index, columns);
    const std::int32_t type = types_[static_cast<std::size_t>(index)];
    QColor colour = ColourOf(type);
    colour.setAlphaF(isEnabled() ? 1.0F : 0.35F);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(tile, 3, 3);
    painter.setFont(TilePlaceFont(font()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(
        QRect(tile.left() - Gap / 2, tile.top() - PlaceLine, TileSize + Gap, PlaceLine),
        Qt::AlignHCenter | Qt::AlignBottom, QString::number(index + 1));
    painter.setFont(TileTypeFont(font()));
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter, QString::number(type));
    if (index == costly_) {
        // bottom() is the tile's last pixel row, so the bar starts two pixels below the tile and
        // ends above the next row's numbers.
        painter.fillRect(QRect(tile.left(), tile.bottom() + 3, tile.width(), CostlyMark - 1),
                         CostlyColour);
    }
    if (index == selected_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), hasFocus() ? 2.5 : 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(tile).adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
    }
}

void TOrderTiles::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || types_.empty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const int index = IndexNear(point);
    // IndexNear gives the nearest tile even for a point in a gap; a press there must select
    // nothing.
    if (!TileAt(index, Columns(width())).contains(point)) {
        return;
    }
    Select(index);
    pressed_ = true;
    dragging_ = false;
    pressPoint_ = point;
    typesAtPress_ = types_;
    pressIndex_ = index;
}

// The buttons are not asked: the press and the release say when a drag runs.
void TOrderTiles::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || selected_ < 0) {
        return;
    }
    const QPoint point = event->position().toPoint();
    // A hand that shakes during a click moves no tile. Once past the distance, the drag goes on
    // even if the pointer comes back.
    if (!dragging_ && (point - pressPoint_).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    dragging_ = true;
    const int target = IndexNear(point);
    if (target != selected_) {
        MoveTile(selected_, target);
    }
}

void TOrderTiles::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    dragging_ = false;
    // Compares the whole order with the one at the press, so a tile carried away and back counts
    // as no change, nor does one swapped with a neighbour of its own type. movedFrom_ is set
    // first, for whoever handles the signal.
    if (types_ != typesAtPress_) {
        movedFrom_ = pressIndex_;
        emit OrderChanged();
    }
}

void TOrderTiles::keyPressEvent(QKeyEvent* event) {
    const bool left = event->key() == Qt::Key_Left;
    // Arrow keys wait while the mouse button holds a tile, so that the two do not move tiles at
    // once.
    if (types_.empty() || pressed_ || (!left && event->key() != Qt::Key_Right)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = static_cast<int>(types_.size()) - 1;
    // The first arrow key only selects, from the end it comes from: Left takes the last tile,
    // Right the first.
    if (selected_ < 0) {
        Select(left ? last : 0);
        return;
    }
    const int next = std::clamp(selected_ + (left ? -1 : 1), 0, last);
    if (!(event->modifiers() & Qt::ControlModifier)) {
        Select(next);
        return;
    }
    // At either end the clamp leaves next where it was, and no change is announced.
    if (next != selected_) {
        movedFrom_ = selected_;
        MoveTile(selected_, next);
        emit OrderChanged();
    }
}

void TOrderTiles::changeEvent(QEvent* event) {
    // PaintTile draws a disabled row paler, so the switch needs a repaint.
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
    QWidget::changeEvent(event);
}

// A screen reader hears the selected tile as the row takes the focus.
void TOrderTiles::focusInEvent(QFocusEvent* event) {
    // The base class repaints the widget, which brings up the focus frame.
    QWidget::focusInEvent(event);
    if (selected_ >= 0) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(selected_);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace bottles
