#pragma once

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace bottles {

// The parts the progress dialogs of Solve and Open share, added to a dialog's layout in turn.

// The bar's steps from empty to full.
inline constexpr int ProgressBarSteps = 1000;

// A line of plain text, named for the tests.
QLabel* AddProgressLabel(QDialog& dialog, QVBoxLayout& layout, const char* name);

// The bar ("ProgressBar"), 0 to ProgressBarSteps, without a text of its own.
QProgressBar* AddProgressBar(QDialog& dialog, QVBoxLayout& layout);

// "Отмена" at the right of the foot ("ButtonCancel"), the default button, which rejects the
// dialog.
QPushButton* AddCancelRow(QDialog& dialog, QVBoxLayout& layout);

} // namespace bottles
