/*
 * Turns the indoor-temperature course of a class into a share of the design flow, and searches for
 * a supply-air temperature per class. SolveDayPartClassTemp compares the course with the limit and
 * divides one flow, or an hour-weighted mix of two, by the design flow. DifferentSupplyAirTemp
 * raises the table's own entry in ever finer steps while the air-side operations recalculate the
 * indoor temperature from it. SupplyAirAfterFans gives that search its upper bound.
 */
#include "engine/day_part_flow_fraction.h"

#include "common/interpolation.h"

#include <cmath>
#include <sstream>

namespace qel {

namespace {

constexpr double kAirHeatCapacity = 1215.6; // J/(m³ K)

// Classes -100 to 100 stand for -50 to 50 °C. Both callers check before their first call into ops.
void checkRange(std::int16_t dp, std::int16_t c) {
    if (dp < 1 || dp > 2 || c < -100 || c > 100)
        throw vb::SubscriptOutOfRange();
}

// Stream formatting keeps small values readable: -0.00001 gives -1e-05, where std::to_string would
// give -0.000010.
std::string number(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

} // namespace

double SolveDayPartClassTemp(std::int16_t dp, std::int16_t c, float Tlimit, bool Flag, float Tout,
                             const FlowFractionInputs &in, AirSideOperations &ops) {
    checkRange(dp, c);
    const float T = c / 2.0f;
    // In this order: each may advance the night-cooling state.
    const float Tsys = ops.AirTempBySystemMode(dp, c, -9999, Tout);
    const float Tcap = ops.IndoorTempAtAirFlowLimit(dp, c, Tout);
    const double Fmode = ops.AirFlowBySystemMode(dp, T);

    float Ts = 0;
    double Flim = 0;
    double Fdim = 0;
    // For water-borne cooling the limit and the design flow are the same, so a branch that returns
    // Flim / Fdim gives 1, or 0 without a cooling flow.
    if (in.Qe_Systemval == 3) {
        Ts = in.CoolSupplyAirTemp;
        Flim = in.CoolAirFlow;
        Fdim = in.CoolAirFlow;
    } else {
        Ts = in.SupplyAirTemp;
        Flim = ops.AirFlowLimitBySystemMode(dp, T, true);
        Fdim = in.Qe_SupplyAirFlow_Dim;
    }

    float E = in.CourseEnd;
    const float S = in.CourseStart;
    // Ends closer than 0.05 K count as a level course; the exact E == S test below relies on this
    // assignment.
    if (std::fabs(E - S) < 0.05)
        E = S;
    const float Ehigh = MaxValue(E, S);
    const float Elow = MinValue(E, S);

    const double H = dp == 1 ? 10 : 14;
    const float Tp = in.IndoorTemp;
    const double a = in.HoursToLimit;
    // A design flow of 0 makes every positive flow the whole design flow and no flow none.
    if (std::fabs(Fdim) < 1e-12)
        Fdim = 1e-12;

    // Evaluated only in the branches that use it, so ops is not asked for a needed flow otherwise.
    auto need = [&](float x) -> double { return ops.AirFlowForIndoorTemp(dp, c, x, Ts, Tout); };
    // Flow p for the first a hours and q for the rest: a = 4 of 10 h, p = 0.5 and q = 1.0 give (2
    // + 6) / 10 = 0.8, which is a share of 0.4 at a design flow of 2.
    auto mix = [&](double p, double q) { return (a * p + (H - a) * q) / H; };

    double R = 0;
    const float offset = Tp - Tlimit;
    // The order of the tests matters: a course below the limit keeps the mode's flow, and the
    // mixes at the end are reached only when the flow limit can bring the room down to Tlimit.
    if ((Tsys < Tlimit && E == S) || Ehigh < Tlimit) {
        R = Fmode / Fdim;
    } else if (std::fabs(offset) < 0.05) {
        R = (Flag ? need(Tlimit) : mix(Flim, Fmode)) / Fdim;
    } else if (Elow > Tlimit) {
        R = Flim / Fdim;
    } else if (Tcap > Tlimit) {
        // Even the flow limit leaves the room too warm, so there is no smaller flow to look for.
        R = Flim / Fdim;
    } else if (Tlimit > Tp) {
        // The room is below the limit: the mode's flow runs until the limit is reached, then the
        // holding flow or the flow limit takes over.
        R = (Flag ? mix(Fmode, need(Tlimit)) : mix(Fmode, Flim)) / Fdim;
    } else {
        // The room is above the limit: the flow limit runs first, until the limit is reached.
        R = (Flag ? mix(Flim, need(Tlimit)) : mix(Flim, Fmode)) / Fdim;
    }
    if (R > 1)
        R = 1;
    if (R < 0)
        R = 0;
    return R;
}

float SupplyAirAfterFans(float Flow, float AirTemp, std::int16_t c, const ClassSupplyAirInputs &in) {
    const float Hi = in.Qe_SupplyAirTemp_high;
    const float Tmin = in.InDoorTempMin;
    float Q = Hi;
    // A given upper temperature is returned as it stands, without checking the flow or applying
    // the lowest indoor temperature.
    if (Hi <= -50) {
        double rise = 0; // K
        if (Flow < 0)
            throw SupplyAirFailure("Supply-air temperature of class " + std::to_string(c) +
                                   ": the air flow " + number(Flow) + " l/s m² is negative");
        if (Flow > 0) {
            const double Dim = in.Qe_SupplyAirFlow_Dim;
            if (!(Dim > 0))
                throw SupplyAirFailure("Supply-air temperature of class " + std::to_string(c) +
                                       ": no design supply-air flow to scale the fan heat by");
            const float offDesign = static_cast<float>(std::fabs(Flow - Dim) / Dim);
            // Fan power goes with the cube of the flow, so the heat per unit of air with its square.
            const double Fq = offDesign <= 0.01f ? Dim : Dim * std::exp(2 * std::log(Flow / Dim));
            // At the design flow, a Qe_Fantal of 2 gives 2000 / 1215.6, about 1.65 K.
            rise = in.Qe_Fantal * 1000.0 * Fq / (kAirHeatCapacity * Flow);
        }
        // Mean of the two fans' total efficiencies as a fraction: 70 % x 90 % and 60 % x 80 % give
        // 11100 / 20000 = 0.555.
        const double eta = (double(in.ExhaustFanEfficiency) * in.ExhaustMotorEfficiency +
                            double(in.SupplyFanEfficiency) * in.SupplyMotorEfficiency) /
                           20000;
        const double v = in.SupplyMotorPlace != 0
                             ? in.SupplyFanEfficiency / 100.0
                             : double(in.SupplyFanEfficiency) * in.SupplyMotorEfficiency / 10000;
        const double P = rise * eta * (double(in.LossShares[0]) + in.LossShares[1] + in.LossShares[2]) / 100 +
                         (1 - v) * rise;
        Q = vb::toSingle(AirTemp + P);
        if (Q < Tmin)
            Q = Tmin;
    }

    return Q;
}

float DifferentSupplyAirTemp(float Flow, float AirTemp, std::int16_t c, std::int16_t dp,
                             const ClassSupplyAirInputs &in, float &SupplyAirEntry, AirSideOperations &ops) {
    checkRange(dp, c);
    const float T = c / 2.0f;
    const float S0 = SupplyAirEntry;
    const float Hi = in.Qe_SupplyAirTemp_high;
    const float Lo = in.Qe_SupplyAirTemp_low;
    const float Tmin = in.InDoorTempMin;
    const float Tset = in.InDoorTempSetDay;
    const float To = in.OutdoorTemp;

    // Worked out before the table entry is touched, so a SupplyAirFailure leaves the entry
    // unchanged.
    const float Q = SupplyAirAfterFans(Flow, AirTemp, c, in);

    if (dp == 2 && ops.NightCoolingActive(T))
        return in.NightCoolMinInAirAuto == 1 ? Lo : in.NightCoolMinInAirTemp;

    // The table's entry is the working temperature: the heat balance reads it from there.
    float &W = SupplyAirEntry;
    W = Lo;

    if (in.Qe_Systemval == 3) {
        if (vb::isOn(in.Qe_DiffrentInAirTemp) && vb::isOn(in.SecondCalcPass) && in.MaxClassCoolingNeed > 0) {
            // Linear in the cooling need: with 20 and 14 °C, half the largest need gives 17 °C.
            // The value stays in the table for this kind.
            W = vb::toSingle(Hi - double(in.ClassCoolingNeed) * (Hi - Lo) / in.MaxClassCoolingNeed);
            return W;
        }
        return S0;
    }

    float V = ops.LimitToClassTemperature(dp, c, To);
    auto go = [&] { return W < Tmin && V <= Tset && W < Q; };
    // V belongs to the current W, so it is recalculated after every change, also when stepping
    // back.
    auto step = [&](double by) {
        W = static_cast<float>(W + by);
        V = ops.IndoorTempAtAirFlow(dp, c, To, Flow);
    };
    bool raised = false;
    while (go()) {
        step(1);
        raised = true;
    }
    // Each pass steps back once and repeats with a finer step. From 14 °C, if the room passes its
    // set point above 16.345 °C, W goes to 17, back to 16, up to 16.4, back to 16.3 and ends at
    // about 16.35. If the first test already fails, W stays at the lower temperature.
    if (raised) {
        step(-1);
        while (go())
            step(0.1);
        step(-0.1);
        while (go())
            step(0.01);
    }
    // The added difference may lift the result past the bounds of the search, so both caps are
    // applied after it.
    float result = static_cast<float>(W + double(in.Qe_DiffrentInAirTempValue));
    if (result > Q)
        result = Q;
    if (result > Tmin)
        result = Tmin;
    // The entry was only working storage for the search; the result goes to the caller alone.
    W = S0;
    return result;
}

} // namespace qel
