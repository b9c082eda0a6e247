/*
 * Drops input meant for a fixed set of windows: the constructor notes the top-level widgets there
 * are and puts a filter on the application, which sees events before their receivers do; the
 * destructor takes it off.
 */
#include "InputBlock.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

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

TInputBlock::TInputBlock() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows_.emplace_back(window);
    }
    QCoreApplication::instance()->installEventFilter(this);
}

TInputBlock::~TInputBlock() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TInputBlock::eventFilter(QObject* watched, QEvent* event) {
    // Paints and timers pass, so the windows go on drawing; the widget test also makes the cast
    // below valid.
    if (!IsInput(event->type()) || !watched->isWidgetType()) {
        return false;
    }
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    // A dialog is its own window() even with a blocked parent, so one made later is not found
    // here. A QPointer whose window is gone is null and matches nothing.
    if (std::none_of(windows_.begin(), windows_.end(),
                     [window](const QPointer<QWidget>& blocked) { return blocked == window; })) {
        return false;
    }
    event->ignore(); // a refused close leaves the window open
    return true;
}

} // namespace bottles
