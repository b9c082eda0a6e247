#pragma once

#include "FormatTraps.h"
#include "LogBox.h"
#include "SolveEnd.h"
#include "SolveSettings.h"
#include "Task.h"

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;
class QScrollArea;

namespace bottles {

class TChartWindow;
class TNoticeBox;
class TNoticeLine;
class TOpenCommand;
class TOpenDialog;
class TSolveCommand;
class TStringGrid;
struct TLoadEnd;

// The program's only window. Open loads a task file and shows its time table and bottle list;
// Solve runs the order search, writes its log and shows the result. The components sit at fixed
// places on a canvas inside a scroll area, so a bottle list wider than the window can be scrolled
// into view.
//
// Solve (SolveCommand.h) first sizes the search. One that fits and ends soon enough runs on a
// thread of its own while the window keeps handling events and takes no other input; after half
// a second the progress dialog ("SearchProgress") shows, with Cancel. Otherwise the question box
// offers the best order at once, the full search where its log fits, or nothing. Running out of
// memory ends Solve with the error box.
//
// Open (OpenCommand.h) reads the file on a thread of its own, as Solve runs its search, and
// takes regular files only: a folder, device, FIFO or socket gives the error box at once. After
// half a second the load progress dialog ("LoadProgress") shows, whose Cancel leaves everything
// as it was. Each of the two commands ends with a signal, once its boxes have closed.
//
// The notice line ("LabelNotice", in "NoticeBox" at the window's foot, as wide as the window)
// says what the reader met that the file's author likely did not mean, then why an Open loaded no
// task and that the window still shows the one before, and that a Solve's sums wrapped. Each Open
// that reads its file, also one that fails, replaces it. Where its text needs more room, the
// window grows within its screen; past five lines the box scrolls.
//
// "График" opens the chart window ("ChartWindow") with the schedule of the last Solve's answer,
// which BestOrder and BestTime hold (current/TaskData.h); it is enabled from a Solve that found
// one until the next Open that reads a time table.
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
    // and a file without a time table leaves the task the window shows. Nothing while Open or
    // Solve runs.
    void OpenFile(const QString& fileName);

signals:
    // Once an Open has ended (its dialog cancelled, its file loaded or not, its boxes closed).
    void OpenEnded();
    // Once a Solve has ended, its boxes closed.
    void SolveEnded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The parts the window is built from, in turn.
    void PlaceScrollArea();
    void PlaceCommandButtons();
    void PlaceTaskParts();
    void PlaceLogParts();
    void ConnectCommands();

    void ButtonOpenClick();
    void ButtonSolveClick();
    void ButtonChartClick();
    void ButtonEditClick();

    [[nodiscard]] bool CommandRunning() const;
    // Starts Open once chooseFile has named the file (false: the user chose none).
    void StartOpen(const std::function<bool()>& chooseFile);
    void OpenCommandEnded();
    void ShowLoadEnd(const TLoadEnd& end);
    void EditTask();
    // Makes task the current task, as an Open that read its time table does.
    void ShowNewTask(const TTask& task);
    void SolveCommandEnded();
    // Keeps the answer and shows the result, or empties the log and shows why there is none.
    void ShowSolveEnd(const TTask& task, const TSolveEnd& end);
    void ClearLog();
    void ShowBottleList(const QString& text);
    void ShowLoadNotice(bool noTimeTable, const TFormatTraps& traps,
                        std::string_view readError = {}, std::string_view keptTask = {});
    void ShowSolveNotice(const TTask& task, const TSolveEnd& end);
    void UpdateScrollExtent();
    // Grows the window, within its screen, so that the canvas and the notice box both fit.
    void FitNotice();

    // The chart's side of Open and Solve: a new task waits for its Solve, and a Solve that found
    // its answer is what the chart shows from then on.
    void ForgetAnswer();
    void ShowChart();

    // The window's scroll area and the canvas it scrolls, which holds the components.
    QScrollArea* scrollArea_;
    QWidget* canvas_;

    // The components, owned by the window.
    QPushButton* ButtonOpen = nullptr;
    QPushButton* ButtonSolve = nullptr;
    QPushButton* ButtonChart = nullptr;
    QPushButton* ButtonEdit = nullptr;
    QLabel* LabelTypes = nullptr;
    TStringGrid* SGMain = nullptr;
    QLabel* LabelV = nullptr;
    QLabel* LabelArr = nullptr;
    TLogBox* MemoMain = nullptr;
    TNoticeBox* noticeBox_ = nullptr;
    TNoticeLine* LabelNotice = nullptr;
    TOpenDialog* OD = nullptr;

    const TSolveSettings settings_;
    TOpenCommand* open_ = nullptr;
    TSolveCommand* solve_ = nullptr;
    std::string shownTaskFile_;    // the file the shown task was read from
    bool shownTaskEdited_ = false; // changed in the editor since
    QString taskSaveName_;         // the name the editor's save dialog offers next
    // BestOrder and BestTime hold the answer of a Solve of the shown task.
    bool answerKept_ = false;
    TChartWindow* chartWindow_ = nullptr; // made at the first "График"
    bool placed_ = false;                 // kept inside its screen as it was shown first
};

} // namespace bottles
