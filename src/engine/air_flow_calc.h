#pragma once
// The design air flow of the current day type: the flow that carries the building's worst heat surplus
// away at the highest allowed indoor temperature, the cooling air flow and its supply-air temperature,
// the optional cooling-power limit, and the fan schedule's running factors; then the design and reduced
// flows of the day type by system kind. Flows in l/s per m² of heated floor area, temperatures in °C.
//
// Failures are the platform's run-time errors (vb::DivisionByZero, vb::Overflow,
// vb::SubscriptOutOfRange), for the driver to catch at the step boundary. Messages go to the sink.
#include "engine/air_temps_by_mode.h"
#include "engine/diagnostics.h"

#include <functional>

namespace qel {

// The day type's settings the design flow reads.
struct DesignFlowSettings {
    std::int16_t Qe_Systemval = 0;
    float Qe_SupplyAirFlow_Max = 0;  // the run's highest flow
    float Qe_SupplyAirTemp_high = 0; // -900 or less: not set
    vb::OffsetArray<float, 1, 2> Qe_HygienFlow{};
    float Qe_MinFlow0 = 0; // (U, 0): % of the design flow or a flow, by Qe_FlowSort(5)
    float Qe_MinFlow1 = 0; // (U, 1): a flow
    std::int16_t Qe_NightFan = 0;
    float Qe_CoolFactor = 0; // divides the air's cooling power; 0 is read as 0.01
    std::int16_t CoolLimitOn = 0;
    float MaxCoolPower = 0;          // kW
    std::int16_t Bl_UserFlowSel = 0; // -1, 0 or 1
    std::int16_t Qe_FlowSort5 = 0;   // 0 the reduced flow in %, 1 as a flow
    float Qe_Totalyta = 0;           // m²
    float BaseArea = 0;              // Qe_Base(0), m²
    float BaseU = 0;                 // Qe_Base(2), W/(m² K)
};

// runHighestFlow: the run's highest flow of the day type.
DesignFlowSettings DesignFlowSettingsFor(const Project &p, std::int16_t U, float runHighestFlow);

// The climate's extremes the search reads (columns 1 day, 2 night).
struct DesignClimate {
    std::int16_t ClimateMinClassIndex = 0; // class of the lowest outdoor temperature, whole day
    std::int16_t ClimateMaxClassIndex = 0; // class of the highest
    vb::OffsetArray<float, 1, 2> ClimateMaxTempDayPart{}; // °C
    vb::OffsetArray<float, 1, 2> ClimateMinTempDayPart{}; // °C
    vb::OffsetArray<std::int16_t, 1, 2> TempClassMax{};
    vb::OffsetArray<std::int16_t, 1, 2> TempClassMin{};
    float ClimateMaxTempClass = 0; // °C, the highest of the climate, whole day
};

// The run's tables the design flow reads, for the current day type.
struct DesignFlowTables {
    const IndoorLimitTable &Lv_InDoorTemp_Max;
    const vb::OffsetArray<float, 0, 12> &UAByDirection; // W/K
    const ByDayPartClass<float> &LossFactorByClass;     // W/(m² K)
    const ByDayPartClass<float> &GroundTempByClass;     // °C
    const vb::OffsetArray<float, 1, 2> &GroundTempAtWarmestClass;
    const SolarLoadTable &SolarLoadByTempClass;            // W/m²
    const vb::OffsetArray<float, 0, 8> &InternalGainPower; // W/m²: 4, 5 and 7, 8
    const DayTypeColumnClass<float> &SupplyAirByTempClass;
    const DayTypeDayPartClass<float> &FlowCalcAirTempByClass;
    const DesignClimate &climate;
};

// The other steps the design flow runs.
struct DesignFlowHooks {
    std::function<void(std::int16_t c)> RefreshEnvelope; // the envelope's UA, then class c's loss factor
    std::function<void(std::int16_t c)> SupplyAirCalc;   // class c's supply-air temperatures
    // °C of the separately controlled part for day part dp at building temperature Tin, a first guess
    // and outdoor temperature Tout.
    std::function<float(std::int16_t dp, float Tin, float guess, float Tout)> ControlledAreaTemp;
};

// What the air-flow calculation keeps during a run and hands to the later air-side steps.
struct AirFlowCalcState {
    static vb::OffsetArray<float, 1, 2> Ones() {
        vb::OffsetArray<float, 1, 2> a{};
        a.fill(1.0f);
        return a;
    }
    vb::OffsetArray<float, 1, 2> AirFlowFactor = Ones();   // the fan schedule's running factor
    float CoolSupplyAirTemp = 16;                          // °C of the cooling air flow
    float CoolAirFlow = 0;                                 // l/s m² for cooling at the warmest class
    vb::BoundedArray<float, 1, 2, 1, 2> FanScheduleFlow{}; // (U, dp), l/s m²
    std::int16_t ScheduleWarningCount = 0;                 // missing schedules met in the run
    ByClass<float> AirFlowCaseByClass{};                   // the case 0..6 that settled a class
    float DesignMinAirFlow = 0;                            // the reduced design flow, l/s m²
    vb::OffsetArray<float, 1, 2> DesignBuildingFlow{};
    bool CoolLimitReported = false; // the cooling limit is told once a run
};

// At the start of a run.
void StartAirFlowCalcRun(AirFlowCalcState &s);

// The day type's fan schedule: none assigned, assigned but missing, or the run's copy to work on.
struct FanScheduleRef {
    bool assigned = false;
    Shema *schedule = nullptr;
};

// The worst heat gain: its balance (W/m²), the case 0..4 it came from and the gain (W/m²).
struct DesignHeatGain {
    float Balance = 0;
    std::int16_t CaseNo = 0;
    float Gain = 0;
};

DesignHeatGain DesignHeatGainSearch(std::int16_t U, const DesignFlowSettings &s, const DesignFlowTables &t);

// The flow that holds the highest allowed indoor temperature of class c against the surplus the gain
// (W/m²) leaves, with supply air at SupplyTemp; never below 0.
float RequiredAirFlow(std::int16_t U, float SupplyTemp, std::int16_t c, std::int16_t dp, float Gain,
                      const DesignFlowSettings &s, const DesignFlowTables &t, const DesignFlowHooks &h);

// The design flow of the day type at class c (the highest of a climate column) and day part dp, with
// supply air at SupplyTemp. Sets the cooling air flow and its supply-air temperature and the fan
// schedule's running factors in the state, and writes the design flow into the fan schedule.
float CalcAirFlowsMode0(std::int16_t U, float SupplyTemp, std::int16_t c, std::int16_t dp,
                        const DesignFlowSettings &s, const DesignFlowTables &t, const DesignFlowHooks &h,
                        FanScheduleRef fan, AirFlowCalcState &state, DiagnosticSink &sink);

// The run's design and highest flows of day type U from the flow the design calculation found.
struct RunDesignFlows {
    float &Qe_SupplyAirFlow_Dim;
    float &Qe_SupplyAirFlow_Max;
};

void DesignBuildingAirStep(std::int16_t U, float CalcFlow, const DesignFlowSettings &s, RunDesignFlows flows,
                           AirFlowCalcState &state, DiagnosticSink &sink);

} // namespace qel
