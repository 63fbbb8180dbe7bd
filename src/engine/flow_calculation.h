#pragma once
// The heat-flow calculation of one day type: for every outdoor-temperature class of the run and both day
// parts, the supply-air flows, the supply air through heat recovery, heating and cooling coil, the
// building's heat and cold demand and the internal gains, booked into the run's results, the per-class
// tables and the heat-supply object. The driver calls it once per day type and flow iteration.
//
// A run-time error inside (an overflow, a division by zero, an index out of range) ends the call: the
// results booked so far stay, and the run's diagnostics get one error that names the error, the class and
// the step reached, so the run ends failed with that reason.
#include "engine/building_heat_balance.h"
#include "engine/coil_tables.h"
#include "engine/flow_air_side.h"
#include "engine/flow_class_results.h"
#include "engine/heat_unit_diagram.h"
#include "engine/run_arrays.h"
#include "platform/offset_array.h"
#include "results/class_bookings.h"
#include "results/result_inputs.h"

#include <array>
#include <cstdint>
#include <memory>

namespace qel {

struct Project;
struct EngineState;
struct RunContext;
class HotWater_Class;
class ShemaGrupp;
class UmClass;
struct ResultContext;

namespace heat {
class Primärenergi;
struct HeatRun;
class PrimEnergyData;
} // namespace heat

// kWh (period 0..2, use 0..3, step 0..4, unit 1..25): the heat supply's energies as the weekday call
// left them; the holiday call starts from them.
using UnitEnergyTable = decltype(FlowFrameTables::WeekdayUnitEnergy);
// (unit 1..25, class): the heat supply's three class energies of a unit (the 1st, 3rd and 5th value of
// its class cell).
using UnitClassCell = UnitClassEnergies;
// (class, column 0..39): the exported class table, kept with the result store's run tables.
using CavClassTable = decltype(RunTableInputs::CavTableSingle);

// What the flow calculation keeps from call to call and leaves for the result views.
struct FlowCalcState {
    // The compliance sums and the heat supply's weekday energies and class cells.
    FlowFrameTables frame;
    // %, both elements 100 at the start of a call.
    vb::OffsetArray<float, 0, 1> MinTempLinePercent{};
    // The fan schedule's day-part factors of the call: element 0 the day, 1 the night.
    vb::OffsetArray<float, 0, 1> FanScheduleFactor{};
    // K (day part, class): the fan's temperature rise of the class.
    DayPartClassTable<float> FanTempShare{};
    // (day part, class): -1 where the supply air is outdoor air plus 1 K.
    vb::OffsetArray<ByClass<std::int16_t>, 1, 2> OutdoorSupplyFlag{};
    // The sum each class's booking hands the heat supply, zeroed by the set-up. The heat supply keeps
    // its own accounts and leaves this sum as it is, so it stays 0; nothing reads it.
    float SupplyEnergySum = 0;
    // The diagram of the heat-supply units as the last call left it, for the results window.
    HeatUnitDiagram UnitDiagram;
    // l/s per m², per day type: the design flow a parametric study's factor applies to, and the value
    // the call left, so that a later call of the same run does not multiply again.
    vb::OffsetArray<float, 1, 2> StudyBaseFlow{};
    vb::OffsetArray<float, 1, 2> StudyFlowLeft{};
    // The bookings per class and day part of the call, spread over the month sets at the day type's close.
    // Made by the first call's set-up; a run started afresh takes over the last state's, which the set-up
    // empties as it empties a new one.
    std::unique_ptr<ClassBookings> bookings;
};

// What a call reads besides the engine state.
struct FlowCalcInputs {
    const Project &project;
    std::int16_t U = 1; // day type 1..2
    // The result store (the run's result set and the month sets) with what it reads; the close brings
    // the store's copies of the day type's class tables up to date. The class table (CavTableSingle and
    // its captions) is written there.
    ResultContext &results;
    HotWater_Class *HotWaterData = nullptr; // nullptr: no hot-water object
    heat::HeatRun &heatRun;                 // the heat supply's run tables
    const heat::PrimEnergyData *heatLibrary = nullptr;
    // The run's copy of the schedule group (the set-up writes the fan schedule's weights into it);
    // nullptr: no fan schedule.
    ShemaGrupp *Schedules = nullptr;
    // The envelope summary the transmission parts are split from; nullptr: only the leakage is worked out.
    const UmClass *UmData = nullptr;
    float Fuktkompensering = 0;        // the climate's humidity compensation factor
    std::int16_t ParamStudyActive = 0; // 1 while a parametric study runs
    float ParamStudyFlowFactor = 1;
    std::int16_t ViewStoredHeat = 0; // 1: the gains of the class table as they are
    // The command window's switch of the heat-supply units' diagram: 0 off, 1 against the hours, any
    // other value against the outdoor temperature.
    std::int16_t ShowDuduZuzoTemp = 0;
    ClassBalanceRowSink *exportRow = nullptr; // the transmission export, while it runs
};

// What the driver's run context does not carry.
struct FlowCalcLinks {
    heat::HeatRun &heatRun;
    ResultContext &results; // the result store's view of the run
    const heat::PrimEnergyData *heatLibrary = nullptr;
    ShemaGrupp *Schedules = nullptr;
    float Fuktkompensering = 0;
    std::int16_t ParamStudyActive = 0;
    float ParamStudyFlowFactor = 1;
    std::int16_t ViewStoredHeat = 0;
    std::int16_t ShowDuduZuzoTemp = 0;
};

// The inputs of the run's current day type.
FlowCalcInputs flowCalcInputsOf(const RunContext &ctx, const FlowCalcLinks &links);

// One call for day type in.U.
void Df_MainFlowCalc(const FlowCalcInputs &in, EngineState &s, FlowAirSideOperations &air,
                     heat::Primärenergi &HeatSupply);

// The leakage powers of day part d without an envelope breakdown: the heat leaving (index 1) or entering
// (2) with the air leaking through the envelope, W/m² of floor.
void LeakageOnly(EnvelopePowers &powers, int d, const EnvelopeDrive &drive, float Qe_Totalyta);

} // namespace qel
