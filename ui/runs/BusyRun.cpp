#include "BusyRun.h"

#include <utility>

namespace bottles {

TBusyRun::TBusyRun(std::chrono::milliseconds delay, std::function<QDialog*()> makeDialog,
                   std::function<void()> cancel)
    : makeDialog_(std::move(makeDialog)), cancel_(std::move(cancel)) {
    if (delay.count() <= 0) {
        ShowDialog();
        return;
    }
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &TBusyRun::ShowDialog);
    delay_.start(delay);
}

TBusyRun::~TBusyRun() {
    if (dialog_ == nullptr) {
        return;
    }
    // The dialog may be the one whose Cancel ended the wait: it goes once its signal is done.
    disconnect(dialog_, nullptr, this, nullptr);
    if (dialog_->isVisible()) {
        dialog_->accept();
    }
    dialog_->deleteLater();
}

void TBusyRun::ShowDialog() {
    dialog_ = makeDialog_();
    connect(dialog_, &QDialog::rejected, this, [this] {
        const std::function<void()> cancel = cancel_; // it may end this wait
        cancel();
    });
    // Shown, not run: the command goes on from the events of its run.
    dialog_->show();
}

} // namespace bottles
