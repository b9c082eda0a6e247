#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace bottles {

class TLoadRun;

// The modal dialog a long Open shows: the bytes read of the file's size, and a Cancel button.
// It closes itself, accepted, when the load ends; Cancel, Escape and closing it reject it. Its
// parts carry object names for the tests: "LabelLoad", "ProgressBar", "LabelBytes" and
// "ButtonCancel".
class TLoadProgressDialog : public QDialog {
    Q_OBJECT

public:
    // run must not have ended yet: the dialog closes itself as it ends.
    TLoadProgressDialog(const TLoadRun& run, QWidget* parent);

    // How often the figures are brought up to date.
    static constexpr int UpdateMilliseconds = 100;

private:
    void ShowProgress();

    const TLoadRun& run_;
    QProgressBar* bar_;
    QLabel* bytes_;
    QTimer update_;
};

} // namespace bottles
