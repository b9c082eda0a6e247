#pragma once

#include <QObject>

class QWidget;

namespace bottles {

// While it lives, the user's input to window (mouse, keys, wheel, touch, dropped
// files, and closing it) is
// dropped, as a modal dialog would drop it, while the window still repaints. Solve holds one
// from its start, before the progress dialog comes up, so the window takes no other input
// during a search.
class TInputBlock : public QObject {
    Q_OBJECT

public:
    explicit TInputBlock(QWidget& window);
    ~TInputBlock() override;
    TInputBlock(const TInputBlock&) = delete;
    TInputBlock& operator=(const TInputBlock&) = delete;
    TInputBlock(TInputBlock&&) = delete;
    TInputBlock& operator=(TInputBlock&&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

} // namespace bottles
