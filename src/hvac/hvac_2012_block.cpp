/*
 * Resets the block of each day type to fixed start values and derives its fan type from the system
 * type and two-speed setting; a second pair of functions applies this to, or copies, elements 1
 * and 2 of a set and leaves element 0 alone.
 */
#include "hvac/hvac_2012_block.h"

#include "platform/vb.h"

#include <cstdlib>

namespace qel {

void QEL_2012_HVAC::SetFromOld(int DayType, const vb::OffsetArray<std::int16_t, 1, 2> &Qe_Systemval,
                               const vb::OffsetArray<std::int16_t, 1, 2> &Bl_TwoFlow) {
    QEL_2012_HVAC fresh;
    fresh.ControlPoints1_1 = ControlPoints1_1;
    fresh.ControlPoints1_2 = ControlPoints1_2;
    fresh.ControlPoints2_1 = ControlPoints2_1;
    fresh.ControlPoints2_2 = ControlPoints2_2;
    fresh.StartTimeHour1 = 8;
    fresh.StartTimeHour2 = 18;
    *this = fresh;
    if (DayType != 1 && DayType != 2)
        throw vb::SubscriptOutOfRange();
    // Both 1 and -1 count as two-speed, and only with system type 1. System type 2 gives fan type
    // 2 whatever the two-speed value; otherwise the 0 from the reset stays.
    if (Qe_Systemval(DayType) == 1 && std::abs(Bl_TwoFlow(DayType)) == 1)
        Fantype = 1;
    if (Qe_Systemval(DayType) == 2)
        Fantype = 2;
    ControlPoints1_1 = -20;
    ControlPoints1_2 = 20;
    ControlPoints2_1 = -20;
    ControlPoints2_2 = 20;
}

void DeriveHvacDataSet(HvacDataSet &set, const vb::OffsetArray<std::int16_t, 1, 2> &Qe_Systemval,
                       const vb::OffsetArray<std::int16_t, 1, 2> &Bl_TwoFlow) {
    set(1).SetFromOld(1, Qe_Systemval, Bl_TwoFlow);
    set(2).SetFromOld(2, Qe_Systemval, Bl_TwoFlow);
}

void CopyHvacDataSet(HvacDataSet &to, const HvacDataSet &from) {
    to(1).CopyOf(from(1));
    to(2).CopyOf(from(2));
}

} // namespace qel
