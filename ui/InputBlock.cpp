/*
 * Swallows the user's input to one window for as long as the object lives. The constructor puts a
 * filter on the whole application, since input goes to the window's child widgets too, and the
 * destructor takes it off.
 */
#include "InputBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace bottles {

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

TInputBlock::TInputBlock(QWidget& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

TInputBlock::~TInputBlock() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TInputBlock::eventFilter(QObject* watched, QEvent* event) {
    if (!IsInput(event->type()) || !watched->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<QWidget*>(watched);
    // A dialog is its own window(), even when this window owns it, so its buttons go on working.
    if (widget->window() != &window_) {
        return false;
    }
    event->ignore(); // a refused close leaves the window open
    // Returning true ends delivery here; paint and timer events never get this far, so the window
    // keeps redrawing.
    return true;
}

} // namespace bottles
