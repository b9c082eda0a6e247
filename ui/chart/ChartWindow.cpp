#include "ChartWindow.h"

#include "ApplicationTitle.h"
#include "ChartCaption.h"
#include "ChartView.h"
#include "OrderTiles.h"
#include "ShownOrder.h"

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
#include <utility>

namespace bottles {

namespace {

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

QLabel* MakeLine(QWidget* parent, const char* name) {
    auto* label = MakePart<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

TChartWindow::TChartWindow(TTaskFiles taskFiles, QWidget* owner, TLandscapePage::TCount count)
    : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(ApplicationTitle());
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
    LabelZoom->setMinimumWidth(LabelZoom->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) +
                               8);
    ButtonZoomIn = MakeButton(this, "ButtonZoomIn", QStringLiteral("+"),
                              QStringLiteral("Увеличить (Ctrl+плюс, Ctrl+колесо)"));
    ButtonActualSize = MakeButton(this, "ButtonActualSize", QStringLiteral("100 %"),
                                  QStringLiteral("Исходный размер (Ctrl+0)"));
    ButtonFitWidth = MakeButton(this, "ButtonFitWidth", QStringLiteral("По ширине"),
                                QStringLiteral("Уместить рисунок по ширине окна"));
    LabelResult = MakeLine(this, "LabelResult");
    LabelResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OrderTiles = MakePart<TOrderTiles>(this, "OrderTiles");
    ButtonBestOrder = MakeButton(this, "ButtonBestOrder", QStringLiteral("Лучший порядок"),
                                 QStringLiteral("Вернуть порядок, найденный решением"));
    LabelOrder = MakeLine(this, "LabelOrder");
    LabelOrder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ChartView = MakePart<TChartView>(this, "ChartView");
    LabelNoPicture = MakeLine(this, "LabelNoPicture");
    LabelLandscapeNote = MakeLine(this, "LabelLandscapeNote");
    LandscapeView = new TChartView(this, "LandscapePicture");
    LandscapeView->setObjectName(QStringLiteral("LandscapeView"));
    LabelNoLandscape = MakeLine(this, "LabelNoLandscape");
    for (QLabel* label : {LabelNoPicture, LabelNoLandscape}) {
        label->setAlignment(Qt::AlignCenter);
    }
    ChartPages = MakePart<QTabWidget>(this, "ChartPages");
}

// The tools on top, the result line, the tiles with "Лучший порядок", the order's line, and the
// two pages below, which take the room that is left.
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
    auto* order = new QHBoxLayout;
    order->addWidget(OrderTiles, 1);
    order->addWidget(ButtonBestOrder, 0, Qt::AlignTop);
    layout->addLayout(order);
    layout->addWidget(LabelOrder);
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
}

void TChartWindow::ConnectZoom() {
    connect(ButtonZoomOut, &QPushButton::clicked, ChartView, &TChartView::ZoomOut);
    connect(ButtonZoomIn, &QPushButton::clicked, ChartView, &TChartView::ZoomIn);
    connect(ButtonActualSize, &QPushButton::clicked, ChartView, &TChartView::ShowActualSize);
    connect(ButtonFitWidth, &QPushButton::clicked, ChartView, &TChartView::FitToWidth);
    connect(ChartView, &TChartView::ZoomChanged, this, &TChartWindow::ShowZoom);
}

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
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
}

void TChartWindow::ShowSolved(const TSolvedTask& solved) {
    output_->Forget();
    solved_ = solved;
    LabelResult->setText(ChartCaption(solved_));
    landscape_->Count(solved_.task);
    order_->ShowBestOrder();
    if (!sized_) {
        sized_ = true;
        FitWindowToPicture();
    }
}

// The tools follow the picture, and the page of all orders the shown order's time.
void TChartWindow::OrderShown() {
    landscape_->MarkTime(order_->Time());
    const bool drawn = order_->WhyNoPicture().isEmpty();
    for (QWidget* tool : {ButtonSave, ButtonActualSize, ButtonFitWidth}) {
        tool->setEnabled(drawn);
    }
    LabelZoom->setEnabled(drawn);
    ShowZoom(ChartView->Zoom());
}

void TChartWindow::ShowZoom(double zoom) {
    const bool picture = order_ != nullptr && !order_->Picture().isEmpty();
    LabelZoom->setText(QStringLiteral("%1 %").arg(std::lround(zoom * 100)));
    ButtonZoomOut->setEnabled(picture && zoom > TChartView::MinZoom);
    ButtonZoomIn->setEnabled(picture && zoom < TChartView::MaxZoom);
}

// Big enough for the whole picture at its natural size, where the screen allows; a picture
// wider than that is scrolled across.
void TChartWindow::FitWindowToPicture() {
    const QSize wanted = sizeHint();
    QSize room = wanted;
    if (const QScreen* target = screen(); target != nullptr) {
        room = target->availableGeometry().size() * 9 / 10;
    }
    const int width = std::min(wanted.width(), room.width());
    // The result line wraps in a narrower window.
    int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : wanted.height();
    if (width < wanted.width()) {
        height += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    }
    resize(width, std::min(height, room.height()));
}

} // namespace bottles
