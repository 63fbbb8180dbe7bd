#pragma once
// The calculation's steps bound to the engine's own implementations, for the run driver's seam. Each
// binding gathers what its step reads from the run's inputs and the engine state, and writes the run's
// copies in the state: the project, its schedule group and the objects the run is given keep what the
// user typed.
#include "engine/class_span.h"
#include "engine/day_type_tables.h"
#include "engine/room_temps.h"
#include "loads/shema_grupp.h"
#include "results/result_inputs.h"

#include <array>
#include <memory>

namespace qel {

struct Project;
struct RunContext;
struct RunSteps;

// Tables of the air side that no step of its own keeps.
struct AirSideRunTables {
    // (day part, class): the flow over the design flow, as the flow calculation's last call left it.
    ByDayPartClass<float> RelAirFlowByClass{};
    // °C (day type, day part, class): the air temperature the flow calculation found.
    DayTypeDayPartClass<float> FlowCalcAirTempByClass{};
    // W/m²: the cooling need of the class the flow calculation handled last, and the day type's largest.
    float ClassCoolingNeed = 0;
    float MaxClassCoolingNeed = 0;
};

// What the bindings keep for a run besides the steps' own state.
struct StandardRunState {
    // The result store's views a state started afresh hands on to its new state.
    struct KeptViews {
        std::unique_ptr<RunTableInputs> tables;
        std::unique_ptr<ClimateHourInputs> climateHours;
        std::unique_ptr<OperatingPeriodInputs> periods;
        std::unique_ptr<ResultHotWaterInputs> hotWater;
        // By day type: its solar loads by class in tables may hold anything but 0.
        std::array<bool, 3> solarRowsHeld{};
        // The classes outside which the class columns of the variable export in tables are 0.
        ClassSpan cavClassesWritten;
    };

    StandardRunState();
    // With the views of the state before: what FillResultTables rewrites whole stays as it is, for no step
    // reads a view before it is refreshed; the rest is made as in a new state.
    explicit StandardRunState(KeptViews views);
    ~StandardRunState();
    KeptViews releaseViews();

    // The run's copy of the project's schedule group, made at the start of a run: the schedule check,
    // the holiday's fan schedule and the design flow work on it.
    std::shared_ptr<ShemaGrupp> Schedules;
    // The run's copy of the project once the holiday has taken the weekday's air-handling settings; none
    // while the run reads the project itself.
    std::unique_ptr<Project> RunProject;
    // The result store's view of the run's tables and project values, refreshed before a result step.
    std::unique_ptr<RunTableInputs> resultTables;
    std::unique_ptr<ResultProjectInputs> resultProject;
    std::unique_ptr<ClimateHourInputs> climateHours;
    std::unique_ptr<OperatingPeriodInputs> periods;
    std::unique_ptr<ResultHotWaterInputs> hotWater;
    // False from a fresh start that kept the views until they are refreshed; a run that ends before that
    // makes them new (MakeUnrefreshedViewsNew), so they never show what another project's run left.
    bool viewsRefreshed = true;
    // True from a fresh start that kept the views until a result step copies the run's class balance
    // parts into them (toResultTables writes the whole table); a run that ends before that empties it.
    bool partEnergyStale = false;
    // By day type (1, 2): true from a fresh start that kept the views until the day type's solar loads
    // by class are rewritten whole in them (FillResultTables, or the flow set-up emptying them); a run
    // that ends before that empties them (MakeUnrefreshedViewsNew).
    std::array<bool, 3> solarRowsStale{};
    // By day type: the solar loads by class in the views may hold anything but 0 (what writes them says
    // so); else they are 0.
    std::array<bool, 3> solarRowsHeld{};
    // True while the hot-water gains by class in the views may differ from the state's: the hot-water
    // step of a pass, an emptying of the state's gains or new views set it, and the views' refresh copies
    // the gains only then.
    bool hotWaterViewStale = true;
    // Likewise the climate's class rows in the views (the class hours, temperatures and shares of the
    // year, and the month shares): the climate step, a reset of the climate tables or new views set it.
    bool climateViewStale = true;
    // The classes outside which the class columns of the variable export in the views are 0: widened to
    // the run's classes before each step that writes them (the gain split, active cooling, the flow
    // calculation), they are what a fresh start empties.
    ClassSpan cavClassesWritten;
    AirSideRunTables air;
    // The command window's switch of the heat-supply units' diagram (0 off, 1 against the hours, else
    // against the outdoor temperature), set by the program before a run; runs keep it.
    std::int16_t ShowDuduZuzoTemp = 0;
    // The units' class powers of the day type in the layout the day-type copy reads; made at first use.
    vb::TablePtr<UnitBookedEnergyTable> UnitBookedEnergy;
    // How many of its units from the first on may hold cells other than 0; the units after them hold 0.
    int UnitBookedUnits = 0;
    // Of those units, the classes that may hold cells other than 0.
    ClassSpan UnitBookedClasses;
};

// Makes the result views new when no step refreshed them since the state was started afresh, and
// empties the class balance parts of kept views that no result step rewrote.
void MakeUnrefreshedViewsNew(StandardRunState &w);

// Empties the day type's solar loads by class in the kept views when nothing rewrote them since the
// fresh start.
void SettleSolarViewRow(StandardRunState &w, int dayType);

// Widens the classes the variable export's class columns may be written at to the run's classes.
void TakeExportClasses(StandardRunState &w, int TempClassMin, int TempClassMax);

// The project as the run reads its settings: the run's copy once the holiday has taken the weekday's
// air-handling settings, else the project itself.
const Project &RunProjectOf(const RunContext &ctx);
// The run's copy of the schedule group, made from the project's when the run has none yet.
ShemaGrupp &RunSchedulesOf(RunContext &ctx);
// The project values the result store's steps and the leakage read, as the run holds them.
void FillRunResultProject(const RunContext &ctx, ResultProjectInputs &r);

// Every step of the seam that the engine implements; a step without an implementation stays empty and
// the driver skips it (RecalculateHorizons: the horizon factors are the caller's, given in RunInputs;
// PreSetHotWater: a run works with the simple hot-water model, where it does nothing). CheckShema_All,
// the first step of a run, also starts the run's copies: the schedule group, the loads and the air
// side's run values; a caller that replaces it replaces that too. The flow calculation needs the heat
// supply, its run tables and the result store in RunInputs, and fails the run without them.
const RunSteps &standardRunSteps();

} // namespace qel
