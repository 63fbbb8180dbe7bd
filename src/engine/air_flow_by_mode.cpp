/*
 * Settles the fan's flow at an outdoor temperature from the class's table temperatures, the
 * control settings and the night-cooling test. A model is bound to one day type and works on an
 * AirFlowState that StartAirFlowRun has reset. NightCoolingActive both reads and writes that
 * state, so its answer, and the night flow built on it, depends on which temperatures were asked
 * before.
 */
#include "engine/air_flow_by_mode.h"

#include "engine/clamped_interpolation.h"
#include "loads/shema.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <algorithm>
#include <cmath>

namespace qel {

AirFlowSettings AirFlowSettingsFor(const Project &p, std::int16_t U, float runDesignFlow) {
    AirFlowSettings s;
    s.Qe_Systemval = p.Qe_Systemval.at(U);
    s.Qe_SupplyAirFlow_Dim = runDesignFlow;
    s.Qe_MinFlow = p.Qe_MinFlow.at(U, 0);
    s.Qe_HygienFlow.at(1) = p.Qe_HygienFlow.at(U, 1);
    s.Qe_HygienFlow.at(2) = p.Qe_HygienFlow.at(U, 2);
    s.Qe_DFlowBreak = p.Qe_DFlowBreak.at(U, 1);
    s.Bl_TwoFlow = p.Bl_TwoFlow.at(U);
    s.Qe_NightOnlyLowFlow = p.Qe_NightOnlyLowFlow.at(U);
    s.Qe_NightFan = p.Qe_NightFan.at(U);
    s.OutdoorControlledFlow = p.SpecialFlag.at(U, 2);
    s.OutdoorControlTemp4 = p.SpecialValue.at(U, 4);
    s.OutdoorControlTemp5 = p.SpecialValue.at(U, 5);
    s.NightCoolStartMode = p.NightCoolStartMode;
    s.NightCoolIndoorStartTemp = p.NightCoolIndoorStartTemp;
    s.NightCoolMinTempUte = p.NightCoolMinTempUte;
    s.NightCoolMaxTempUte = p.NightCoolMaxTempUte;
    s.NightCoolLowTempAction = p.NightCoolLowTempAction;
    return s;
}

void StartAirFlowRun(AirFlowState &s, const Project &p) {
    s.NightCoolLowestStartTemp = 9999;
    s.Bl_ForcedNightCool.at(1) = p.Bl_ForcedNightCool.at(1);
    s.Bl_ForcedNightCool.at(2) = p.Bl_ForcedNightCool.at(2);
}

float ScheduleAverageAirFlow(std::int16_t dp, float hygDay, float hygNight, Shema &schedule) {
    schedule.VagHel = std::max(hygDay, hygNight);
    const float low = std::min(hygDay, hygNight);
    // With hygiene flows of 1.5 by day and 0.5 at night the levels become 1.5, 0.5 and 0.5. They
    // have to be in place before CalcAverFan, since Avg is read right after it.
    schedule.VagHygNatt = low;
    schedule.VagHygDag = low;
    schedule.MaxEVärdeAuto = 0;
    schedule.CalcAverFan();
    return schedule.Avg(dp);
}

// Settings, state and tables are held by reference and the schedule by pointer, so they must
// outlive the model.
AirFlowModel::AirFlowModel(std::int16_t U, const AirFlowSettings &settings, AirFlowState &state,
                           const AirFlowTables &tables, Shema *fanSchedule)
    : U_(U), s_(settings), state_(state), t_(tables), fanSchedule_(fanSchedule) {
    if (U < 1 || U > 2)
        throw vb::SubscriptOutOfRange();
}

// y1 belongs to OutdoorControlTemp5 and y2 to OutdoorControlTemp4. With these at 20 and 0 °C,
// flows of 2 and 1 give 1.5 at 10 °C.
float AirFlowModel::OutdoorControlled(double x, double y1, double y2) const {
    return vb::toSingle(
        InterpolateClampEitherOrder(x, s_.OutdoorControlTemp5, s_.OutdoorControlTemp4, y1, y2));
}

float AirFlowModel::AirFlowAtOutdoorTemp(std::int16_t dp, float T, bool applyFactor) {
    if (dp != 1 && dp != 2)
        return 0;
    const std::int16_t c = ClassOf(T);
    const float Dim = s_.Qe_SupplyAirFlow_Dim, Low = s_.Qe_MinFlow;
    const float F = Factor(dp);
    // An outdoor-controlled flow is scaled by F whatever applyFactor says; only the fixed flows
    // use f.
    const float f = applyFactor ? F : 1.0f;
    const bool outdoorControlled = s_.OutdoorControlledFlow == 1;
    const float To = t_.TempOfClass.at(dp).at(c);
    float flow;
    if (dp == 1) {
        if (outdoorControlled)
            flow = OutdoorControlled(To, Dim, Low) * F;
        else if (s_.Qe_NightOnlyLowFlow == 0 && s_.Bl_TwoFlow == 1 && To < s_.Qe_DFlowBreak)
            flow = Low * f;
        else
            flow = Dim * f;
        return flow;
    }
    if (outdoorControlled && s_.Qe_NightOnlyLowFlow == 1)
        flow = Low * F;
    else if (outdoorControlled)
        flow = OutdoorControlled(To, Dim, Low) * F;
    else if (s_.Qe_NightOnlyLowFlow == 1 && s_.Bl_TwoFlow == 1)
        flow = Low * f;
    else if (s_.Bl_TwoFlow == 1 && To < s_.Qe_DFlowBreak)
        flow = Low * f;
    else
        flow = Dim * f;
    // The order matters: a stopped night fan leaves the hygiene flow, and night cooling then
    // overrides even that with the unscaled design flow.
    if (s_.Qe_NightFan == 0)
        flow = Hygien(2);
    if (NightCoolingActive(T))
        flow = Dim;
    return flow;
}

float AirFlowModel::AirFlowAtOutdoorTempOrDefault(std::int16_t dp, float T, float dayDefault,
                                                  float nightDefault) {
    if (dp != 1 && dp != 2)
        return 0;
    const std::int16_t c = ClassOf(T);
    const double x = t_.IntakeAirTempDay.at(c);
    const bool outdoorControlled = s_.OutdoorControlledFlow == 1;
    if (dp == 1)
        return outdoorControlled ? OutdoorControlled(x, s_.Qe_MinFlow, dayDefault) : dayDefault;
    float flow = nightDefault;
    if (outdoorControlled && s_.Qe_NightOnlyLowFlow == 1)
        flow = 0;
    else if (outdoorControlled)
        flow = OutdoorControlled(x, s_.Qe_MinFlow, nightDefault);
    // A night fan setting of 0 overrides outdoor control, including the 0 chosen above.
    if (s_.Qe_NightFan == 0)
        flow = nightDefault;
    return flow;
}

bool AirFlowModel::NightCoolingActive(float T) {
    const std::int16_t c = ClassOf(T);
    float &forced = state_.Bl_ForcedNightCool.at(U_);
    if (forced == 0)
        return false;
    if (s_.Qe_Systemval == 3) {
        forced = 0;
        return false;
    }
    const float night = t_.TempOfClass.at(2).at(c);
    // Both limits are exclusive: with 5 and 18 °C, a night temperature of exactly 5 refuses
    // cooling. The lowest start temperature is then left untouched.
    if (!(s_.NightCoolMinTempUte < night && night < s_.NightCoolMaxTempUte))
        return false;
    // Balance and indoor temperatures come from the class below, so they must be filled before c
    // is asked; the limits in modes 3 and 4 are those of c itself.
    const std::int16_t below = static_cast<std::int16_t>(c - 1);
    const auto &balance = t_.Lv_BalansTemp.at(U_);
    const auto &indoor = t_.IndoorTempTable.at(U_);
    const float inDay = indoor.at(1).at(below), inNight = indoor.at(2).at(below);
    const float Tin = inDay < inNight ? inNight : inDay;
    bool start = false;
    switch (s_.NightCoolStartMode) {
    case 0:
        start = true;
        break;
    case 1:
        start = T > balance.at(1).at(below);
        break;
    case 2:
        start = T > balance.at(2).at(below);
        break;
    case 3:
        start = Tin > t_.Lv_InDoorTemp_Min.at(U_, c, 2);
        break;
    case 4:
        start = Tin >= t_.Lv_InDoorTemp_Set.at(U_, c, 2);
        break;
    case 5:
        start = Tin > s_.NightCoolIndoorStartTemp;
        break;
    default:
        break;
    }
    if (start && state_.NightCoolLowestStartTemp > T)
        state_.NightCoolLowestStartTemp = T;
    // One start holds for warmer temperatures too: after a start at 12 °C, 14 °C inside the limits
    // is active even if its own test fails, while 11.5 °C needs a start of its own.
    return state_.NightCoolLowestStartTemp <= T;
}

} // namespace qel
