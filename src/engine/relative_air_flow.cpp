/*
 * Finds one class's relative air flow by walking a decision tree in which the first branch that
 * fits settles the result. CalcAirFlowsMode1 compares supply air, room and set temperatures, and
 * asks the air side and the share solver for the flows and temperatures it needs. The tree sits in
 * a lambda working on R, so each early return still meets the same lower limit and rounding at the
 * end. A night class reads the day's stored flow, so the day part has to be calculated first.
 */
#include "engine/relative_air_flow.h"

#include "engine/checked_math.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <cmath>

namespace qel {

namespace {

// Plain floating-point division by zero would go on silently with infinity or NaN; this turns it
// into the run-time error the caller catches.
double Over(double a, double b) {
    if (b == 0)
        throw vb::DivisionByZero();
    return a / b;
}

float Single(double x) {
    return single(x);
}

// Twice a temperature, rounded down to its class.
std::int16_t FloorClass(float T) {
    // Rounds towards the colder class below zero as well: 21.3 °C gives class 42, and -0.3 °C
    // gives -1 where truncation would give 0.
    return vb::toInt16(std::floor(2.0 * static_cast<double>(T)));
}

} // namespace

RelativeFlowSettings RelativeFlowSettingsFor(const Project &p, std::int16_t U, float runDesignFlow) {
    RelativeFlowSettings s;
    s.Qe_Systemval = p.Qe_Systemval.at(U);
    // The only setting taken from the caller and not from the project, so the flow is relative to
    // the design flow of the run.
    s.Qe_SupplyAirFlow_Dim = runDesignFlow;
    s.Qe_SupplyAirTemp_low = p.Qe_SupplyAirTemp_low.at(U);
    s.Qe_SupplyAirTemp_high = p.Qe_SupplyAirTemp_high.at(U);
    s.Qe_HygienFlow1 = p.Qe_HygienFlow.at(U, 1);
    s.Qe_NightFan = p.Qe_NightFan.at(U);
    s.Qe_Totalyta = p.Qe_Totalyta;
    return s;
}

float CalcAirFlowsMode1(std::int16_t U, float SupplyTemp, float RefTemp, std::int16_t c, std::int16_t dp,
                        const RelativeFlowSettings &s, const RelativeFlowTables &t, AirSideOperations &ops,
                        const DayPartShareSolver &solve, ByClass<float> &AirFlowCaseByClass,
                        DiagnosticSink &sink) {
    // Dividing by 2.0 keeps the half degree: class -5 is -2.5 °C.
    const float T = static_cast<float>(c / 2.0);
    const bool Flag = s.Qe_Systemval == 2;
    const double Dim = s.Qe_SupplyAirFlow_Dim;
    const float Low = s.Qe_SupplyAirTemp_low;
    // The day type and class by value: the asks of the air side between the reads need not reload them.
    auto tmin = [&t, U, c](int k) { return t.Lv_InDoorTemp_Min.at(U, c, k); };
    auto tset = [&t, U, c](int k) { return t.Lv_InDoorTemp_Set.at(U, c, k); };
    auto factor = [&t](int k) { return static_cast<double>(t.AirFlowFactor.at(k)); };
    auto enter = [&AirFlowCaseByClass, c](int caseNo) { AirFlowCaseByClass.at(c) = static_cast<float>(caseNo); };
    // An absolute flow made relative to the design flow while the fan runs: 0.6 with a design flow
    // of 1.5 and a running factor of 0.5 gives 0.4, then 0.8.
    auto modeFlowShare = [&] { return Over(Over(ops.AirFlowBySystemMode(dp, T), Dim), factor(dp)); };

    double R = 0;
    [&] {
        if (s.Qe_Systemval == 0)
            return;
        // Every way on reads these tables of the day type first.
        const auto &supplyU = t.SupplyAirByTempClass.at(U);
        const auto &indoorU = t.IndoorTempTable.at(U);
        const auto &balanceU = t.Lv_BalansTemp.at(U);
        auto supply = [&](int k, std::int16_t cls) { return supplyU.at(k).at(cls); };
        auto indoor = [&](int k, std::int16_t cls) { return indoorU.at(k).at(cls); };
        auto balance = [&](int k, std::int16_t cls) { return balanceU.at(k).at(cls); };
        if (dp == 2) {
            if (!(supply(-2, c) < indoor(2, c) && s.Qe_NightFan != 99 && t.AirFlowFactor.at(2) != 0))
                return;
            // Night cooling gets a solved flow only if the day ran above its hygiene share. With
            // hygiene flow 0.35, design flow 1.4 and day factor 0.5 that share is 0.35 / 0.7 =
            // 0.5.
            if (ops.NightCoolingActive(T) &&
                Single(Over(s.Qe_HygienFlow1, Dim * factor(1))) < t.RelAirFlowByClass.at(1).at(c)) {
                R = solve(2, c, tmin(2), Flag, RefTemp);
                return;
            }
        } else if (!(supply(-1, c) < indoor(1, c))) {
            return;
        }

        const float maxDp = t.ClimateMaxTempDayPart.at(dp);
        const std::int16_t cw = FloorClass(maxDp);
        // Without an upper supply temperature, a room no warmer than the supply air gets no flow
        // (case 3), a day set temperature the supply air cannot get below gets the full flow (case
        // 2), and a room above that set temperature gets a proportional flow (case 1).
        if (s.Qe_SupplyAirTemp_high <= -900) {
            const float tM = ops.AirTempBySystemMode(dp, t.TempClassMax.at(dp), tmin(dp), RefTemp);
            const float Ti = indoor(dp, c);
            if (!(Ti > SupplyTemp)) {
                enter(3);
                return;
            }
            if (!(tset(1) > SupplyTemp)) {
                enter(2);
                R = 1;
                return;
            }
            if (Ti - tset(1) > 0) {
                enter(1);
                const double K = Over(static_cast<double>(tM) - Low, static_cast<double>(Ti) - supply(dp, c));
                if (maxDp == balance(dp, cw))
                    return;
                // Places the class between its balance temperature and the warmest outdoor
                // temperature. At 20 °C, with both balance temperatures 15 and a maximum of 25,
                // this is 5 / 10 = 0.5; a K of 1.2 then gives 0.6.
                const double Ratio = Over(static_cast<double>(T) - balance(dp, c),
                                          static_cast<double>(maxDp) - balance(dp, t.TempClassMax.at(dp)));
                const double V = K * Ratio;
                // The absolute flow left open here is the design flow, so the relative flow is V.
                R = V < 0 ? 0 : V;
                return;
            }
            if (s.Qe_Totalyta == 0)
                sink.report(Diagnostic{Severity::Warning, "CalcAirFlows", {{1298, {}}, {1299, {}}}});
            enter(0);
            return;
        }

        // Leaves the flow at 0 and keeps modeFlowShare below from dividing by a zero running
        // factor.
        if (t.AirFlowFactor.at(dp) == 0)
            return;
        if (dp == 2)
            ops.NightCoolingActive(T); // asked for the state it keeps
        const float tAir = ops.AirTempBySystemMode(dp, c, tmin(dp), RefTemp);
        const bool Zero = Single(static_cast<double>(maxDp) - balance(1, cw)) == 0;
        if (tAir < tset(1) || Zero) {
            enter(4);
            // Active night cooling may take the room down to its lowest allowed temperature;
            // otherwise the flow is solved for the set temperature.
            if (ops.NightCoolingActive(T) && dp == 2)
                R = solve(dp, c, tmin(dp), Flag, RefTemp);
            else
                R = solve(dp, c, tset(dp), true, RefTemp);
            return;
        }
        if (indoor(dp, c) > supply(-dp, c)) {
            enter(6);
            R = solve(dp, c, tset(dp), true, RefTemp);
            return;
        }
        enter(5);
        // Set before the shares are worked out, because the return for a zero span below keeps
        // this value.
        R = modeFlowShare();
        const std::int16_t warm1 = t.TempClassMax.at(1);
        auto share = [&](std::int16_t p, int capEntry) {
            const float t1 = ops.AirTempBySystemMode(p, c, tmin(p), RefTemp);
            const float t2 = ops.AirTempBySystemMode(p, warm1, tmin(p), RefTemp);
            const float before = supply(-p, c);
            const float L = before < tset(p) ? before : Low;
            const float base = supply(capEntry, c);
            // Equal temperatures count as a share of 0, which avoids a zero divisor.
            return t1 == base ? 0.0 : (static_cast<double>(t2) - L) / (static_cast<double>(t1) - base);
        };
        const double r1 = share(1, -1);
        const double r2 = share(2, 2);
        // Takes the smaller share but passes over a negative night share: 0.8 and -0.2 give 0.8. A
        // negative day share is kept and can end as 0 flow.
        const double Sel = (r1 < r2 || r2 < 0) ? r1 : r2;
        const float D1 = Single(static_cast<double>(t.ClimateMaxTempDayPart.at(1)) - balance(1, warm1));
        const float D2 =
            Single(static_cast<double>(t.ClimateMaxTempDayPart.at(2)) - balance(2, t.TempClassMax.at(2)));
        const float D = D1 > D2 ? D1 : D2;
        if (D == 0)
            return;
        const double Ratio = (static_cast<double>(T) - balance(dp, c)) / D;
        if (Ratio < 0) {
            R = modeFlowShare();
            return;
        }
        if (indoor(dp, c) > tset(1)) {
            R = 1;
            return;
        }
        // The absolute flow left open here is the design flow times the running factor.
        R = Ratio * Sel;
    }();
    // Written as a negation so that NaN also becomes 0, which R < 0 would let through. There is no
    // upper limit here.
    if (!(R >= 0))
        R = 0;
    return Single(R);
}

} // namespace qel
