#include "UMain.h"

#include "BestOrderWalk.h"
#include "BusyCursor.h"
#include "ChartWindow.h"
#include "CurrentTask.h"
#include "ErrorBox.h"
#include "FormFont.h"
#include "InputBlock.h"
#include "MemoryAvailable.h"
#include "ModalDialogHook.h"
#include "OpenDialog.h"
#include "RunCommand.h"
#include "SearchProgressDialog.h"
#include "SearchRun.h"
#include "SequenceToText.h"
#include "ShowMessage.h"
#include "SolveQuestion.h"
#include "SolveQuestionBox.h"
#include "SolveSettings.h"
#include "StringGrid.h"
#include "UDraw.h"
#include "ULoad.h"
#include "WindowCosts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <new>
#include <stdexcept>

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

TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent), scrollArea_(new QScrollArea(this)), canvas_(new QWidget) {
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

    OD = new TOpenDialog(this);
    OD->setObjectName(QStringLiteral("OD"));

    setTabOrder(ButtonOpen, ButtonSolve);
    setTabOrder(ButtonSolve, ButtonChart);
    setTabOrder(ButtonChart, SGMain);
    setTabOrder(SGMain, MemoMain);
    ButtonOpen->setFocus();

    UpdateScrollExtent();

    connect(ButtonOpen, &QPushButton::clicked, this, &TFormMain::ButtonOpenClick);
    connect(ButtonSolve, &QPushButton::clicked, this, &TFormMain::ButtonSolveClick);
    connect(ButtonChart, &QPushButton::clicked, this, &TFormMain::ButtonChartClick);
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

void TFormMain::OpenTask() {
    if (!OD->Execute()) {
        return;
    }
    // The file is read into a task of its own, which becomes the current task only when it has
    // a time table: a load that returns false or fails leaves the task the window shows, so that
    // Solve still works on what the user sees.
    TTask loaded;
    if (!LoadTask(OD->FileNameBytes(), loaded)) {
        return;
    }
    SetCurrentTask(loaded);
    ForgetSolvedTask();

    ShowTimeTable(*SGMain, loaded.times);
    ButtonSolve->setEnabled(true);
    ShowBottleList(QString::fromStdString(SequenceToText(loaded.bottles, loaded.bottleCount)));
}

// Not const: it rewrites the window's log box, which the window owns through a pointer.
void TFormMain::SolveTask() { // NOLINT(readability-make-member-function-const)
    // A copy: the search and the walk work on it while the task variables stay as they are.
    const TTask task = CurrentTask();
    bool outOfMemory = false;
    try {
        SolveWithPlan(task);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (outOfMemory) {
        ClearLog();
        ShowErrorBox(OutOfMemoryMessage());
    }
}

// A search that fits and ends soon enough runs straight away; else the question box asks.
void TFormMain::SolveWithPlan(const TTask& task) {
    const TSearchSize size = WindowSearchSizeOf(task);
    const TWrapPremise premise = CheckWrapPremise(task);
    const std::optional<std::uint64_t> memory = SolveSettings().memoryAvailable;
    const TSolvePlan plan = PlanSolve(size, premise == TWrapPremise::Holds,
                                      memory ? *memory : MemoryAvailable(), WindowCosts);
    TSolveChoice choice = TSolveChoice::FullSearch;
    if (plan.ask) {
        choice = AskHowToSolve(QString::fromStdString(SolveQuestionText(size, plan, premise)),
                               plan.atOnce, plan.fits);
    }
    switch (choice) {
    case TSolveChoice::AtOnce:
        SolveAtOnce(task);
        break;
    case TSolveChoice::FullSearch:
        SolveInFull(task, size, plan.memoryBudget);
        break;
    case TSolveChoice::Cancel:
        break;
    }
}

// The best-order walk gives the answer the full search would, with its text; the log box is
// emptied, so it shows no log of another search.
void TFormMain::SolveAtOnce(const TTask& task) {
    ClearLog();
    const TSearchResult result = RunBestOrderWalk(task);
    KeepSearchResult(result);
    KeepSolvedTask(task, result);
    ShowMessage(QString::fromStdString(result.text));
}

// The search runs on its own thread and its log fills the box in slices. A run that ends within
// the progress delay shows no dialog; a longer one shows the progress dialog, whose Cancel
// stops it and leaves the box empty, with no result box and the task data as before.
void TFormMain::SolveInFull(const TTask& task, const TSearchSize& size,
                            std::uint64_t memoryBudget) {
    MemoMain->Clear();
    TRunOutcome outcome = TRunOutcome::Stopped;
    TSearchResult result;
    std::string failure;
    {
        const TBusyCursor busy;
        const TInputBlock block(*this);
        TSearchRun run(task, *MemoMain, memoryBudget);
        bool cancelled = false;
        // No delay: the dialog comes up at once, however soon the search would end.
        const std::chrono::milliseconds delay = SolveSettings().progressDelay;
        if (delay.count() <= 0 || !run.WaitFor(delay)) {
            TSearchProgressDialog dialog(run, size, this);
            cancelled = RunModalDialog(dialog) != QDialog::Accepted || !run.Ended();
            if (cancelled) {
                run.Stop();
            }
        }
        outcome = cancelled ? TRunOutcome::Stopped : run.Outcome();
        if (outcome == TRunOutcome::Done) {
            result = run.Result();
        } else if (outcome == TRunOutcome::Failed) {
            failure = run.FailureMessage();
        }
    }
    switch (outcome) {
    case TRunOutcome::Done:
        KeepSearchResult(result);
        KeepSolvedTask(task, result);
        ShowMessage(QString::fromStdString(result.text));
        return;
    case TRunOutcome::Stopped:
        ClearLog();
        return;
    case TRunOutcome::OutOfMemory:
        throw std::bad_alloc();
    case TRunOutcome::Failed:
        ClearLog();
        throw std::runtime_error(failure);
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
