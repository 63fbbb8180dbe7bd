/*
 * Works out, for one temperature class and day part, how much heat the recovery gives the supply
 * air and what the heating coil must add. The recovery is repeated with a lower efficiency M while
 * the exhaust is too cold; its power is then booked, and the coil is calculated from the T2 and T3
 * it left. M and the stage temperatures are changed in place, so the caller sees the lowered
 * values.
 */
#include "engine/heat_recovery.h"

#include "engine/checked_math.h"
#include "platform/vb.h"
#include "project/project_model.h"

namespace qel {

namespace {

// "The heat recovery's efficiency is down to 10 % or less and the exhaust air is still below its lowest
// allowed temperature."
constexpr std::int16_t kRecoveryAtLowestText = 1323;

double airHeat(float Q, double dT) {
    return checked(Q * dT * kAirHeatPerFlow / 1000);
}

} // namespace

// CInt rounds halves to the even number: 80 gives 76, 70 gives 66 and 11 gives 10. From 10 it
// gives 10 again (9.5 rounded), so a caller that repeats the step has to stop there.
std::int16_t ReducedRecoveryEfficiency(std::int16_t M) {
    return vb::CInt(M * 0.95);
}

void HeatRecoveryAndHeatingCoil(const HeatRecoveryInputs &in, std::int16_t &TempClassModeInt, StageTemps &t,
                                CoilTables &tables, DayPartFlowValues &locals, FlowBooking &booking,
                                DiagnosticSink &diagnostics) {
    const Project &p = in.p;
    const int U = in.U, d = in.d, c = in.c;
    const FanRises &f = in.fan;
    const double eta = in.Qe_Verkningsgrad / 100.0;
    const bool full = p.CoolSwitchDay(U) != 0;
    const float A1 = p.HeatExchAdvancedUse(U, 1);
    const float A3 = p.HeatExchAdvancedUse(U, 3);
    const float A4 = p.HeatExchAdvancedUse(U, 4);
    const float V5 = p.HeatExchAdvancedValue(U, 1, 3); // °C, exhaust below which the reduction applies
    const float V6 = p.HeatExchAdvancedValue(U, 2, 3); // %, the reduction
    const float V7 = p.HeatExchAdvancedValue(U, 1, 4); // °C, lowest allowed exhaust
    const float V10 = p.HeatExchAdvancedValue(U, 2, 5);
    const bool lowestExhaustInForce = p.HxEffData(U) == 1.0f;
    const bool heldAtTarget = V10 == 1.0f || A4 == 1.0f; // duct-wall transmission or no heating after
    const float S = in.SupplyAirTarget;

    std::int16_t &M = TempClassModeInt;
    // Kept per class, not per day part, and not cleared in this function, so a reduction made for
    // one day part also blocks a second one for the other.
    std::int16_t &desiReduced = tables.DesiReduced[c];
    float &HR = tables.HeatRecovery(d, c);
    // Index d holds the temperature rise, -d the power that belongs to it.
    float &HRPower = tables.HeatRecovery(-d, c);
    float &Efficiency = tables.RecoveryEfficiency(d, c);
    float &RecoveryTempDiff = tables.RecoveryTempDiff;

    tables.CoolRecovery(d, c) = 0;
    tables.CoolRecovery(-d, c) = 0;
    tables.CoolCoilInTemp(U, d, c) = t.T1;
    locals.CoilCoolPower[d] = 0;
    RecoveryTempDiff = single(static_cast<double>(t.R1) - t.T1);

    // With R1 not above T1, or M at 0, there is nothing to recover: T2 stays at T1, R2 at R1, and
    // HeatHX gets no booking.
    if (!(RecoveryTempDiff > 0) || !(M > 0)) {
        HR = 0;
        HRPower = 0;
        t.T2 = t.T1;
        t.T3 = single(static_cast<double>(t.TR) - f.F2);
        t.R2 = t.R1;
        Efficiency = 0;
        tables.HeatPowerByClass(-1, d, c) = 0;
    } else {
        // Lowered once per class while the exhaust is cold; by 95 % steps while it is below its lowest
        // allowed temperature, as long as a step still changes the efficiency.
        const auto coldExhaustReduction = [&] {
            // With V6 at 20, an M of 70 becomes 56. The flag set next limits this to once; without
            // it a cold exhaust could lower M again on each pass.
            M = vb::CInt((1 - V6 / 100.0) * M);
            desiReduced = 1;
        };
        const auto lowestExhaustStep = [&] {
            if (M > 10) {
                M = ReducedRecoveryEfficiency(M);
                return true;
            }
            diagnostics.report(
                Diagnostic{Severity::Warning, "Df_MainFlowCalc", {{kRecoveryAtLowestText, {}}}});
            return false;
        };

        // Each pass starts from the current M. The loop ends because the cold-exhaust reduction
        // happens at most once and each lowest-exhaust step takes at least 1 off M until it is
        // down to 10.
        for (;;) {
            HR = single(M / 100.0 * RecoveryTempDiff);
            t.T2 = single(static_cast<double>(t.T1) + HR);
            t.R3 = single(static_cast<double>(t.R2) - HR);

            if (!(t.T3 < t.T2) || full) {
                if (heldAtTarget) {
                    if (t.T3 > S && !full) {
                        HR = single(static_cast<double>(S) - t.T1);
                        // The efficiency shrinks with the share of the rise that is used: eta 0.8,
                        // T1 0, T3 20 and S 18 give 0.8 * 18 / 20 = 0.72.
                        Efficiency = single(eta * vb::Divide(static_cast<double>(S) - t.T1,
                                                             static_cast<double>(t.T3) - t.T1));
                        t.TR = S;
                        t.T3 = single(static_cast<double>(S) - f.F3);
                        t.T2 = single(static_cast<double>(t.T3) - f.F2);
                    } else {
                        HR = single(static_cast<double>(t.T3) - t.T1);
                        Efficiency = single(eta);
                    }
                } else {
                    Efficiency = single(eta);
                }
            } else {
                // The recovery would heat past the coil outlet.
                if (heldAtTarget) {
                    if (t.T3 > S) {
                        HR = single(static_cast<double>(S) - t.T1);
                        Efficiency = single(vb::Divide(HR, RecoveryTempDiff));
                        t.T3 = single(static_cast<double>(S) - f.F3);
                        t.T2 = single(static_cast<double>(t.T3) - f.F2);
                        t.TR = S;
                    } else {
                        HR = single(static_cast<double>(t.T2) - t.T1);
                        Efficiency = single(eta);
                    }
                } else {
                    // Takes only the heat needed to reach T3. With T1 0, a difference of 20 and M
                    // 80 the recovery could give 16; for a T3 of 14 it gives 14 at efficiency 0.7,
                    // and T2 equal to T3 leaves the coil no rise to cover.
                    HR = single(static_cast<double>(t.T3) - t.T1);
                    Efficiency = single(vb::Divide(HR, RecoveryTempDiff));
                    t.T2 = t.T3;
                }
                t.R3 = single(static_cast<double>(t.R2) - HR);
                if (A1 > 0) {
                    if (A1 == 1.0f && A3 == 1.0f && t.R2 < V5 && desiReduced == 0) {
                        coldExhaustReduction();
                        continue;
                    }
                    if (lowestExhaustInForce && t.R3 < V7 && lowestExhaustStep())
                        continue;
                }
            }

            HRPower = single(airHeat(in.Q, HR));
            // Worked out again from R1 with the HR finally used, since the limits below are tested
            // against this R3.
            t.R2 = single(static_cast<double>(t.R1) - HR + f.E2);
            t.R3 = single(static_cast<double>(t.R2) + f.E3);
            tables.HeatPowerByClass(-1, d, c) = HRPower;

            if (A1 > 0 && A3 == 1.0f && t.R3 < V5 && desiReduced == 0) {
                coldExhaustReduction();
                continue;
            }
            if (A1 > 0 && lowestExhaustInForce && t.R3 < V7 && lowestExhaustStep())
                continue;
            break;
        }

        // Booked after the loop, so passes repeated with a lower M are not counted.
        const float power = tables.HeatPowerByClass(-1, d, c);
        booking.part(ComponentId::HeatHX, power, in.h, c, d);
        booking.total(ComponentId::HeatHX, d, static_cast<double>(power) * in.h);
    }

    // Heating coil, preheating of the outdoor air to LowLimit included.
    t.R3 = single(static_cast<double>(t.R2) + f.E3);
    float &coil = tables.HeatPowerByClass(0, d, c);
    const std::int16_t system = p.Qe_Systemval(U);
    if (system >= 1 && system <= 3) {
        if (A4 == 1.0f) {
            t.T3 = t.T2;
            coil = 0;
            if (in.LowLimit > in.DayTypeOutdoorTemp)
                coil = single(airHeat(in.Q, static_cast<double>(in.LowLimit) - in.OutdoorTemp));
        } else {
            // A T2 above T3 counts as no rise, so the coil gets no negative power from it.
            const double rise = static_cast<double>(t.T3) - t.T2;
            coil = single(airHeat(in.Q, rise > 0 ? rise : 0.0));
            // Preheating comes on top of the rise: a LowLimit of -15 at -20 outdoors adds the heat
            // for 5 °C.
            if (in.LowLimit > in.DayTypeOutdoorTemp)
                coil = single(coil + airHeat(in.Q, static_cast<double>(in.LowLimit) - in.DayTypeOutdoorTemp));
        }
    } else {
        coil = 0;
        if (in.LowLimit > in.OutdoorTemp)
            coil = single(airHeat(in.Q, static_cast<double>(in.LowLimit) - in.OutdoorTemp));
    }
    booking.part(ComponentId::HeatBatt, coil, in.h, c, d);
    // Assigned, not added up, so after several classes it holds the value of the last one
    // calculated for this day part.
    locals.DayPartHeat(d, 2) = single(static_cast<double>(p.Qe_Totalyta) * coil / 1000);
    booking.total(ComponentId::HeatBatt, d, static_cast<double>(coil) * in.h);
}

} // namespace qel
