#pragma once

#include <QScrollArea>

namespace bottles {

class TNoticeLine;

// The box at the foot of the window that holds the notice line ("NoticeBox"): as wide as the
// window's client area and growing with it, as tall as the line's text up to MaxLines lines (one
// line while it is empty, so that the window does not jump), past which the text scrolls inside
// it. It is a Tab stop, its keys scroll it, and it carries the whole text as its accessible
// description, so that a screen reader reads all of it.
class TNoticeBox : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int MaxLines = 5;

    explicit TNoticeBox(QWidget* parent);

    [[nodiscard]] TNoticeLine& Line() const { return *line_; }

    // The height the line's text takes at the box's width, and the height the box takes for it.
    [[nodiscard]] int TextHeight() const;

signals:
    // The box has taken a new height.
    void HeightChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitText();

    TNoticeLine* line_;
};

} // namespace bottles
