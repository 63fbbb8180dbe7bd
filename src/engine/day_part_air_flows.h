#pragma once
// The supply-air flow of each day part of a class, its ratio to the design flow and the supply
// temperature the room would need (from the air side's heat step), by the air-handling system type of
// the day type: 0 none, 1 constant flow, 2 variable flow, 3 water cooling, 4 exhaust air, 5 natural
// ventilation. For types 1 and 3 the class's supply temperatures before the day parts are set on the
// way; types 4 and 5 run without heat recovery and with fixed fan shares.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::DivisionByZero, vb::SubscriptOutOfRange),
// caught by the flow calculation at its boundary.
#include "engine/air_system_run_values.h"
#include "engine/diagnostics.h"
#include "engine/flow_air_side.h"
#include "engine/passive_supply_temp.h"

#include <array>
#include <cstdint>

namespace qel {

struct Project;

struct DayPartAirFlowInputs {
    // Qe_Systemval, Qe_HygienFlow, Qe_NightFan, Qe_ForcedNightCool_ON/OFF, SpecialFlag, SpecialValue,
    // Qe_MinFlow, NightCoolLowTempAction
    const Project &p;
    int U; // day type 1..2
    int c; // outdoor-temperature class
    // l/s per m² of floor, the run's design supply flow of the day type (above 0 after the call's set-up).
    float Dim;
    DayPartValues HygienFlowAtStart{}; // l/s per m², (U, d): the hygienic flows at the start of the run
    DayPartValues FanScheduleFactor{}; // the fan schedule's day-part factors of the call (d - 1)
    bool FanScheduleExists = false;    // the day type has a fan schedule
    std::int16_t ParamStudyActive = 0; // 1 while a parametric study runs
    float ParamStudyFlowFactor = 1;
    float CalculatedAirFlow = 0;  // l/s per m², (U)
    float ForcedNightCool_ON = 0; // °C, the day type's as the run holds it
    // h of the class by day part (CavFlowHours(0, c, d), CavFlowHours(1, c, d)): the hours at the design
    // flow and at the calculated flow.
    DayPartValues CavHoursAtDesign{};
    DayPartValues CavHoursAtCalculated{};
    DayPartValues TempOfClass{};        // °C, (d, c)
    DayPartValues DayTypeOutdoorTemp{}; // °C, (U, d, c)
    DayPartValues InDoorTempMin{};      // °C, Lv_InDoorTemp_Min(U, c, d)
    float InDoorTempMaxDay = 0;         // °C, Lv_InDoorTemp_Max(U, c, 1)
    float ReturnTempDay = 0;            // °C, ReturnTemp_Room(U, 1, c)
    // For the supply temperatures before the day parts (types 1 and 3); its class and day type are these.
    PassiveSupplyTempInputs passive;
};

// The class's cells, loaded from the run's tables before the step and stored back after it.
struct ClassAirFlows {
    DayPartValues Flow{};                           // l/s per m², AirFlowByClass(U, d, c)
    DayPartValues Ratio{};                          // FlowRatioByClass(c, d)
    DayPartValues StepTemp{};                       // °C, AirStepTemp(U, d, c)
    DayPartValues OutdoorTempPair{};                // °C, the class's outdoor temperatures by day part
    vb::OffsetArray<float, -2, 2> InAirTemp_Room{}; // °C, (U, column, c)
    DayPartValues InAirTemp_2{};                    // °C, (U, d, c); written by types 4 and 5
    DayPartValues ClassDayPartFlow{};               // l/s per m², (c, d); written by type 1
    vb::OffsetArray<std::int16_t, 1, 2> OutdoorSupplyFlag{};
    // The class table's cells 29, 30 and 31: the day's supply temperature and the two flows, cut to three
    // decimals downward.
    std::array<float, 3> CavTable{};
    std::int16_t Step = 0; // where the step stands, for the error report
};

enum class AirFlowOutcome { Done, UnknownSystemType };

// Types 4 and 5 set the run's heat-recovery efficiency of the day type (Qe_Verkningsgrad) to 0 and the
// fixed fan shares in run.ComponentEnergyByDayType. An unknown system type is reported as an error and
// nothing more of the call is to be calculated.
AirFlowOutcome DayPartAirFlows(const DayPartAirFlowInputs &in, AirSystemRunValues &run,
                               float &Qe_Verkningsgrad, ClassAirFlows &cls, FlowAirSideOperations &ops,
                               DiagnosticSink &diagnostics);

} // namespace qel
