#pragma once

#include <QScrollArea>

namespace bottles {

class TOrderTiles;

// The bottle tiles in a box of their own that scrolls up and down: the tiles wrap to its width,
// and where their rows need more height than the box has, a scroll bar reaches the rest, so
// every tile can be reached at any window size and scale. The box is at most MaxRows rows high
// and at most a sixth of the window, so that the picture keeps the room; the selected tile is
// scrolled into view whenever it changes, also while it is dragged.
class TTileRow : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int MaxRows = 3;

    // The tiles become the box's widget.
    TTileRow(TOrderTiles& tiles, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void KeepInView(int position);

    TOrderTiles& tiles_;
};

} // namespace bottles
