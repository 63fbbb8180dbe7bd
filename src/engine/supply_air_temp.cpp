/*
 * Settles the day and night supply air temperatures of one outdoor class. The intake temperature
 * is first held to the lower limit, then replaced by the outdoor-compensated curve where cooling
 * is on, and at night by the night-cooling value. The result is capped at the indoor temperature
 * expected from the classes below, passed on for the mode and flow limits, and stored in the
 * state. Each step overwrites the one before, so their order decides which rule wins.
 */
#include "engine/supply_air_temp.h"

#include "project/project_model.h"

#include "common/interpolation.h"
#include "engine/checked_math.h"

#include <algorithm>
#include <limits>

namespace qel {

namespace {
// At or below this an indoor temperature is no value.
constexpr float kNoIndoorTemp = -900;
} // namespace

// Carries on the trend of the classes below q, so their rows in the table must be filled before q
// is handled.
float ExtrapolateIndoorTemp(std::int16_t p, std::int16_t q, const ColumnClassTable &IndoorTempTable,
                            float InDoorTempMin) {
    const ByClass<float> &col = IndoorTempTable(p);
    // Above the lowest class, row q itself is not read, so a q one past the range would otherwise
    // go unnoticed.
    if (!ByClass<float>::contains(static_cast<int>(q)))
        throw vb::SubscriptOutOfRange();
    // The lowest classes have fewer than three below them: the lowest class stands in.
    const auto below = [&](int k) { return col(std::max<int>(q - k, ByClass<float>::lower)); };
    // Below the class range the table holds the lowest allowed temperature it started with; a day part
    // without heating has -999 there, which is no temperature: the nearest class above with one stands
    // in, and with none there is nothing to expect.
    const auto known = [](float T) { return T > kNoIndoorTemp; };
    // Only this nearest class decides whether an estimate exists. Infinity, returned when the
    // minimum is unknown too, makes the caller's cap do nothing.
    const float b1 = below(1);
    if (!known(b1))
        return known(InDoorTempMin) ? InDoorTempMin : std::numeric_limits<float>::infinity();
    // A gap takes the value of the class above it, which flattens the trend instead of letting
    // -999 into it.
    const float b2 = known(below(2)) ? below(2) : b1;
    const float b3 = known(below(3)) ? below(3) : b2;
    const double a1 = b1, a2 = b2, a3 = b3;
    // The mean of two steps, in effect (a1 - a3) / 2: 22, 21.4 and 21 give 0.5 K, so 22.5 is
    // expected.
    const double trend = ((a1 - a2) + (a2 - a3)) / 2;
    const float e = single(a1 + trend);
    // MaxOf takes the second on a tie.
    return e > InDoorTempMin ? e : InDoorTempMin;
}

void SupplyAirCalc(std::int16_t U, std::int16_t q, const SupplyAirTempSettings &in,
                   const SupplyAirClassValues &cls, const ColumnClassTable &IndoorTempTable,
                   ColumnClassTable &SupplyAirByTempClass, SupplyAirTempState &state,
                   AirSideOperations &ops) {
    if (!ByClass<float>::contains(static_cast<int>(q)))
        throw vb::SubscriptOutOfRange();
    // S1 and S2 refer to the table's cells, so each assignment below changes the table at once.
    float &S1 = SupplyAirByTempClass(1)(q);
    float &S2 = SupplyAirByTempClass(2)(q);
    const float low = in.Qe_SupplyAirTemp_low;
    const float high = in.Qe_SupplyAirTemp_high;
    // Dividing by 2.0 keeps the half steps: class 15 gives 7.5.
    const float t = single(q / 2.0);
    const float Tin = cls.IntakeDay;

    float Tlo = in.Qe_UteTempMin_inblas, Thi = in.Qe_UteTempMax_inblas;
    if (in.Qe_Systemval == 3 && in.Qe_DiffrentInAirTemp != 0) {
        Tlo = in.ClimateMinTempClass0;
        Thi = in.ClimateMaxTempClass0;
    }

    // These systems take the intake air as it is. Columns -1 and -2, the flow limits and the
    // settled state are not touched.
    if (in.Qe_Systemval >= 4) {
        S1 = cls.IntakeDay;
        S2 = cls.IntakeNight;
        return;
    }

    // 1 K of fan heat by day, none at night.
    S1 = single(static_cast<double>(cls.OutdoorDay) + 1) >= low ? single(cls.IntakeDay + 1.0) : low;
    S2 = single(static_cast<double>(cls.OutdoorNight) + 1) >= low ? cls.IntakeNight : low;

    // With limits of -10 and 10 outdoors and 20 and 16 for the supply air, 0 outdoors gives 18.
    // The night value needs both switches to share a bit.
    if (high > -50) {
        if (in.Bl_AC != 0)
            S1 = single(InterpolateLinearClamped(cls.OutdoorDay, Tlo, Thi, high, low));
        if ((in.Bl_AC & in.Bl_ACnight) != 0)
            S2 = single(InterpolateLinearClamped(cls.OutdoorNight, Tlo, Thi, high, low));
    }

    // Replaces the night value only, whatever the curve gave. At most one limit applies, and the
    // upper ones need the chiller. Intake air at 12 becomes 13 with fan heat; a lower limit of 16
    // on automatic lifts it to 16, a manual one of 14 to 14.
    if (ops.NightCoolingActive(t)) {
        float c = single(cls.IntakeNight + 1.0);
        const bool chiller = in.NightCoolUseChiller == 1.0f;
        if (c < low && in.NightCoolMinInAirAuto == 1)
            c = low;
        else if (c < in.NightCoolMinInAirTemp && in.NightCoolMinInAirAuto == 0)
            c = in.NightCoolMinInAirTemp;
        else if (c > high && chiller && in.NightCoolMaxInAirAuto == 1)
            c = high;
        else if (c > in.NightCoolMaxInAirTemp && chiller && in.NightCoolMaxInAirAuto == 0)
            c = in.NightCoolMaxInAirTemp;
        S2 = c;
    }

    const float E1 = ExtrapolateIndoorTemp(1, q, IndoorTempTable, cls.InDoorTempMinDay);
    const float E2 = ExtrapolateIndoorTemp(2, q, IndoorTempTable, cls.InDoorTempMinNight);
    // Columns -1 and -2 keep the temperatures from before the cap: with S1 = 20 and E1 = 19.5,
    // column -1 holds 20 and column 1 holds 19.5.
    SupplyAirByTempClass(-1)(q) = S1;
    SupplyAirByTempClass(-2)(q) = S2;
    if (S1 > E1)
        S1 = E1;
    if (S2 > E2)
        S2 = E2;

    ops.AskModeAndFlowLimits(q, cls.InDoorTempMinDay, cls.InDoorTempMinNight, Tin, S1, S2,
                             in.Qe_SupplyAirFlow_Dim != 0 && in.Qe_Systemval != 0);

    // Read after the call above, so a change it makes to the two cells is stored as well.
    state.SupplyAirSettledByClass(U)(1)(q) = S1;
    state.SupplyAirSettledByClass(U)(2)(q) = S2;
}

// The system choice, design flow and climate limits come from the caller; the rest is read from
// the project for day type U, except the night-cooling settings, which are shared by the day
// types.
SupplyAirTempSettings SupplyAirTempSettingsOf(const Project &p, std::int16_t U, std::int16_t Qe_Systemval,
                                              float Qe_SupplyAirFlow_Dim, float ClimateMinTempClass0,
                                              float ClimateMaxTempClass0) {
    SupplyAirTempSettings in;
    in.Qe_Systemval = Qe_Systemval;
    in.Qe_DiffrentInAirTemp = p.Qe_DiffrentInAirTemp(0, U);
    in.Qe_UteTempMin_inblas = p.Qe_UteTempMin_inblås(U);
    in.Qe_UteTempMax_inblas = p.Qe_UteTempMax_inblås(U);
    in.Qe_SupplyAirTemp_low = p.Qe_SupplyAirTemp_low(U);
    in.Qe_SupplyAirTemp_high = p.Qe_SupplyAirTemp_high(U);
    in.Bl_AC = p.Bl_AC(U);
    in.Bl_ACnight = p.Bl_ACnight(U);
    in.Qe_SupplyAirFlow_Dim = Qe_SupplyAirFlow_Dim;
    in.NightCoolMinInAirAuto = p.NightCoolMinInAirAuto;
    in.NightCoolMaxInAirAuto = p.NightCoolMaxInAirAuto;
    in.NightCoolMinInAirTemp = p.NightCoolMinInAirTemp;
    in.NightCoolMaxInAirTemp = p.NightCoolMaxInAirTemp;
    in.NightCoolUseChiller = p.NightCoolUseChiller;
    in.ClimateMinTempClass0 = ClimateMinTempClass0;
    in.ClimateMaxTempClass0 = ClimateMaxTempClass0;
    return in;
}

} // namespace qel
