#pragma once

#include <QString>

namespace bottles {

// The title of the program's boxes, made from the program file's name: without its folder, cut
// at its first ".", the first character as it is and the rest in lower case
// ("/usr/bin/Bottles.Bin" gives "Bottles", "/usr/bin/bottles" gives "bottles").
QString ApplicationTitleFor(const QString& programFile);

// ApplicationTitleFor the running program file. Needs the application object.
QString ApplicationTitle();

} // namespace bottles
