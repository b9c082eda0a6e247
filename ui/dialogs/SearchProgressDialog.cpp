/*
 * Polls a search for its progress and shows it. The constructor builds the parts and starts a
 * timer, and each timeout has ShowProgress call progress_ and rewrite the labels. The total in
 * size_ stays fixed, and only an exact one moves the bar and gives a time left. The search itself
 * is neither run nor stopped here.
 */
#include "SearchProgressDialog.h"

#include "ApplicationTitle.h"
#include "CountText.h"
#include "DurationText.h"
#include "ProgressDialogParts.h"
#include "Utf8Text.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace bottles {

TSearchProgressDialog::TSearchProgressDialog(std::function<TSearchProgress()> progress,
                                             TSearchSize size, QWidget* parent)
    : QDialog(parent), progress_(std::move(progress)), size_(std::move(size)) {
    setObjectName(QStringLiteral("SearchProgress"));
    setWindowTitle(ApplicationTitle());
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    search_ = AddProgressLabel(*this, *layout, "LabelSearch");
    search_->setText(QStringLiteral("Идёт полный перебор перестановок; журнал заполняется по "
                                    "ходу перебора."));
    bar_ = AddProgressBar(*this, *layout);
    // A count that is only a lower bound gives no share done: the bar then only shows activity.
    if (!size_.orders.exact) {
        bar_->setRange(0, 0);
    }
    orders_ = AddProgressLabel(*this, *layout, "LabelOrders");
    time_ = AddProgressLabel(*this, *layout, "LabelTime");

    cancel_ = AddCancelRow(*this, *layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    update_.setInterval(UpdateMilliseconds);
    connect(&update_, &QTimer::timeout, this, &TSearchProgressDialog::ShowProgress);
    // Closed, it no longer asks: what it asked may be gone.
    connect(this, &QDialog::finished, &update_, &QTimer::stop);
    update_.start();
    // Fills the labels at once instead of after the first interval; progress_ must thus be
    // callable while the dialog is built.
    ShowProgress();
}

void TSearchProgressDialog::ShowProgress() {
    const TSearchProgress progress = progress_();
    const std::uint64_t done = progress.orders;
    const double elapsed = std::chrono::duration<double>(progress.elapsed).count();
    const TBigCount& total = size_.orders.produced;
    orders_->setText(Utf8Text("Перестановок: " + GroupedDigits(done) + " из " +
                              CountText(total, size_.orders.exact)));

    std::string time = "Прошло: " + DurationText(elapsed);
    // Both counts must be above zero: the share is divided by the total, and the time by the
    // share.
    if (size_.orders.exact && done > 0 && total > 0) {
        // Held at 1, so that a count past the total gives no negative time left. With 250 of 1000
        // orders after 10 s the share is 0.25, and 10 / 0.25 - 10 = 30 s remain.
        const double share = std::min(1.0, static_cast<double>(done) / total.convert_to<double>());
        bar_->setValue(static_cast<int>(share * ProgressBarSteps));
        time += ", осталось около " + DurationText(elapsed / share - elapsed);
    }
    time_->setText(Utf8Text(time));
}

} // namespace bottles
