#include "UMain.h"

#include "AddressReserve.h"
#include "BoxStyle.h"
#include "ChartWindow.h"
#include "CommandShortcut.h"
#include "CurrentTask.h"
#include "ErrorBox.h"
#include "FileDrop.h"
#include "FormFont.h"
#include "ModalDialogHook.h"
#include "NoticeBox.h"
#include "NoticeLine.h"
#include "OpenCommand.h"
#include "OpenDialog.h"
#include "RunCommand.h"
#include "ScreenFit.h"
#include "SequenceToText.h"
#include "ShowMessage.h"
#include "SolveCommand.h"
#include "StringGrid.h"
#include "TaskCaption.h"
#include "TaskEditor.h"
#include "UDraw.h"
#include "Warnings.h"
#include "WrapPremise.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstddef>
#include <exception>
#include <optional>
#include <vector>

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
    // The boxes' icons, and the box that says memory ran out, while memory is there: a question
    // or an error box after a long search must not need it.
    PrepareBoxStyle();
    PrepareOutOfMemoryBox(*this);
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Задание 3"));
    setFont(FormFont());
    setBackgroundRole(QPalette::Window);
    move(FormLeft, FormTop);
    resize(FormClientWidth, FormClientHeight);

    PlaceScrollArea();
    PlaceCommandButtons();
    PlaceTaskParts();
    PlaceLogParts();
    OD = new TOpenDialog(this);
    OD->setObjectName(QStringLiteral("OD"));
    UpdateScrollExtent();
    ConnectCommands();
}

// The canvas grows with the window but never below the extent of its components; past that the
// scroll area shows scroll bars.
void TFormMain::PlaceScrollArea() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0); // the notice box sits right under it
    layout->addWidget(scrollArea_);
    scrollArea_->setObjectName(QStringLiteral("ScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(canvas_);
    canvas_->setObjectName(QStringLiteral("Canvas"));
}

void TFormMain::PlaceCommandButtons() {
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

    GiveShortcut(*ButtonOpen, QKeySequence::Open, QStringLiteral("Открыть файл задания"));
    GiveShortcut(*ButtonSolve, QKeySequence(Qt::CTRL | Qt::Key_R),
                 QStringLiteral("Найти лучший порядок бутылок"));
    GiveShortcut(*ButtonChart, QKeySequence(Qt::CTRL | Qt::Key_G),
                 QStringLiteral("Показать расписание лучшего порядка"));
    GiveShortcut(*ButtonEdit, QKeySequence(Qt::CTRL | Qt::Key_E),
                 QStringLiteral("Составить задание или изменить показанное"));
}

// The time table and the bottle list, each under its label.
void TFormMain::PlaceTaskParts() {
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
}

// The log box, and the notice box under the scroll area, which never scrolls out of view. The
// log box takes drops of text of its own; a file dropped on it, as on the window, opens.
void TFormMain::PlaceLogParts() {
    // Word-wrapped, editable, its vertical scroll bar always shown (TLogBox sets these).
    MemoMain = PlaceComponent<TLogBox>(canvas_, "MemoMain", {16, 232, 593, 169});
    noticeBox_ = new TNoticeBox(this);
    layout()->addWidget(noticeBox_);
    LabelNotice = &noticeBox_->Line();
    connect(noticeBox_, &TNoticeBox::HeightChanged, this, &TFormMain::FitNotice);

    auto* drop = new TFileDrop(*this, [this](const QString& fileName) { OpenFile(fileName); });
    drop->Watch(*MemoMain);
    drop->Watch(*MemoMain->viewport());
}

void TFormMain::ConnectCommands() {
    setTabOrder(ButtonOpen, ButtonSolve);
    setTabOrder(ButtonSolve, ButtonChart);
    setTabOrder(ButtonChart, ButtonEdit);
    setTabOrder(ButtonEdit, SGMain);
    setTabOrder(SGMain, MemoMain);
    setTabOrder(MemoMain, noticeBox_);
    ButtonOpen->setFocus();

    connect(ButtonOpen, &QPushButton::clicked, this, &TFormMain::ButtonOpenClick);
    connect(ButtonSolve, &QPushButton::clicked, this, &TFormMain::ButtonSolveClick);
    connect(ButtonChart, &QPushButton::clicked, this, &TFormMain::ButtonChartClick);
    connect(ButtonEdit, &QPushButton::clicked, this, &TFormMain::ButtonEditClick);

    open_ = new TOpenCommand(*this, settings_.loadProgressDelay);
    connect(open_, &TOpenCommand::Ended, this, &TFormMain::OpenCommandEnded);
    solve_ = new TSolveCommand(*this, *MemoMain, settings_);
    connect(solve_, &TSolveCommand::Ended, this, &TFormMain::SolveCommandEnded);
}

void TFormMain::OpenFile(const QString& fileName) {
    StartOpen([this, &fileName] {
        OD->SetFileName(fileName);
        return true;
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
    StartOpen([this] { return OD->Execute(); });
}

void TFormMain::ButtonSolveClick() {
    if (!CommandRunning()) {
        // A copy: the search and the walk work on it while the task variables stay as they are.
        solve_->Start(CurrentTask(), TaskCaption(QStringLiteral("Решение"), shownTaskFile_));
    }
}

void TFormMain::ButtonChartClick() {
    RunCommand([this] { ShowChart(); });
}

void TFormMain::ButtonEditClick() {
    RunCommand([this] { EditTask(); });
}

// Only the window's own calls reach a command meanwhile: the user's input goes nowhere.
bool TFormMain::CommandRunning() const {
    return open_->Running() || solve_->Running();
}

void TFormMain::StartOpen(const std::function<bool()>& chooseFile) {
    if (CommandRunning()) {
        return;
    }
    // The file is read into a task of its own, which becomes the current task only when it has
    // a time table: a load that returns false, fails or is cancelled leaves the task the window
    // shows, so that Solve still works on what the user sees.
    bool loading = false;
    RunCommand([&] {
        if (chooseFile()) {
            open_->Start(OD->FileNameBytes());
            loading = true;
        }
    });
    if (!loading) { // cancelled, or the load could not start
        emit OpenEnded();
    }
}

void TFormMain::OpenCommandEnded() {
    RunCommand([this] { ShowLoadEnd(open_->End()); });
    emit OpenEnded();
}

void TFormMain::ShowLoadEnd(const TLoadEnd& end) {
    // The task the window still shows after an Open that loaded none, if it shows one.
    const std::string kept =
        ButtonSolve->isEnabled() ? TaskCaptionName(shownTaskFile_).toStdString() : std::string();
    if (end.failure) {
        // The error box shows the platform's message; the line adds the file and where in it,
        // and what led to it (a byte-order mark ends in a read error).
        ShowLoadNotice(false, end.traps, end.readError, kept);
        std::rethrow_exception(end.failure); // to the error box
    }
    if (end.outcome == TLoadOutcome::Stopped) {
        return;
    }
    if (end.outcome == TLoadOutcome::Loaded) {
        ShowNewTask(end.task);
        ShowLoadNotice(false, end.traps);
        return;
    }
    ShowLoadNotice(true, end.traps, {}, kept);
}

void TFormMain::EditTask() {
    // The first save is offered over the file the shown task came from.
    const QString offered = taskSaveName_.isEmpty()
                                ? QFile::decodeName(QByteArray::fromStdString(shownTaskFile_))
                                : taskSaveName_;
    TTaskEditor editor(CurrentTask(), shownTaskFile_, offered, this);
    const bool accepted = RunModalDialog(editor) == QDialog::Accepted;
    taskSaveName_ = editor.SaveName();
    if (accepted) {
        ShowNewTask(editor.Task());
        shownTaskFile_ = editor.TaskFile(); // no longer the file Open read, once changed
        shownTaskEdited_ = true;
    }
}

void TFormMain::ShowNewTask(const TTask& task) {
    SetCurrentTask(task);
    ForgetAnswer();
    LabelNotice->Clear();

    ShowTimeTable(*SGMain, task.times);
    ButtonSolve->setEnabled(true);
    ShowBottleList(QString::fromStdString(SequenceToText(task.bottles, task.bottleCount)));
}

void TFormMain::SolveCommandEnded() {
    if (const std::optional<TSolveEnd>& end = solve_->End()) {
        RunCommand([this, &end] { ShowSolveEnd(solve_->Task(), *end); });
    }
    emit SolveEnded();
}

void TFormMain::ShowSolveEnd(const TTask& task, const TSolveEnd& end) {
    switch (end.outcome) {
    case TRunOutcome::Done:
        // A search over an empty list found nothing: the chart stays as it was.
        if (end.result.found) {
            KeepSearchResult(end.result);
            answerKept_ = true;
            ButtonChart->setEnabled(true);
        }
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

void TFormMain::ShowLoadNotice(bool noTimeTable, const TFormatTraps& traps,
                               std::string_view readError, std::string_view keptTask) {
    LabelNotice->ShowLoad(noTimeTable, traps, readError, keptTask);
}

// In the words of the parts the window shows: the chart window says itself when its schedule's
// sums wrap.
void TFormMain::ShowSolveNotice(const TTask& task, const TSolveEnd& end) {
    LabelNotice->ShowSolve(WrapWarnings(task, CheckWrapPremise(task), end.result,
                                        {.log = end.logWritten, .schedule = false}));
}

void TFormMain::UpdateScrollExtent() {
    QRect extent;
    for (const QWidget* component : canvas_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        extent |= component->geometry();
    }
    canvas_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TFormMain::FitNotice() {
    if (!isVisible()) {
        return; // its first show keeps it inside its screen
    }
    const bool barBelow = canvas_->minimumWidth() > scrollArea_->viewport()->width();
    const int bar = barBelow ? scrollArea_->horizontalScrollBar()->sizeHint().height() : 0;
    GrowInsideScreen(*this, canvas_->minimumHeight() + bar + noticeBox_->height());
    // Now, not at the next turn of the event loop: the box stands where its new height puts it.
    layout()->activate();
}

// The chart window belongs to the answer: it closes rather than show a task that is no longer
// the window's, and the next "График" after a Solve brings it back with the new one.
void TFormMain::ForgetAnswer() {
    shownTaskFile_ = OD->FileNameBytes();
    shownTaskEdited_ = false;
    answerKept_ = false;
    ButtonChart->setEnabled(false);
    if (chartWindow_ != nullptr) {
        chartWindow_->close();
    }
}

void TFormMain::ShowChart() {
    if (!answerKept_) {
        return;
    }
    // Its pictures, tiles and fonts' glyphs, and the count of all orders it starts.
    constexpr std::size_t ChartWindowRoom = std::size_t{12} << 20U;
    RequireRoom(ChartWindowRoom);
    if (chartWindow_ == nullptr) {
        // Saving never replaces the file the open dialog names now either.
        chartWindow_ = new TChartWindow([this] { return std::vector{OD->FileNameBytes()}; }, this);
    }
    // The task variables hold the solved task until the next Open that reads a time table,
    // which forgets the answer; the chart window keeps what it was given, whatever comes later.
    chartWindow_->ShowSolved({CurrentTask(), KeptSearchResult(), shownTaskFile_, shownTaskEdited_});
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

} // namespace bottles
