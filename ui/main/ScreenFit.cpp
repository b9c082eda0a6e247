#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace bottles {

namespace {

// The first coordinate from which extent fits before roomEnd, kept at or after roomStart (a
// window that cannot be smaller than the room starts at its start).
int PlaceInside(int start, int extent, int roomStart, int roomEnd) {
    return std::max(roomStart, std::min(start, roomEnd - extent));
}

} // namespace

void KeepInsideScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    if (room.contains(frame)) {
        return;
    }
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QSize size =
        client.size().boundedTo(room.size().shrunkBy(margins)).expandedTo(window.minimumSize());
    const QSize outer = size.grownBy(margins);
    window.resize(size);
    // For a window, move() places its frame.
    window.move(PlaceInside(frame.left(), outer.width(), room.left(), room.left() + room.width()),
                PlaceInside(frame.top(), outer.height(), room.top(), room.top() + room.height()));
}

} // namespace bottles
