/*
 * Gathers the program's global state into one ResultsSource and hands it to the results window
 * after each run. installProgramResults hooks showProgramRun to the end of a run and
 * keepDurationChoice to the window's choice of curve. Data thus flows from engine, store, settings
 * and project to the window, while the user's choices flow back into the settings and the main
 * module. That return path has to run before the next source is built, because the source takes
 * its view from there.
 */
#include "results/forms/program_results.h"

#include "climate/climate_globals.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "project/number_texts.h"
#include "project/project_model.h"
#include "results/forms/run_report.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qel {

namespace {

// The table's numbers in the machine's number format.
class ProgramFormatter : public SignificantFormatter {
public:
    std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                        std::int16_t &mode) const override {
        // mode is handed on by reference, so a change made by the called function reaches the
        // caller of this method.
        return qel::FormatNumberSignificant(decimals, value, digits, mode, machineNumberFormat());
    }
};

// Copies the values, so a later change in the settings does not reach a source already built. Two
// fields come from elsewhere: Qe_Totalyta from the project and YearText from the language globals.
ResultsWindowSettings windowSettingsOf(const ProgramSettings &s, const Project &p) {
    ResultsWindowSettings w;
    w.Precentation_Mode_G = s.Precentation_Mode_G;
    w.Precentation_Mode_D = s.Precentation_Mode_D;
    w.Precentation_Mode_PE = s.Precentation_Mode_PE;
    w.StaplesPropESort = s.StaplesPropESort;
    w.StaplesPropPSort = s.StaplesPropPSort;
    w.StaplesPropESortText = s.StaplesPropESortText;
    w.StaplesPropPSortText = s.StaplesPropPSortText;
    w.ResDecimals = s.ResDecimals;
    w.StaplesPropNrOfCol = s.StaplesPropNrOfCol;
    w.StaplesPropAutoStore = s.StaplesPropAutoStore;
    w.StaplesPropAutoStoreInCol = s.StaplesPropAutoStoreInCol;
    w.UseEnergyCost = s.UseEnergyCost;
    w.UsePowerCost = s.UsePowerCost;
    w.UseEnergyCostTable = s.UseEnergyCostTable;
    w.UsePowerCostTable = s.UsePowerCostTable;
    w.EnergyCostHeat = s.EnergyCostHeat;
    w.EnergyCostElectr = s.EnergyCostElectr;
    w.EnergyCostCool = s.EnergyCostCool;
    w.PowerCostHeat = s.PowerCostHeat;
    w.PowerCostElectr = s.PowerCostElectr;
    w.PowerCostCool = s.PowerCostCool;
    w.EnergyCostSort = s.EnergyCostSort;
    w.PowerCostSort = s.PowerCostSort;
    w.ShowBuildingNetNeed = s.ShowBuildingNetNeed;
    w.Qe_Totalyta = p.Qe_Totalyta;
    w.YearText = languageGlobals().YearText;
    return w;
}

// The outdoor temperature's hours per half-degree class of a day part (1 day, 2 night), as the last run
// used them.
DurationSeries durationOf(const EngineState &e, int dayPart) {
    DurationSeries d;
    const ClimateStepState &c = e.climate;
    // The limits are cut to -100..100, the range durationRunsOf also covers. A range of -42 to 120
    // becomes -42 to 100, and the hours of the classes above 100 are left out of the total too. If
    // the lower limit exceeds the upper one, the loop adds nothing.
    d.TempClassMin = std::max<int>(c.TempClassMin[dayPart], -100);
    d.TempClassMax = std::min<int>(c.TempClassMax[dayPart], 100);
    for (int k = d.TempClassMin; k <= d.TempClassMax; ++k) {
        d.hours[k] = c.MonthClassHours[dayPart][k];
        d.TempOfClass[k] = c.TempOfClass[dayPart][k];
        d.total += d.hours[k];
    }
    return d;
}

// The per-class values the duration curves show, per day type and day part.
DurationRunTable durationRunsOf(const EngineState &e) {
    DurationRunTable runs{};
    for (int u = 1; u <= 2; ++u)
        for (int p = 1; p <= 2; ++p) {
            // The engine counts day types and day parts from 1 and the result from 0: u = 2, p = 1
            // fills runs[1][0]. The class index k keeps its value, negative ones included.
            DurationRunValues &v = runs[static_cast<size_t>(u - 1)][static_cast<size_t>(p - 1)];
            for (int k = -100; k <= 100; ++k) {
                v.IndoorTemp[k] = e.roomTemps.ReturnTemp_Room[u][p][k];
                // The sorted temperatures are stored under the negated day part, so p = 2 reads
                // index -2; a positive index here would read another series.
                v.IndoorTempSorted[k] = e.roomTemps.IndoorTempFreq[u][-p][k];
                v.BalanceTemp[k] = e.roomTemps.Lv_BalansTemp[u][p][k];
                v.AirFlow[k] = e.tables.AirFlowByClass[u][p][k];
                // The flow share has no day type index, so both day types get the same values for
                // a day part.
                v.FlowShare[k] = e.tables.FlowRatioByClass[p][k];
                v.HeatPower[k] = std::abs(e.dayTables.DayTypeHeatTables(u, kHeatPowerBuilding, p, k));
                // The magnitudes are added, not the signed values: -3 and 2 give 5, where a plain
                // sum would give -1 and let the two parts cancel out.
                v.CoolPower[k] = std::abs(e.dayTables.DayTypeHeatTablesV(u, 0, p, k)) +
                                 std::abs(e.dayTables.DayTypeHeatTablesV(u, 1, p, k));
            }
        }
    return runs;
}

// The kind and day type picked in the window are the program's: the diagram menu, the energy view's entry
// and the next run's results read them.
void keepDurationChoice(const DurationChoice &c) {
    mainModule().DiagramType = c.DiagramType;
    mainModule().ShownDayType = c.ShownDayType;
    // The menu is updated just when the main window has its controls; the two choices above are
    // kept in either case.
    if (MainWindowControls *controls = mainWindowState().controls.get())
        controls->setMenuEnabled("MNUHelp_ShowEnergy", c.showEnergyMenuEnabled);
}

} // namespace

ResultsSource programResultsSource() {
    // Checked first, as everything below that reads the store goes through this pointer.
    ResultStore *store = programResultStore();
    if (!store)
        throw std::logic_error("the program's result store is not made yet");
    // Static because the source keeps the formatter's address after this function has returned; a
    // local object would leave that pointer dangling.
    static const ProgramFormatter formatter;
    ProgramSettings &s = popt();
    const Project &p = project();
    ResultsSource src;
    src.Resultat = &store->Resultat();
    src.texts = &store->texts();
    src.formatter = &formatter;
    src.language = &s.Language();
    src.settings = windowSettingsOf(s, p);
    src.refresh.Ps_AktuelProjectFile = p.Ps_AktuelProjectFile;
    src.refresh.Pv_ChangeTime = p.Pv_ChangeTime;
    src.heatSupply.Qe_Totalyta = p.Qe_Totalyta;
    const EngineState &engine = calculationRun().engine();
    // Place 0 is the day and place 1 the night, one below the engine's own numbers.
    src.duration[0] = durationOf(engine, 1);
    src.duration[1] = durationOf(engine, 2);
    src.durationRuns = durationRunsOf(engine);
    src.DiagramType = mainModule().DiagramType;
    src.ShownDayType = mainModule().ShownDayType;
    src.WeekdayHolidaySplit = p.WeekdayHolidaySplit != 0;
    src.ProgramYear = projectGlobals().ProgramYear;
    src.climateName = climate().ChosenSiteName;
    src.StaplesPropEAuto = s.StaplesPropEAuto;
    src.StaplesPropPAuto = s.StaplesPropPAuto;
    src.coolFactor = p.Qe_CoolFactor[1];
    // Both factors start out equal, so a fresh source carries no difference between the previous
    // and the current one.
    src.previousCoolFactor = src.coolFactor;
    src.format = machineNumberFormat();
    return src;
}

void showProgramRun(const RunOutcome &outcome) {
    const RunReport report = runReportOf(outcome, [](std::int16_t n) { return languageText(n); });
    // Fetched before the new source is built, since the source it still holds is where the picked
    // view is read from.
    ResultsWindow &w = showResultsWindow();
    // The view the user picked in the window stays: the settings keep it for the next source.
    if (const auto &shown = w.state().source) {
        ProgramSettings &s = popt();
        s.Precentation_Mode_G = shown->settings.Precentation_Mode_G;
        s.Precentation_Mode_D = shown->settings.Precentation_Mode_D;
        s.Precentation_Mode_PE = shown->settings.Precentation_Mode_PE;
    }
    // The source is built here, after the three modes were written back. Built any earlier, it
    // would carry the old modes and the window would jump away from the user's view. At the first
    // run no source is held, and the settings apply as they stand.
    w.showRun(report, programResultsSource());
}

void installProgramResults() {
    // Both hooks are set before an earlier outcome is shown, so a choice made in the window opened
    // below already has its receiver. With no earlier outcome nothing is shown until a run ends.
    CalculationRunGlobals &g = calculationRun();
    g.afterRun = showProgramRun;
    windowSlot<ResultsWindow>().state.onDurationChoice = keepDurationChoice;
    if (const RunOutcome *last = g.lastOutcome())
        showProgramRun(*last);
}

} // namespace qel
