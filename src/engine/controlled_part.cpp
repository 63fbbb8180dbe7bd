#include "engine/controlled_part.h"

#include "engine/checked_math.h"
#include "project/external_building_part.h"

#include <cmath>

namespace qel {

namespace {

constexpr double kAirHeatPerFlow = 1215.6;           // W per m³/s and K: 1.2156 W per l/s and K
constexpr double kFreeTempWithoutConductance = 1000; // °C

// The share of the year's hours (%) below which a class takes the cold season's settings unchanged,
// and above which the warm season's.
constexpr double kColdSeasonShare = 20, kWarmSeasonShare = 70;

void checkClassAndDayPart(int n, int DagIndex) {
    if (!(n >= -100 && n <= 100) || !(DagIndex >= 0 && DagIndex <= 2))
        throw vb::SubscriptOutOfRange();
}

} // namespace

double Mf_InterpolDel(double x, double a, double b) {
    if (x <= a)
        return 1;
    if (x >= b)
        return 0;
    return checked((x - b) / (a - b)); // a < x < b, so a differs from b
}

double Mf_InterpolS(double w, double y1, double y2) {
    return checked(w * y1 + (1 - w) * y2);
}

double Mf_Interpol(double x, double a, double b, double y1, double y2) {
    if (x <= a)
        return y1;
    if (x >= b)
        return y2;
    return Mf_InterpolS(Mf_InterpolDel(x, a, b), y1, y2);
}

double ShadeOf(double warm, double cold, double T) {
    if (T < -10)
        return cold;
    if (T > 20)
        return warm;
    const double u = (T + 10) / 30;
    return checked(u * warm + (1 - u) * cold);
}

void Fix1(ExternalBuildingPart &part, int t, int f, int s, double w) {
    for (auto *X : {&part.Flow, &part.FlowTemp, &part.LowTemp, &part.StartAirtempcooltemp,
                    &part.StopAirtempcooltemp, &part.Maxtemp, &part.AirCooling})
        X->at(t) = single(Mf_InterpolS(w, X->at(f), X->at(s)));
    const double loadF = static_cast<double>(part.Internalload.at(f)) + part.InternalloadE.at(f);
    const double loadS = static_cast<double>(part.Internalload.at(s)) + part.InternalloadE.at(s);
    part.Internalload.at(t) = single(Mf_InterpolS(w, loadF, loadS));
}

void CalcEff(ExternalBuildingPart &part, const ControlledPartInputs &in, int n, int DagIndex) {
    // Day part j blends its cold (f) and warm (s) period into the effective period t.
    const auto blend = [&](int j, int t, int f, int s) {
        const double w = Mf_InterpolDel(in.Kv_FikPartOfYear.at(j).at(n), kColdSeasonShare, kWarmSeasonShare);
        Fix1(part, t, f, s, w);
        for (int p = 0; p <= 6; ++p)
            part.EffectiveShade.at(p).at(j) =
                single(Mf_InterpolS(w, part.ShadeCold.at(p), part.ShadeWarm.at(p)));
    };
    if (DagIndex == 1 || DagIndex == 0)
        blend(1, -1, 0, 2);
    if (DagIndex == 2 || DagIndex == 0)
        blend(2, -2, 1, 3);
}

double GetEff(double FlowHeat, double UAWall, double UAbuild, double UAGround, double Insolation,
              double POwer, double FlowHeatTemp, double OutTemp, double BuildingTemp, double GroundTemp,
              double Temp) {
    return checked(UAWall * (OutTemp - Temp) + UAbuild * (BuildingTemp - Temp) +
                   UAGround * (GroundTemp - Temp) + Insolation + POwer + FlowHeat * (FlowHeatTemp - Temp));
}

float GetATemp(ExternalBuildingPart &part, const ControlledPartInputs &in, float TempInbuilding,
               float /*GuessIndoorTemp*/, int DagIndex, int n) {
    checkClassAndDayPart(n, DagIndex);
    const double T_out = in.TempOfClass.at(DagIndex).at(n);
    CalcEff(part, in, n, DagIndex);
    const int d = -DagIndex; // the effective period of the day part; 0 the cold-season day as entered

    const bool building = vb::isOne(part.BuildingTempLogic);
    const double T_b = building ? TempInbuilding : part.Temp.at(6);
    const double T_g = building ? in.Qe_Base3 : part.Temp.at(5);

    // W/K
    double UA_wall = 0;
    for (int p = 0; p <= 4; ++p)
        UA_wall += static_cast<double>(part.Uval.at(p)) * part.Area.at(p);
    const double UA_build = static_cast<double>(part.Area.at(6)) * part.Uval.at(6);
    const double UA_ground = static_cast<double>(part.Area.at(5)) * part.Uval.at(5);
    const double H_flow = part.Flow.at(d) * kAirHeatPerFlow / 1000;

    // The air from the building: its day part 1 return air in either day part.
    const double T_flow =
        vb::isOne(part.FlowTempLogic) ? in.ReturnTemp_2.at(in.USERDAY_I).at(1).at(n) : part.FlowTemp.at(d);

    // W: the glazing of the sunlit parts; part p faces sun direction p.
    const double sunShare = DagIndex == 1 ? 0.7 : 0.3;
    const int shadeColumn = DagIndex == 1 ? 1 : 2;
    const float T_outSingle = static_cast<float>(T_out);
    double Q_sun = 0;
    for (int p = 0; p <= 4; ++p) {
        const double glazed = static_cast<double>(part.GlasPart.at(p)) * part.Area.at(p);
        if (!(glazed > 0))
            continue;
        const double radiation = static_cast<double>(CalcSunAngleFactor(in.sun, p, 2, T_outSingle)) +
                                 CalcSunAngleFactor(in.sun, p, 1, T_outSingle);
        Q_sun += sunShare * radiation * glazed * part.EffectiveShade.at(p).at(shadeColumn);
    }
    checked(Q_sun);

    const double P = part.Internalload.at(d);
    const double L = checked(H_flow + UA_wall + UA_build + UA_ground);
    double T;
    if (std::fabs(L) < 0.0001)
        T = kFreeTempWithoutConductance;
    else // the ground term takes Temp(5) whichever temperature the powers use
        T = checked(
            (H_flow * T_flow + UA_wall * T_out + UA_build * T_b + UA_ground * part.Temp.at(5) + P + Q_sun) /
            L);

    const auto netInflowAt = [&](double T_set) {
        return GetEff(H_flow, UA_wall, UA_build, UA_ground, Q_sun, P, T_flow, T_out, T_b, T_g, T_set);
    };
    part.Heat.at(n) = 0;
    part.Cool.at(n) = 0;
    const double low = part.LowTemp.at(d);
    if (T < low) {
        part.Heat.at(n) = single(-netInflowAt(low));
        return part.LowTemp.at(d);
    }

    // Outdoor air cools the part only when it is colder, rising from nothing at S1 to its full share at S2.
    const double a = part.AirCooling.at(d);
    const double S1 = part.StartAirtempcooltemp.at(d), S2 = part.StopAirtempcooltemp.at(d);
    if (T > S2) {
        if (T > T_out)
            T = checked((1 - a) * T + a * T_out);
        if (T < S1)
            T = S1;
    } else if (T > S1) {
        if (T > T_out) {
            const double q = checked((T - S1) * a / (S2 - S1)); // S1 < T <= S2
            T = checked(q * T_out + (1 - q) * T);
        }
        if (T < S1)
            T = S1;
    }

    // The cooling power holds the part at its highest temperature without the outdoor air.
    const double high = part.Maxtemp.at(d);
    if (T > high) {
        part.Cool.at(n) = single(netInflowAt(high));
        return part.Maxtemp.at(d);
    }
    return single(T);
}

float MaxCalcTemp(ExternalBuildingPart &part, const ControlledPartInputs &in, int Index, float InBuildinTemp,
                  float GuessTemp, float OutDoorTemp) {
    const int n = vb::CInt(2.0 * OutDoorTemp);
    return GetATemp(part, in, InBuildinTemp, GuessTemp, Index, n);
}

} // namespace qel
