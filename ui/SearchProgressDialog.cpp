/*
 * Shows a running search in a modal dialog: the orders produced, the time taken and, when the
 * total is exact, the share done and the time left. A timer has ShowProgress poll the run, whose
 * RunEnded accepts the dialog. Cancel only rejects it, and stopping the search is left to the
 * caller. The run is held by reference and has to outlive the dialog, while the search's size is
 * the dialog's own.
 */
#include "SearchProgressDialog.h"

#include "ApplicationTitle.h"
#include "CountText.h"
#include "DurationText.h"
#include "SearchRun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace bottles {

namespace {

// Thousandths of the search, since the number of orders can be far beyond the int values a
// QProgressBar takes.
constexpr int BarSteps = 1000;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* AddLabel(QWidget* dialog, QVBoxLayout* layout, const char* name) {
    auto* label = new QLabel(dialog);
    label->setObjectName(QString::fromLatin1(name));
    // By default a QLabel guesses whether its text is rich text; this shows it as it stands.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

} // namespace

TSearchProgressDialog::TSearchProgressDialog(const TSearchRun& run, TSearchSize size,
                                             QWidget* parent)
    : QDialog(parent), run_(run), size_(std::move(size)) {
    setObjectName(QStringLiteral("SearchProgress"));
    setWindowTitle(ApplicationTitle());
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    search_ = AddLabel(this, layout, "LabelSearch");
    search_->setText(QStringLiteral("Идёт полный перебор перестановок; журнал заполняется по "
                                    "ходу перебора."));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setTextVisible(false);
    // A count that is only a lower bound gives no share done: the bar then only shows activity.
    bar_->setRange(0, size_.orders.exact ? BarSteps : 0);
    bar_->setMinimumWidth(360);
    layout->addWidget(bar_);
    orders_ = AddLabel(this, layout, "LabelOrders");
    time_ = AddLabel(this, layout, "LabelTime");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancel_->setObjectName(QStringLiteral("ButtonCancel"));
    cancel_->setDefault(true);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    // Keeps the dialog at its size hint, so it follows the labels as their text changes and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(&run_, &TSearchRun::RunEnded, this, &QDialog::accept);
    update_.setInterval(UpdateMilliseconds);
    connect(&update_, &QTimer::timeout, this, &TSearchProgressDialog::ShowProgress);
    update_.start();
    // Fills in the labels before the timer first fires.
    ShowProgress();
}

void TSearchProgressDialog::ShowProgress() {
    const std::uint64_t done = run_.OrdersProduced();
    const double elapsed = std::chrono::duration<double>(run_.Elapsed()).count();
    const TBigCount& total = size_.orders.produced;
    orders_->setText(Utf8("Перестановок: " + GroupedDigits(done) + " из " +
                          CountText(total, size_.orders.exact)));

    std::string time = "Прошло: " + DurationText(elapsed);
    // Without an exact total there is no share to show, and done and total must both be above zero
    // because share is divided by below. Until then the label gives only the time taken.
    if (size_.orders.exact && done > 0 && total > 0) {
        // Capped at 1, so the time left cannot come out negative.
        const double share = std::min(1.0, static_cast<double>(done) / total.convert_to<double>());
        bar_->setValue(static_cast<int>(share * BarSteps));
        // Assumes the search keeps its average pace: 25 of 100 orders in 10 s give a share of
        // 0.25, a bar at 250, 40 s for the whole search and so 30 s left.
        time += ", осталось около " + DurationText(elapsed / share - elapsed);
    }
    time_->setText(Utf8(time));
}

} // namespace bottles
