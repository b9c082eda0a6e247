/*
 * Shows in a modal dialog how far a file load has come and lets the user cancel it. The
 * constructor builds the widgets, lets the run's RunEnded accept the dialog and Cancel reject it,
 * and starts a timer on which ShowProgress polls the run. The dialog only reads the run: rejecting
 * it does not stop the load, which is left to the caller. The run is held by reference and has to
 * outlive the dialog.
 */
#include "LoadProgressDialog.h"

#include "ApplicationTitle.h"
#include "CountText.h"
#include "LoadRun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace bottles {

namespace {

// The bar counts thousandths of the file, not bytes, since a QProgressBar takes int values and a
// file size can exceed them.
constexpr int BarSteps = 1000;

QLabel* AddLabel(QWidget* dialog, QVBoxLayout* layout, const char* name) {
    auto* label = new QLabel(dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

} // namespace

TLoadProgressDialog::TLoadProgressDialog(const TLoadRun& run, QWidget* parent)
    : QDialog(parent), run_(run) {
    setObjectName(QStringLiteral("LoadProgress"));
    setWindowTitle(ApplicationTitle());
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    AddLabel(this, layout, "LabelLoad")->setText(QStringLiteral("Идёт чтение файла задания."));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setTextVisible(false);
    bar_->setRange(0, BarSteps);
    bar_->setMinimumWidth(360);
    layout->addWidget(bar_);
    bytes_ = AddLabel(this, layout, "LabelBytes");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setDefault(true);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&run_, &TLoadRun::RunEnded, this, &QDialog::accept);
    update_.setInterval(UpdateMilliseconds);
    connect(&update_, &QTimer::timeout, this, &TLoadProgressDialog::ShowProgress);
    update_.start();
    // The timer first fires after a full interval, so this call fills in the figures before that;
    // it needs bar_ and bytes_ to be made already.
    ShowProgress();
}

void TLoadProgressDialog::ShowProgress() {
    const TLoadProgress progress = run_.Progress();
    bytes_->setText(QString::fromStdString("Прочитано: " + GroupedDigits(progress.bytesRead) +
                                           " из " + GroupedDigits(progress.fileSize) + " байт"));
    // A file that grew since it was opened is read past its size.
    if (progress.fileSize > 0) {
        // Divided as doubles, since whole numbers would give 0 until the end: 3 000 000 of 4 000
        // 000 bytes is 0.75, which sets the bar to 750.
        const double share = std::min(1.0, static_cast<double>(progress.bytesRead) /
                                               static_cast<double>(progress.fileSize));
        bar_->setValue(static_cast<int>(share * BarSteps));
    }
}

} // namespace bottles
