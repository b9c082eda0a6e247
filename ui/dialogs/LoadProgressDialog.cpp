/*
 * Polls a callback from a timer and turns its figures into a line of text and a bar. The dialog
 * does not drive the load: it reads where the load has come until it is finished, by whichever
 * result.
 */
#include "LoadProgressDialog.h"

#include "ApplicationTitle.h"
#include "CountText.h"
#include "ProgressDialogParts.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace bottles {

TLoadProgressDialog::TLoadProgressDialog(std::function<TLoadProgress()> progress, QWidget* parent)
    : QDialog(parent), progress_(std::move(progress)) {
    setObjectName(QStringLiteral("LoadProgress"));
    setWindowTitle(ApplicationTitle());
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    AddProgressLabel(*this, *layout, "LabelLoad")
        ->setText(QStringLiteral("Идёт чтение файла задания."));
    bar_ = AddProgressBar(*this, *layout);
    bytes_ = AddProgressLabel(*this, *layout, "LabelBytes");

    AddCancelRow(*this, *layout);
    // The dialog follows its layout's size, so it widens when the byte figures grow longer, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    update_.setInterval(UpdateMilliseconds);
    connect(&update_, &QTimer::timeout, this, &TLoadProgressDialog::ShowProgress);
    // Closed, it no longer asks: what it asked may be gone.
    connect(this, &QDialog::finished, &update_, &QTimer::stop);
    update_.start();
    // Fills in the figures before the first tick; bar_ and bytes_ must be set by now.
    ShowProgress();
}

void TLoadProgressDialog::ShowProgress() {
    const TLoadProgress progress = progress_();
    bytes_->setText(QString::fromStdString("Прочитано: " + GroupedDigits(progress.bytesRead) +
                                           " из " + GroupedDigits(progress.fileSize) + " байт"));
    // A file that grew since it was opened is read past its size.
    if (progress.fileSize > 0) {
        // 300 of 1200 bytes gives 0.25, so step 250 of 1000; 1300 of 1200 is held at 1000. A size
        // of 0 never reaches this division.
        const double share = std::min(1.0, static_cast<double>(progress.bytesRead) /
                                               static_cast<double>(progress.fileSize));
        bar_->setValue(static_cast<int>(share * ProgressBarSteps));
    }
}

} // namespace bottles
