/*
 * Holds independent helpers for interpolation, climate zone, copying and axis steps. Most work
 * only on their arguments; the shading limits and the zone choice go through the installed host,
 * and the axis tables are kept in the shared helper globals.
 */
#include "startup/edit_helpers.h"

#include "climate/climate_globals.h"
#include "compliance/compliance_rules.h"
#include "project/project_model.h"
#include "startup/program_state.h"

#include <cmath>

namespace qel {

// The parameters put 270 before 180, so they are reordered into compass order first. At 225
// degrees the quarter is 2 and f is 0.5, which gives the mean of V180 and V270.
float ValueByCompassAngle(float angle, float V0, float V90, float V270, float V180) {
    const double a = angle;
    if (a < 0 || a > 360)
        return 0;
    // The values at 0, 90, 180, 270 and 360 degrees.
    const double at[5] = {V0, V90, V180, V270, V0};
    // 360 divided by 90 would give quarter 4 and read past the array; held at 3, f becomes 1 and
    // the result is V0.
    const int quarter = a >= 360 ? 3 : static_cast<int>(a / 90);
    const double f = (a - 90.0 * quarter) / 90.0;
    return static_cast<float>((1 - f) * at[quarter] + f * at[quarter + 1]);
}

float ShadingLimitInterpolation(float x, float valueLow, float valueHigh, float low, float high) {
    // This test also keeps a near-zero divisor out of the formula below. With limits 20 and 26 and
    // values 1 and 0.4, x = 23 gives 3 * (-0.6) / 6 + 1 = 0.7.
    if (x > high || std::fabs(static_cast<double>(low) - high) < 0.1)
        return valueHigh;
    if (x < low)
        return valueLow;
    return static_cast<float>((static_cast<double>(x) - low) * (static_cast<double>(valueHigh) - valueLow) /
                                  (static_cast<double>(high) - low) +
                              valueLow);
}

// With the default host both limits are 0, so the result is valueHigh whatever x is.
float ShadingLimitInterpolation(float x, float valueLow, float valueHigh) {
    const auto [low, high] = editHelpers().host->shadingLimits();
    return ShadingLimitInterpolation(x, valueLow, valueHigh, low, high);
}

void EditHelperHost::setBbrClimateZoneChoice(float option) {
    compliance::requirementSetting(project(), compliance::kZoneElement) = option;
}

void SetClimateZoneBySite(std::int16_t &keep) {
    if (keep != 0)
        return;
    ClimateGlobals &c = climate();
    if (const auto zone = ClimateZoneOfSite(c.ChosenSiteNr))
        c.BbrVersion = *zone;
    // The option counts the other way: zone 1 gives 2, zone 2 gives 1 and zone 3 gives 0. A zone
    // kept from before is passed on too.
    if (c.BbrVersion >= 1 && c.BbrVersion <= 3)
        editHelpers().host->setBbrClimateZoneChoice(static_cast<float>(3 - c.BbrVersion));
}

void CopyBatchArray(BatchFileTable &target, const BatchFileTable &source) {
    for (int second = 0; second <= 10; ++second)
        for (int first = 0; first <= 7; ++first)
            target[first][second] = source[first][second];
}

void CopyLoadsWeekdayToHoliday(ShemaGrupp &schedules, ConstantLoads &loads) {
    const int rooms = loads.Ll_Max_rumstyper();
    for (int room = 1; room <= rooms; ++room)
        for (int kind = 1; kind <= 3; ++kind)
            for (int i = 1; i <= 2; ++i) {
                if (schedules.ExistShema(1, kind, i, room) != 0) {
                    // LShema gives the holiday a new schedule when it has none.
                    std::shared_ptr<Shema> holiday = schedules.LShema(2, kind, i, room);
                    holiday->CopyOf(*schedules.LShema(1, kind, i, room));
                    // With a weekday schedule the constant loads of this index are left alone;
                    // they are copied only when there is none.
                    continue;
                }
                if (schedules.ExistShema(2, kind, i, room) != 0)
                    schedules.RemoveShema(2, kind, i, room);
                schedules.setExistShema(2, kind, i, room, 0);
                for (int j = 1; j <= 2; ++j) {
                    loads.Lv_Load(2, kind, i, j, room) = loads.Lv_Load(1, kind, i, j, room);
                    loads.Lv_SamEne(2, kind, i, j, room) = loads.Lv_SamEne(1, kind, i, j, room);
                    loads.Lv_SamEff(2, kind, i, j, room) = loads.Lv_SamEff(1, kind, i, j, room);
                }
                loads.LI_Different_in_Year(2, kind, room) = loads.LI_Different_in_Year(1, kind, room);
            }
}

std::int16_t NextAxisStep(std::int16_t &step, float &size) {
    int s = step + 1;
    if (size <= 0.001f) {
        // Each test sees the result of the one before: 10 becomes 11, then 12, then 15, and 30
        // becomes 31, 32, 35 and 40.
        if (s > 6)
            s += 1;
        if (s > 10)
            s += 3;
        if (s > 30)
            s += 5;
    } else {
        if (s == 3)
            s = 5;
        if (s == 6)
            s = 10;
        if (s == 11)
            s = 15;
        if (s == 16)
            s = 20;
        // From 20 the sum is 21 + 9 = 30, which the next test leaves alone; from 30 it is 31 + 9 +
        // 10 = 50.
        if (s > 20)
            s += 9;
        if (s > 30)
            s += 10;
    }
    return static_cast<std::int16_t>(s);
}

// The two tables are inverses at the steps: for a size of 0.001, position 7 holds step 8 and step
// 8 holds position 7. Numbers between steps get no entry here.
void AxisStepTable(float &size) {
    EditHelperGlobals &g = editHelpers();
    std::int16_t step = 0;
    for (int i = 0; i <= 100; ++i) {
        g.AxisStepValue.at(i) = step;
        g.AxisStepPosition.at(step) = static_cast<float>(i);
        step = NextAxisStep(step, size);
    }
}

} // namespace qel
