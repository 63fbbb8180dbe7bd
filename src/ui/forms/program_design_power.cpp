/*
 * Serves the design heating power window from the last run of the open project, without a full new
 * run until one is asked for. Figures are calculated on the run's tables through
 * LastRunResultContext. Accepting fixed powers redoes the supply balance alone on those same
 * tables and then tells the results window; recalculate is the path that runs the whole project
 * again.
 */
#include "ui/forms/program_design_power.h"

#include "engine/document_run.h"
#include "engine/engine_state.h"
#include "engine/supply_energy.h"
#include "project/project_model.h"
#include "results/design_power.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "ui/forms/program_results.h"

namespace qel {

namespace {

// The library's solar-cell heater, whose unit lets the balance export electricity.
constexpr int kSolarCellHeaterNr = 14;

// With no run to read, d is left as the caller filled it.
void calculateOnLastRun(const Project &project, DesignPowerData &d) {
    LastRunResultContext run(project);
    if (ResultContext *ctx = run.get())
        CalcDesignPower(*ctx, d);
}

// The last run's balance again, now with the powers fixed in the window.
void balanceWithFixedPower(const Project &project) {
    // The balance writes into the stored result and reads the last run's tables, so without a
    // store or a finished run there is nothing to redo.
    ResultStore *store = programResultStore();
    if (!store || !calculationRun().lastOutcome())
        return;
    EngineState &s = calculationRun().engine();
    bool solarCells = false;
    const heat::Primärenergi &supply = heat::HeatSupply();
    // One solar-cell heater among the units is enough to set the flag; numbers without a unit are
    // passed over.
    for (int u = 1; u <= supply.NrOfUnits; ++u)
        if (const heat::PrimärEnergiUnits *unit = supply.Unit(u))
            solarCells = solarCells || unit->Heater_Nr == kSolarCellHeaterNr;
    // The temperature classes and day-type tables are reused as the run left them, which is why
    // only the supply side can change here.
    const SupplyBalanceTables tables{s.dayTables.DayTypeHeatTables, s.dayTables.DayTypeHeatTablesV,
                                     s.climate.TempClassMin[0],     s.climate.TempClassMax[0],
                                     s.driver.WeekdayHolidaySplit,  solarCells};
    SupplyEnergyInputs in{project};
    // The fixed powers are read from the project, so the window's choices must be stored there
    // before this is called.
    in.design = designHeatPowersOf(project);
    CalcSupplyEnergyBalance(store->Resultat(), in, tables, s.supplyEnergy, s.diagnostics);
}

// The order matters: the balance first, then the accepted heat values, and the notice last, so
// that the results window shows both. When heat is not defined, the three stored values stay as
// the balance left them.
void acceptFixedPower(const Project &project, const heat::AcceptedBuildingHeat &heat) {
    balanceWithFixedPower(project);
    if (heat.defined)
        if (ResultStore *store = programResultStore())
            for (int k = 0; k <= 2; ++k)
                store->Resultat().BuildingHeat().setEff(k, heat.eff[k]);
    // The results window shows the powers now fixed, as it shows every run's.
    const CalculationRunGlobals &run = calculationRun();
    // The hook may be unset. It is given the last outcome again, since no new run has taken place.
    if (run.afterRun && run.lastOutcome())
        run.afterRun(*run.lastOutcome());
}

} // namespace

// Drops the former context first, so a pointer from an earlier call is no longer valid, and a
// failed call leaves no old one behind. The pointer returned belongs to this object and lasts
// until the next call or its end.
ResultContext *LastRunResultContext::get() {
    context_.reset();
    ResultStore *store = programResultStore();
    StandardRunState &w = calculationRun().engine().wiring;
    // Each of these parts is dereferenced below, so a single one not yet wired means no context.
    if (!store || !w.resultTables || !w.climateHours || !w.periods || !w.resultProject || !w.hotWater)
        return nullptr;
    // Set anew at each call, so a change in the project's free-heat choices is picked up.
    options_ = {};
    options_.FreeSolar = project_.FreeSolar;
    options_.FreePerson = project_.FreePerson;
    context_.emplace(ResultContext{*store, *w.resultTables, *w.climateHours, *w.periods, *w.resultProject,
                                   *w.hotWater, options_});
    return &*context_;
}

heat::DesignPowerServices programDesignPowerServices() {
    Language &language = popt().Language();
    // A local, so the program callback below takes its own copy; the language is captured by
    // reference because it belongs to the settings.
    const Services services = programServices();
    return {.language = language,
            .services = services,
            .choices = heat::choicesOf,
            .program =
                [&language, services](const Project &p) {
                    heat::DimEffektProgram g;
                    // Day type 2 is used as it is and any other counts as 1.
                    g.indoorTemp = p.Lv_MinTillatenTemp(mainModule().ShownDayType == 2 ? 2 : 1, 1);
                    const auto &ua = calculationRun().engine().envelope.UAByDirection;
                    // The sum of two directions, scaled down by a thousand: 300 and 100 give 0.4.
                    g.ua = (ua[6] + ua[8]) / 1000.0f;
                    g.area = p.Qe_Totalyta;
                    g.text587 = language.Strings(587);
                    g.format = services.numberFormat();
                    return g;
                },
            .calculateOnLastRun = calculateOnLastRun,
            .acceptFixedPower = acceptFixedPower,
            .resultsStale = [] { projectGlobals().ResultsRefresh = 1; },
            // The results window was refreshed before the stamp: its state line takes the stamp too.
            .stamp =
                [] {
                    StampDateTime();
                    showProgramChangeStamp();
                },
            .recalculate =
                [] {
                    // The diagrams are drawn after the run so that they show its result. The solar
                    // gains are kept from before.
                    CalculateOpenProject({.startedFrom = "Dim effekt", .recomputeSolarGains = false});
                    DrawResultDiagrams();
                },
            .menusBusy = [] { SetMenusBusy(); },
            .menusFreed = [] { SetMenusEnabled(); }};
}

namespace heat {

// Filled by position: the order must match the members of DesignPowerChoices, and swapping two
// neighbours of the same type would compile unnoticed.
DesignPowerChoices choicesOf(Project &p) {
    return {p.DimITempAuto,     p.DimITemp,      p.DimUAAuto,        p.DimUA,        p.DimWholeBuilding,
            p.DimEffektManual,  p.DimDUTChoice,  p.DimTempDUT,       p.DimEUTChoice, p.DimTempEUT,
            p.DimFreeEffChoice, p.DimDiffDay,    p.DimStaticOutTemp, p.DimEffValues, p.DimEffValues2,
            p.DimEffValues3,    p.DimEffValues4, p.DimEffValues5};
}

// Goes through the services given, not the program's functions directly, so other services can
// stand in. The lambda adds the project to a step that passes only the data.
DesignPowerData designPowerShown(Project &p, const DesignPowerServices &s) {
    return designPowerAsOpened(
        s.choices(p), s.program(p), [&](DesignPowerData &d) { s.calculateOnLastRun(p, d); }, s.services);
}

} // namespace heat

} // namespace qel
