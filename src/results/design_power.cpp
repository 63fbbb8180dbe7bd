#include "results/design_power.h"

#include "results/air_heat_flow.h"

#include <cmath>

namespace qel {

namespace {

bool bit(std::int16_t flags, int n) {
    return (flags >> n) & 1;
}

float classTemperature(int c) {
    return static_cast<float>(c) / 2.0f;
}

std::int16_t doubledRounded(double T) {
    return vb::CInt(2.0 * T);
}

} // namespace

std::int16_t DesignTempClass(float T) {
    if (T > 49.5f)
        return 100;
    if (T < -49.5f)
        return -100;
    return doubledRounded(T);
}

std::int16_t DesignTempClassUA(float T, int d, const RunTableInputs &run) {
    const int c = d == 1 ? 1 : 2;
    if (T > 49.5f)
        return 100;
    if (T > run.ClimateMaxTempClass.at(d)) {
        float t = T + LargerOf(0.0f, run.ClimateMaxTempDayPart.at(d) - run.ClimateMaxTempClass.at(d));
        if (t > 50.0f)
            t = 50.0f;
        return doubledRounded(t);
    }
    if (T < -49.5f)
        return -100;
    if (T < run.ClimateMinTempClass.at(0)) {
        float t = T + LargerOf(0.0f, run.ClimateMinTempDayPart.at(d) - run.ClimateMinTempClass.at(d));
        if (t < -50.0f)
            t = -50.0f;
        return doubledRounded(t);
    }
    int n = -99;
    while (n < 100 && !(run.TempOfClass.at(c).at(n) > T))
        ++n;
    return vb::CInt(LargerOf(2.0f * T, static_cast<float>(n)));
}

namespace {

// The class of a design temperature H the user gave for day part d (supply air read from day part j).
int classOfOwnTemperature(RunTableInputs &run, int d, int j, float H) {
    const int dt = run.USERDAY_I;
    int L;
    const int lowest = run.TempClassMin.at(d);
    if (classTemperature(run.HourClassMin.at(d)) > H) {
        // Colder than the climate's coldest hour: the class scales with the temperature, and the run
        // tables get the coldest class's supply air and air flow there. A coldest hour of exactly 0 °C
        // gives no scale; the temperature's own class is used then.
        const int coldest = run.HourClassMin.at(0);
        L = coldest != 0 ? vb::CInt(2.0 * H * lowest / coldest) : doubledRounded(H);
        auto &supply = run.SupplyAirByTempClass.at(dt);
        supply.at(d).at(L) = supply.at(j).at(lowest);
        auto &flow = run.AirFlowByClass.at(dt).at(d);
        flow.at(L) = flow.at(lowest);
    } else {
        const auto &temp = run.TempOfClass.at(d);
        // A search that finds no class keeps to the run's own range: its lowest class when the
        // temperatures never change, its highest when none is warmer.
        const bool belowClimate = temp.at(-99) > H;
        L = belowClimate ? lowest : run.TempClassMax.at(d);
        for (int n = -99; n <= 99; ++n)
            if (belowClimate ? temp.at(n) != temp.at(n + 1) : temp.at(n) > H) {
                L = n;
                break;
            }
    }
    return L;
}

// Supply air temperature of the system at class L; previous when the system type sets none.
float supplyTemperatureAt(const RunTableInputs &run, std::int16_t system, int d, int L, float H,
                          float previous) {
    const int dt = run.USERDAY_I;
    switch (system) {
    case 0:
        return -999.0f;
    case 1:
    case 2:
    case 3:
        return run.SupplyAirByTempClass.at(dt).at(d).at(L);
    case 4:
    case 5:
        return H;
    default:
        return previous;
    }
}

// The fans' temperature rises: a into the supply air, b after the recovery, e into the exhaust air.
struct FanRises {
    float a;
    float b;
    float e;
};

FanRises fanRisesAt(const ResultProjectInputs &project, int dt, float Q) {
    const double designFlow = project.Qe_SupplyAirFlow_Dim.at(dt);
    double f;
    if (Q <= 1e-10f)
        f = 0.0;
    else if (designFlow <= Q)
        f = 1.0;
    else
        f = 0.3 + 0.7 * std::exp(2.5 * vb::Log(Q / designFlow));

    const auto &P = project.ComponentEnergyByDayType.at(dt);
    auto p = [&P](int r, int c) { return P.at(r).at(c); };
    const float eta = (p(4, 2) * p(4, 1) + p(3, 2) * p(3, 1)) / 20000.0f;
    const float dTf = checkedSingle(f * project.Qe_Fantal.at(dt) * 1000.0 / kAirHeatCapacity * eta);

    float a = dTf * p(1, 1) / 100.0f;
    float b = dTf * p(1, 3) / 100.0f;
    const float supplyLoss = p(3, 4) == 0.0f ? (1.0f - p(3, 2) * p(3, 1) / 10000.0f) * dTf / 2.0f
                                             : (1.0f - p(3, 2) / 100.0f) * dTf / 2.0f;
    if (p(3, 3) == 0.0f)
        a += supplyLoss;
    else
        b += supplyLoss;
    float e = dTf * p(2, 1) / 100.0f;
    const float exhaustLoss = p(4, 4) == 0.0f ? (1.0f - p(4, 2) * p(4, 1) / 10000.0f) * dTf / 2.0f
                                              : (1.0f - p(4, 2) / 100.0f) * dTf / 2.0f;
    if (p(4, 3) != 0.0f)
        e += exhaustLoss;
    return {a, b, e};
}

} // namespace

VentilationAirDesign VentilationAirDesignStep(ResultContext &ctx, const VentilationAirRequest &q) {
    RunTableInputs &run = ctx.run;
    const ResultProjectInputs &project = ctx.project;
    const int d = q.d;
    const int dt = run.USERDAY_I;
    const int j = q.DiffDay ? d : q.k;
    VentilationAirDesign out;
    out.Ts = q.previousTs;
    out.Te = classTemperature(run.HourClassMin.at(q.DiffDay ? d : q.k));

    float H;
    int L;
    if (q.programEUT) {
        H = classTemperature(run.HourClassMin.at(j));
        L = run.TempClassMin.at(j);
    } else {
        H = q.TempEUT;
        if (H < -49.5f || H > 49.5f) {
            out.outOfRange = true;
            return out;
        }
        L = classOfOwnTemperature(run, d, j, H);
    }

    const auto &flow = run.AirFlowByClass.at(dt);
    const float Q = q.DiffDay ? flow.at(d).at(L) : LargerOf(flow.at(1).at(L), flow.at(2).at(L));
    out.Q = Q;

    out.Ts = supplyTemperatureAt(run, project.Qe_Systemval.at(dt), d, L, H, out.Ts);
    const float Ts = out.Ts;

    const float limit = project.SfpFlowData1.at(dt);
    double PH = 0.0;
    if (H <= limit) {
        PH = (static_cast<double>(limit) - H) * Q * kAirHeatCapacity / 1000.0;
        H = limit;
    }

    const FanRises rises = fanRisesAt(project, dt, Q);
    const float a = rises.a;
    const float b = rises.b;
    const float e = rises.e;

    if (q.fanHeatRise)
        H += a;
    // The heat-recovery efficiency of the class the air is designed at.
    float Tx = q.ITemp;
    if (q.fanHeatRise)
        Tx += e;
    out.RecoveryRise = (Tx - H) * project.Qe_Verkningsgrad.at(dt) / 100.0f;
    // The supply air's own fan heat: the exhaust fan's heat that the exchanger recovers is in its rise
    // already, so the rows add up to the temperature before the coil.
    out.FanHeatRise = a + b;
    if (q.recoveryRise)
        H += out.RecoveryRise;
    if (q.fanHeatRise)
        H += b;

    auto coilPower = [&](float h) {
        return checkedSingle((static_cast<double>(Ts) - h) * Q * kAirHeatCapacity / 1000.0 + PH);
    };
    out.P = coilPower(H);

    if (q.recoveryRise && q.fanHeatRise && q.programEUT && out.P != 0.0f) {
        // Agree with the heating coil of the last run when the two are close.
        const float runCoil = ctx.store.Resultat().HeatBatt().Eff(d);
        const float delta = (Ts - H) - runCoil / Q / static_cast<float>(kAirHeatCapacity) * 1000.0f;
        if (std::fabs(delta) < 0.1f) {
            H += delta;
            out.RecoveryRise += delta;
            out.P = coilPower(H);
        }
    }
    out.TempBeforeCoil = H;
    return out;
}

namespace {

// The design outdoor temperature as shown, the transmission class and temperature and the solar gain;
// kept from the day part before when no choice is set.
struct DesignOutdoor {
    float I = 0.0f;
    int F = 0;
    float R = 0.0f;
    float S = 0.0f; // W/m²
};

void chooseDesignOutdoor(const RunTableInputs &run, DesignPowerData &data, int d, int k, DesignOutdoor &out) {
    const auto &solar = run.SolarLoadByTempClass.at(run.USERDAY_I);
    const bool diffDay = data.DiffDay != 0;
    const int choice = data.DUTChoice.at(0) != 0   ? 0
                       : data.DUTChoice.at(1) != 0 ? 1
                       : data.DUTChoice.at(2) != 0 ? 2
                                                   : -1;
    if (choice == 0) {
        const int e = diffDay ? d : k;
        out.I = classTemperature(run.HourClassMin.at(e));
        out.F = run.TempClassMin.at(e);
        out.S = solar.at(4).at(diffDay ? d : 2).at(run.HourClassMin.at(d));
    } else if (choice == 1) {
        out.I = data.TempDUT.at(d);
        out.F = DesignTempClass(out.I);
        out.S = solar.at(4).at(diffDay ? d : 2).at(out.F);
    } else if (choice == 2) {
        out.I = data.TempDUT.at(d);
        const int B = DesignTempClass(out.I);
        out.F = DesignTempClassUA(out.I, d, run);
        out.S = solar.at(4).at(d).at(B);
    }
    if (choice >= 0) {
        out.R = classTemperature(out.F);
        data.DesignTemps.at(d + 1) = static_cast<float>(vb::roundHalfAwayFromZero(out.I, 1));
        data.DesignTemps.at(d + 3) = out.R;
    }
}

// The gains chosen, and the net and total power of day part d from the transmission power K.
void sumGainsAndNetPower(DesignPowerData &data, int d, float K) {
    float gains = 0.0f;
    if (bit(data.FreeEffChoice, 1))
        gains += data.BaseSlabGain.at(d);
    if (bit(data.FreeEffChoice, 2))
        gains += data.VentGain.at(d);
    if (bit(data.FreeEffChoice, 3))
        gains += data.SolarGain.at(d);
    if (bit(data.FreeEffChoice, 4))
        gains += data.InternalGain.at(d);
    data.GainSum.at(d) = gains;
    // The net power of day part d sits at d - 1 (0..1); d + 1 (2..3) holds the transmission power.
    float net = K - gains;
    if (bit(data.FreeEffChoice, 0))
        net -= data.OwnGain.at(d);
    data.BuildingPower.at(d - 1) = net;
    data.TotalPower.at(d) = data.CoilPower.at(d) + net;
}

} // namespace

void CalcDesignPower(ResultContext &ctx, DesignPowerData &data) {
    const RunTableInputs &run = ctx.run;
    const int dt = run.USERDAY_I;
    const auto &solar = run.SolarLoadByTempClass.at(dt);
    const int k = run.HourClassMin.at(1) >= run.HourClassMin.at(2) ? 2 : 1;
    const bool diffDay = data.DiffDay != 0;
    const float A = ctx.project.Qe_Totalyta;
    const bool whole = data.WholeBuilding == 1;
    // Per m² of a building without floor area there is nothing to show: those values are 0.
    auto perArea = [A](float v) { return A != 0.0f ? v / A : 0.0f; };

    DesignOutdoor out;
    float Ts = 0.0f;
    for (int d = 1; d <= 2; ++d) {
        chooseDesignOutdoor(run, data, d, k, out);
        const int F = out.F;
        const float R = out.R;
        const float S = out.S;

        VentilationAirRequest request;
        request.d = d;
        request.k = k;
        request.DiffDay = diffDay;
        request.programEUT = data.EUTChoice.at(0) != 0;
        request.TempEUT = data.TempEUT.at(d);
        request.ITemp = data.ITemp;
        request.recoveryRise = bit(data.FreeEffChoice, 5);
        request.fanHeatRise = bit(data.FreeEffChoice, 6);
        request.previousTs = Ts;
        const VentilationAirDesign vent = VentilationAirDesignStep(ctx, request);
        data.ProgramEUT.at(d) = vent.Te;
        if (vent.outOfRange) {
            data.CoilPower.at(d) = -999.0f;
            return;
        }
        Ts = vent.Ts;
        data.RecoveryRise.at(d) = vent.RecoveryRise;
        data.FanHeatRise.at(d) = vent.FanHeatRise;
        data.TempBeforeCoil.at(d) = vent.TempBeforeCoil;

        const float Cl = AirHeatFlowBySqrtDT(d, data.ITemp, R, dt, ctx.project);
        const float dT = data.ITemp - R;
        const float K =
            whole ? dT * data.UA + dT * Cl / 1000.0f : perArea(dT * data.UA) * 1000.0f + perArea(dT * Cl);
        data.BuildingPower.at(d + 1) = checkedSingle(K);
        data.DesignTemps.at(d - 1) = R;

        const float slabLoss = (ctx.project.Qe_Base.at(3) - data.ITemp) * ctx.project.UAByDirection.at(5);
        float internal = 0.0f;
        for (int i = 1; i <= 3; ++i)
            internal += solar.at(i).at(d).at(F);
        const double ventGain = (static_cast<double>(vent.Ts) - data.ITemp) * vent.Q * kAirHeatCapacity;
        if (whole) {
            data.BaseSlabGain.at(d) = slabLoss / 1000.0f;
            data.VentGain.at(d) = checkedSingle(ventGain * A / 1000000.0);
            data.InternalGain.at(d) = internal * A / 1000.0f;
            data.SolarGain.at(d) = A * S / 1000.0f;
            data.CoilPower.at(d) = A * vent.P / 1000.0f;
            data.DesignAirFlow.at(d) = A * vent.Q;
        } else {
            data.BaseSlabGain.at(d) = perArea(slabLoss);
            data.VentGain.at(d) = checkedSingle(ventGain / 1000.0);
            data.InternalGain.at(d) = internal;
            data.SolarGain.at(d) = S;
            data.CoilPower.at(d) = vent.P;
            data.DesignAirFlow.at(d) = vent.Q;
        }

        sumGainsAndNetPower(data, d, K);
    }
}

} // namespace qel
