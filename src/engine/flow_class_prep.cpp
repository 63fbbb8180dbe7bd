/*
 * Resets and seeds one outdoor-temperature class before its day parts are calculated, so that
 * nothing left by the previous class or day type leaks into its sums.
 */
#include "engine/flow_class_prep.h"

#include "engine/checked_math.h"
#include "hotwater/hot_water_class.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Int(x + 0.5): the nearest whole hour, halves up.
float wholeHours(float h) {
    // The sum is formed in Double: 7.5 gives 8 and 7.49 gives 7, while a Single sum could round a
    // value just under a half up to the next hour.
    return single(std::floor(static_cast<double>(h) + 0.5));
}

} // namespace

FlowClassStart PrepareFlowClass(const FlowClassPrepInputs &in, HotWaterPowers &hotWater,
                                DayPartFlowValues &locals, CoilTables &coils, FlowClassTables &tables,
                                FlowCalcState &f, CavClassTable &CavTableSingle) {
    const int U = in.U;
    const int c = in.c;
    // ClassHeatSupply leaves the uncovered need of the class before in this column.
    locals.DayPartHeat(1, 1) = 0;
    locals.DayPartHeat(2, 1) = 0;
    for (int k = -1; k <= 2; ++k)
        for (int d = 1; d <= 2; ++d)
            coils.HeatPowerByClass(k, d, c) = 0;

    if (in.HotWaterMenu == 1 && in.HotWaterData != nullptr) {
        hotWater.Day = in.HotWaterData->AveragePower(U, 1, c);
        hotWater.Night = in.HotWaterData->AveragePower(U, 2, c);
    }

    for (int d = 1; d <= 2; ++d) {
        tables.ReturnTemp_1.at(U).at(d).at(c) = kNotCalculatedTemp;
        tables.ReturnTemp_2.at(U).at(d).at(c) = kNotCalculatedTemp;
        tables.ReturnTemp_3.at(U).at(d).at(c) = kNotCalculatedTemp;
        tables.InAirTemp_1.at(U).at(d).at(c) = kNotCalculatedTemp;
        tables.InAirTemp_2.at(U).at(d).at(c) = kNotCalculatedTemp;
        tables.InAirTemp_3.at(U).at(d).at(c) = kNotCalculatedTemp;
    }

    FlowClassStart start;
    start.OutdoorTempPair[1] = in.TempOfClass[1];
    start.OutdoorTempPair[2] = in.TempOfClass[2];

    const int n = std::min(in.UnitNr, heat::Primärenergi::kMaxUnits);
    // ClassHeatSupply adds to these cells, so the weekday starts from zero and the holiday from
    // the copy CloseDayTypeFlowCalc makes for day type 1, which must have run first.
    for (int unit = 1; unit <= n; ++unit)
        setUnitClassEnergies(f.frame.UnitClassEnergy, unit, c,
                             U == 1 ? UnitClassCell{}
                                    : unitClassEnergies(f.frame.UnitClassEnergyWeekday, unit, c));

    CavTableSingle.at(c).at(2) = wholeHours(in.ClassHours[1]);
    CavTableSingle.at(c).at(3) = wholeHours(in.ClassHours[2]);
    // Classes are half-degree steps; the cast before dividing keeps the half, so class -7 gives
    // -3.5.
    start.OutTemp = static_cast<float>(c) / 2;
    return start;
}

} // namespace qel
