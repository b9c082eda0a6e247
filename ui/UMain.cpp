#include "UMain.h"

#include "BestOrderWalk.h"
#include "BusyCursor.h"
#include "ChartWindow.h"
#include "CommandShortcut.h"
#include "CurrentTask.h"
#include "ErrorBox.h"
#include "FileDrop.h"
#include "FormFont.h"
#include "InputBlock.h"
#include "LoadProgressDialog.h"
#include "LoadRun.h"
#include "MemoryAvailable.h"
#include "ModalDialogHook.h"
#include "NoticeLine.h"
#include "OpenDialog.h"
#include "RunCommand.h"
#include "ScreenFit.h"
#include "SearchProgressDialog.h"
#include "SearchRun.h"
#include "SequenceToText.h"
#include "ShowMessage.h"
#include "SolvePlan.h"
#include "SolveQuestion.h"
#include "SolveQuestionBox.h"
#include "StringGrid.h"
#include "TaskEditor.h"
#include "UDraw.h"
#include "Warnings.h"
#include "WindowCosts.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>
#include <new>
#include <utility>

namespace bottles {

namespace {

// The error box's text when a Solve runs out of memory. A literal: showing it allocates no text,
// and by then the log and its run have been freed.
QString OutOfMemoryMessage() {
    return QStringLiteral("Не хватило памяти для журнала перебора: перебор остановлен, журнал "
                          "очищен.");
}

// The window's outer bounds are 632 x 464 at 204, 119. Its client area is what a frame of
// 4 pixels on each side and a 19-pixel caption leave of that; the window system adds its own
// frame around it.
constexpr int FormLeft = 204;
constexpr int FormTop = 119;
constexpr int FormClientWidth = 632 - 2 * 4;
constexpr int FormClientHeight = 464 - 2 * 4 - 19;

template <typename Widget> Widget* PlaceComponent(QWidget* canvas, const char* name, QRect bounds) {
    auto* widget = new Widget(canvas);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(bounds);
    return widget;
}

QLabel* PlaceLabel(QWidget* canvas, const char* name, QPoint topLeft, const QString& text) {
    auto* label = PlaceComponent<QLabel>(canvas, name, QRect(topLeft, QSize()));
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->adjustSize();
    return label;
}

} // namespace

TFormMain::TFormMain(QWidget* parent, TSolveSettings settings)
    : QWidget(parent), scrollArea_(new QScrollArea(this)), canvas_(new QWidget),
      settings_(settings) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Задание 3"));
    setFont(FormFont());
    setBackgroundRole(QPalette::Window);
    move(FormLeft, FormTop);
    resize(FormClientWidth, FormClientHeight);

    // The canvas grows with the window but never below the extent of its components; past that
    // the scroll area shows scroll bars.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    scrollArea_->setObjectName(QStringLiteral("ScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(canvas_);
    canvas_->setObjectName(QStringLiteral("Canvas"));

    ButtonOpen = PlaceComponent<QPushButton>(canvas_, "ButtonOpen", {32, 8, 75, 25});
    ButtonOpen->setText(QStringLiteral("Открыть"));

    ButtonSolve = PlaceComponent<QPushButton>(canvas_, "ButtonSolve", {112, 8, 75, 25});
    ButtonSolve->setText(QStringLiteral("Решить"));
    ButtonSolve->setEnabled(false);

    ButtonChart = PlaceComponent<QPushButton>(canvas_, "ButtonChart", {192, 8, 75, 25});
    ButtonChart->setText(QStringLiteral("График"));
    ButtonChart->setEnabled(false);

    ButtonEdit = PlaceComponent<QPushButton>(canvas_, "ButtonEdit", {272, 8, 75, 25});
    ButtonEdit->setText(QStringLiteral("Изменить…"));

    LabelTypes = PlaceLabel(canvas_, "LabelTypes", {8, 40},
                            QStringLiteral("Заданные значения времён для типов бутылок:"));

    SGMain = PlaceComponent<TStringGrid>(canvas_, "SGMain", {8, 64, 601, 89});
    SGMain->SetDefaultColWidth(65);
    SGMain->SetDefaultRowHeight(25);
    SGMain->SetColCount(2);
    SGMain->SetRowCount(2);

    LabelV = PlaceLabel(canvas_, "LabelV", {16, 168},
                        QStringLiteral("Имеются бутылки следующих объемов:"));
    LabelArr = PlaceLabel(canvas_, "LabelArr", {16, 200}, QString());

    // Word-wrapped, editable, its vertical scroll bar always shown (TLogBox sets these).
    MemoMain = PlaceComponent<TLogBox>(canvas_, "MemoMain", {16, 232, 593, 169});

    LabelNotice = new TNoticeLine(canvas_, {16, 408}, MemoMain->width());

    OD = new TOpenDialog(this);
    OD->setObjectName(QStringLiteral("OD"));

    setTabOrder(ButtonOpen, ButtonSolve);
    setTabOrder(ButtonSolve, ButtonChart);
    setTabOrder(ButtonChart, ButtonEdit);
    setTabOrder(ButtonEdit, SGMain);
    setTabOrder(SGMain, MemoMain);
    ButtonOpen->setFocus();

    UpdateScrollExtent();

    connect(ButtonOpen, &QPushButton::clicked, this, &TFormMain::ButtonOpenClick);
    connect(ButtonSolve, &QPushButton::clicked, this, &TFormMain::ButtonSolveClick);
    connect(ButtonChart, &QPushButton::clicked, this, &TFormMain::ButtonChartClick);
    connect(ButtonEdit, &QPushButton::clicked, this, &TFormMain::ButtonEditClick);

    GiveShortcut(*ButtonOpen, QKeySequence::Open, QStringLiteral("Открыть файл задания"));
    GiveShortcut(*ButtonSolve, QKeySequence(Qt::CTRL | Qt::Key_R),
                 QStringLiteral("Найти лучший порядок бутылок"));
    GiveShortcut(*ButtonChart, QKeySequence(Qt::CTRL | Qt::Key_G),
                 QStringLiteral("Показать расписание лучшего порядка"));
    GiveShortcut(*ButtonEdit, QKeySequence(Qt::CTRL | Qt::Key_E),
                 QStringLiteral("Составить задание или изменить показанное"));

    // The log box takes drops of text of its own; a dropped file opens there too.
    auto* drop = new TFileDrop(*this, [this](const QString& fileName) { OpenFile(fileName); });
    drop->Watch(*MemoMain);
    drop->Watch(*MemoMain->viewport());
}

void TFormMain::OpenFile(const QString& fileName) {
    RunCommand([this, &fileName] {
        OD->SetFileName(fileName);
        LoadChosenFile();
    });
}

void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first time: a place the user gave the window later stays.
    if (!placed_) {
        placed_ = true;
        KeepInsideScreen(*this);
    }
}

void TFormMain::ButtonOpenClick() {
    RunCommand([this] { OpenTask(); });
}

void TFormMain::ButtonSolveClick() {
    RunCommand([this] { SolveTask(); });
}

void TFormMain::ButtonChartClick() {
    RunCommand([this] { ShowChart(); });
}

void TFormMain::ButtonEditClick() {
    RunCommand([this] { EditTask(); });
}

void TFormMain::OpenTask() {
    if (!OD->Execute()) {
        return;
    }
    LoadChosenFile();
}

void TFormMain::LoadChosenFile() {
    // The file is read into a task of its own, which becomes the current task only when it has
    // a time table: a load that returns false, fails or is cancelled leaves the task the window
    // shows, so that Solve still works on what the user sees.
    TTask loaded;
    TFormatTraps traps;
    TLoadOutcome outcome = TLoadOutcome::Stopped;
    try {
        outcome = LoadInBackground(OD->FileNameBytes(), loaded, traps);
    } catch (const std::exception&) {
        // A byte-order mark ends in a read error: the line says what led to it.
        ShowLoadNotice(false, traps);
        throw;
    }
    if (outcome == TLoadOutcome::Stopped) {
        return;
    }
    if (outcome == TLoadOutcome::Loaded) {
        ShowNewTask(loaded);
    }
    ShowLoadNotice(outcome == TLoadOutcome::NoTimeTable, traps);
}

// No window of the program takes other input meanwhile; a load that ends within the delay shows
// no dialog.
TLoadOutcome TFormMain::LoadInBackground(const std::string& fileName, TTask& task,
                                         TFormatTraps& traps) {
    const TBusyCursor busy;
    const TInputBlock block;
    TLoadRun run(fileName, task);
    // No delay: the dialog comes up at once, however soon the load would end.
    const std::chrono::milliseconds delay = settings_.loadProgressDelay;
    if (delay.count() <= 0 || !run.WaitFor(delay)) {
        TLoadProgressDialog dialog(run, this);
        if (RunModalDialog(dialog) != QDialog::Accepted || !run.Ended()) {
            run.Stop();
            return TLoadOutcome::Stopped;
        }
    }
    return run.Result(task, traps);
}

void TFormMain::EditTask() {
    // The first save is offered over the file the shown task came from.
    const QString offered = taskSaveName_.isEmpty()
                                ? QFile::decodeName(QByteArray::fromStdString(shownTaskFile_))
                                : taskSaveName_;
    TTaskEditor editor(CurrentTask(), offered, this);
    const bool accepted = RunModalDialog(editor) == QDialog::Accepted;
    taskSaveName_ = editor.SaveName();
    if (accepted) {
        ShowNewTask(editor.Task());
    }
}

void TFormMain::ShowNewTask(const TTask& task) {
    SetCurrentTask(task);
    ForgetSolvedTask();
    LabelNotice->Clear();

    ShowTimeTable(*SGMain, task.times);
    ButtonSolve->setEnabled(true);
    ShowBottleList(QString::fromStdString(SequenceToText(task.bottles, task.bottleCount)));
}

void TFormMain::SolveTask() {
    // A copy: the search and the walk work on it while the task variables stay as they are.
    const TTask task = CurrentTask();
    std::optional<TSolveEnd> end = SolveWithPlan(task);
    if (end) {
        ShowSolveEnd(task, std::move(*end));
    }
}

// A search that fits and ends soon enough runs straight away; else the question box asks.
std::optional<TSolveEnd> TFormMain::SolveWithPlan(const TTask& task) {
    TSolveChoice choice = TSolveChoice::FullSearch;
    TSearchSize size;
    std::uint64_t memoryBudget = 0;
    try {
        size = WindowSearchSizeOf(task);
        const TWrapPremise premise = CheckWrapPremise(task);
        const std::optional<std::uint64_t> memory = settings_.memoryAvailable;
        const TSolvePlan plan = PlanSolve(size, premise == TWrapPremise::Holds,
                                          memory ? *memory : MemoryAvailable(), WindowCosts);
        memoryBudget = plan.memoryBudget;
        if (plan.ask) {
            choice = AskHowToSolve(QString::fromStdString(SolveQuestionText(size, plan, premise)),
                                   plan.atOnce, plan.fits);
        }
    } catch (const std::bad_alloc&) { // the counts and the question's text
        return TSolveEnd{.outcome = TRunOutcome::OutOfMemory};
    }
    switch (choice) {
    case TSolveChoice::AtOnce:
        return SolveAtOnce(task);
    case TSolveChoice::FullSearch:
        return SolveInFull(task, size, memoryBudget);
    case TSolveChoice::Cancel:
        break;
    }
    return std::nullopt;
}

// The best-order walk gives the answer the full search would, with its text; the log box is
// emptied, so it shows no log of another search.
TSolveEnd TFormMain::SolveAtOnce(const TTask& task) {
    ClearLog();
    try {
        return {.outcome = TRunOutcome::Done, .result = RunBestOrderWalk(task)};
    } catch (const std::bad_alloc&) { // the walk's result text
        return {.outcome = TRunOutcome::OutOfMemory};
    }
}

// The search runs on its own thread and its log fills the box in slices. A run that ends within
// the progress delay shows no dialog; a longer one shows the progress dialog, whose Cancel
// stops it. No window of the program takes other input meanwhile.
TSolveEnd TFormMain::SolveInFull(const TTask& task, const TSearchSize& size,
                                 std::uint64_t memoryBudget) {
    try {
        MemoMain->Clear();
        const TBusyCursor busy;
        const TInputBlock block;
        TSearchRun run(task, *MemoMain, memoryBudget, settings_.logMemory, settings_.gate);
        bool cancelled = false;
        // No delay: the dialog comes up at once, however soon the search would end.
        const std::chrono::milliseconds delay = settings_.progressDelay;
        if (delay.count() <= 0 || !run.WaitFor(delay)) {
            TSearchProgressDialog dialog(run, size, this);
            cancelled = RunModalDialog(dialog) != QDialog::Accepted || !run.Ended();
            if (cancelled) {
                run.Stop();
            }
        }
        const TRunOutcome outcome = cancelled ? TRunOutcome::Stopped : run.Outcome();
        switch (outcome) {
        case TRunOutcome::Done:
            return {.outcome = outcome, .result = run.Result(), .logWritten = true};
        case TRunOutcome::Failed:
            return {.outcome = outcome, .failure = run.FailureMessage()};
        case TRunOutcome::Stopped:
        case TRunOutcome::OutOfMemory:
            break;
        }
        return {.outcome = outcome};
    } catch (const std::bad_alloc&) { // the run's own parts, or the copy of its answer
        return {.outcome = TRunOutcome::OutOfMemory};
    } catch (const std::exception& error) { // the search's thread could not be started
        return {.outcome = TRunOutcome::Failed, .failure = error.what()};
    }
}

void TFormMain::ShowSolveEnd(const TTask& task, TSolveEnd end) {
    if (end.outcome == TRunOutcome::Done) {
        KeepSearchResult(end.result);
        try {
            KeepSolvedTask(task, end.result);
        } catch (const std::bad_alloc&) { // the chart's copy of the answer
            end.outcome = TRunOutcome::OutOfMemory;
        }
    }
    switch (end.outcome) {
    case TRunOutcome::Done:
        ShowSolveNotice(task, end);
        ShowMessage(QString::fromStdString(end.result.text));
        return;
    case TRunOutcome::Stopped:
        ClearLog();
        return;
    case TRunOutcome::OutOfMemory:
        ClearLog();
        ShowErrorBox(OutOfMemoryMessage());
        return;
    case TRunOutcome::Failed:
        ClearLog();
        // Up to the first NUL, as the message of an exception would read.
        ShowErrorBox(QString::fromUtf8(end.failure.c_str()));
        return;
    }
}

// Not const: it empties the window's log box.
void TFormMain::ClearLog() { // NOLINT(readability-make-member-function-const)
    MemoMain->Clear();
    MemoMain->Finish(); // editable again
}

void TFormMain::ShowBottleList(const QString& text) {
    LabelArr->setText(text);
    LabelArr->adjustSize();
    UpdateScrollExtent();
}

void TFormMain::ShowLoadNotice(bool noTimeTable, const TFormatTraps& traps) {
    LabelNotice->ShowLoad(noTimeTable, traps);
    UpdateScrollExtent();
}

// In the words of the parts the window shows: the chart window says itself when its schedule's
// sums wrap.
void TFormMain::ShowSolveNotice(const TTask& task, const TSolveEnd& end) {
    LabelNotice->ShowSolve(WrapWarnings(task, CheckWrapPremise(task), end.result,
                                        {.log = end.logWritten, .schedule = false}));
    UpdateScrollExtent();
}

void TFormMain::UpdateScrollExtent() {
    QRect extent;
    for (const QWidget* component : canvas_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        extent |= component->geometry();
    }
    canvas_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TFormMain::ForgetSolvedTask() {
    shownTaskFile_ = OD->FileNameBytes();
    solved_.reset();
    ButtonChart->setEnabled(false);
}

void TFormMain::KeepSolvedTask(const TTask& task, const TSearchResult& result) {
    if (!result.found) {
        return;
    }
    solved_ = TSolvedTask{task, result, shownTaskFile_};
    ButtonChart->setEnabled(true);
}

void TFormMain::ShowChart() {
    if (!solved_) {
        return;
    }
    if (chartWindow_ == nullptr) {
        // Saving never replaces the file the open dialog names now either.
        chartWindow_ = new TChartWindow([this] { return std::vector{OD->FileNameBytes()}; }, this);
    }
    chartWindow_->ShowSolved(*solved_);
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

} // namespace bottles
