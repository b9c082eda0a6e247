#pragma once

#include <QString>

namespace bottles {

// The headers of the time table, as the window's grid and the task editor's table show them.

// "1 конвейер", "2 конвейер".
QString ConveyorHeader(int conveyor);

// "1-литровые", "2-литровые", "3-литровые".
QString TypeHeader(int type);

} // namespace bottles
