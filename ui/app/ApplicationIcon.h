#pragma once

// The program's icon for its windows, from the program itself, so that it shows when run from
// the build tree as well as once installed.

#include <QIcon>

namespace bottles {

// Every size the build rendered into the resource (ui/icons): the small ones drawn for their
// size, the larger ones from the scalable picture.
QIcon ApplicationIcon();

} // namespace bottles
