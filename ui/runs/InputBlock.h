#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace bottles {

// While it lives, the user's input (mouse, keys, wheel, touch, dropped files, and closing) to
// every window of the program that was there when it was made is dropped, as a modal dialog would
// drop it, while the windows still repaint. Windows that come up later, such as the progress
// dialog, take input. Solve holds one from its start, before the progress dialog comes up, so
// that neither the main window nor the chart window takes other input during a search.
class TInputBlock : public QObject {
    Q_OBJECT

public:
    TInputBlock();
    ~TInputBlock() override;
    TInputBlock(const TInputBlock&) = delete;
    TInputBlock& operator=(const TInputBlock&) = delete;
    TInputBlock(TInputBlock&&) = delete;
    TInputBlock& operator=(TInputBlock&&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Guarded: a window closed meanwhile, whose address a new one could take, is not blocked.
    std::vector<QPointer<QWidget>> windows_;
};

} // namespace bottles
