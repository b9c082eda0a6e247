#pragma once

class QStyle;

namespace bottles {

// The style of the program's message boxes and of their button rows: the application's, but with
// the icons of the boxes (question, error, information, warning) and of their standard buttons
// (OK, Yes, Cancel) made beforehand, as pixmaps of the sizes the boxes draw them at. A box built
// with it looks up no icon in the icon theme, which can take more memory than a long search
// leaves (Qt then reads the theme's index and loads its picture plugin), so a question or an
// error box still comes up when memory is short. Every other icon is the application style's.

// Makes the icons, once for the application; the main window does it as it starts, while memory
// is there. The style lives as long as the application.
void PrepareBoxStyle();

// The style, made now if it was not yet.
QStyle& BoxStyle();

} // namespace bottles
