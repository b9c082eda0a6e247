/*
 * Builds the schedule window and keeps its picture, captions, landscape and buttons in step with
 * one solved task. ShowSolved stores the task in solved_, fills the tiles, starts a background
 * landscape count and then calls ShowOrder, which runs again whenever the tiles change. ShowOrder
 * evaluates the order on the tiles and renews svg_ and shownTime_, from which the picture, the
 * zoom buttons and the landscape's marker follow. The landscape arrives later through
 * LandscapeEnded, so ShowLandscape is called from both sides. Saving and printing read the same
 * state and throw on failure inside RunCommand.
 */
#include "ChartWindow.h"

#include "ApplicationTitle.h"
#include "ChartCaption.h"
#include "ChartView.h"
#include "GanttChart.h"
#include "LandscapeChart.h"
#include "LandscapeFigures.h"
#include "LandscapeRun.h"
#include "OrderCaption.h"
#include "OrderEvaluation.h"
#include "OrderTiles.h"
#include "PictureFile.h"
#include "ReplaceFile.h"
#include "ReplaceQuestion.h"
#include "Report.h"
#include "ReportPdf.h"
#include "ReportPrint.h"
#include "RunCommand.h"
#include "SaveDialog.h"
#include "Schedule.h"
#include "WrapPremise.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace bottles {

namespace {

// The parent owns the widget, and the object name is what findChild looks it up by, so changing a
// name breaks callers that search for it.
template <typename Widget> Widget* MakePart(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tip = {}) {
    auto* button = MakePart<QPushButton>(parent, name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

// A string_view need not end in a zero byte, so the length is passed along.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The order sits at the front of a fixed array, and only its first count entries matter: with
// count 3, items 0 to 2 are taken. count must not exceed the array's size.
std::vector<std::int32_t> TypesOf(const TBottleArray& order, int count) {
    return {order.items.begin(), order.items.begin() + count};
}

// The way back from TypesOf. Entries past the end of types keep the values a new TBottleArray has,
// and types must not be longer than items, since std::copy does not check.
TBottleArray OrderOf(const std::vector<std::int32_t>& types) {
    TBottleArray order;
    std::copy(types.begin(), types.end(), order.items.begin());
    return order;
}

// "Рисунок не записан в «/tmp/a.svg»: это папка, а не файл"
std::runtime_error NotWritten(const QString& fileName, std::string_view reason) {
    return std::runtime_error(
        QStringLiteral("Рисунок не записан в «%1»: ").arg(fileName).toStdString() +
        std::string(reason));
}

} // namespace

TChartWindow::TChartWindow(TTaskFiles taskFiles, QWidget* owner)
    : QWidget(owner, Qt::Window), taskFiles_(std::move(taskFiles)) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(ApplicationTitle());

    ButtonSave = MakeButton(this, "ButtonSave", QStringLiteral("Сохранить…"),
                            QStringLiteral("Записать рисунок в файл SVG или PNG, отчёт в PDF"));
    ButtonPrint = MakeButton(this, "ButtonPrint", QStringLiteral("Печать…"),
                             QStringLiteral("Напечатать отчёт: задачу, результат, пояснение, "
                                            "расписание и все порядки"));
    ButtonZoomOut = MakeButton(this, "ButtonZoomOut", QStringLiteral("−"),
                               QStringLiteral("Уменьшить (Ctrl+минус, Ctrl+колесо)"));
    LabelZoom = MakePart<QLabel>(this, "LabelZoom");
    LabelZoom->setAlignment(Qt::AlignCenter);
    // Room for three digits from the start, so that the buttons beside the label do not shift when
    // the zoom goes from, say, 90 % to 100 %.
    LabelZoom->setMinimumWidth(LabelZoom->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) +
                               8);
    ButtonZoomIn = MakeButton(this, "ButtonZoomIn", QStringLiteral("+"),
                              QStringLiteral("Увеличить (Ctrl+плюс, Ctrl+колесо)"));
    ButtonActualSize = MakeButton(this, "ButtonActualSize", QStringLiteral("100 %"),
                                  QStringLiteral("Исходный размер (Ctrl+0)"));
    ButtonFitWidth = MakeButton(this, "ButtonFitWidth", QStringLiteral("По ширине"),
                                QStringLiteral("Уместить рисунок по ширине окна"));
    LabelResult = MakePart<QLabel>(this, "LabelResult");
    LabelResult->setTextFormat(Qt::PlainText);
    LabelResult->setWordWrap(true);
    LabelResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OrderTiles = MakePart<TOrderTiles>(this, "OrderTiles");
    ButtonBestOrder = MakeButton(this, "ButtonBestOrder", QStringLiteral("Лучший порядок"),
                                 QStringLiteral("Вернуть порядок, найденный решением"));
    LabelOrder = MakePart<QLabel>(this, "LabelOrder");
    LabelOrder->setTextFormat(Qt::PlainText);
    LabelOrder->setWordWrap(true);
    LabelOrder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ChartView = MakePart<TChartView>(this, "ChartView");
    LabelNoPicture = MakePart<QLabel>(this, "LabelNoPicture");
    LabelLandscapeNote = MakePart<QLabel>(this, "LabelLandscapeNote");
    LabelLandscapeNote->setTextFormat(Qt::PlainText);
    LabelLandscapeNote->setWordWrap(true);
    LabelLandscapeNote->setText(Utf8(LandscapeOutOfMemoryNote));
    LabelLandscapeNote->setVisible(false);
    // Made without MakePart, because this view takes a second argument: the name of the picture
    // inside it, which tells it apart from the one in ChartView.
    LandscapeView = new TChartView(this, "LandscapePicture");
    LandscapeView->setObjectName(QStringLiteral("LandscapeView"));
    LabelNoLandscape = MakePart<QLabel>(this, "LabelNoLandscape");
    for (QLabel* label : {LabelNoPicture, LabelNoLandscape}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    ChartPages = MakePart<QTabWidget>(this, "ChartPages");
    SD = new TSaveDialog(this, {{QStringLiteral("Рисунок SVG (*.svg)"), QStringLiteral("svg")},
                                {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("png")},
                                {QStringLiteral("Отчёт PDF (*.pdf)"), QStringLiteral("pdf")}});
    SD->setObjectName(QStringLiteral("SD"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(ButtonSave);
    tools->addWidget(ButtonPrint);
    tools->addStretch();
    tools->addWidget(ButtonZoomOut);
    tools->addWidget(LabelZoom);
    tools->addWidget(ButtonZoomIn);
    tools->addWidget(ButtonActualSize);
    tools->addWidget(ButtonFitWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(LabelResult);
    auto* order = new QHBoxLayout;
    order->addWidget(OrderTiles, 1);
    order->addWidget(ButtonBestOrder, 0, Qt::AlignTop);
    layout->addLayout(order);
    layout->addWidget(LabelOrder);
    // Stacks a view and the label that replaces it on one tab. Both get the same stretch, and the
    // code that fills the page shows one and hides the other. The layouts move these widgets from
    // the window to the page, and the tab widget takes over the page, so nothing here is deleted
    // by hand.
    const auto addPage = [this](QWidget* note, QWidget* view, QWidget* instead,
                                const QString& title) {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        if (note != nullptr) {
            pageLayout->addWidget(note);
        }
        pageLayout->addWidget(view, 1);
        pageLayout->addWidget(instead, 1);
        ChartPages->addTab(page, title);
    };
    addPage(nullptr, ChartView, LabelNoPicture, QStringLiteral("Расписание"));
    addPage(LabelLandscapeNote, LandscapeView, LabelNoLandscape, QStringLiteral("Все порядки"));
    layout->addWidget(ChartPages, 1);

    connect(OrderTiles, &TOrderTiles::OrderChanged, this, &TChartWindow::ShowOrder);
    connect(ButtonBestOrder, &QPushButton::clicked, this, &TChartWindow::ButtonBestOrderClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TChartWindow::ButtonSaveClick);
    connect(ButtonPrint, &QPushButton::clicked, this, &TChartWindow::ButtonPrintClick);
    // The zoom buttons and shortcuts drive the schedule picture only, whichever page is in front;
    // LandscapeView is not connected to them.
    connect(ButtonZoomOut, &QPushButton::clicked, ChartView, &TChartView::ZoomOut);
    connect(ButtonZoomIn, &QPushButton::clicked, ChartView, &TChartView::ZoomIn);
    connect(ButtonActualSize, &QPushButton::clicked, ChartView, &TChartView::ShowActualSize);
    connect(ButtonFitWidth, &QPushButton::clicked, ChartView, &TChartView::FitToWidth);
    connect(ChartView, &TChartView::ZoomChanged, this, &TChartWindow::ShowZoom);
    // Ctrl+= too: on many keyboards "+" is a shifted "=".
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, ChartView, &TChartView::ZoomIn);
    }
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, ChartView,
            &TChartView::ZoomOut);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated,
            ChartView, &TChartView::ShowActualSize);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    // No zoom has changed yet, so the label is filled by hand. svg_ is still empty, which leaves
    // both zoom buttons disabled until a picture is shown.
    ShowZoom(ChartView->Zoom());
}

void TChartWindow::ShowSolved(const TSolvedTask& solved) {
    // Stored first, because everything called below reads the task and its result from solved_.
    solved_ = solved;
    LabelResult->setText(ChartCaption(solved_));
    OrderTiles->SetOrder(TypesOf(solved_.result.bestOrder, solved_.task.Count()));
    // Must come before ShowOrder, which asks whether the tiles are enabled to decide on
    // ButtonBestOrder.
    OrderTiles->setEnabled(SumsCannotWrap(solved_.task));
    // Also before ShowOrder: it drops the previous task's landscape, which would otherwise be
    // redrawn with the new task's time marked on it.
    StartLandscape();
    ShowOrder();
    // Only the first solved task sets the window's size; later ones leave it as the user has it.
    if (!sized_) {
        sized_ = true;
        FitWindowToPicture();
    }
}

void TChartWindow::StartLandscape() {
    // A run for an earlier Solve goes on to its end and is then dropped.
    if (TLandscapeRun* earlier = std::exchange(landscapeRun_, nullptr)) {
        // Cut off from LandscapeEnded, the old run can no longer touch this window's state. It is
        // not deleted outright while it counts, because its destructor waits for the thread and
        // would freeze the window; it deletes itself on Ended instead.
        disconnect(earlier, nullptr, this, nullptr);
        connect(earlier, &TLandscapeRun::Ended, earlier, &QObject::deleteLater);
        // A run that has already ended has nothing left to wait for, so it can go at once, without
        // relying on a further Ended.
        if (earlier->HasEnded()) {
            delete earlier;
        }
    }
    landscape_.reset();
    LabelLandscapeNote->setVisible(false);
    // A task whose sums may wrap has no landscape to wait for.
    const bool counted = SumsCannotWrap(solved_.task);
    if (counted) {
        landscapeRun_ = new TLandscapeRun(solved_.task, this);
        connect(landscapeRun_, &TLandscapeRun::Ended, this, &TChartWindow::LandscapeEnded);
    }
    // The page shows text until LandscapeEnded finds a counted landscape: either that the count is
    // going on or why there will be none.
    LandscapeView->setVisible(false);
    LabelNoLandscape->setText(counted ? QStringLiteral("Все порядки считаются…")
                                      : NoLandscapeText(CheckWrapPremise(solved_.task)));
    LabelNoLandscape->setVisible(true);
}

void TChartWindow::LandscapeEnded() {
    // An end queued before its run was dropped may still come: only the current run's counts.
    if (landscapeRun_ == nullptr || !landscapeRun_->HasEnded()) {
        return;
    }
    // Clearing landscapeRun_ marks the count as finished: from here on SolvedReport takes the
    // landscape from landscape_, and a second call returns at the check above.
    TLandscapeRun* run = std::exchange(landscapeRun_, nullptr);
    landscape_ = run->Landscape();
    const bool counted = landscape_ && landscape_->counted;
    // Memory is to blame if the run itself ran out, or if it gave a landscape that is not counted.
    // With no landscape and no memory trouble, the label falls back on the reason from the wrap
    // premise.
    const bool outOfMemory = run->OutOfMemory() || (landscape_ && !counted);
    // Not a plain delete, since this method may be running from the run's own signal.
    run->deleteLater();
    LandscapeView->setVisible(counted);
    LabelNoLandscape->setText(counted       ? QString()
                              : outOfMemory ? Utf8(LandscapeNotCountedText) + QLatin1Char('.')
                                            : NoLandscapeText(CheckWrapPremise(solved_.task)));
    // Here the landscape was counted and is drawn, but memory ran short on the way, so the note
    // goes above the picture rather than in place of it.
    LabelLandscapeNote->setVisible(counted && landscape_->outOfMemory);
    LabelNoLandscape->setVisible(!counted);
    ShowLandscape();
}

// Needs both a counted landscape and a time to mark. Whichever of LandscapeEnded and ShowOrder
// comes second finds both and draws; the earlier call does nothing.
void TChartWindow::ShowLandscape() {
    if (landscape_ && landscape_->counted && shownTime_) {
        const std::string landscape = LandscapeChartSvg(*landscape_, *shownTime_);
        LandscapeView->SetPicture(
            QByteArray(landscape.data(), static_cast<qsizetype>(landscape.size())));
    }
}

// Works the landscape out itself only while its run has not ended, which a user who has just
// chosen a file or a printer hardly meets.
TReport TChartWindow::SolvedReport() const {
    // Either the count is over and landscape_ holds its outcome, or none was started and
    // landscape_ is empty. The report is built on solved_.result in each case, so an order the
    // user has arranged on the tiles does not enter it.
    if (landscapeRun_ == nullptr) {
        return ReportOf(solved_.task, solved_.result, landscape_);
    }
    // The thread is done, but LandscapeEnded has not been called yet, so the landscape is read
    // from the run itself.
    if (landscapeRun_->HasEnded()) {
        return ReportOf(solved_.task, solved_.result, landscapeRun_->Landscape());
    }
    return ReportOf(solved_.task, solved_.result);
}

// Brings everything that depends on the order into line with the tiles. It reads the order back
// from them, so whoever changes them in code sets them first and then calls this, as
// ButtonBestOrderClick does.
void TChartWindow::ShowOrder() {
    const TBottleArray order = OrderOf(OrderTiles->Order());
    // Compares bottle types, not single bottles: swapping two bottles of the same type still
    // leaves the best order.
    const bool best =
        OrderTiles->Order() == TypesOf(solved_.result.bestOrder, solved_.task.Count());
    const std::optional<TOrderEvaluation> evaluation = EvaluateOrder(solved_.task, order);
    LabelOrder->setText(OrderCaption(evaluation, CheckWrapPremise(solved_.task)));
    // Without an evaluation, 0 is passed as the position, meaning that no tile is marked.
    OrderTiles->SetCostlyPosition(evaluation ? evaluation->firstCostlyPosition : 0);
    ButtonBestOrder->setEnabled(OrderTiles->isEnabled() && !best);

    const QString whyNot = WhyNoChart(solved_.task);
    // Emptied first, so that a task without a picture does not keep the previous one's bytes for
    // saving or zooming.
    svg_.clear();
    if (whyNot.isEmpty() && evaluation) {
        // The best order is drawn plain; another order also gets its first costly bottle and the
        // best time to compare with.
        const std::string svg =
            best ? GanttChartSvg(evaluation->schedule)
                 : GanttChartSvg(evaluation->schedule,
                                 {.costlyPosition = evaluation->firstCostlyPosition,
                                  .bestTime = evaluation->bestTime});
        svg_ = QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
    }
    ChartView->SetPicture(svg_);
    shownTime_ = evaluation ? std::optional<std::int64_t>(evaluation->time) : std::nullopt;
    ShowLandscape();
    ChartView->setVisible(whyNot.isEmpty());
    LabelNoPicture->setText(whyNot);
    LabelNoPicture->setVisible(!whyNot.isEmpty());
    // ButtonPrint is not in this list, because the printed report is built from solved_ and not
    // from svg_.
    for (QWidget* tool : {ButtonSave, ButtonActualSize, ButtonFitWidth}) {
        tool->setEnabled(whyNot.isEmpty());
    }
    LabelZoom->setEnabled(whyNot.isEmpty());
    // The zoom itself may not have changed, but its buttons also depend on whether svg_ is empty,
    // so they are worked out again.
    ShowZoom(ChartView->Zoom());
}

void TChartWindow::ButtonBestOrderClick() {
    OrderTiles->SetOrder(TypesOf(solved_.result.bestOrder, solved_.task.Count()));
    ShowOrder();
}

void TChartWindow::ButtonSaveClick() {
    // SavePicture reports failure by throwing, and Qt does not support exceptions that leave a
    // slot, hence RunCommand around it.
    RunCommand([this] { SavePicture(); });
}

void TChartWindow::SavePicture() {
    // The first time, a name beside the task file.
    const QString taskFolder =
        solved_.taskFile.empty()
            ? QString()
            : QFileInfo(QFile::decodeName(QByteArray::fromStdString(solved_.taskFile))).path();
    const QString suggested =
        taskFolder.isEmpty() ? QString() : taskFolder + QStringLiteral("/расписание.svg");
    if (!SD->Execute(suggested)) {
        return;
    }
    const QString fileName = SD->FileName();
    if (QFileInfo::exists(fileName) && !AskToReplace(fileName)) {
        return;
    }
    // The file name decides the format. PDF takes the whole report on the Solve's best order,
    // while the picture formats take svg_, the order now on the tiles.
    const TPictureFormat format = PictureFormatFor(fileName);
    const std::optional<QByteArray> bytes = format == TPictureFormat::Pdf
                                                ? ReportPdfBytes(SolvedReport(), ApplicationTitle())
                                                : PictureFileBytes(svg_, format);
    if (!bytes) {
        throw NotWritten(fileName, "рисунок не удалось построить");
    }
    // taskFiles_ may be empty, and calling an empty std::function throws, so it is tested first.
    std::vector<std::string> taskFiles = taskFiles_ ? taskFiles_() : std::vector<std::string>{};
    // Added separately, because the program may have moved on to another file while this window
    // still shows the earlier task.
    taskFiles.push_back(solved_.taskFile);
    // A returned value is the reason for the failure and goes into the message; an empty one means
    // that the file was written.
    if (const auto failure = ReplaceFile(
            SD->FileNameBytes(),
            std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
            taskFiles)) {
        throw NotWritten(fileName, *failure);
    }
}

void TChartWindow::ButtonPrintClick() {
    RunCommand([this] {
        if (!PrintReport(SolvedReport(), this)) {
            throw std::runtime_error("Отчёт не напечатан: принтер не принимает страницы");
        }
    });
}

// Rounds to whole percents, so 1.25 reads "125 %". Each button goes off at its own end of the
// range, and both go off without a picture.
void TChartWindow::ShowZoom(double zoom) {
    LabelZoom->setText(QStringLiteral("%1 %").arg(std::lround(zoom * 100)));
    ButtonZoomOut->setEnabled(!svg_.isEmpty() && zoom > TChartView::MinZoom);
    ButtonZoomIn->setEnabled(!svg_.isEmpty() && zoom < TChartView::MaxZoom);
}

// Big enough for the whole picture at its natural size, where the screen allows; a picture
// wider than that is scrolled across.
void TChartWindow::FitWindowToPicture() {
    const QSize wanted = sizeHint();
    QSize room = wanted;
    if (const QScreen* target = screen(); target != nullptr) {
        // Nine tenths of the free screen area leaves space for the window's frame: 1920 by 1040
        // gives at most 1728 by 936.
        room = target->availableGeometry().size() * 9 / 10;
    }
    const int width = std::min(wanted.width(), room.width());
    // The result line wraps in a narrower window.
    int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : wanted.height();
    // A window narrower than the picture needs gets a horizontal scroll bar, whose thickness is
    // added so that it does not take height from the picture.
    if (width < wanted.width()) {
        height += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    }
    resize(width, std::min(height, room.height()));
}

} // namespace bottles
