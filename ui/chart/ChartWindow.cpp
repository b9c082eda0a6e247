/*
 * Puts together the window that shows one solved task and ties its widgets to three helpers:
 * order_ for the order on show, landscape_ for the histogram of all orders and output_ for saving
 * and printing. ShowSolved stores the result in solved_, fills the text pages, starts the count of
 * all orders and then hands over to order_. Changes come back as signals: Shown leads to
 * OrderShown, which marks the new time and enables the tools, and ZoomChanged leads to ShowZoom.
 * The window is fitted to its contents once, at the first result.
 */
#include "ChartWindow.h"

#include "ApplicationTitle.h"
#include "ChartCaption.h"
#include "ChartTitle.h"
#include "ChartView.h"
#include "Explain.h"
#include "JohnsonPage.h"
#include "OrderTiles.h"
#include "SensitivityPage.h"
#include "ShownOrder.h"
#include "TileRow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace bottles {

namespace {

// Widget needs a constructor that takes the parent alone. The parent owns the part, so nothing
// here deletes one.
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

// Plain text keeps a "<" in a message from being read as markup. Wrapping makes the height depend
// on the width, which is why FitWindowToPicture asks the layout for the height at a given width.
QLabel* MakeLine(QWidget* parent, const char* name) {
    auto* label = MakePart<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The steps build on each other: MakeParts fills the pointers that LayOut and the helpers
// dereference, order_ exists before output_ takes it by reference, and ConnectKeys needs its undo
// stack. The closing ShowZoom writes the first percentage, as no ZoomChanged has come yet.
TChartWindow::TChartWindow(TTaskFiles taskFiles, QWidget* owner, TLandscapePage::TCount count)
    : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(ApplicationTitle()); // until a Solve is shown
    MakeParts();
    LayOut();

    order_ = new TShownOrder(solved_,
                             {.tiles = *OrderTiles,
                              .bestOrder = *ButtonBestOrder,
                              .caption = *LabelOrder,
                              .view = *ChartView,
                              .noPicture = *LabelNoPicture},
                             this);
    landscape_ = new TLandscapePage(
        {.view = *LandscapeView, .note = *LabelLandscapeNote, .instead = *LabelNoLandscape},
        std::move(count), this);
    output_ = new TChartOutput(*this, solved_, *order_, *landscape_, std::move(taskFiles));
    connect(order_, &TShownOrder::Shown, this, &TChartWindow::OrderShown);
    QUndoStack& steps = order_->UndoStack();
    connect(ButtonUndo, &QPushButton::clicked, &steps, &QUndoStack::undo);
    connect(ButtonRedo, &QPushButton::clicked, &steps, &QUndoStack::redo);
    connect(&steps, &QUndoStack::canUndoChanged, ButtonUndo, &QWidget::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, ButtonRedo, &QWidget::setEnabled);
    connect(ButtonSave, &QPushButton::clicked, output_, &TChartOutput::Save);
    connect(ButtonPrint, &QPushButton::clicked, output_, &TChartOutput::Print);
    connect(output_, &TChartOutput::Ended, this, &TChartWindow::CommandEnded);
    ConnectZoom();
    ConnectKeys();
    ShowZoom(ChartView->Zoom());
}

void TChartWindow::MakeParts() {
    ButtonSave = MakeButton(this, "ButtonSave", QStringLiteral("Сохранить…"),
                            QStringLiteral("Записать рисунок в файл SVG или PNG, отчёт в PDF"));
    ButtonPrint = MakeButton(this, "ButtonPrint", QStringLiteral("Печать…"),
                             QStringLiteral("Напечатать отчёт: задачу, результат, пояснение, "
                                            "расписание и все порядки"));
    ButtonZoomOut = MakeButton(this, "ButtonZoomOut", QStringLiteral("−"),
                               QStringLiteral("Уменьшить (Ctrl+минус, Ctrl+колесо)"));
    LabelZoom = MakePart<QLabel>(this, "LabelZoom");
    LabelZoom->setAlignment(Qt::AlignCenter);
    // Room for "400 %" and 8 pixels more, so that the buttons beside the label hold still while
    // the percentage goes from, say, "50 %" to "125 %".
    LabelZoom->setMinimumWidth(LabelZoom->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) +
                               8);
    ButtonZoomIn = MakeButton(this, "ButtonZoomIn", QStringLiteral("+"),
                              QStringLiteral("Увеличить (Ctrl+плюс, Ctrl+колесо)"));
    // The level beside it reads "100 %" too when nothing is zoomed: the button says what it does.
    ButtonActualSize = MakeButton(this, "ButtonActualSize", QStringLiteral("Сбросить масштаб"),
                                  QStringLiteral("Вернуть масштаб 100 % (Ctrl+0)"));
    ButtonFitWidth = MakeButton(this, "ButtonFitWidth", QStringLiteral("По ширине"),
                                QStringLiteral("Уместить рисунок по ширине окна"));
    LabelResult = MakeLine(this, "LabelResult");
    LabelResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MakeOrderParts();
    MakePages();
}

void TChartWindow::MakeOrderParts() {
    OrderTiles = MakePart<TOrderTiles>(this, "OrderTiles");
    TileRow = new TTileRow(*OrderTiles, this);
    ButtonUndo = MakeButton(this, "ButtonUndo", QStringLiteral("Отменить"),
                            QStringLiteral("Отменить изменение порядка (Ctrl+Z)"));
    ButtonRedo = MakeButton(this, "ButtonRedo", QStringLiteral("Повторить"),
                            QStringLiteral("Повторить отменённое изменение (Ctrl+Shift+Z)"));
    // canUndoChanged and canRedoChanged come on a change alone, and a new stack has nothing to
    // undo or redo, so the first state is set by hand.
    for (QPushButton* button : {ButtonUndo, ButtonRedo}) {
        button->setEnabled(false);
    }
    ButtonBestOrder = MakeButton(this, "ButtonBestOrder", QStringLiteral("Лучший порядок"),
                                 QStringLiteral("Вернуть порядок, найденный решением"));
    LabelOrder = MakeLine(this, "LabelOrder");
    LabelOrder->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TChartWindow::MakePages() {
    ChartView = MakePart<TChartView>(this, "ChartView");
    LabelNoPicture = MakeLine(this, "LabelNoPicture");
    LabelLandscapeNote = MakeLine(this, "LabelLandscapeNote");
    // Not made with MakePart, which passes the parent alone: this view takes a second argument.
    LandscapeView = new TChartView(this, "LandscapePicture");
    LandscapeView->setObjectName(QStringLiteral("LandscapeView"));
    LabelNoLandscape = MakeLine(this, "LabelNoLandscape");
    LabelJohnson = MakeLine(this, "LabelJohnson");
    LabelJohnson->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    LabelJohnson->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelSensitivityTitle = MakeLine(this, "LabelSensitivityTitle");
    SensitivityTable = MakePart<QTableWidget>(this, "SensitivityTable");
    SensitivityTable->verticalHeader()->hide();
    SensitivityTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LabelSensitivityNote = MakeLine(this, "LabelSensitivityNote");
    LabelNoSensitivity = MakeLine(this, "LabelNoSensitivity");
    for (QLabel* label : {LabelNoPicture, LabelNoLandscape, LabelNoSensitivity}) {
        label->setAlignment(Qt::AlignCenter);
    }
    ChartPages = MakePart<QTabWidget>(this, "ChartPages");
}

// The tools on top, the result line, the tiles with their buttons, the order's line, and the
// pages below, which take the room that is left.
void TChartWindow::LayOut() {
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
    layout->addLayout(OrderLayout());
    layout->addWidget(LabelOrder);
    AddPages();
    layout->addWidget(ChartPages, 1);
}

// The tiles' box takes the width; the buttons stand beside it, one above the other.
QLayout* TChartWindow::OrderLayout() const {
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ButtonBestOrder);
    auto* steps = new QHBoxLayout;
    steps->addWidget(ButtonUndo);
    steps->addWidget(ButtonRedo);
    buttons->addLayout(steps);
    buttons->addStretch();
    auto* order = new QHBoxLayout;
    order->addWidget(TileRow, 1);
    order->addLayout(buttons);
    return order;
}

void TChartWindow::AddPages() {
    // Wraps the parts in a page and appends it as a tab, so the order of the calls is the order of
    // the tabs. Adding a part to the page's layout moves it from the window to the page. The part
    // named by grows takes the spare height; while it is hidden, as the histogram is during a
    // count, the line shown in its place gets the room.
    const auto addPage = [this](std::initializer_list<QWidget*> parts, QWidget* grows,
                                const QString& title) {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* part : parts) {
            pageLayout->addWidget(part, part == grows ? 1 : 0);
        }
        ChartPages->addTab(page, title);
        return page;
    };
    addPage({ChartView, LabelNoPicture}, ChartView, QStringLiteral("Расписание"));
    addPage({LabelLandscapeNote, LandscapeView, LabelNoLandscape}, LandscapeView,
            QStringLiteral("Все порядки"));
    // The rule's lines are long at 99 bottles: they wrap, and the page scrolls.
    auto* johnson = new QScrollArea;
    johnson->setObjectName(QStringLiteral("JohnsonScroll"));
    // The label follows the width of the area, so its lines wrap and it scrolls downwards.
    johnson->setWidgetResizable(true);
    johnson->setWidget(LabelJohnson);
    // The pages of text scroll in whatever room the picture leaves: the window is fitted to it.
    for (QWidget* page : {addPage({johnson}, johnson, QStringLiteral("Правило Джонсона")),
                          addPage({LabelSensitivityTitle, SensitivityTable, LabelSensitivityNote,
                                   LabelNoSensitivity},
                                  SensitivityTable, QStringLiteral("Чувствительность"))}) {
        // With this policy the tab widget counts the page's size hint as nothing, so sizeHint() in
        // FitWindowToPicture rests on the first two pages. A braced list is evaluated from left to
        // right, which keeps these tabs third and fourth.
        page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
}

// The buttons act on the schedule's view alone, not on the histogram's. They do not touch the
// label: the view reports its new zoom through ZoomChanged, so a zoom made by key updates the
// tools in the same way.
void TChartWindow::ConnectZoom() {
    connect(ButtonZoomOut, &QPushButton::clicked, ChartView, &TChartView::ZoomOut);
    connect(ButtonZoomIn, &QPushButton::clicked, ChartView, &TChartView::ZoomIn);
    connect(ButtonActualSize, &QPushButton::clicked, ChartView, &TChartView::ShowActualSize);
    connect(ButtonFitWidth, &QPushButton::clicked, ChartView, &TChartView::FitToWidth);
    connect(ChartView, &TChartView::ZoomChanged, this, &TChartWindow::ShowZoom);
}

// The shortcuts belong to the window and work wherever the focus is inside it. A key sequence may
// be bound once only: for two enabled shortcuts with the same keys Qt sends activatedAmbiguously,
// and neither of these actions would run. Undo and redo go straight to the stack, which does
// nothing when it has no step to take.
void TChartWindow::ConnectKeys() {
    // Ctrl+= too: on many keyboards "+" is a shifted "=".
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, ChartView, &TChartView::ZoomIn);
    }
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, ChartView,
            &TChartView::ZoomOut);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated,
            ChartView, &TChartView::ShowActualSize);
    QUndoStack* steps = &order_->UndoStack();
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, steps,
            &QUndoStack::undo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, steps, &QUndoStack::redo);
    }
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
}

// Explain runs once here, for the caption and the rule's page (at 99 bottles about 1 ms).
void TChartWindow::ShowSolved(const TSolvedTask& solved) {
    output_->Forget();
    // order_ and output_ were given this member when they were made, and order_->ShowSolved()
    // takes no argument, so the new result has to be in place before that call.
    solved_ = solved;
    setWindowTitle(ChartWindowTitle(solved_));
    // Empty when the task's sums may wrap; the caption and the rule's page both take it so, and
    // the page then gives the reason.
    const std::optional<TExplanation> explanation = Explain(solved_.task);
    LabelResult->setText(ChartCaption(solved_, explanation));
    LabelJohnson->setText(JohnsonPageText(solved_.task, explanation));
    ShowSensitivity({.title = *LabelSensitivityTitle,
                     .table = *SensitivityTable,
                     .note = *LabelSensitivityNote,
                     .instead = *LabelNoSensitivity},
                    solved_.task);
    // Before order_->ShowSolved(): Count drops the landscape of the earlier task. When the new
    // order's time then reaches MarkTime, there is no old histogram left to draw it on; the new
    // one is drawn once its count has ended.
    landscape_->Count(solved_.task);
    order_->ShowSolved();
    TileRow->updateGeometry();
    // Later results keep the size the user has given the window.
    if (!sized_) {
        sized_ = true;
        FitWindowToPicture();
    }
}

// The tools follow the picture, and the page of all orders the shown order's time.
void TChartWindow::OrderShown() {
    // Without a time the page of all orders redraws nothing.
    landscape_->MarkTime(order_->Time());
    const bool drawn = order_->WhyNoPicture().isEmpty();
    // Print is not in this list and stays enabled without a picture. The buttons for zooming in
    // and out are left to ShowZoom, because they also depend on the zoom's limits; it is called
    // here since a new order need not change the zoom.
    for (QWidget* tool : {ButtonSave, ButtonActualSize, ButtonFitWidth}) {
        tool->setEnabled(drawn);
    }
    LabelZoom->setEnabled(drawn);
    ShowZoom(ChartView->Zoom());
}

void TChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    TileRow->updateGeometry(); // its height follows the window's
}

// Rounds to whole percent, so 1.254 reads "125 %". Each zoom button goes off at its own limit, and
// both are off while there is no picture, though the percentage is still written.
void TChartWindow::ShowZoom(double zoom) {
    const bool picture = order_ != nullptr && !order_->Picture().isEmpty();
    LabelZoom->setText(QStringLiteral("%1 %").arg(std::lround(zoom * 100)));
    LabelZoom->setAccessibleName(QStringLiteral("Масштаб %1 %").arg(std::lround(zoom * 100)));
    ButtonZoomOut->setEnabled(picture && zoom > TChartView::MinZoom);
    ButtonZoomIn->setEnabled(picture && zoom < TChartView::MaxZoom);
}

// Big enough for the whole picture at its natural size, where the screen allows; a picture
// wider than that is scrolled across.
void TChartWindow::FitWindowToPicture() {
    const QSize wanted = sizeHint();
    QSize room = wanted;
    if (const QScreen* target = screen(); target != nullptr) {
        // The tenth left over gives room for the window's frame, which resize() does not count:
        // 1920 by 1040 available pixels allow 1728 by 936.
        room = target->availableGeometry().size() * 9 / 10;
    }
    // The width is settled here and only the height changes in the passes below. If 2000 is wanted
    // and 1728 allowed, the window is 1728 wide and the picture scrolls.
    const int width = std::min(wanted.width(), room.width());
    // The result line wraps in a narrower window; the tiles' box is as high as the window lets
    // it be, so a few passes fit the height it takes in the one before.
    for (int pass = 0; pass < 4; ++pass) {
        // Layouts keep the heights they have worked out; without this a pass could get the answer
        // from before the last resize.
        layout()->invalidate();
        int height =
            layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : wanted.height();
        // A picture cut in width gets a horizontal scroll bar, and its thickness is added so that
        // it does not take height from the picture.
        if (width < wanted.width()) {
            height += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        }
        height = std::min(height, room.height());
        // The last pass changed nothing, so another would give the same height. The limit of four
        // ends the loop even if the height keeps changing.
        if (size() == QSize(width, height)) {
            break;
        }
        resize(width, height);
    }
}

} // namespace bottles
