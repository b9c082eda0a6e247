#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace bottles {

// A row of bottle tiles in line order, coloured by type as the schedule picture colours its bars
// and numbered by position, which wraps to the width it is given. The user reorders it: a tile
// dragged with the mouse moves along as it goes and stays where it is dropped; a selected tile
// (clicked, or chosen with Left and Right) moves a place with Ctrl+Left and Ctrl+Right.
// OrderChanged follows a drop that changed the order and every move by a key, never SetOrder.
// The first costly position gets a mark under its tile.
// The font of the tiles' numbers, from the widget's own; the program loads it as it starts.
QFont TileNumberFont(QFont base);

class TOrderTiles : public QWidget {
    Q_OBJECT

public:
    explicit TOrderTiles(QWidget* parent = nullptr);

    // Shows types (one per tile, position 1 first) with no tile selected.
    void SetOrder(const std::vector<std::int32_t>& types);
    [[nodiscard]] const std::vector<std::int32_t>& Order() const { return types_; }
    // 1-based; 0 takes the mark away.
    void SetCostlyPosition(int position);
    // 1-based; 0 when no tile is selected.
    [[nodiscard]] int Selected() const { return selected_ + 1; }
    // Where the tile at position (1-based) lies in the widget.
    [[nodiscard]] QRect TileRect(int position) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

signals:
    void OrderChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] int Columns(int width) const;
    [[nodiscard]] QRect TileAt(int index, int columns) const;
    // The index of the tile nearest to point, -1 without tiles.
    [[nodiscard]] int IndexNear(QPoint point) const;
    // Moves the tile at from to to, the ones between shifting a place.
    void MoveTile(int from, int to);
    void Select(int index);
    void PaintTiles();

    std::vector<std::int32_t> types_;
    int selected_ = -1;
    int costly_ = -1;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressPoint_;
    std::vector<std::int32_t> typesAtPress_;
};

} // namespace bottles
