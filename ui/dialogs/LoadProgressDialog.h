#pragma once

#include "LoadControl.h"

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace bottles {

// The modal dialog a long Open shows: the bytes read of the file's size, and a Cancel button.
// Whoever runs the load closes it, accepted, when the load ends; Cancel, Escape and closing it
// reject it. Its parts carry object names for the tests: "LabelLoad", "ProgressBar",
// "LabelBytes" and "ButtonCancel".
class TLoadProgressDialog : public QDialog {
    Q_OBJECT

public:
    // progress: where the load has come, asked on the dialog's thread.
    TLoadProgressDialog(std::function<TLoadProgress()> progress, QWidget* parent);

    // How often the figures are brought up to date.
    static constexpr int UpdateMilliseconds = 100;

private:
    void ShowProgress();

    const std::function<TLoadProgress()> progress_;
    QProgressBar* bar_;
    QLabel* bytes_;
    QTimer update_;
};

} // namespace bottles
