#include "UCommon.h"

namespace bottles {

std::int32_t BottleCount = 0;

} // namespace bottles
