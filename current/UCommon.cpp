#include "UCommon.h"

std::int32_t BottleCount = 0;
