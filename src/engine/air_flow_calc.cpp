/*
 * Sizes the air flow that keeps the rooms at their indoor maximum, and settles the design flows of
 * the system. CalcAirFlowsMode0 searches for the governing heat gain, turns it into a flow through
 * RequiredAirFlow, forms a separate cooling flow that a chiller limit may lower, and fits the fan
 * schedule to the result. DesignBuildingAirStep then weighs a calculated flow against the highest
 * flow and the hygiene flows. Results, warning counts and the reported flag live in the shared
 * AirFlowCalcState, which StartAirFlowCalcRun prepares for a run.
 */
#include "engine/air_flow_calc.h"

#include "engine/checked_math.h"
#include "loads/shema.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace qel {

namespace {

constexpr double kAir = 1215.6; // J/(m³ K)
constexpr const char *kStep = "CalcAirFlows";

float Single(double x) {
    return single(x);
}

// A plain floating-point division by zero would give an infinity or NaN that spreads through the
// flows; here a total area of 0 ends the step with an error.
double Over(double a, double b) {
    if (b == 0)
        throw vb::DivisionByZero();
    return a / b;
}

float AtLeast(float v, float floor) {
    return v < floor ? floor : v;
}

MessagePiece text(std::int16_t n) {
    return MessagePiece{n, {}};
}
MessagePiece lit(std::string s) {
    return MessagePiece{0, std::move(s)};
}

// As the patterns "0" and "0.0" show a number.
std::string Fixed(double x, int decimals) {
    // The value is rounded before printing because printf alone commonly rounds an exact half to
    // even: 2.5 without decimals shows as 3 here, not 2.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, vb::roundHalfAwayFromZero(x, decimals));
    return buf;
}

} // namespace

DesignFlowSettings DesignFlowSettingsFor(const Project &p, std::int16_t U, float runHighestFlow) {
    DesignFlowSettings s;
    s.Qe_Systemval = p.Qe_Systemval.at(U);
    s.Qe_SupplyAirFlow_Max = runHighestFlow;
    s.Qe_SupplyAirTemp_high = p.Qe_SupplyAirTemp_high.at(U);
    s.Qe_HygienFlow.at(1) = p.Qe_HygienFlow.at(U, 1);
    s.Qe_HygienFlow.at(2) = p.Qe_HygienFlow.at(U, 2);
    s.Qe_MinFlow0 = p.Qe_MinFlow.at(U, 0);
    s.Qe_MinFlow1 = p.Qe_MinFlow.at(U, 1);
    s.Qe_NightFan = p.Qe_NightFan.at(U);
    s.Qe_CoolFactor = p.Qe_CoolFactor.at(U);
    s.CoolLimitOn = p.CoolLimitOn.at(U);
    s.MaxCoolPower = p.MaxCoolPercent.at(U);
    s.Bl_UserFlowSel = p.Bl_UserFlowSel.at(U);
    s.Qe_FlowSort5 = p.Qe_FlowSort.at(5);
    s.Qe_Totalyta = p.Qe_Totalyta;
    s.BaseArea = p.Qe_Base.at(0);
    s.BaseU = p.Qe_Base.at(2);
    return s;
}

void StartAirFlowCalcRun(AirFlowCalcState &s) {
    s.ScheduleWarningCount = 0;
    s.AirFlowCaseByClass.fill(0);
    s.CoolLimitReported = false;
}

// Compares heat balances per m² but returns the gain of the winning case, not its balance. If the
// solar case has gain 35 and balance 18, and an internal-gain case has gain 30 and balance 20, the
// result is gain 30. On a tie the earlier case stays.
DesignHeatGain DesignHeatGainSearch(std::int16_t U, const DesignFlowSettings &s, const DesignFlowTables &t) {
    const DesignClimate &k = t.climate;
    const auto &solar = t.SolarLoadByTempClass.at(U).at(0);
    float Smax = solar.at(1).at(k.ClimateMaxClassIndex);
    double Ts = k.ClimateMaxClassIndex / 2.0;
    for (int c = k.ClimateMinClassIndex; c <= k.ClimateMaxClassIndex; ++c) {
        if (solar.at(1).at(c) > Smax) {
            Smax = solar.at(1).at(c);
            Ts = c / 2.0;
        }
        if (solar.at(2).at(c) > Smax) {
            Smax = solar.at(2).at(c);
            Ts = c / 2.0;
        }
    }
    const std::int16_t cs = vb::CInt(2 * Ts);
    const double A = s.Qe_Totalyta;
    // The indoor maximum is taken at the class of the solar peak, also for the four outdoor cases
    // further down.
    auto Tin = [&](int p) -> double { return t.Lv_InDoorTemp_Max.at(U, cs, p); };
    auto ground = [&](int p) {
        return (Tin(p) - t.GroundTempAtWarmestClass.at(p)) * static_cast<double>(s.BaseU) * s.BaseArea;
    };
    auto loss = [&](int p, int c) -> double { return t.LossFactorByClass.at(p).at(c); };
    const float gains[5] = {0, t.InternalGainPower.at(4), t.InternalGainPower.at(5),
                            t.InternalGainPower.at(7), t.InternalGainPower.at(8)};
    DesignHeatGain best;
    best.Balance = Single(Smax + Over(loss(1, cs) * (Ts - Tin(1)) - ground(1), A));
    best.CaseNo = 0;
    best.Gain = Smax;
    const float night = Single(Smax + Over(loss(2, cs) * (Ts - Tin(2)) - ground(2), A));
    // Only the balance to beat is raised; case 0 and its gain stand for both day parts.
    if (night > best.Balance)
        best.Balance = night;
    const double outdoor[5] = {0, k.ClimateMaxTempDayPart.at(1), k.ClimateMaxTempDayPart.at(2),
                               k.ClimateMinTempDayPart.at(1), k.ClimateMinTempDayPart.at(2)};
    const int cls[5] = {0, k.TempClassMax.at(1), k.TempClassMax.at(2), k.TempClassMin.at(1),
                        k.TempClassMin.at(2)};
    // Odd cases are day and even ones night: 1 and 2 use the highest outdoor temperatures, 3 and 4
    // the lowest.
    for (int n = 1; n <= 4; ++n) {
        const int p = n % 2 == 1 ? 1 : 2;
        const float balance = Single(Over((outdoor[n] - Tin(p)) * loss(p, cls[n]) - ground(p), A) + gains[n]);
        if (balance > best.Balance) {
            best.Balance = balance;
            best.CaseNo = static_cast<std::int16_t>(n);
            best.Gain = gains[n];
        }
    }
    return best;
}

// Subtracts the losses at the indoor maximum from the gain and converts the rest to a flow. A gain
// of 30 W/m² with losses of 10 W/m² leaves 1000 * 20 / 1215.6 = 16.45, and supply air 6 K below
// the room gives 2.74 l/s per m². Losses above the gain give 0.
float RequiredAirFlow(std::int16_t U, float SupplyTemp, std::int16_t c, std::int16_t dp, float Gain,
                      const DesignFlowSettings &s, const DesignFlowTables &t, const DesignFlowHooks &h) {
    const float Tin = t.Lv_InDoorTemp_Max.at(U, c, dp);
    const double Tout = c / 2.0;
    const auto &UA = t.UAByDirection;
    const double L1 = (static_cast<double>(UA.at(8)) + UA.at(6)) * (Tin - Tout);
    const double L2 = (Tin - static_cast<double>(t.GroundTempByClass.at(dp).at(c))) * UA.at(5);
    // Without the hook the neighbouring temperature equals Tin, so L3 is 0.
    const double Tc =
        h.ControlledAreaTemp ? h.ControlledAreaTemp(dp, Tin, Tin, t.climate.ClimateMaxTempClass) : Tin;
    const double L3 = (Tin - Tc) * UA.at(7);
    const float need = Single(1000 * (Gain - Over(L1 + L2 + L3, s.Qe_Totalyta)) / kAir);
    const double diff = static_cast<double>(Tin) - SupplyTemp;
    // With supply air hardly cooler than the room, or warmer, the need is returned undivided, as
    // for a difference of 1 K.
    if (diff < 0.01)
        return AtLeast(need, 0);
    return AtLeast(Single(need / diff), 0);
}

float CalcAirFlowsMode0(std::int16_t U, float SupplyTemp, std::int16_t c, std::int16_t dp,
                        const DesignFlowSettings &s, const DesignFlowTables &t, const DesignFlowHooks &h,
                        FanScheduleRef fan, AirFlowCalcState &state, DiagnosticSink &sink) {
    // Runs before the gain search and the required flow, so whatever it renews in the tables
    // behind t counts in this call.
    if (h.RefreshEnvelope)
        h.RefreshEnvelope(c);
    const float Gain = DesignHeatGainSearch(U, s, t).Gain;
    float Flow;
    if (t.Lv_InDoorTemp_Max.at(U, c, dp) > 100) {
        Flow = s.Qe_SupplyAirFlow_Max;
    } else {
        Flow = RequiredAirFlow(U, SupplyTemp, c, dp, Gain, s, t, h);
        if (h.SupplyAirCalc)
            h.SupplyAirCalc(c);
    }
    // The negated comparison also catches NaN, which Flow < 0 would let through.
    if (!(Flow >= 0))
        Flow = 1.0f;

    const std::int16_t cw = vb::CInt(2.0 * t.climate.ClimateMaxTempDayPart.at(1));
    const float Tsw = t.SupplyAirByTempClass.at(U).at(1).at(cw);
    const float TmaxDay = t.Lv_InDoorTemp_Max.at(U, c, 1);
    // The cooling supply air has to be colder than the daytime maximum, because the difference is
    // a divisor below. With a maximum of 25 °C, supply air at 18 stays 18, but 26 becomes 20.
    state.CoolSupplyAirTemp = TmaxDay > Tsw ? Tsw : TmaxDay - 5;
    state.CoolAirFlow = RequiredAirFlow(U, state.CoolSupplyAirTemp, c, dp, Gain, s, t, h);

    if (s.CoolLimitOn == 1 && s.Qe_Systemval == 3) {
        // A cooling factor of 0 books no chiller energy elsewhere; read it as 0.01 here too.
        const double CF = s.Qe_CoolFactor == 0 ? 0.01 : s.Qe_CoolFactor;
        const double A = s.Qe_Totalyta;
        // The power in W spent on cooling the day hygiene flow: 0.5 l/s per m² over 1000 m²,
        // cooled 10 K at a factor of 3, takes about 2026 W.
        const float P =
            Single(s.Qe_HygienFlow.at(1) *
                   (kAir * A * (t.FlowCalcAirTempByClass.at(U).at(1).at(cw) - static_cast<double>(Tsw)) /
                    1000 / CF));
        const double limitW = static_cast<double>(s.MaxCoolPower) * 1000;
        if (P > limitW) {
            sink.report(Diagnostic{Severity::Warning, kStep, {text(1295), lit(Fixed(P, 0))}});
        } else {
            // The flow that the power left over can cool: 10000 W over 1000 m² at 5 K and a factor
            // of 3 gives about 4.94 l/s per m².
            const float NewFlow = Single(
                CF * 1000 *
                (Over(Over(limitW - P, A), static_cast<double>(TmaxDay) - state.CoolSupplyAirTemp) / kAir));
            // Reported once until the run state is reset, and before the reduction, so that the
            // message shows the flow as it was required.
            if (!state.CoolLimitReported) {
                state.CoolLimitReported = true;
                sink.report(Diagnostic{Severity::Information,
                                       kStep,
                                       {text(1296), lit(Fixed(state.CoolAirFlow, 1)), lit(" newflow="),
                                        lit(Fixed(NewFlow, 1))}});
            }
            // The limit takes effect only when it is below the required flow, and never cuts below
            // either hygiene flow.
            if (state.CoolAirFlow > NewFlow)
                state.CoolAirFlow = AtLeast(AtLeast(NewFlow, s.Qe_HygienFlow.at(1)), s.Qe_HygienFlow.at(2));
        }
    }
    // Without the limit the cooling flow stays as required, also with the fan off at night: every reader
    // takes it as a flow in l/s m², so no factor belongs here.

    if (!fan.assigned) {
        state.AirFlowFactor.at(1) = state.AirFlowFactor.at(2) = 1.0f;
        return Flow;
    }
    if (fan.schedule == nullptr) {
        if (state.ScheduleWarningCount < 2)
            sink.report(Diagnostic{Severity::Warning,
                                   kStep,
                                   {lit("Kan ej hitta schema för fläkt, var god att åtgärda detta!")}});
        state.ScheduleWarningCount = vb::toInt16(state.ScheduleWarningCount + 1.0);
        state.AirFlowFactor.at(1) = state.AirFlowFactor.at(2) = 1.0f;
        return Flow;
    }
    Shema &S = *fan.schedule;
    S.Vag = true;
    S.VagHalv = s.Qe_MinFlow0;
    if (s.Qe_Systemval == 3) {
        if (std::fabs(S.VagHel) <= 0.0001f) {
            S.Avg(1) = Flow;
            S.Avg(2) = Flow;
        }
        state.AirFlowFactor.at(1) = state.AirFlowFactor.at(2) = 1.0f;
        state.FanScheduleFlow.at(U, 1) = S.Avg(1);
        state.FanScheduleFlow.at(U, 2) = S.Avg(2);
        return Flow;
    }
    S.VagHel = Flow;
    S.VagHygNatt = s.Qe_HygienFlow.at(2);
    S.VagHygDag = s.Qe_HygienFlow.at(2);
    S.MaxEVärdeAuto = 0;
    S.CalcAverFan();
    for (std::int16_t p = 1; p <= 2; ++p) {
        // The small addend keeps the division defined when Flow is 0; at ordinary flows it hardly
        // matters, as 1 / 2.0001 is still about 0.5.
        state.AirFlowFactor.at(p) = Single(S.Avg(p) / (Flow + 0.0001f));
        state.FanScheduleFlow.at(U, p) = s.Qe_HygienFlow.at(p);
    }
    return Flow;
}

void DesignBuildingAirStep(std::int16_t U, float CalcFlow, const DesignFlowSettings &s, RunDesignFlows flows,
                           AirFlowCalcState &state, DiagnosticSink &sink) {
    float &Dim = flows.Qe_SupplyAirFlow_Dim;
    float &Max = flows.Qe_SupplyAirFlow_Max;
    auto raiseToHygiene = [&] { Dim = AtLeast(AtLeast(Dim, s.Qe_HygienFlow.at(1)), s.Qe_HygienFlow.at(2)); };
    auto chooseDim = [&](bool vav) {
        // At -900 or below the user's flow selection is not consulted at all.
        if (!(s.Qe_SupplyAirTemp_high > -900)) {
            Dim = Max;
            return;
        }
        // With CalcFlow 3 and Max 2, selection -1 gives 3, while 0 and 1 give 2. Under -1 a
        // variable-flow system also moves Max to 3. An unknown selection warns and leaves Dim as
        // it was.
        switch (s.Bl_UserFlowSel) {
        case -1:
            Dim = CalcFlow;
            if (vav) {
                Max = CalcFlow;
                state.DesignBuildingFlow.at(U) = CalcFlow;
            }
            break;
        case 0:
            Dim = CalcFlow;
            if (Dim > Max)
                Dim = Max;
            break;
        case 1:
            Dim = Max;
            break;
        default:
            sink.report(Diagnostic{Severity::Warning, "DesignBuildingAirStep", {text(1194)}});
            break;
        }
    };
    switch (s.Qe_Systemval) {
    case 0:
        Dim = 0;
        state.DesignMinAirFlow = 0;
        break;
    case 1:
        chooseDim(false);
        state.DesignMinAirFlow = s.Qe_MinFlow0;
        raiseToHygiene();
        break;
    case 2:
        chooseDim(true);
        if (s.Qe_FlowSort5 == 0) {
            // Here the minimum flow is a percentage of Dim before the hygiene raise: 40 with a Dim
            // of 2.5 gives 1.0.
            state.DesignMinAirFlow = Single(static_cast<double>(s.Qe_MinFlow0) * Dim / 100);
        } else {
            if (s.Qe_FlowSort5 != 1)
                sink.report(Diagnostic{Severity::Warning, "DesignBuildingAirStep", {text(1306)}});
            state.DesignMinAirFlow = s.Qe_MinFlow1;
        }
        raiseToHygiene();
        break;
    case 3:
    case 4:
    case 5:
        // These systems keep the run's design flow apart from this raise, and their minimum flow
        // is not set here.
        raiseToHygiene();
        break;
    default:
        break;
    }
}

} // namespace qel
