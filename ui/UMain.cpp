#include "UMain.h"

#include "ChartWindow.h"
#include "CurrentTask.h"
#include "FormFont.h"
#include "LogBoxFeed.h"
#include "OpenDialog.h"
#include "OrderSearch.h"
#include "RunCommand.h"
#include "SequenceToText.h"
#include "ShowMessage.h"
#include "StringGrid.h"
#include "TaskData.h"
#include "UCommon.h"
#include "UDraw.h"
#include "ULoad.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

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

    ShowTimeTable(*SGMain, Times);
    ButtonSolve->setEnabled(true);
    ShowBottleList(QString::fromStdString(SequenceToText(Bottles, BottleCount)));
}

// Not const: it rewrites the window's log box, which the window owns through a pointer.
void TFormMain::SolveTask() { // NOLINT(readability-make-member-function-const)
    // The log goes into the box while the search writes it, a slice at a time.
    MemoMain->Clear();
    const TTask task = CurrentTask();
    TSearchResult result;
    try {
        TLogBoxFeed log(*MemoMain);
        result = RunSearch(task, log);
        log.Flush();
    } catch (...) {
        MemoMain->Finish(); // what came so far stays, and the box is editable again
        throw;
    }
    MemoMain->Finish();
    KeepSearchResult(result);
    KeepSolvedTask(task, result);
    ShowMessage(QString::fromStdString(result.text));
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
