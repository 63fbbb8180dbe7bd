#include "engine/fan_rise_shares.h"

#include "engine/checked_math.h"
#include "engine/flow_sub_steps.h"
#include "project/project_model.h"

namespace qel {

namespace {

// The part of a fan's heat that passes the heat recovery, and the fan heat of the class when the mode is
// exactly 1: mode 0 takes both efficiencies, any other mode the fan's alone.
float recoveryShare(float motor, float fanEff, float mode, double FTR, float *FanHeat) {
    if (mode != 0) {
        if (mode == 1.0f)
            *FanHeat = single(*FanHeat + (1 - motor / 100.0) * FTR / 2);
        return single((1 - fanEff / 100.0) * FTR / 2);
    }
    return single((1 - static_cast<double>(fanEff) * motor / 10000) * FTR / 2);
}

} // namespace

void FanRiseSharesAndStages(const FanRiseInputs &in, StageTemps &t, FanRises &fan, FanRecoveryShares &shares,
                            float &FanHeat) {
    const int U = in.U;
    const auto cell = [&](int k, int j) { return in.run.ComponentEnergyByDayType(U, k, j); };
    const double FTR = in.FanTempRise;
    const bool ducts = in.p.HeatExchAdvancedValue(U, 2, 5) == 1.0f;

    // Supply fan. Its own mode sets the class's fan heat; the exhaust fan's adds to it.
    fan.F1 = single(cell(1, 1) * FTR / 100);
    fan.F2 = single(cell(1, 2) * FTR / 100);
    fan.F3 = 0;
    float heat = 0;
    shares.SupplyRecoveryShare = recoveryShare(cell(3, 1), cell(3, 2), cell(3, 4), FTR, &heat);
    if (cell(3, 4) == 1.0f)
        FanHeat = heat;
    if (cell(3, 3) != 0)
        fan.F3 = single(fan.F3 + static_cast<double>(shares.SupplyRecoveryShare));
    else
        fan.F1 = single(fan.F1 + static_cast<double>(shares.SupplyRecoveryShare));
    if (ducts)
        fan.F3 = single(fan.F3 + static_cast<double>(
                                     SupplyDuctTempDrop(in.p, U, in.Flow, in.OutdoorTemp, in.SupplyTempDay)));

    // Exhaust fan.
    shares.E1 = single(cell(2, 1) * FTR / 100);
    fan.E2 = single(cell(2, 2) * FTR / 100);
    fan.E3 = single(cell(2, 3) * FTR / 100);
    shares.FanRecoveryShare = recoveryShare(cell(4, 1), cell(4, 2), cell(4, 4), FTR, &FanHeat);
    if (cell(4, 3) != 0)
        shares.E1 = single(shares.E1 + static_cast<double>(shares.FanRecoveryShare));
    else
        fan.E3 = single(fan.E3 + static_cast<double>(shares.FanRecoveryShare));
    if (ducts)
        shares.E1 = single(shares.E1 + static_cast<double>(ExhaustDuctTempDrop(
                                           in.p, U, in.Flow, in.OutdoorTemp, in.ReturnTemp_Room)));

    // Supply stages; equal temperatures take the limit.
    const float LowLimit = in.run.LowLimit(U);
    const float start = in.DayTypeOutdoorTemp > LowLimit ? in.DayTypeOutdoorTemp : LowLimit;
    t.T1 = single(static_cast<double>(start) + fan.F1);
    t.T2 = single(static_cast<double>(t.T1) + fan.F2);
    const float low = in.p.Qe_SupplyAirTemp_low(U);
    if (in.p.Qe_SupplyAirTemp_high(U) < -50 && in.OutdoorSupplyFlag == 0) {
        const float v = single(static_cast<double>(t.T1) + fan.F1);
        t.T3 = v > low ? -1000.0f : single(static_cast<double>(low) - fan.F3);
    } else {
        t.T3 = single(static_cast<double>(t.TR) - fan.F3);
    }

    // Exhaust stages.
    t.R1 = single(static_cast<double>(in.ReturnTemp_Room) + shares.E1);
    t.R2 = single(static_cast<double>(t.R1) + fan.E2);
    t.R3 = single(static_cast<double>(t.R2) + fan.E3);
}

void ExhaustStageThree(float FanPower, float Flow, StageTemps &t, FanRises &fan) {
    // All of the exhaust fan's power goes into the exhaust air, whatever the flow.
    if (static_cast<double>(Flow) > 1e-20)
        fan.E3 = single(static_cast<double>(FanPower) / Flow / kAirHeatPerFlow * 1000);
    t.R3 = t.R2;
}

} // namespace qel
