#pragma once
// One calculation run of a project: the run arrays, the backup copies, then per day type (the weekday,
// and the holiday when the users' or the air system's weekday/holiday split is on) one or two passes of
// the preparation steps, the indoor temperatures, active cooling and the flow calculation, then the
// weighting of the day types and the balance steps.
//
// The run is given everything it reads (RunInputs) and keeps what it keeps between runs in the
// EngineState; it reaches nothing global. It never waits on a window: it reports progress through a
// callback and collects its messages in the state's sink; the caller shows the outcome afterwards. A run
// cannot be started again on the same state while it is running.
#include "engine/engine_state.h"
#include "engine/internal_gains.h"
#include "engine/run_backups.h"
#include "engine/solar_gains.h"
#include "results/result_inputs.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qel {

struct Project;
struct ClimateTables;
class UmClass;
class HotWater_Class;
class ResultatClass;
class ResultStore;
class ShemaGrupp;
class ClassBalanceRowSink;
namespace heat {
class Primärenergi;
class PrimEnergyData;
struct HeatRun;
} // namespace heat

// What a run reads besides its own state.
struct RunInputs {
    const Project &project;
    const ClimateTables &climate;
    const SolLastStorageTable &SolLastArray;           // solar moving factors (storage class, direction)
    const SolarDayShareTableArray &SolarDayShareTable; // % of solar heat that loads the day
    UmClass &UmData;                                   // the envelope summary, recomputed by the UA step
    HotWater_Class *HotWaterData = nullptr;            // nullptr: no hot-water object
    ResultatClass *Resultat = nullptr;                 // the day type's result set; nullptr: none kept
    DesignHeatPowers designHeat{}; // the design-power dialog's powers, read when they are entered by hand
    bool hasSolarCellUnit = false; // a heat-supply unit with the solar-cell heater

    float Latitude = 0;                    // degrees north, the climate's
    std::int16_t SvebySiteNr = 0;          // the chosen standard site; 0 none
    std::int16_t SolarLoadOn = vb::vbTrue; // the solar-load switch
    float ClimateMonthAverage0 = 0;        // °C: a user-made climate's average shift, else 0
    float RadCorrectionDirect = 1;         // the standard site's radiation corrections
    float RadCorrectionDiffuse = 1;
    WindowHorizon horizon{};           // the window horizon's factors
    float BaseOutdoorShare = 0;        // share of the outdoor temperature beneath the base
    float ControlledAreaUA = 0;        // W/K: area times U-value of the separately controlled part
    float ControlledArea = 0;          // m²: its factors as the user set them, ControlledAreas.Area(6)
    float ControlledUval = 0;          // W/(m²·K): ControlledAreas.Uval(6)
    UAStudyFactor study{};             // a parametric study's UA factor
    float ParamSolarFactor = 1;        // a parametric study's solar factor
    std::int16_t PartOfYearSwitch = 0; // above 0: monthly sums after each pass
    // The heat-supply units' horizon use (0 none, 1 the building's, 2 the collectors'), and whether the
    // collector horizon is detailed (1).
    std::vector<std::int16_t> unitHorizonUse{};
    std::int16_t collectorHorizonEditData = 0;
    // The project's schedule group; the run works on its own copy. nullptr: none.
    const ShemaGrupp *Schedules = nullptr;
    // The result store (Resultat above is its Resultat), the heat supply and the tables the run shares
    // with it: the flow calculation books into them, and a run without them fails at the flow
    // calculation.
    ResultStore *Results = nullptr;
    heat::Primärenergi *HeatSupply = nullptr;
    heat::HeatRun *HeatRun = nullptr;
    const heat::PrimEnergyData *HeatLibrary = nullptr; // the fuel and heater library; nullptr: none
    float Fuktkompensering = 0;                        // the climate's humidity compensation factor
    float ParamStudyFlowFactor = 1;                    // a parametric study's factor on the design flow
    MassLimits massLimits{50000, 0, 250};              // heaviness limits of the own-time-constant model
    ResultOptions resultOptions{}; // free-gain limits and the parametric study's correction
    // Sees the losses of every class the flow calculation computes (the transmission export); nullptr: none.
    ClassBalanceRowSink *ClassRows = nullptr;
};

enum class RunMode { Full, BalanceOnly };

class CoolingProgress;

// Where the run stands, for a progress display.
struct RunProgress {
    std::int16_t dayType = 1;
    std::int16_t lastDayType = 1;
    bool secondPass = false;
    const char *step = "";
};

// What the steps of the seam are given.
struct RunContext {
    const RunInputs &in;
    EngineState &state;
    std::int16_t USERDAY_I = 1;
    bool SecondPass = false;
    std::int16_t RunFlowIteration = 1; // 1 the first flow iteration of a pass, 0 the second
    CoolingProgress *coolingProgress = nullptr; // the run's options hand it on
};

using RunStep = std::function<void(RunContext &)>;
// The air side's flow ratio of a day part: supply-air temperature, outdoor temperature (°C), class,
// day part.
using AirFlowRatioStep =
    std::function<double(RunContext &, float supplyTemp, float outdoorTemp, int cls, int dayPart)>;

// The steps the run calls that live with the other parts of the engine. A step not given is not run.
// Each throws the platform's run-time errors or reports an error to the state's sink to fail the run.
struct RunSteps {
    RunStep CheckShema_All;          // the schedule check at the start of a run
    RunStep HolidayFanSchedule;      // the holiday's fan schedule from the weekday's
    RunStep CalcGainRetainShare;     // the gain shares by the heaviness, once per run
    RunStep RecalculateHorizons;     // after a latitude change
    RunStep CopyUserLoadsToHoliday;  // the air system split, the users not
    RunStep CopyAirDayTypeSettings;  // a split on, the air system not
    RunStep BeginRunResults;         // the week result cleared for a new run
    RunStep BeginPass;               // the day type's week share
    RunStep PreSetHotWater;          // the day type's hot-water data
    RunStep ApplyUsageSchedules;     // step 5.5
    RunStep ShiftDayNightGains;      // step 5.7
    RunStep CalcHotWaterGainByClass; //
    RunStep SetIndoorTempStart;      // step 6
    RunStep Dd_PowerSet;             // step 7
    RunStep SplitPersonSolarParts;   // step 8: the free-gain component rebuilt
    AirFlowRatioStep CalcAirFlows;   // steps 10/5.6, 11.1, 11.2 and the design flow
    RunStep PreTemp;                 // step 11
    RunStep DesignBuildingAirStep;   // step 8 of the flow iterations
    RunStep ActivCool;               // step 9
    RunStep Df_MainFlowCalc;         // the flow calculation
    RunStep ApplyWindowAiring;       // system types 1, 4, 5, 6 after the passes
    RunStep SumMonthResults;         // part-of-year runs
    RunStep DayTypeResults;          // the result store's and supply energy's share of a day type's end
    RunStep EndOfRunSums;            // the day types combined and the delivered energy summed
    RunStep BalanceSteps;            // supply-energy balance, energy balances, transmission spread
};

struct RunOptions {
    const Clock &clock;            // the run's end and the backup's time stamp
    std::string CalcStartedFrom{}; // what started the run, for the caller's record
    BackupPolicy backups = BackupPolicy::Off;
    RunBackupInputs backupInputs{}; // where and how, when backups are on
    bool recomputeSolarGains = true;
    RunMode mode = RunMode::Full;
    bool CompareWithPreviousRun = false;
    std::function<bool()> programEnding{}; // true while the program is ending: the run stops at a pass
    std::function<void(const RunProgress &)> progress{};
    // The active-cooling step's progress window; nullptr runs without one.
    CoolingProgress *coolingProgress = nullptr;
    const RunSteps *steps = nullptr;
};

enum class RunStatus { Completed, CompletedWithWarnings, Failed };

// An input the run refused to start on: its field as the range table names it ("Lv_MinTillatenTemp(1, 1)")
// and its line as the reason gives it ("Lv_MinTillatenTemp(1, 1) = -1 [0, 50] °C").
struct RefusedInput {
    std::string field;
    std::string line;
    bool operator==(const RefusedInput &) const = default;
};

struct RunOutcome {
    RunStatus status = RunStatus::Completed;
    // Every message of the run, once each; for a failure the reason is the last.
    std::vector<Diagnostic> messages;
    // A failure: the procedure and the step counter where it happened, and the reason.
    std::string failedStep;
    std::string stepCounter;
    Diagnostic reason;
    // A refusal of the inputs: each value named, so that the program can name the windows that show it.
    std::vector<RefusedInput> refusedInputs;
    // The shading devices' season limits the climate step worked out (°C, day parts 0..2; -999 before it
    // has run), for the program to store into the project.
    std::array<float, 3> SolSkParA{-999, -999, -999};
    std::array<float, 3> SolSkParB{-999, -999, -999};

    // How the run started: arrays filled from the project (else refined from the previous run), and
    // the backup rotation's result when one was made.
    bool filledRunArrays = false;
    bool backupsMade = false;
    RunBackupResult backup;
    // The schedule averages the run stored into its loads, for the program to store into the project's
    // (set when the run completed).
    std::vector<ScheduleAverage> scheduleAverages;
    // The storage value the run raised the project's to (below 100000 under a mass model below 3), for
    // the program to store into the project; 0 when the run kept the project's.
    float raisedStoreValue = 0;
};

// Runs the calculation. Never throws for a fault of the calculation: the outcome says what happened.
RunOutcome RunCalculation(const RunInputs &in, EngineState &state, const RunOptions &options);

// The energy-supply dialog's run after the production units were edited: what earlier runs left in the
// room and balance temperatures, the solar temperature rise, the average flows and the period averages
// 0..5 is cleared (clearOthers clears the tables of other owners: the CAV result pairs, the free-gain
// component, the stored loss energies), the program's backup object does its step, then the run. A
// failure before the run is the outcome's, and the run does not start.
struct SupplyRunPreparation {
    std::function<void()> clearOthers;
    std::function<void()> SaveBackup;
};
RunOutcome ClearBackupAndCalculate(const RunInputs &in, EngineState &state, const RunOptions &options,
                                   const SupplyRunPreparation &prepare);

// The failure's reason as the user reads it: language texts through textOf.
std::string failureText(const RunOutcome &outcome, const std::function<std::string(std::int16_t)> &textOf);

} // namespace qel
