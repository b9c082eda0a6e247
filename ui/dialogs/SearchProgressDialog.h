#pragma once

#include "SolvePlan.h"

#include <QDialog>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace bottles {

// How far a full search has come: the orders produced so far, and the time it has taken.
struct TSearchProgress {
    std::uint64_t orders = 0;
    std::chrono::steady_clock::duration elapsed{};
};

// The modal dialog a long full search shows: the orders produced out of the total, the time
// taken and an estimate of the time left, and a Cancel button. Whoever runs the search closes
// it, accepted, when the search ends; Cancel, Escape and closing it reject it. Its parts carry
// object names for the tests: "LabelSearch", "ProgressBar", "LabelOrders", "LabelTime" and
// "ButtonCancel".
class TSearchProgressDialog : public QDialog {
    Q_OBJECT

public:
    // progress: where the search has come, asked on the dialog's thread.
    TSearchProgressDialog(std::function<TSearchProgress()> progress, TSearchSize size,
                          QWidget* parent);

    // How often the figures are brought up to date.
    static constexpr int UpdateMilliseconds = 100;

private:
    void ShowProgress();

    const std::function<TSearchProgress()> progress_;
    const TSearchSize size_;
    QLabel* search_;
    QProgressBar* bar_;
    QLabel* orders_;
    QLabel* time_;
    QPushButton* cancel_;
    QTimer update_;
};

} // namespace bottles
