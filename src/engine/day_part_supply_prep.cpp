#include "engine/day_part_supply_prep.h"

#include "engine/checked_math.h"
#include "hvac/fan_power_by_flow.h"
#include "platform/vb.h"
#include "results/result_inputs.h"

#include <bit>

namespace qel {

namespace {

void reportNegativeRatio(float ratio, DiagnosticSink &diagnostics) {
    diagnostics.report(
        Diagnostic{Severity::Information, "Df_MainFlowCalc", {{1321, {}}, {0, ": " + vb::CStr(ratio)}}});
}

std::uint32_t bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

// The fan power of the day part as a flow: the flow times the SFP the fan-power curve gives for it (the
// same curve the fan-power dialog shows), over the design SFP; held below the design flow's.
float fanPower(const DayPartSupplyPrepInputs &in, DiagnosticSink &diagnostics, FanPowerMemo *memo) {
    if (!(static_cast<double>(in.Flow) >= 0.01 && static_cast<double>(in.Dim) >= 0.01))
        return 0;
    const float curve = in.project.CavCoilData(0);
    const std::int16_t speedControl = in.project.Qe_FreqContr.at(in.U) != 0 ? 1 : 0;
    const float breakFlow = in.project.CavCoilData(2);
    const float sfpLimit = in.project.CavCoilData(1);
    const std::array<std::uint32_t, 7> key{
        bits(curve),
        bits(in.Qe_Fantal),
        bits(in.Dim),
        bits(in.Flow),
        bits(breakFlow),
        bits(sfpLimit),
        static_cast<std::uint32_t>(static_cast<std::uint16_t>(in.Qe_Systemval)) << 16 |
            static_cast<std::uint16_t>(speedControl)};
    if (memo != nullptr && memo->known && memo->key == key)
        return memo->power;
    bool reported = false;
    const float sfp =
        GetSFP_foraflow(vb::toInt16(curve), in.Qe_Systemval, in.Qe_Fantal, speedControl, in.Dim, in.Flow,
                        breakFlow, sfpLimit, [&diagnostics, &reported](std::int16_t kind) {
                            reported = true;
                            diagnostics.report(Diagnostic{
                                Severity::Warning, "GetSFP_foraflow", {{0, UnknownFanLawMessage(kind)}}});
                        });
    // At the design SFP the flow is its own fan power, also for fans that take none.
    float power =
        sfp == in.Qe_Fantal ? in.Flow : single(vb::Divide(static_cast<double>(in.Flow) * sfp, in.Qe_Fantal));
    if (curve == 4.0f || curve == 5.0f) {
        if (static_cast<double>(in.Dim) * 10 < power)
            power = single(vb::Divide(static_cast<double>(in.Dim) * sfpLimit, in.Qe_Fantal));
    } else if (power > in.Dim) {
        power = in.Dim;
    }
    if (memo != nullptr && !reported) {
        memo->known = true;
        memo->key = key;
        memo->power = power;
    }
    return power;
}

} // namespace

FanRiseStep PrepareDayPartSupplyAir(const DayPartSupplyPrepInputs &in, AirSystemRunValues &run,
                                    DayPartFanState &fanState, StageTemps &t, FanRises &fan,
                                    FanRecoveryShares &shares, ClassFanValues &classFan,
                                    DiagnosticSink &diagnostics, FanPowerMemo *memo) {
    const int U = in.U, d = in.d;
    const auto cell = [&](int k, int j) { return run.ComponentEnergyByDayType(U, k, j); };
    fanState.FanPowerBase[d] = fanPower(in, diagnostics, memo);

    // Every share of the day part starts at 0; the system type sets those it uses.
    fan = FanRises{};
    shares = FanRecoveryShares{};
    classFan = ClassFanValues{};
    const auto outdoorAndRoom = [&] {
        t.T1 = t.T2 = t.T3 = in.DayTypeOutdoorTemp;
        t.R1 = t.R2 = t.R3 = in.ReturnTemp_Room;
    };

    switch (in.Qe_Systemval) {
    case 1:
    case 2:
    case 3: {
        float &FTR = fanState.FanTempRise[d];
        if (static_cast<double>(in.Flow) <= 1e-6) {
            FTR = 0;
            outdoorAndRoom();
            return FanRiseStep::None;
        }
        if (t.TR > in.ReturnTemp_Room)
            t.TR = in.ReturnTemp_Room;
        if (in.Ratio < 0)
            reportNegativeRatio(in.Ratio, diagnostics);
        const double efficiencies =
            static_cast<double>(cell(4, 2)) * cell(4, 1) + static_cast<double>(cell(3, 2)) * cell(3, 1);
        FTR = single(static_cast<double>(fanState.FanPowerBase[d]) / in.Flow / kAirHeatPerFlow * 1000 *
                     efficiencies / 20000 * in.Qe_Fantal);
        classFan.FanTempShare = FTR;
        return FanRiseStep::SharesAndStages;
    }
    case 4: {
        if (in.Ratio < 0)
            reportNegativeRatio(in.Ratio, diagnostics);
        // No supply fan: the exhaust fan's shares of a zero rise, and its mode's fan heat of it.
        const double FTR = 0;
        fanState.FanTempRise[d] = 0;
        shares.E1 = single(cell(2, 1) * FTR / 100);
        fan.E2 = single(cell(2, 2) * FTR / 100);
        fan.E3 = single(cell(2, 3) * FTR / 100);
        if (cell(4, 4) != 0) {
            shares.FanRecoveryShare = single((1 - cell(4, 2) / 100.0) * FTR);
            if (cell(4, 4) == 1.0f)
                classFan.FanHeat = single((1 - cell(4, 1) / 100.0) * FTR);
        } else {
            shares.FanRecoveryShare =
                single((1 - static_cast<double>(cell(4, 2)) * cell(4, 1) / 10000) * FTR);
        }
        shares.E1 = single(shares.E1 + static_cast<double>(shares.FanRecoveryShare));
        run.LowLimit(U) = -99;
        t.T1 = in.DayTypeOutdoorTemp;
        t.T2 = t.T3 = t.TR = in.TempOfClass;
        t.R1 = single(static_cast<double>(in.ReturnTemp_Room) + shares.E1);
        t.R2 = single(static_cast<double>(t.R1) + fan.E2);
        return FanRiseStep::ExhaustStageThree;
    }
    default: // 0 and 5; the flow calculation stops before the day parts at any other type
        if (in.Ratio < 0)
            reportNegativeRatio(in.Ratio, diagnostics);
        run.LowLimit(U) = -99;
        outdoorAndRoom();
        return FanRiseStep::None;
    }
}

} // namespace qel
