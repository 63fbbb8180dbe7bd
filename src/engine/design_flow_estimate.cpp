/*
 * Solves a steady heat balance for the air flow that holds a highest indoor temperature, then
 * divides two schedule averages by it. AutoDesignAirFlow refreshes the envelope through a hook
 * before any table is read, takes the gain from DesignHeatGainSearch and calls HeldFlow only when
 * the limit is at most 100 and lies above the supply temperature.
 */
#include "engine/design_flow_estimate.h"

#include "engine/checked_math.h"
#include "loads/shema.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

constexpr double kAir = 1215.6; // J/(m³ K)

// The flow that holds Tmax against the surplus the gain leaves; may be negative.
float HeldFlow(std::int16_t dp, float SupplyTemp, std::int16_t c, double Tmax, float Gain,
               const DesignFlowSettings &s, const DesignFlowTables &t, const DesignFlowHooks &h) {
    // Classes are half degrees, so c = 51 means 25.5 °C; an integer division would lose the half.
    const double Tout = c / 2.0;
    const auto &UA = t.UAByDirection;
    const double L1 = (static_cast<double>(UA.at(8)) + UA.at(6)) * (Tmax - Tout);
    const double L2 = (Tmax - static_cast<double>(t.GroundTempByClass.at(dp).at(c))) * UA.at(5);
    const float T = vb::toSingle(Tmax);
    // Without the hook the controlled area counts as being at Tmax, which makes L3 zero.
    const double Tc =
        h.ControlledAreaTemp ? h.ControlledAreaTemp(dp, T, T, t.climate.ClimateMaxTempClass) : Tmax;
    const double L3 = (Tmax - Tc) * UA.at(7);
    // The factor 1000 turns m³ into litres: a gain of 30 W/m² less losses of 10 leaves 20, and
    // with a lift of 10 K the flow is 1000 * 20 / 1215.6 / 10, about 1.65 l/s per m².
    const double need = 1000 * (Gain - vb::Divide(L1 + L2 + L3, s.Qe_Totalyta)) / kAir;
    return single(checked(need / (Tmax - SupplyTemp)));
}

} // namespace

std::optional<float> AutoDesignAirFlow(std::int16_t U, float SupplyTemp, std::int16_t c, std::int16_t dp,
                                       double TypedMaxIndoorTemp, const DesignFlowSettings &s,
                                       const DesignFlowTables &t, const DesignFlowHooks &h,
                                       FanScheduleRef fan, AirFlowCalcState &state) {
    std::optional<float> result;
    try {
        if (h.RefreshEnvelope)
            h.RefreshEnvelope(c);
        const float Gain = DesignHeatGainSearch(U, s, t).Gain;
        const double Tmax = TypedMaxIndoorTemp;
        float Flow;
        if (Tmax > 100) {
            Flow = s.Qe_SupplyAirFlow_Max;
        } else {
            // No lift: the highest flow.
            Flow = Tmax - SupplyTemp > 0 ? HeldFlow(dp, SupplyTemp, c, Tmax, Gain, s, t, h)
                                         : s.Qe_SupplyAirFlow_Max;
            if (h.SupplyAirCalc)
                h.SupplyAirCalc(c);
        }
        // Written as a negated test so that NaN would be replaced too, not only a negative flow;
        // zero passes unchanged.
        if (!(Flow >= 0))
            Flow = 1.0f;
        // Stored before the factors are worked out, so an error further down still returns the
        // flow.
        result = Flow;

        if (!fan.assigned || s.Qe_Systemval == 3) {
            state.AirFlowFactor.at(1) = state.AirFlowFactor.at(2) = 1.0f;
            return result;
        }
        if (fan.schedule == nullptr)
            throw vb::RuntimeError(91, "Object variable or With block variable not set");
        const Shema &S = *fan.schedule;
        const float day = single(vb::Divide(S.Avg(1), Flow));
        state.AirFlowFactor.at(1) = day;
        state.AirFlowFactor.at(2) = single(vb::Divide(S.Avg(2), Flow));
    } catch (const vb::RuntimeError &) {
        // The dialog shows what was found; nothing is said.
    }
    return result;
}

} // namespace qel
