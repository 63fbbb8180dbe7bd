#pragma once
// The air flow of the air-handling system for the current day type, a day part dp (1 day, 2 night) and
// the outdoor temperature T = c/2 °C of a class c: the flow it runs at under its kind and control mode,
// the largest flow it can run at, the flow of a constant or two-speed fan, and whether active night
// cooling runs. Flows in l/s per m² of heated floor area.
//
// Failures are the platform's run-time errors: a day part, day type or class outside its table is
// vb::SubscriptOutOfRange, for the caller's boundary to catch.
#include "climate/climate_tables.h"
#include "engine/air_side_operations.h"
#include "engine/climate_step.h"
#include "engine/room_temps.h"
#include "platform/offset_array.h"
#include "platform/vb.h"

#include <cmath>
#include <cstdint>

namespace qel {

struct Project;
class Shema;

// The day type's air-system settings the air side reads, taken from the project for day type U.
struct AirFlowSettings {
    std::int16_t Qe_Systemval = 0;  // 0 none, 1 CAV, 2 VAV, 3 water-borne cooling, 4 exhaust, 5 natural
    float Qe_SupplyAirFlow_Dim = 0; // design flow
    float Qe_MinFlow = 0;           // (U, 0): the low flow of a two-speed or outdoor-controlled fan
    vb::OffsetArray<float, 1, 2> Qe_HygienFlow{}; // per day part
    float Qe_DFlowBreak = 0; // (U, 1): below this outdoor temperature a two-speed fan runs low
    std::int16_t Bl_TwoFlow = 0;
    std::int16_t Qe_NightOnlyLowFlow = 0;
    std::int16_t Qe_NightFan = 0;           // 0: no fan at night; 99: no night air in the relative flow
    std::int16_t OutdoorControlledFlow = 0; // SpecialFlag(U, 2)
    float OutdoorControlTemp4 = 0;          // SpecialValue(U, 4): where the low flow is reached
    float OutdoorControlTemp5 = 0;          // SpecialValue(U, 5): where the design flow is reached
    std::int16_t NightCoolStartMode = 0;
    float NightCoolIndoorStartTemp = 0;
    float NightCoolMinTempUte = 0;
    float NightCoolMaxTempUte = 0;
    std::int16_t NightCoolLowTempAction = 0; // 0 down to the hygiene flow, 1 radiators heat
};

// runDesignFlow: the run's design flow of the day type, which the design step may have changed.
AirFlowSettings AirFlowSettingsFor(const Project &p, std::int16_t U, float runDesignFlow);

// What the air flows keep during a run.
struct AirFlowState {
    // The lowest outdoor temperature (°C) at which night cooling has started in this pass; 9999 none.
    float NightCoolLowestStartTemp = 9999;
    // The run's night-cooling switch per day type: the project's, cleared for good for a water-borne
    // cooling system. The project's own setting stays as the user typed it.
    vb::OffsetArray<float, 1, 2> Bl_ForcedNightCool{};
};

// At the start of a run: the night-cooling switches from the project.
void StartAirFlowRun(AirFlowState &s, const Project &p);
// Before a day type's temperature steps.
inline void StartAirFlowDayType(AirFlowState &s) {
    s.NightCoolLowestStartTemp = 9999;
}

// The run's tables the air flows read, for the current day type.
struct AirFlowTables {
    const ByDayPart<ByClass<float>> &TempOfClass;          // °C, columns 1 day, 2 night
    const ByClass<float> &IntakeAirTempDay;                // IntakeAirTempByClass(U, 1, c), °C
    const IndoorLimitTable &Lv_InDoorTemp_Min;             // (U, c, dp)
    const IndoorLimitTable &Lv_InDoorTemp_Set;             // (U, c, dp)
    const DayTypeDayPartClass<float> &Lv_BalansTemp;       // (U, dp, c)
    const DayTypeColumnClass<float> &IndoorTempTable;      // (U, entry, c)
    const DayTypeColumnClass<float> &SupplyAirByTempClass; // (U, entry, c)
    const vb::OffsetArray<float, 1, 2> &AirFlowFactor;     // the fan schedule's running factor
};

// The fan schedule's average flow of day part dp, with full flow the larger and both hygiene levels the
// smaller of the two hygiene flows. The schedule keeps these levels.
float ScheduleAverageAirFlow(std::int16_t dp, float hygDay, float hygNight, Shema &schedule);

// The air flows of the current day type U. The indoor-temperature operations of the heat balance are
// left to a derived class; the VAV night flow asks AirFlowForIndoorTemp.
class AirFlowModel : public AirSideOperations {
public:
    AirFlowModel(std::int16_t U, const AirFlowSettings &settings, AirFlowState &state,
                 const AirFlowTables &tables, Shema *fanSchedule);

    float AirFlowBySystemMode(std::int16_t dp, float T) override;
    float AirFlowLimitBySystemMode(std::int16_t dp, float T, bool applyFactor) override;
    bool NightCoolingActive(float T) override;

    // The flow of a constant or two-speed fan at T; 0 for a day part other than 1 or 2.
    float AirFlowAtOutdoorTemp(std::int16_t dp, float T, bool applyFactor);
    // The outdoor-controlled flow on the intake-air temperature, or the day part's default flow.
    float AirFlowAtOutdoorTempOrDefault(std::int16_t dp, float T, float dayDefault, float nightDefault);

protected:
    std::int16_t U_;
    const AirFlowSettings &s_;
    AirFlowState &state_;
    const AirFlowTables &t_;
    Shema *fanSchedule_; // the day type's fan schedule, or nullptr

    // Class 2T; vb::SubscriptOutOfRange outside -100..100.
    static std::int16_t ClassOf(float T);
    float OutdoorControlled(double x, double y1, double y2) const;
    // Whether asking the mode's flow does more than check the class: a constant or variable flow can start
    // night cooling, a water-borne system's fan schedule is worked on, an outdoor-controlled exhaust flow is
    // interpolated (and can overflow).
    bool ModeFlowAskActs() const {
        const std::int16_t kind = s_.Qe_Systemval;
        return kind == 1 || kind == 2 || (kind == 3 && fanSchedule_ != nullptr) ||
               (kind == 4 && s_.OutdoorControlledFlow == 1);
    }
    float Hygien(std::int16_t dp) const { return s_.Qe_HygienFlow.at(dp); }
    float Factor(std::int16_t dp) const { return t_.AirFlowFactor.at(dp); }
    // The first when equal, as the rest of the air side compares.
    static float AtLeast(float flow, float floor) { return flow < floor ? floor : flow; }
};

// The flows by mode are asked for every class and flow the heat balance tries: here, so that it forms them
// in place.
inline std::int16_t AirFlowModel::ClassOf(float T) {
    const double c = 2.0 * static_cast<double>(T);
    if (!(c >= -100.0 && c <= 100.0))
        throw vb::SubscriptOutOfRange();
    // CInt's rounding, halves to the even class, by the addition of 2^52: what the sum cannot hold is
    // rounded off as the processor rounds, to the nearest, halves to even. Exact for any class.
    constexpr double kWhole = 4503599627370496.0;
    return static_cast<std::int16_t>(std::copysign((std::fabs(c) + kWhole) - kWhole, c));
}

inline float AirFlowModel::AirFlowBySystemMode(std::int16_t dp, float T) {
    const std::int16_t c = ClassOf(T);
    switch (s_.Qe_Systemval) {
    case 1: {
        float flow = AirFlowAtOutdoorTemp(dp, T, false);
        // Asked for both day parts: the test itself can lower the run's lowest start temperature.
        const bool nightCooling = NightCoolingActive(T);
        if (dp == 2 && nightCooling && s_.NightCoolLowTempAction == 0 && s_.Qe_NightFan == 0)
            flow = Hygien(dp);
        return flow;
    }
    case 2: {
        float flow = 0;
        if (dp == 2 && NightCoolingActive(T)) {
            if (s_.NightCoolLowTempAction == 1)
                flow = s_.Qe_SupplyAirFlow_Dim;
            else
                flow = AirFlowForIndoorTemp(2, c, t_.Lv_InDoorTemp_Min.at(U_, c, 2),
                                            t_.SupplyAirByTempClass.at(U_).at(2).at(c),
                                            t_.TempOfClass.at(2).at(c));
        }
        return AtLeast(flow, Hygien(dp));
    }
    case 3:
        if (fanSchedule_ != nullptr)
            return ScheduleAverageAirFlow(dp, Hygien(1), Hygien(2), *fanSchedule_);
        if (const float hygiene = Hygien(dp); hygiene > 0)
            return hygiene;
        return 0.0f;
    case 4:
        if (s_.OutdoorControlledFlow == 1)
            return OutdoorControlled(t_.TempOfClass.at(dp).at(c), Hygien(dp), s_.Qe_MinFlow) * Factor(dp);
        return AtLeast(0, Hygien(dp));
    case 5:
        return AtLeast(0, Hygien(dp));
    default:
        return 0;
    }
}

inline float AirFlowModel::AirFlowLimitBySystemMode(std::int16_t dp, float T, bool applyFactor) {
    switch (s_.Qe_Systemval) {
    case 0:
        return 10000;
    case 1:
        return AirFlowAtOutdoorTemp(dp, T, applyFactor);
    case 2: {
        ClassOf(T);
        float flow = s_.Qe_SupplyAirFlow_Dim * (applyFactor ? Factor(dp) : 1.0f);
        if (dp == 2) {
            if (s_.Qe_NightFan == 0)
                flow = 0;
            if (NightCoolingActive(T))
                flow = s_.Qe_SupplyAirFlow_Dim;
        }
        return AtLeast(flow, Hygien(dp));
    }
    case 3:
        ClassOf(T);
        if (fanSchedule_ != nullptr)
            return ScheduleAverageAirFlow(dp, Hygien(1), Hygien(2), *fanSchedule_);
        return AtLeast(0, Hygien(dp));
    case 4:
        return AirFlowBySystemMode(dp, T);
    case 5:
        return AtLeast(0, Hygien(dp));
    default:
        return 0;
    }
}

} // namespace qel
