/*
 * Fits a window to its screen by its frame, not just its client area: the frame's margins come off
 * the available area to give the largest client size, go back on to give the outer size, and
 * PlaceInside then picks the position.
 */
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
    // roomEnd is one past the last coordinate. In a room from 0 to 1080, a start of 900 with
    // extent 300 gives 780; with extent 1200 it gives -120, raised to 0.
    return std::max(roomStart, std::min(start, roomEnd - extent));
}

const QScreen* ScreenOf(const QWidget& window) {
    // Null when the frame's centre lies on no screen.
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen != nullptr ? screen : window.screen();
}

// The window system's frame around the client area.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void GrowInsideScreen(QWidget& window, int height) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr || window.height() >= height) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QMargins margins = FrameMargins(window);
    // A room 1040 high with margins of 30 and 8 caps a request for 1100 at 1002. The check below
    // keeps a window already that tall from being shrunk.
    const int grown = std::min(height, room.height() - margins.top() - margins.bottom());
    if (grown <= window.height()) {
        return;
    }
    const QRect frame = window.frameGeometry();
    // Computed and not read back after resize(), which the window system may apply later.
    const int outer = grown + margins.top() + margins.bottom();
    window.resize(window.width(), grown);
    window.move(frame.left(),
                PlaceInside(frame.top(), outer, room.top(), room.top() + room.height()));
}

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
    // The minimum size is applied last, so it wins over the room, and such a window may still
    // reach past the far edge.
    const QSize size =
        client.size().boundedTo(room.size().shrunkBy(margins)).expandedTo(window.minimumSize());
    const QSize outer = size.grownBy(margins);
    window.resize(size);
    // For a window, move() places its frame.
    window.move(PlaceInside(frame.left(), outer.width(), room.left(), room.left() + room.width()),
                PlaceInside(frame.top(), outer.height(), room.top(), room.top() + room.height()));
}

} // namespace bottles
