#pragma once

#include "BottleListText.h"
#include "Task.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace bottles {

class TMarkedLineEdit;
class TSaveDialog;

// The modal dialog in which the user makes or changes a task: the bottle list as text, the six
// times in a 2 x 3 table of spin boxes headed like the window's grid, "Сохранить как…", which
// writes the task file, "Случайное", which writes a random task into the fields, and OK and
// "Отмена". In a text that is no bottle list the word at fault is marked, with the reason and its
// place under the field, and OK and saving stay disabled; "Бутылок: N" counts the bottles typed.
// Times that are negative or whose sums may wrap get a warning under the table, and can be taken.
// The caption names the task's file ("Задание — lesson1.txt"), or "новое задание".
//
// Its parts carry object names for the tests: "EditBottles", "LabelCount", "LabelReason",
// "SpinTime11" to "SpinTime23" (conveyor, then bottle type), "LabelTimeWarnings",
// "ButtonSaveAs", "ButtonRandom", "ButtonOk", "ButtonCancel" and the save dialog "SD".
class TTaskEditor : public QDialog {
    Q_OBJECT

public:
    // task: what the dialog starts from; taskFile: the file it was read from, empty for none.
    // saveName: the name its save dialog offers first.
    TTaskEditor(const TTask& task, std::string taskFile, QString saveName, QWidget* parent);

    // The task as edited; its bottles are those of the text only when OK is enabled.
    [[nodiscard]] TTask Task() const;

    // The name chosen last in the save dialog, or else the one offered first.
    [[nodiscard]] QString SaveName() const;

    // The file that holds Task() as it is now: the one last saved, or the one the dialog started
    // from while the task is unchanged; empty for a task that is in no file.
    [[nodiscard]] std::string TaskFile() const;

    // Where "Случайное" takes its seeds from; by default, the system's random source.
    void SetSeeds(std::function<std::uint64_t()> seeds);

private:
    // The parts the dialog is built from, in turn.
    QHBoxLayout* MakeBottleLine();
    QGridLayout* MakeTimeTable(const TTimeTable& times);
    QHBoxLayout* MakeButtonLine();
    void ShowTimes(const TTimeTable& times);

    void ShowBottleList();
    void ShowTimeWarnings();
    void ShowCaption();
    void ButtonSaveAsClick();
    void ButtonRandomClick();
    void SaveTask();

    const TTask startTask_;
    std::string startFile_;
    TTask savedTask_;
    std::string savedFile_; // empty until a save
    QString saveName_;
    TBottleListText list_;
    std::function<std::uint64_t()> seeds_;

    TMarkedLineEdit* EditBottles = nullptr;
    QLabel* LabelCount = nullptr;
    QLabel* LabelReason = nullptr;
    QLabel* LabelTimeWarnings = nullptr;
    std::array<std::array<QSpinBox*, BottleTypeCount>, ConveyorCount> SpinTimes{};
    QPushButton* ButtonSaveAs = nullptr;
    QPushButton* ButtonRandom = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    TSaveDialog* SD = nullptr;
};

} // namespace bottles
