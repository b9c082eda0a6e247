#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

namespace bottles {

// The fonts of the tiles' places and types, from the widget's own; the program loads them as it
// starts.
QFont TilePlaceFont(QFont base);
QFont TileTypeFont(QFont base);

// A row of bottle tiles in line order, which wraps to the width it is given. Each tile is
// coloured by type as the schedule picture colours its bars and carries its type's number, its
// place above it, so that no one needs the colours to tell the types apart; a screen reader reads
// each tile as "место 5, тип 2" (TileName). The user reorders it: a tile dragged with the mouse
// moves along as it goes and stays where it is dropped; a selected tile (clicked, or chosen with
// Left and Right) moves a place with Ctrl+Left and Ctrl+Right. OrderChanged follows a drop that
// changed the order and every move by a key, never SetOrder. The first costly position gets a
// mark under its tile; the row has a frame while it has the focus.

class TOrderTiles : public QWidget {
    Q_OBJECT

public:
    explicit TOrderTiles(QWidget* parent = nullptr);

    // Shows types (one per tile, position 1 first), the tile at selected (1-based) selected, none
    // for 0.
    void SetOrder(const std::vector<std::int32_t>& types, int selected = 0);
    [[nodiscard]] const std::vector<std::int32_t>& Order() const { return types_; }
    // 1-based; 0 takes the mark away.
    void SetCostlyPosition(int position);
    // 1-based; 0 when no tile is selected.
    [[nodiscard]] int Selected() const { return selected_ + 1; }
    // Where the tile of the last change of order stood before it (1-based), 0 before any.
    [[nodiscard]] int MovedFrom() const { return movedFrom_ + 1; }
    // What a screen reader says for the tile at position (1-based): "место 5, тип 2".
    [[nodiscard]] QString TileName(int position) const;
    // Where the tile at position (1-based) lies in the widget.
    [[nodiscard]] QRect TileRect(int position) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    // The height of that many rows of tiles.
    [[nodiscard]] static int HeightOfRows(int rows);

signals:
    void OrderChanged();
    // Whenever another tile is selected, or the selected one moves; position 0: none.
    void SelectionChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] int Columns(int width) const;
    [[nodiscard]] QRect TileAt(int index, int columns) const;
    // The index of the tile nearest to point, -1 without tiles.
    [[nodiscard]] int IndexNear(QPoint point) const;
    // Moves the tile at from to to, the ones between shifting a place.
    void MoveTile(int from, int to);
    void Select(int index);
    void PaintTiles();
    void PaintTile(QPainter& painter, int index, int columns) const;

    std::vector<std::int32_t> types_;
    int selected_ = -1;
    int costly_ = -1;
    int movedFrom_ = -1;
    int pressIndex_ = -1;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressPoint_;
    std::vector<std::int32_t> typesAtPress_;
};

} // namespace bottles
