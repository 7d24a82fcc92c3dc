// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaneRow.h"

namespace tumbo::strategy {

bool processorHasWideLanes()
{
#if TUMBO_WIDE_LANES
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace tumbo::strategy
