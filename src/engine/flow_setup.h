#pragma once
// The start of every call of the flow calculation: the sums the call adds up cleared, the day type's
// design supply flow settled, the fan schedule's day-part factors, the month result sets made ready, the
// heat supply's energies set to where the day type starts, and the hot-water powers of the day parts.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary. A missing fan schedule is a warning; the factors stay 1.
#include "engine/diagnostics.h"
#include "engine/flow_calculation.h"

#include <cstdint>

namespace qel {

class Shema;
namespace heat {
struct HeatRunInputs;
}

// The design supply flow of the call, l/s per m² of floor, from the run's design flow Dim: system type 2
// in a parametric study takes studyBase (the design flow the study started from) times the factor, held
// within 1e-12 .. 999999995904; every type is raised to the day's hygienic flow and, when still not
// above 0, set to 0.001.
float SettleDesignFlow(std::int16_t Qe_Systemval, float Dim, float HygienFlowDay,
                       std::int16_t ParamStudyActive, float ParamStudyFlowFactor, float studyBase);

// The fan schedule's day-part factors (element 0 day, 1 night) for design flow Dim (above 0). The
// schedule's weights and averages are set in the schedule given, where the air side's later steps read
// them: the run's own copy of the schedule group, never the one the user edits. exists: the schedule
// group has the day type's fan schedule; schedule: that schedule, nullptr when the group holds none (a
// warning, at most twice per run by MissingScheduleWarnings).
struct FanScheduleInputs {
    bool exists = false;
    Shema *schedule = nullptr;
    std::int16_t Qe_Systemval = 0;
    float Dim = 0;                                // l/s per m²
    float HygienFlowDay = 0, HygienFlowNight = 0; // l/s per m², Qe_HygienFlow(U, 1..2)
};
void FanScheduleFactors(const FanScheduleInputs &in, vb::OffsetArray<float, 0, 1> &FanScheduleFactor,
                        std::int16_t &MissingScheduleWarnings, DiagnosticSink &diagnostics);

// kW: the hot-water powers of the day parts from the year's energy (kWh per m²), the share used by day
// (%) and the floor area (m²).
struct HotWaterPowers {
    float Day = 0;
    float Night = 0;
};
HotWaterPowers RunHotWaterPowers(float HotWaterFord, float yearEnergy, float Qe_Totalyta);

// The heat supply's energies at the start of the call: cleared for the weekday; for the holiday those of
// units 1..min(UnitNr, 25) from what the weekday call left.
void StartHeatSupplyEnergies(int U, heat::Primärenergi &HeatSupply, heat::HeatRun &run,
                             const heat::PrimEnergyData *library, const UnitEnergyTable &WeekdayUnitEnergy);

// The heat supply's run tables of the day type from the run's class tables: class temperatures and
// hours, the climate's class hours and month shares, the monthly operating periods.
void FillHeatRunInputs(const Project &p, const EngineState &s, heat::HeatRunInputs &run);

// What the set-up hands to the class loop.
struct FlowCallStart {
    float Dim = 0;              // l/s per m², the design supply flow of the call (above 0)
    float ZeroFlowFanPower = 0; // the fan power at zero flow
    HotWaterPowers hotWater;    // kW
};

// The whole set-up. Step is the error report's step counter (11, then 12).
FlowCallStart FlowCalcSetup(const FlowCalcInputs &in, EngineState &s, FlowAirSideOperations &air,
                            heat::Primärenergi &HeatSupply, std::int16_t &Step);

} // namespace qel
