#pragma once

#include "BusyCursor.h"
#include "InputBlock.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace bottles {

// What the user sees while a command's run lasts on a thread of its own: the busy cursor, no
// input to the windows that were up when it began, and, once the run has taken longer than the
// delay (at once for none), the run's progress dialog, modal and shown without an event loop of
// its own. Its Cancel (also Escape, or closing it) calls cancel. Ending the wait closes the
// dialog, accepted, unless it was cancelled. A short wait has no dialog at all.
class TBusyRun : public QObject {
    Q_OBJECT

public:
    // A wait without a dialog.
    TBusyRun() = default;
    // makeDialog: the progress dialog, with its parent; called at most once.
    TBusyRun(std::chrono::milliseconds delay, std::function<QDialog*()> makeDialog,
             std::function<void()> cancel);
    ~TBusyRun() override;
    TBusyRun(const TBusyRun&) = delete;
    TBusyRun& operator=(const TBusyRun&) = delete;
    TBusyRun(TBusyRun&&) = delete;
    TBusyRun& operator=(TBusyRun&&) = delete;

private:
    void ShowDialog();

    const TBusyCursor busy_;
    const TInputBlock block_;
    std::function<QDialog*()> makeDialog_;
    std::function<void()> cancel_;
    QTimer delay_;
    // Guarded: the dialog goes with its parent, should that go first.
    QPointer<QDialog> dialog_;
};

} // namespace bottles
