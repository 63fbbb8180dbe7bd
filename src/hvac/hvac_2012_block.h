#pragma once
// The 2012 air-handling block of one day type: a day and a night period with their start times, flows,
// units and flow-control switches, two pairs of outdoor control points, the day/night split and the fan
// type. Nothing reads or stores it: it is derived from the system type and the two-speed choice whenever
// a project is created or opened, and travels through the system dialog's working copy.
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct QEL_2012_HVAC {
    std::int16_t StartTimeHour1 = 0;
    std::int16_t StartTimeMinute1 = 0;
    float MaxFlow1 = 0; // in the unit SelSortMaxFlow1 names
    float MinFlow1 = 0;
    float MinFlowBreakPoint1 = 0; // °C
    float HygFlow1 = 0;
    std::int16_t SelSortMaxFlow1 = 0; // air-flow unit 0..11
    std::int16_t SelSortMinFlow1 = 0;
    std::int16_t SelSortHygFlow1 = 0;
    std::int16_t Auto_flow1 = 0; // switches: 1 on, 0 off
    std::int16_t OutdoorTempFlow1 = 0;
    std::int16_t IndoorTempFlow1 = 0;
    std::int16_t OnlyNightLowFlow1 = 0;
    std::int16_t StartTimeHour2 = 0;
    std::int16_t StartTimeMinute2 = 0;
    float MaxFlow2 = 0;
    float MinFlow2 = 0;
    float MinFlowBreakPoint2 = 0;
    float HygFlow2 = 0;
    std::int16_t SelSortMaxFlow2 = 0;
    std::int16_t SelSortMinFlow2 = 0;
    std::int16_t SelSortHygFlow2 = 0;
    std::int16_t Auto_flow2 = 0;
    std::int16_t OutdoorTempFlow2 = 0;
    std::int16_t IndoorTempFlow2 = 0;
    std::int16_t OnlyNightLowFlow2 = 0;
    float ControlPoints1_1 = 0; // °C
    float ControlPoints1_2 = 0;
    float ControlPoints2_1 = 0;
    float ControlPoints2_2 = 0;
    std::int16_t DiffDayAndNight = 0;
    std::int16_t Fantype = 0; // 0 single-speed, 1 two-speed, 2 continuously variable

    bool operator==(const QEL_2012_HVAC &) const = default;

    void CopyOf(const QEL_2012_HVAC &Indata) { *this = Indata; }

    // Resets the block for day type 1 or 2 of the given per-day-type settings: day from 08:00, night from
    // 18:00, control points -20/20. A day type outside 1..2 throws vb::SubscriptOutOfRange after the reset
    // of the periods, leaving the control points as they were.
    void SetFromOld(int DayType, const vb::OffsetArray<std::int16_t, 1, 2> &Qe_Systemval,
                    const vb::OffsetArray<std::int16_t, 1, 2> &Bl_TwoFlow);
};

// HvacDataSet1 (the project's) and HvacDataSet2 (the system dialog's copy); element 0 is unused.
using HvacDataSet = vb::OffsetArray<QEL_2012_HVAC, 0, 2>;

// After a project is created or read: elements 1 and 2 from their own day types.
void DeriveHvacDataSet(HvacDataSet &set, const vb::OffsetArray<std::int16_t, 1, 2> &Qe_Systemval,
                       const vb::OffsetArray<std::int16_t, 1, 2> &Bl_TwoFlow);
// Elements 1 and 2 copied (the dialog's opening copies the project's in; its OK copies them back).
void CopyHvacDataSet(HvacDataSet &to, const HvacDataSet &from);

} // namespace qel
