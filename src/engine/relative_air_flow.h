#pragma once
// The relative air flow of the air-handling system (0 no air, 1 the design flow) for one day part and
// outdoor-temperature class of the current day type, under the system's control strategy, and the case
// 0..6 that settled the class. The flow calculation asks it for every class and day part.
//
// Failures are the platform's run-time errors (a design flow or running factor of 0 where the strategy
// divides by it is vb::DivisionByZero), for the caller's boundary to catch.
#include "engine/air_flow_calc.h"

#include <functional>

namespace qel {

// The day type's settings the relative flow reads.
struct RelativeFlowSettings {
    std::int16_t Qe_Systemval = 0;
    float Qe_SupplyAirFlow_Dim = 0;  // the run's design flow, l/s m²
    float Qe_SupplyAirTemp_low = 0;  // °C
    float Qe_SupplyAirTemp_high = 0; // °C; -900 or less: not set
    float Qe_HygienFlow1 = 0;        // the day's hygiene flow, l/s m²
    std::int16_t Qe_NightFan = 0;    // 99: no air at night
    float Qe_Totalyta = 0;           // m²
};

RelativeFlowSettings RelativeFlowSettingsFor(const Project &p, std::int16_t U, float runDesignFlow);

// The run's tables the relative flow reads, for the current day type.
struct RelativeFlowTables {
    const IndoorLimitTable &Lv_InDoorTemp_Min;
    const IndoorLimitTable &Lv_InDoorTemp_Set;
    const DayTypeDayPartClass<float> &Lv_BalansTemp;           // (U, dp, c)
    const DayTypeColumnClass<float> &IndoorTempTable;          // (U, 1..2, c)
    const DayTypeColumnClass<float> &SupplyAirByTempClass;     // (U, -2..2, c); -dp before its cap
    const vb::OffsetArray<float, 1, 2> &ClimateMaxTempDayPart; // °C
    const vb::OffsetArray<std::int16_t, 1, 2> &TempClassMax;
    const ByDayPartClass<float> &RelAirFlowByClass; // the day's relative flow as the flow calculation kept it
    const vb::OffsetArray<float, 1, 2> &AirFlowFactor; // the fan schedule's running factor at the call
};

// The share of the design flow that holds Tlimit in day part dp at class c (the day-part flow fraction).
using DayPartShareSolver =
    std::function<double(std::int16_t dp, std::int16_t c, float Tlimit, bool Flag, float Tout)>;

// The relative flow R >= 0 of day part dp at class c, with supply air at SupplyTemp (the class's supply
// air of the day part) and RefTemp the temperature of the infiltrating air. Writes the class's case into
// AirFlowCaseByClass when one is entered.
float CalcAirFlowsMode1(std::int16_t U, float SupplyTemp, float RefTemp, std::int16_t c, std::int16_t dp,
                        const RelativeFlowSettings &s, const RelativeFlowTables &t, AirSideOperations &ops,
                        const DayPartShareSolver &solve, ByClass<float> &AirFlowCaseByClass,
                        DiagnosticSink &sink);

} // namespace qel
