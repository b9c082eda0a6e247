/*
 * Builds the table's header texts by putting the number before fixed words.
 */
#include "TimeTableHeaders.h"

namespace bottles {

QString ConveyorHeader(int conveyor) {
    return QStringLiteral("%1 конвейер").arg(conveyor);
}

QString TypeHeader(int type) {
    return QStringLiteral("%1-литровые").arg(type);
}

} // namespace bottles
