#include "ChartView.h"

#include <QScrollBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <new>

namespace bottles {

namespace {

// One notch of a common mouse wheel.
constexpr double NotchDelta = 120;

// QtSvg's drawing allocates as it goes, and no exception may leave an event handler: short of
// memory, the picture stays its white fill until the next paint.
class TPictureWidget : public QSvgWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        try {
            QSvgWidget::paintEvent(event);
        } catch (const std::bad_alloc&) {
        }
    }
};

} // namespace

TChartView::TChartView(QWidget* parent, const char* pictureName)
    : QScrollArea(parent), picture_(new TPictureWidget) {
    picture_->setObjectName(QString::fromLatin1(pictureName));
    // The picture's own white background is a rectangle of 100 % size, which QtSvg does not
    // scale: paint it white here.
    QPalette white = picture_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture_->setPalette(white);
    picture_->setBackgroundRole(QPalette::Window); // not the view's, which it would inherit
    picture_->setAutoFillBackground(true);
    setWidget(picture_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
}

void TChartView::SetPicture(const QByteArray& svg) {
    picture_->load(svg);
    SetZoom(zoom_, ViewCentre());
}

QSize TChartView::NaturalSize() const {
    return picture_->renderer()->defaultSize();
}

void TChartView::ZoomIn() {
    SetZoom(zoom_ * ZoomStep, ViewCentre());
}

void TChartView::ZoomOut() {
    SetZoom(zoom_ / ZoomStep, ViewCentre());
}

void TChartView::ShowActualSize() {
    SetZoom(1, ViewCentre());
}

void TChartView::FitToWidth() {
    const QSize natural = NaturalSize();
    if (natural.isEmpty()) {
        return;
    }
    // The room the view has without scroll bars; a vertical one is needed when the picture,
    // scaled to that width, is still taller than the view.
    const QSize room = maximumViewportSize();
    double zoom = room.width() / static_cast<double>(natural.width());
    if (natural.height() * zoom > room.height()) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        zoom = (room.width() - bar) / static_cast<double>(natural.width());
    }
    SetZoom(zoom, ViewCentre());
}

QSize TChartView::sizeHint() const {
    const int frame = 2 * frameWidth();
    return picture_->size() + QSize(frame, frame);
}

void TChartView::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) == 0) {
        wheelSteps_ = 0;
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    wheelSteps_ += event->angleDelta().y() / NotchDelta;
    const double whole = std::trunc(wheelSteps_);
    if (whole == 0) {
        return;
    }
    wheelSteps_ -= whole;
    SetZoom(zoom_ * std::pow(ZoomStep, whole), event->position());
}

void TChartView::SetZoom(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    const QSize natural = NaturalSize();
    // The picture point under the anchor, in the picture's own units.
    const QPointF anchored = (anchor - QPointF(picture_->pos())) / zoom_;
    zoom_ = zoom;
    picture_->resize(std::max(1, static_cast<int>(std::lround(natural.width() * zoom))),
                     std::max(1, static_cast<int>(std::lround(natural.height() * zoom))));
    // The scroll area takes the new size into its scroll bars at once; scroll so that the point
    // is under the anchor again.
    const QPointF scroll = anchored * zoom - anchor;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(scroll.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(scroll.y())));
    updateGeometry();
    emit ZoomChanged(zoom_);
}

QPointF TChartView::ViewCentre() const {
    return QRectF(viewport()->rect()).center();
}

} // namespace bottles
