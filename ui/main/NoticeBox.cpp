#include "NoticeBox.h"

#include "NoticeLine.h"

#include <QResizeEvent>
#include <algorithm>

namespace bottles {

namespace {

// The line's text starts where the log box's does, and keeps as far from the right edge.
constexpr QMargins TextMargins(16, 2, 15, 4);

} // namespace

TNoticeBox::TNoticeBox(QWidget* parent) : QScrollArea(parent), line_(new TNoticeLine(this)) {
    setObjectName(QStringLiteral("NoticeBox"));
    setAccessibleName(QStringLiteral("Замечания"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFocusPolicy(Qt::StrongFocus);
    line_->setContentsMargins(TextMargins);
    setWidget(line_);
    connect(line_, &TNoticeLine::Changed, this, &TNoticeBox::FitText);
    FitText();
}

int TNoticeBox::TextHeight() const {
    // The box has no frame: the line is as wide as the box while no scroll bar shows.
    const int width = this->width();
    return line_->text().isEmpty()
               ? line_->fontMetrics().height() + TextMargins.top() + TextMargins.bottom()
               : line_->heightForWidth(width);
}

void TNoticeBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        FitText();
    }
}

void TNoticeBox::FitText() {
    setAccessibleDescription(line_->text());
    const int most =
        MaxLines * line_->fontMetrics().lineSpacing() + TextMargins.top() + TextMargins.bottom();
    const int height = std::min(TextHeight(), most);
    setVerticalScrollBarPolicy(TextHeight() > most ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    if (height != this->height() || minimumHeight() != height) {
        setFixedHeight(height);
        emit HeightChanged();
    }
}

} // namespace bottles
