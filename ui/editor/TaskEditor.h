#pragma once

#include "BottleListText.h"
#include "Task.h"

#include <QColor>
#include <QDialog>
#include <array>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace bottles {

class TSaveDialog;

// The modal dialog in which the user makes or changes a task: the bottle list as text, the six
// times in a 2 x 3 table of spin boxes headed like the window's grid, "Сохранить как…", which
// writes the task file, and OK and "Отмена". A text that is no bottle list is marked, with the
// reason beside it, and keeps OK and saving disabled.
//
// Its parts carry object names for the tests: "EditBottles", "LabelCount", "LabelReason",
// "SpinTime11" to "SpinTime23" (conveyor, then bottle type), "ButtonSaveAs", "ButtonOk",
// "ButtonCancel" and the save dialog "SD".
class TTaskEditor : public QDialog {
    Q_OBJECT

public:
    // task: what the dialog starts from. saveName: the name its save dialog offers first.
    TTaskEditor(const TTask& task, QString saveName, QWidget* parent);

    // The task as edited; its bottles are those of the text only when OK is enabled.
    [[nodiscard]] TTask Task() const;

    // The name chosen last in the save dialog, or else the one offered first.
    [[nodiscard]] QString SaveName() const;

private:
    // The parts the dialog is built from, in turn.
    QHBoxLayout* MakeBottleLine();
    QGridLayout* MakeTimeTable(const TTimeTable& times);
    QHBoxLayout* MakeButtonLine();

    void ShowBottleList();
    void ButtonSaveAsClick();
    void SaveTask();

    QString saveName_;
    TBottleListText list_;
    QColor plainText_; // of the bottle list, while it is one

    QLineEdit* EditBottles = nullptr;
    QLabel* LabelCount = nullptr;
    QLabel* LabelReason = nullptr;
    std::array<std::array<QSpinBox*, BottleTypeCount>, ConveyorCount> SpinTimes{};
    QPushButton* ButtonSaveAs = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    TSaveDialog* SD = nullptr;
};

} // namespace bottles
