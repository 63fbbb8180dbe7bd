/*
 * Cools the supply air for one day type, day part and outdoor class, changing the stage
 * temperatures in place and writing the coil tables as it goes. A supply-temperature cap selects
 * the branch where recovery is followed by the cooling coil, and only that branch books energy;
 * without a cap the exchanger alone may act, or is bypassed. Both branches share one lambda that
 * settles the recovery's efficiency and power from temperatures set just before it. The outcome
 * tells the caller whether heat recovery and heating coil still have to run.
 */
#include "engine/supply_air_cooling.h"

#include "engine/checked_math.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>

namespace qel {

namespace {

// A tie, or an a that is not a number, gives b.
float larger(float a, double b) {
    return a > b ? a : single(b);
}

} // namespace

SupplyAirCoolingOutcome SupplyAirCooling(const SupplyAirCoolingInputs &in, StageTemps &t, CoilTables &tables,
                                         DayPartFlowValues &locals, FlowBooking &booking) {
    const Project &p = in.p;
    const int U = in.U, d = in.d, c = in.c;
    const FanRises &f = in.fan;
    const double eta = in.Qe_Verkningsgrad / 100.0;
    const bool full = p.CoolSwitchDay(U) != 0;

    // Nothing has been written yet, so NotNeeded leaves temperatures, tables and bookings as they
    // came. The negated test also sends a NaN this way.
    if (!(t.T1 > t.T3))
        return SupplyAirCoolingOutcome::NotNeeded;

    float &CoolCoilInTemp = tables.CoolCoilInTemp(U, d, c);
    float &CoolRecoveryT = tables.CoolRecovery(d, c);  // K
    float &CoolRecoveryP = tables.CoolRecovery(-d, c); // W/m²
    float &Efficiency = tables.RecoveryEfficiency(d, c);
    std::array<float, 4> &Cooling = tables.CoolingByClass(d, c);
    float &RecoveryTempDiff = tables.RecoveryTempDiff;
    // Read as 0.01 when near 0, so nothing below divides by 0; the project keeps its value.
    const float CF = RunCoolFactor(p.Qe_CoolFactor(U));

    // The recovery's efficiency and power, once it has brought the supply air to T2. Alone it would cool
    // below the coil's outlet T3 unless running at full: it stops there.
    auto recoveryToOutlet = [&] {
        if (!(t.T3 > t.T2) || full) {
            Efficiency = single(eta);
        } else {
            CoolRecoveryT = single(static_cast<double>(t.T1) - t.T3 + f.F2);
            Cooling[0] = CoolRecoveryT;
            // The efficiency is worked back from the reduced recovery: 8.5 K out of a
            // RecoveryTempDiff of 10 K gives 0.85.
            Efficiency = single(vb::Divide(CoolRecoveryT, RecoveryTempDiff));
            t.T2 = larger(t.T3, static_cast<double>(t.T1) + f.F2);
        }
        // Computed after the stop above, so the power follows the kelvins that were kept, not
        // those first asked for.
        CoolRecoveryP =
            single(vb::Divide(in.Q * static_cast<double>(CoolRecoveryT) * kAirHeatPerFlow / 1000, CF));
    };

    if (p.Qe_SupplyAirTemp_high(U) > -50) {
        // With a supply-temperature cap the coil brings the air down to T3.
        t.T3 = single(static_cast<double>(t.TR) - f.F3);
        tables.HeatRecovery(d, c) = 0;
        tables.HeatRecovery(-d, c) = 0;
        // The humidity term raises the inlet in proportion to the cooling wanted: T1 = 26, T3 = 16
        // and a factor of 0.2 give 10 * 0.2 + 26 = 28.
        CoolCoilInTemp = single((static_cast<double>(t.T1) - t.T3) * in.Fuktkompensering + t.T1);
        RecoveryTempDiff = single(static_cast<double>(CoolCoilInTemp) + f.F1 + f.F2 - t.R1 + f.E2);
        // Same sum as RecoveryTempDiff but from T1, without the humidity term; G decides whether
        // recovery runs and how large it is.
        const float G = single(static_cast<double>(t.T1) + f.F1 + f.F2 - t.R1 + f.E2);

        const std::int16_t s = in.TempClassModeInt < 1 ? std::int16_t{0} : p.Qe_CoolRegen(U);
        if ((switchFlag(G > 0) & s) != 0) {
            // The run's efficiency sets the size, while the class's percentage only gates the
            // branch: G = 3 K at 60 % recovers 1.8 K.
            CoolRecoveryT = single(G * eta);
            Cooling[0] = CoolRecoveryT;
            t.T2 = single(static_cast<double>(CoolCoilInTemp) - CoolRecoveryT + f.F1);
            recoveryToOutlet();
            // Must follow recoveryToOutlet, which may have reduced CoolRecoveryT.
            t.R2 = single(static_cast<double>(t.R1) + CoolRecoveryT);
        } else {
            CoolRecoveryT = 0;
            CoolRecoveryP = 0;
            t.T2 = single(static_cast<double>(CoolCoilInTemp) + f.F1 + f.F2);
            Efficiency = 0;
            t.R2 = t.R1;
        }

        t.R3 = single(static_cast<double>(t.R2) + f.F3);
        // From here the shared field means the coil's temperature drop. recoveryToOutlet divides
        // by its earlier value, so it has to run before this line.
        RecoveryTempDiff = single(static_cast<double>(t.T2) - t.T3);
        // The switches combine bitwise, as stored: a night switch of 2 against an on-switch of 1 is off.
        const std::int16_t dayOrNight = d == 1 ? vb::vbTrue : p.Bl_ACnight(U);
        float &CoilCoolPower = locals.CoilCoolPower[d];
        if ((switchFlag(RecoveryTempDiff > 0) & p.Bl_AC(U) & dayOrNight) != 0) {
            CoilCoolPower = single(airHeatPower(in.Q, RecoveryTempDiff));
            Cooling[1] = CoilCoolPower;
        } else {
            CoilCoolPower = 0;
        }

        // A factor held at the 0.01 floor books no chiller energy, though the coil's own energy is
        // still booked below. A factor within 0.001 of 1 counts as district cooling, one for one.
        if (CF > 0.01f) {
            if (std::fabs(static_cast<double>(CF) - 1) < 0.001) {
                booking.part(ComponentId::CoolMachDi, CoilCoolPower, in.h, c, d);
                booking.total(ComponentId::CoolMachDi, d, static_cast<double>(in.h) * CoilCoolPower);
            } else {
                // With a factor of 3, a coil power of 30 W/m² takes 10 W/m² of electricity; over
                // 200 h the total is 2000 Wh/m².
                const double el = vb::Divide(CoilCoolPower, CF);
                booking.part(ComponentId::CoolMachEl, single(el), in.h, c, d);
                booking.total(ComponentId::CoolMachEl, d, el * in.h);
            }
        }
        tables.CoolCoilPower(d, c) = CoilCoolPower;
        Cooling[2] = CoilCoolPower;
        booking.part(ComponentId::CoolBatt, CoilCoolPower, in.h, c, d);
        booking.total(ComponentId::CoolBatt, d, static_cast<double>(in.h) * CoilCoolPower);
        // The heating steps are skipped after Done, so their results are zeroed here; otherwise
        // earlier values would remain.
        tables.HeatPowerByClass(1, d, c) = 0;
        locals.DayPartHeat(d, 2) = 0;
        locals.BalanceExcess[d] = 0;
        booking.part(ComponentId::CoolHX, CoolRecoveryP, in.h, c, d);
        booking.total(ComponentId::CoolHX, d, static_cast<double>(CoolRecoveryP) * in.h);
    } else {
        // Without a cap no coil runs; only the exchanger may cool.
        CoolCoilInTemp = t.T1;
        tables.HeatRecovery(d, c) = 0;
        tables.HeatRecovery(-d, c) = 0;
        locals.CoilCoolPower[d] = 0;
        const float H = single(static_cast<double>(t.T1) + f.F2 + f.E2);
        // Positive when R1 exceeds T1 with its rises: R1 = 22 against H = 19 gives 3 K.
        RecoveryTempDiff = single(static_cast<double>(t.R1) - H);

        bool bypass = true;
        if (RecoveryTempDiff > 0) {
            // The stage temperatures are still untouched here, so the heat recovery that follows
            // starts from the values this call was given.
            if (p.CoolSwitchDay(U) == 1)
                return SupplyAirCoolingOutcome::RecoveryAtFull;
        } else if ((switchFlag(in.TempClassModeInt > 0) & p.Qe_CoolRegen(U)) != 0) {
            bypass = false;
            CoolRecoveryT = single(in.TempClassModeInt / 100.0 * RecoveryTempDiff);
            Cooling[0] = CoolRecoveryT;
            t.T2 =
                larger(single(static_cast<double>(t.T1) - CoolRecoveryT), static_cast<double>(t.T1) + f.F2);
            recoveryToOutlet();
            t.T3 = t.T2;
            t.TR = single(static_cast<double>(t.T3) + f.F2);
            t.R2 = single(static_cast<double>(t.R1) + CoolRecoveryT);
        }
        // Without a cap T3 and TR are results, not targets: T1 = 18, F2 = 0.5 and F3 = 0.3 give T3
        // = 18.5 and TR = 18.8.
        if (bypass) {
            t.T2 = single(static_cast<double>(t.T1) + f.F2);
            t.T3 = t.T2;
            t.TR = single(static_cast<double>(t.T3) + f.F3);
            CoolRecoveryT = 0;
            CoolRecoveryP = 0;
            t.R2 = t.R1;
            t.R3 = t.R2;
            Efficiency = 0;
        }
    }

    tables.HeatPowerByClass(2, 1, c) = 0;
    tables.HeatPowerByClass(2, 2, c) = 0;
    return SupplyAirCoolingOutcome::Done;
}

} // namespace qel
