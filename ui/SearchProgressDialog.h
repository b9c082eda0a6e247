#pragma once

#include "SolvePlan.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace bottles {

class TSearchRun;

// The modal dialog a long full search shows: the orders produced out of the total, the time
// taken and an estimate of the time left, and a Cancel button. It closes itself, accepted, when
// the run ends; Cancel, Escape and closing it reject it. Its parts carry object names for the
// tests: "LabelSearch", "ProgressBar", "LabelOrders", "LabelTime" and "ButtonCancel".
class TSearchProgressDialog : public QDialog {
    Q_OBJECT

public:
    TSearchProgressDialog(const TSearchRun& run, TSearchSize size, QWidget* parent);

    // How often the figures are brought up to date.
    static constexpr int UpdateMilliseconds = 100;

private:
    void ShowProgress();

    const TSearchRun& run_;
    const TSearchSize size_;
    QLabel* search_;
    QProgressBar* bar_;
    QLabel* orders_;
    QLabel* time_;
    QPushButton* cancel_;
    QTimer update_;
};

} // namespace bottles
