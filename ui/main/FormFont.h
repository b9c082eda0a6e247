#pragma once

#include <QFont>

namespace bottles {

// The window's font: "MS Sans Serif", 8 points. Where that family is missing, the font system is
// asked first for faces of similar width (its TrueType successor, then narrow sans faces), since
// the window's sizes were laid out for its metrics; failing those, it falls back as usual.
QFont FormFont();

} // namespace bottles
