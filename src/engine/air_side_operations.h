#pragma once
// The air-side operations of the current day type that the supply-air and flow-fraction steps ask for a
// day part dp (1 day, 2 night) and an outdoor-temperature class c (T = c/2 °C): air flows by the system's
// kind and control mode, and the indoor temperatures of the heat balance. Flows in l/s per m² of heated
// floor area, temperatures in °C. The run implements them over its project and tables; tests give fakes.
#include <cstdint>

namespace qel {

class AirSideOperations {
public:
    virtual ~AirSideOperations() = default;

    // The flow the system runs at under its mode.
    virtual float AirFlowBySystemMode(std::int16_t dp, float T) = 0;
    // The largest flow the system can run at.
    virtual float AirFlowLimitBySystemMode(std::int16_t dp, float T, bool applyFactor) = 0;
    // Whether active night cooling runs at T; may lower the run's lowest start temperature.
    virtual bool NightCoolingActive(float T) = 0;
    // The flow that holds indoor temperature Tt with supply air at Ts and infiltrating air at Ti.
    virtual float AirFlowForIndoorTemp(std::int16_t dp, std::int16_t c, float Tt, float Ts, float Ti) = 0;
    // The indoor temperature with the mode's own flow, at least Tmin (-9999: no limit).
    virtual float AirTempBySystemMode(std::int16_t dp, std::int16_t c, float Tmin, float Tout) = 0;
    // The indoor temperature at the flow limit; -999 without an air system.
    virtual float IndoorTempAtAirFlowLimit(std::int16_t dp, std::int16_t c, float Tout) = 0;
    // The indoor temperature at the flow limit, at least the lowest allowed indoor temperature.
    virtual float LimitToClassTemperature(std::int16_t dp, std::int16_t c, float Tout) = 0;
    // The indoor temperature with the given flow, with the class's supply-air temperature as the table
    // holds it at the time of the call.
    virtual float IndoorTempAtAirFlow(std::int16_t dp, std::int16_t c, float Tout, float flow) = 0;

    // AirTempBySystemMode, then IndoorTempAtAirFlowLimit of the same class into limit: an air side that
    // forms both from one balance may give them at once.
    virtual float AirTempAndFlowLimit(std::int16_t dp, std::int16_t c, float Tmin, float Tout, float &limit) {
        const float air = AirTempBySystemMode(dp, c, Tmin, Tout);
        limit = IndoorTempAtAirFlowLimit(dp, c, Tout);
        return air;
    }
    // From HoldClassBalances(c) until ReleaseClassBalances(), class c is calculated again with other
    // solar loads only: the envelope, the leakage and the controlled part's temperatures stay as they are,
    // so an air side may keep what its balances of the class take besides the solar load.
    virtual void HoldClassBalances(std::int16_t) {}
    virtual void ReleaseClassBalances() {}
    // What the supply-air step asks for class c for what asking does (a flow can start night cooling), the
    // answers not needed: AirTempBySystemMode of the day and of the night part, then, where limits is set,
    // LimitToClassTemperature of each part whose temperature lies above its supply air S1 or S2.
    virtual void AskModeAndFlowLimits(std::int16_t c, float TminDay, float TminNight, float Tout, float S1,
                                      float S2, bool limits) {
        const float A1 = AirTempBySystemMode(1, c, TminDay, Tout);
        const float A2 = AirTempBySystemMode(2, c, TminNight, Tout);
        if (limits) {
            if (A1 > S1)
                LimitToClassTemperature(1, c, Tout);
            if (A2 > S2)
                LimitToClassTemperature(2, c, Tout);
        }
    }
};

} // namespace qel
