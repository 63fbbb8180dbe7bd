/*
 * Resets a block's schedule, flows and control curves, then derives FanType, where twoFlow counts
 * as set for both 1 and -1 but matters only with systemType 1.
 */
#include "hvac/air_handling.h"

namespace qel {

void QEL_2012_HVAC::SetFromOld(int /*dayType*/, std::int16_t twoFlow, std::int16_t systemType) {
    Times.fill(0);
    Flows.fill(0);
    Times[0] = 8 * 60;
    Times[1] = 18 * 60;
    DayNightDifference = 0;
    for (auto &curve : ControlPoints)
        curve = {-20.0f, 20.0f};
    if ((twoFlow == 1 || twoFlow == -1) && systemType == 1)
        FanType = 1;
    else if (systemType == 2)
        FanType = 2;
    else
        FanType = 0;
}

} // namespace qel
