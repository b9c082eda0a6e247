#pragma once

#include "FormatTraps.h"
#include "LoadControl.h"
#include "LogBox.h"
#include "SolveEnd.h"
#include "SolveSettings.h"
#include "SolvedTask.h"
#include "Task.h"

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QScrollArea;

namespace bottles {

class TChartWindow;
class TNoticeLine;
class TOpenDialog;
class TStringGrid;
// By reference only: its header brings the big-number library, which most includers never use.
struct TSearchSize;

// The program's only window. Open loads a task file and shows its time table and bottle list;
// Solve runs the order search, writes its log and shows the result. The components sit at fixed
// places on a canvas inside a scroll area, so a bottle list wider than the window can be scrolled
// into view.
//
// Solve first sizes the search (solve/SolvePlan.h). One that fits and ends soon enough runs on
// a thread of its own while the window keeps handling events and takes no other input; after
// half a second the progress dialog ("SearchProgress") shows, with Cancel. Otherwise the question
// box offers the best order at once, the full search where its log fits, or nothing. Running
// out of memory ends Solve with the error box.
//
// Open reads the file on a thread of its own, as Solve runs its search, and takes regular files
// only: a folder, device, FIFO or socket gives the error box at once. After half a second the
// load progress dialog ("LoadProgress") shows, whose Cancel leaves everything as it was.
//
// The notice line ("LabelNotice") under the log box says why an Open loaded no task or what the
// reader met that the file's author likely did not mean, and that a Solve's sums wrapped. Each
// Open that reads its file, also one that fails, replaces it.
//
// "График" opens the chart window ("ChartWindow") with the schedule of the last Solve's answer;
// it is enabled from a Solve that found one until the next Open that reads a time table.
//
// "Изменить…" opens the task editor (TaskEditor.h) on the shown task; its OK makes the edited
// task the shown one, as an Open that reads a time table does.
//
// A task file also opens from the command line (WindowStart.h) and when it is dropped on the
// window, as Open opens the file its dialog names. Ctrl+O, Ctrl+R, Ctrl+G and Ctrl+E click
// "Открыть", "Решить", "График" and "Изменить…"; their tooltips name the keys. Where the fixed
// place would put the window past its screen, it is moved and, where needed, shrunk, as it is shown
// first.
//
// The components carry their names as object names ("ButtonOpen", "SGMain", "MemoMain", "OD", ...;
// the scroll area is "ScrollArea" and the canvas "Canvas"), by which tests find them.
class TFormMain : public QWidget {
    Q_OBJECT

public:
    // settings: what Solve takes from its surroundings; the program passes the defaults.
    explicit TFormMain(QWidget* parent = nullptr, TSolveSettings settings = {});

    // Opens fileName as Open does once its dialog has named it: an error shows the error box,
    // and a file without a time table leaves the task the window shows.
    void OpenFile(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ButtonOpenClick();
    void ButtonSolveClick();
    void ButtonChartClick();
    void ButtonEditClick();

    void OpenTask();
    void LoadChosenFile();
    void EditTask();
    // Reads the file into task and traps on a thread of its own; Stopped when the user cancelled.
    TLoadOutcome LoadInBackground(const std::string& fileName, TTask& task, TFormatTraps& traps);
    // Makes task the current task, as an Open that read its time table does.
    void ShowNewTask(const TTask& task);
    void SolveTask();
    // Each step hands back how Solve ended; nothing: the user chose to start nothing.
    std::optional<TSolveEnd> SolveWithPlan(const TTask& task);
    TSolveEnd SolveAtOnce(const TTask& task);
    TSolveEnd SolveInFull(const TTask& task, const TSearchSize& size, std::uint64_t memoryBudget);
    // Keeps the answer and shows the result, or empties the log and shows why there is none.
    void ShowSolveEnd(const TTask& task, TSolveEnd end);
    void ClearLog();
    void ShowBottleList(const QString& text);
    void ShowLoadNotice(bool noTimeTable, const TFormatTraps& traps);
    void ShowSolveNotice(const TTask& task, const TSolveEnd& end);
    void UpdateScrollExtent();

    // The chart's side of Open and Solve: a new task waits for its Solve, and a Solve that found
    // its answer is what the chart shows from then on.
    void ForgetSolvedTask();
    void KeepSolvedTask(const TTask& task, const TSearchResult& result);
    void ShowChart();

    // The window's scroll area and the canvas it scrolls, which holds the components.
    QScrollArea* scrollArea_;
    QWidget* canvas_;

    // The components, owned by the window.
    QPushButton* ButtonOpen;
    QPushButton* ButtonSolve;
    QPushButton* ButtonChart;
    QPushButton* ButtonEdit;
    QLabel* LabelTypes;
    TStringGrid* SGMain;
    QLabel* LabelV;
    QLabel* LabelArr;
    TLogBox* MemoMain;
    TNoticeLine* LabelNotice;
    TOpenDialog* OD;

    const TSolveSettings settings_;
    std::string shownTaskFile_;           // the file the shown task was read from
    QString taskSaveName_;                // the name the editor's save dialog offers next
    std::optional<TSolvedTask> solved_;   // the last Solve's answer, while it is the shown task's
    TChartWindow* chartWindow_ = nullptr; // made at the first "График"
    bool placed_ = false;                 // kept inside its screen as it was shown first
};

} // namespace bottles
