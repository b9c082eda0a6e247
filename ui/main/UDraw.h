#pragma once

#include "TaskTypes.h"

namespace bottles {

class TStringGrid;

// Shows a time table in grid: 4 columns and 3 rows, the conveyors down the header column
// ("1 конвейер", "2 конвейер"), the bottle types along the header row ("1-литровые", ...), each
// time in the cell of its conveyor and type. Cell (0, 0) is left as it is.
void ShowTimeTable(TStringGrid& grid, const TTimeTable& times);

} // namespace bottles
