#pragma once

class QWidget;

namespace bottles {

// Moves the window, and shrinks it where it must, so that its frame lies inside the available
// area of its screen (a high scale factor or a small screen can put a fixed place past it). A
// window whose frame lies inside already stays exactly where it is, at its size.
void KeepInsideScreen(QWidget& window);

// Makes the window at least height tall, as far as its screen's available area lets its frame
// grow, moving it up where the room below runs out. A window that is tall enough stays as it is.
void GrowInsideScreen(QWidget& window, int height);

} // namespace bottles
