/*
 * Feeds the results window from the program: it gathers the last run's figures, settings and
 * project data into a ResultsSource and decides whether they go to the window or just to its
 * stored state. installProgramResults hooks showProgramRun and showProjectTitle into the
 * calculation, and from then on a run arrives as a report plus a new source. While the window is
 * out of sight the slot's state takes the run and the caption, and the window picks them up when
 * it is made. The smaller window contexts mostly read the engine through functions, so they follow
 * the latest run without being rebuilt.
 */
#include "ui/forms/program_results.h"

#include "climate/climate_globals.h"
#include "common/forms/desktop_open.h"
#include "common/forms/follow_language.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "drawing/forms/graph_menu.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/qt/qt_convert.h"
#include "printing/air_handling_diagram.h"
#include "printing/duration_diagram_tables.h"
#include "project/number_texts.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/co_energy_tables.h"
#include "results/forms/inoomdiagram.h"
#include "results/forms/results_windows_state.h"
#include "results/forms/run_report.h"
#include "results/result_store.h"
#include "settings/form_texts.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "startup/startup_sequence.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_option_res.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/program_windows_state.h"
#include "ui/forms/welcome_panel.h"
#include "ui/forms/windows_state_access.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qel {

namespace {

// Takes a copy, so choices made in the window do not change the program settings at once. The
// three presentation modes are carried back by showProgramRun before the next source is made.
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
    // The series hold classes -100 to 100, so the run's limits are cut to that range before they
    // are used as indexes. Limits of -110 and 130 become -100 and 100, which is -50 to 50 degrees
    // at half a degree per class.
    d.TempClassMin = std::max<int>(c.TempClassMin[dayPart], -100);
    d.TempClassMax = std::min<int>(c.TempClassMax[dayPart], 100);
    for (int k = d.TempClassMin; k <= d.TempClassMax; ++k) {
        d.hours[k] = c.MonthClassHours[dayPart][k];
        d.TempOfClass[k] = c.TempOfClass[dayPart][k];
        // Adds up just the classes inside the cut limits, so the total agrees with the hours
        // stored in the series.
        d.total += d.hours[k];
    }
    return d;
}

// The per-class values the duration curves show, per day type and day part.
DurationRunTable durationRunsOf(const EngineState &e) {
    DurationRunTable runs{};
    for (int u = 1; u <= 2; ++u)
        for (int p = 1; p <= 2; ++p) {
            // The engine counts day types and day parts from 1, the table from 0: day type 2 with
            // day part 1 lands in runs[1][0].
            DurationRunValues &v = runs[static_cast<size_t>(u - 1)][static_cast<size_t>(p - 1)];
            for (int k = -100; k <= 100; ++k) {
                v.IndoorTemp[k] = e.roomTemps.ReturnTemp_Room[u][p][k];
                // The sorted temperatures share an array with other series and lie under the
                // negated day part, so day part 2 is read at index -2. Dropping the sign would
                // pick a different series.
                v.IndoorTempSorted[k] = e.roomTemps.IndoorTempFreq[u][-p][k];
                v.BalanceTemp[k] = e.roomTemps.Lv_BalansTemp[u][p][k];
                v.AirFlow[k] = e.tables.AirFlowByClass[u][p][k];
                // Has no day type index, so weekday and holiday get the same share for a day part.
                v.FlowShare[k] = e.tables.FlowRatioByClass[p][k];
                // The building's power need, as the printed diagram draws it: the heat need at the
                // balance temperature against the gains, heating below the balance, cooling above it.
                const float need = std::abs(e.activeCooling.BalanceHeatNeedByClass[u][p][k] -
                                            e.gains.SolarLoadByTempClass[u][0][p][k]);
                // Dividing by 2.0 keeps the half degrees: class 5 is 2.5 degrees. Whole-number
                // division would give 2 and make classes 4 and 5 equal.
                const float outdoor = static_cast<float>(k / 2.0);
                const float balance = e.roomTemps.Lv_BalansTemp[u][p][k];
                // One need goes to just one side. Class 10 is 5 degrees; with a balance of 12 and
                // a need of 300, heating gets 300 and cooling 0. When the outdoor temperature
                // equals the balance exactly, both are 0.
                v.HeatPower[k] = outdoor < balance ? need : 0.0f;
                v.CoolPower[k] = outdoor > balance ? need : 0.0f;
            }
        }
    return runs;
}

// The kind and day type picked in the window are the program's: the diagram menu, the energy view's entry
// and the next run's results read them.
void keepDurationChoice(const DurationChoice &c) {
    // Stored whether or not the main window has controls; only the menu entry below depends on
    // them.
    mainModule().DiagramType = c.DiagramType;
    mainModule().ShownDayType = c.ShownDayType;
    if (MainWindowControls *controls = mainWindowState().controls.get())
        controls->setMenuEnabled("MNUHelp_ShowEnergy", c.showEnergyMenuEnabled);
}

// The heat supply's units as the last run left them: the supply table's figures.
HeatSupplyFigures heatSupplyFiguresOf(const heat::Primärenergi &supply, const heat::PrimEnergyData &library,
                                      float Qe_Totalyta) {
    HeatSupplyFigures f;
    f.OkCalc = supply.OkCalc != 0;
    f.Qe_Totalyta = Qe_Totalyta;
    // The heat-supply editor keeps the per-m² choice of this table.
    f.EnergySiffPerM2 = heat::heatGlobals().EnergySiffPerM2;
    // The entry is optional, so it is tested before it is read; without it the name stays empty.
    if (library.Sorts().hasUnit(-1))
        f.noSortName = library.Sorts().Unit(-1).Name;
    // The supply numbers its units from 1 to UnitNr, both included.
    for (int i = 1; i <= supply.UnitNr; ++i) {
        const heat::PrimärEnergiUnits *u = supply.Unit(i);
        if (!u)
            continue;
        // A missing unit was skipped above, so positions here can differ from the supply's
        // numbers: if unit 2 of three is missing, units 1 and 3 end up at positions 0 and 1. Code
        // that goes back to the supply must not use the position as a unit number.
        SupplyUnitFigures &unit = f.units.emplace_back();
        unit.Name = u->Name;
        unit.sort = u->sort;
        unit.fuelNameShort = u->Fuel().NameShort;
        unit.fuelEnergy = u->Energy;
        unit.price = u->Price().Value(0);
        // Both indexes keep the supply's own numbering, so the second one starts at 1 and position
        // 0 of each row is not filled here.
        for (int k = 0; k <= 3; ++k)
            for (int t = 1; t <= 5; ++t)
                unit.Energy[static_cast<size_t>(k)][static_cast<size_t>(t)] = supply.Energy(0, k, t, i);
    }
    return f;
}

// A copy of what the heat-production chart reads, so the chart never reaches a heat supply that start-up
// or a project change has made anew.
class HeatSupplyChartCopy : public HeatSupplyChartSource {
public:
    explicit HeatSupplyChartCopy(const heat::Primärenergi &supply) {
        for (int i = 1; i <= supply.UnitNr; ++i) {
            // An entry is added even for a missing unit, unlike in heatSupplyFiguresOf. Callers
            // ask by the supply's unit number, and skipping one would move all later units down by
            // one.
            Unit &u = units_.emplace_back();
            if (const heat::PrimärEnergiUnits *p = supply.Unit(i)) {
                u.name = p->Name;
                u.use = p->Use;
            }
            // Circuits 1 to 3 and kinds 2 to 4 are moved to indexes from 0: circuit 3, kind 4 is
            // stored in [2][2]. Energy below uses the same shift, so the two must be changed
            // together.
            for (int circuit = 1; circuit <= 3; ++circuit)
                for (int kind = 2; kind <= 4; ++kind)
                    u.energy[static_cast<size_t>(circuit - 1)][static_cast<size_t>(kind - 2)] =
                        supply.Energy(0, circuit, kind, i);
        }
    }
    int UnitNr() const override { return static_cast<int>(units_.size()); }
    std::string Name(int i) const override { return at(i).name; }
    std::int16_t Use(int i) const override { return at(i).use; }
    float Energy(int circuit, int kind, int i) const override {
        // Tested before the shift, because circuit 0 would become -1 and, once cast to size_t, a
        // huge index.
        if (circuit < 1 || circuit > 3 || kind < 2 || kind > 4)
            throw vb::SubscriptOutOfRange();
        return at(i).energy[static_cast<size_t>(circuit - 1)][static_cast<size_t>(kind - 2)];
    }

private:
    // The defaults describe a missing unit: an empty name and use 0.
    struct Unit {
        std::string name;
        std::int16_t use = 0;
        std::array<std::array<float, 3>, 3> energy{}; // circuit 1..3, kind 2..4
    };
    const Unit &at(int i) const {
        // Units are numbered from 1 for the caller and from 0 in the vector, so 1 reads units_[0],
        // while 0 or a number above UnitNr throws.
        if (i < 1 || i > UnitNr())
            throw vb::SubscriptOutOfRange();
        return units_[static_cast<size_t>(i - 1)];
    }
    std::vector<Unit> units_;
};

} // namespace

bool lastRunTablesValid(const CalculationRunGlobals &run) {
    const RunOutcome *last = run.lastOutcome();
    // False before the first run and after a failed one. Any other status counts as valid, so a
    // caller that needs a fully completed run has to test for that itself.
    return last != nullptr && last->status != RunStatus::Failed;
}

IndoorTempSources programIndoorTempSources() {
    return IndoorTempSources{.services = programServices(),
                             .settings = popt(),
                             .project = project(),
                             .tables = []() -> std::optional<DurationTables> {
                                 // Looked up at each call, so the window follows the newest run.
                                 // Without valid tables it gets an empty optional and not figures
                                 // left over from a failed run.
                                 CalculationRunGlobals &run = calculationRun();
                                 if (!lastRunTablesValid(run))
                                     return std::nullopt;
                                 const EngineState &e = run.engine();
                                 return DurationTables{e.climate, e.roomTemps.IndoorTempFreq,
                                                       e.solar.ClassSolarLoad, shownDayType()};
                             },
                             .desktop = programDesktop()};
}

IndoorMeansContext programIndoorMeansContext() {
    return {.document = openDocument(),
            .means = []() -> const IndoorMeansTable & {
                // A reference into the engine's own table, so a new run changes what the reader
                // sees. The filled function tells whether the last run left figures that can be
                // shown.
                return calculationRun().engine().dayTables.PeriodIndoorTemp;
            },
            .filled = [] { return lastRunTablesValid(calculationRun()); },
            .decimalSign = [] { return machineNumberFormat().decimalSign; }};
}

ResultsSource programResultsSource() {
    ResultStore *store = programResultStore();
    // The source cannot do without the store's results and texts, so a call that comes too early
    // is stopped here with an exception. The store must be made before the first run is shown.
    if (!store)
        throw std::logic_error("the program's result store is not made yet");
    ProgramSettings &s = popt();
    const Project &p = project();
    ResultsSource src{.numberFormat = [] { return machineNumberFormat(); },
                      .Resultat = store->Resultat(),
                      .texts = store->texts(),
                      .optionalLanguage = &s.Language()};
    // Has to follow any write-back of the window's view modes, because the modes are copied here;
    // showProgramRun keeps that order.
    src.settings = windowSettingsOf(s, p);
    src.refresh.Ps_AktuelProjectFile = p.Ps_AktuelProjectFile;
    src.refresh.Pv_ChangeTime = p.Pv_ChangeTime;
    // The template the start loaded names the state label until the input changes.
    const StartSequenceGlobals &start = startSequence();
    src.refresh.StartProjectKind = start.StartProjectKind;
    src.refresh.StartProjectStamp = start.StartProjectStamp;
    src.refresh.StartProjectName = start.StartProjectName;
    src.heatSupply = heatSupplyFiguresOf(heat::HeatSupply(), heat::PrimEnergy(), p.Qe_Totalyta);
    // Held by a shared pointer, so copies of the source share one chart copy, which lasts as long
    // as any of them.
    src.heatSupplyChart = std::make_shared<HeatSupplyChartCopy>(heat::HeatSupply());
    // The chart's series carry the circuits' column headings.
    for (int i = 0; i < 3; ++i)
        src.primLook.PartLab[static_cast<size_t>(i)] =
            s.Language().Strings(static_cast<std::int16_t>(4346 + i));
    const EngineState &engine = calculationRun().engine();
    // Position 0 is the day and position 1 the night, while durationOf counts them as 1 and 2.
    src.duration[0] = durationOf(engine, 1);
    src.duration[1] = durationOf(engine, 2);
    src.durationRuns = durationRunsOf(engine);
    src.DiagramType = mainModule().DiagramType;
    src.ShownDayType = mainModule().ShownDayType;
    // The axis top is set just for a manual scale; otherwise it keeps the value the source was
    // made with.
    if (s.ManuelScale != 0)
        src.powerAxisTop = mainModule().Effskala;
    src.WeekdayHolidaySplit = p.WeekdayHolidaySplit != 0;
    src.ProgramYear = projectGlobals().ProgramYear;
    src.climateName = climate().ChosenSiteName;
    src.StaplesPropEAuto = s.StaplesPropEAuto;
    src.StaplesPropPAuto = s.StaplesPropPAuto;
    // Both factors start equal, so a new source begins with no difference between the current and
    // the previous one.
    src.coolFactor = p.Qe_CoolFactor[1];
    src.previousCoolFactor = src.coolFactor;
    src.format = machineNumberFormat();
    return src;
}

std::array<std::vector<DiagramMark>, 2> programPartAreaMarks(int partArea) {
    // A negative part area means none is chosen and gives two empty lists, without reading the
    // engine.
    if (partArea < 0)
        return {};
    EngineState &run = calculationRun().engine();
    const DurationDiagramTables tables(run, project(), run.dayTables.kept);
    // The day type the window's diagrams are drawn for.
    const int u = mainModule().ShownDayType == 2 ? 2 : 1;
    // The first list is for day part 1 and the second for day part 2, both for the same day type.
    return {PartAreaMarks(tables, u, 1, partArea), PartAreaMarks(tables, u, 2, partArea)};
}

IndoortempcalcContext programIndoortempcalcContext() {
    return {.host = programCoolingLimitHost(), .language = popt().Language(), .services = programServices()};
}

KollContext programKollContext() {
    return {.climate = calculationRun().engine().climate,
            .language = popt().Language(),
            .services = programServices()};
}

// The results window's pointer is taken once, at this call, and is null when the window is not
// made. The diagram check and the mouse pointer are looked up each time they are used, so the
// inputs should be fetched anew for each showing.
ShowEnergyInputs programShowEnergyInputs() {
    return ShowEnergyInputs{.language = popt().Language(),
                            .diagramWindowsInstalled = [] { return resultDiagrams().windows != nullptr; },
                            .optionalResultsWindow = resultsWindows().resultsWindow().form(),
                            .setMousePointer =
                                [](int pointer) {
                                    if (MainWindowControls *c = mainWindowState().controls.get())
                                        c->setMousePointer(pointer);
                                },
                            .draw = DrawPartAreaDiagrams,
                            .partAreaMarks = programPartAreaMarks,
                            .prompt = currentPrompt()};
}

namespace {

// Before the start shows the main window, and while the welcome panel covers the main window's client
// area, the results window would be made and filled for nobody: a run then goes into the window's state
// alone, and the window shows it when it is made. The panel goes only through its choice, which shows
// the results window.
constexpr std::int16_t kStartFirstRunsStep = 80; // the start's step of its first calculations

bool resultsWindowOutOfSight() {
    // Tested first: a window that already exists keeps being updated, even during the start or
    // while the welcome panel is visible.
    if (resultsWindows().resultsWindow().isLoaded())
        return false;
    const StartSequenceGlobals &start = startSequence();
    // Both conditions are needed, since the step number alone would still match if it kept its
    // value after the start was completed.
    if (start.StartCompleted == 0 && start.step == kStartFirstRunsStep)
        return true;
    const Welcome *welcome = programWindows().welcome().form();
    // A panel that was never made or is hidden does not hold the results window back.
    return welcome && welcome->isVisible();
}

} // namespace

// The page frame is asked for anew by each print from the window and is made for day type 1,
// whatever day type the window shows.
ResultsWindowContext programResultsWindowContext() {
    return {.services = programServices(),
            .openDocument = [](const std::string &file) { openDocument(file); },
            .durationReading = resultsWindows().inoomdiagram(),
            .desktop = programDesktop(),
            .durationChosen = keepDurationChoice,
            .language = popt().Language(),
            .settings = popt(),
            .frameInputs = [] { return programPageFrameInputs(1); }};
}

// Calling this brings the window up, so callers first ask resultsWindowOutOfSight where that
// matters. Code that should leave an absent window alone uses the slot's form() and tests for
// null.
ResultsWindow &programResultsWindow() {
    return showResultsWindow(resultsWindows().resultsWindow(), programResultsWindowContext(),
                             [] { showOptionRes(resultsWindows().optionRes(), programOptionResHost()); });
}

void runPresentationView(ResultsView view) {
    // Must come before programResultsWindow, which would make the window. The requested view is
    // dropped and not stored for later.
    if (resultsWindowOutOfSight())
        return;
    ResultsWindow &results = programResultsWindow();
    switch (view) {
    case ResultsView::EnergyBars:
        results.ViewEnergyStapleSelect_Click();
        break;
    case ResultsView::PowerBars:
        results.ViewPowerStapleSelect_Click();
        break;
    case ResultsView::Duration:
        results.ViewDurationSelect_Click();
        break;
    case ResultsView::System:
        results.ViewSystemSelect_Click();
        break;
    }
}

void setResultsCaption(const QString &caption) {
    plat::FormSlot<ResultsWindow> &slot = resultsWindows().resultsWindow();
    // Stored before the test below, so a window made later still finds the caption although it was
    // not there to receive it.
    slot.state.caption = caption;
    if (!resultsWindowOutOfSight())
        programResultsWindow().setCaption(caption);
}

ResultsWindow &StoredataAreaCancel_Click(const std::string &ProjectTitle) {
    // The old window has to go first; otherwise programResultsWindow would find it still loaded
    // and there would be no new one. The slot's state, with source and caption, is separate from
    // the window.
    resultsWindows().resultsWindow().unload();
    ResultsWindow &w = programResultsWindow();
    // Fills the new window from the kept state before its caption is chosen.
    w.SetDataTo_Screen_Click();
    // The change stamp of a new project that was never saved.
    constexpr double kNewProjectStamp = 999999999999.0;
    const auto &source = w.state().source;
    // Without a source the project does not count as new and the given title is used. The constant
    // is a whole number below 2 to the 53rd, which a double holds exactly, so a plain equality
    // test can find it.
    const bool isNew = source && source->refresh.Pv_ChangeTime == kNewProjectStamp;
    // Written to the state first and then to the window, so the two captions agree.
    w.state().caption = isNew ? QStringLiteral("Nytt projekt") : plat::toQString(ProjectTitle);
    w.setCaption(w.state().caption);
    return w;
}

void showProgramRun(const RunOutcome &outcome) {
    RunReport report = runReportOf(outcome, [](std::int16_t n) { return languageText(n); });
    // A refused value is named as the windows that show it name its box, as the run's message names it.
    if (!report.completed)
        report.reason = outcomeText(outcome);
    ResultsWindow::State &state = resultsWindows().resultsWindow().state;
    // The view the user picked in the window stays: the settings keep it for the next source.
    if (const auto &shown = state.source) {
        // Has to happen before programResultsSource is called below, which copies these three
        // modes from the settings into the new source. Done later, each run would throw the window
        // back to the view chosen before.
        ProgramSettings &s = popt();
        s.Precentation_Mode_G = shown->settings.Precentation_Mode_G;
        s.Precentation_Mode_D = shown->settings.Precentation_Mode_D;
        s.Precentation_Mode_PE = shown->settings.Precentation_Mode_PE;
    }
    if (!resultsWindowOutOfSight()) {
        // The window takes report and source directly. The return keeps the same run from being
        // taken a second time through the state below.
        programResultsWindow().showRun(report, programResultsSource());
        return;
    }
    // A run that asks the user for its column needs the window all the same.
    if (ResultsWindow::takeRun(state, report, programResultsSource()))
        programResultsWindow().StapleName_Click(-1);
}

void showProgramChangeStamp() {
    plat::FormSlot<ResultsWindow> &slot = resultsWindows().resultsWindow();
    // The stored source is updated first, because the refresh that follows reads the stamp from
    // it. An absent window is not made for this; it finds the new stamp in the state later.
    if (slot.state.source)
        slot.state.source->refresh.Pv_ChangeTime = project().Pv_ChangeTime;
    if (ResultsWindow *w = slot.form())
        w->SetDataTo_Screen_Click();
}

// The window's title names the project it shows, set anew by every activation (open, new, Save As).
void showProjectTitle(const std::string &title) {
    // Comes first because it may make the window, and the test for form() below should then find
    // it.
    setResultsCaption(QString::fromStdString(title));
    ResultsWindow::State &state = resultsWindows().resultsWindow().state;
    // Exactly one side takes the file name: the window if it exists, otherwise the stored source.
    // With neither, the next source reads it from the project.
    if (ResultsWindow *w = resultsWindows().resultsWindow().form())
        w->showProjectFile(project().Ps_AktuelProjectFile);
    else if (state.source)
        state.source->refresh.Ps_AktuelProjectFile = project().Ps_AktuelProjectFile;
}

void followProgramLanguage(const Language &before) {
    Language &language = popt().Language();
    // Renames the stored results' components, so that a run made before the switch is shown in the
    // new language without calculating again.
    if (ResultStore *store = programResultStore())
        store->Resultat().Rename(globalObjects().resultTexts);
    // The unsaved project is known by its name in the language in use.
    Project &p = project();
    // Both languages are needed to recognise an unnamed project. If the text was "A" before and is
    // "B" now, a project titled "A" becomes "B", while one titled "House" keeps its title.
    const std::string untitledBefore = before.Strings(222), untitled = language.Strings(222);
    if (p.ProjectTitle == untitledBefore && untitled != untitledBefore) {
        p.ProjectTitle = untitled;
        // The title was changed in the project alone, so the window's caption has to be told
        // separately.
        showProjectTitle(untitled);
    }
    FollowLanguage(formGlobals(), before, language);
}

void registerResultsWindowTexts(Language &language) {
    // The co-energy table's texts, then the window's own.
    for (const auto &[n, text] : CoEnergyDefaultTexts())
        DefaultLanguageString(language, static_cast<std::int16_t>(n), text);
    // Static, so the list is set up once even if the texts are registered for several languages.
    // The order of the numbers carries no meaning, as each text is registered by its own number.
    static const std::pair<std::int16_t, const char *> defaults[] = {
        {4330, "Producerad värme (Byggnadens behov inom parantes)"},
        {4339, "Stapeldiagram"},
        {4340, "Producerad värme"},
        {4341, "Köpt bränsle för värmeproduktion"},
        {4342, "Bränslekostnad för värmeproduktion"},
        {4343, "Producerad värme [kWh]"},
        {4344, "Köpt bränsle för värmeproduktion [kWh]"},
        {4345, "Bränslekostnad för värmeproduktion [kr]"},
        {4349, "Totalt"},
        {4350, "OBS Underskott i värmeproduktion!"},
        {4351, "Typbyggnad 1 "},
        {4352, "Typbyggnad 2 "},
        {4353, "Typbyggnad 3 "},
        {5259, "Nytt kontor"},
        {5258, "Ny bostad"},
        {5260, "Ny skola"},
        {4357, "Nytt projekt"},
        {4368, "Stapelnamn"},
    };
    for (const auto &[n, text] : defaults)
        DefaultLanguageString(language, n, text);
}

void installProgramResults() {
    // The texts are registered before anything is shown, since the calls below may make the window
    // that uses them.
    registerResultsWindowTexts(popt().Language());
    CalculationRunGlobals &g = calculationRun();
    g.afterRun = showProgramRun;
    g.showTitle = showProjectTitle;
    // A run that ended before the hook was set did not reach the window, so it is shown now.
    // Without an outcome nothing is shown until the first run calls the hook.
    if (const RunOutcome *last = g.lastOutcome())
        showProgramRun(*last);
    // The title is caught up in the same way, for a project opened before the hook was set. An
    // empty title is left out so that it does not blank the caption.
    if (!project().ProjectTitle.empty())
        showProjectTitle(project().ProjectTitle);
}

} // namespace qel
