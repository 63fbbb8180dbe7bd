/*
 * Connects the program's global state to the windows of the results, climate, hot water,
 * construction, air and printing parts, so that those windows need not reach for the globals
 * themselves. The factory functions return a context or inputs struct, or a function that makes
 * one. Some members are settled when the struct is made, while those given as lambdas look the
 * state up when the window calls them, and so see a later run or a changed project. Two adapter
 * classes stand behind the cooling-limit dialog and the copy window, and one struct holds the last
 * run's class tables for the balance views. Many functions rely on the result store, the engine
 * state and the open project together, and treat a result store that is not there yet as a case of
 * its own.
 */
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_window_contexts.h"

#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/date_text_utils.h"
#include "common/forms/desktop_open.h"
#include "common/forms/form_translation.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "common/unit_texts.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/transmission_view.h"
#include "engine/cooling_limit_search.h"
#include "engine/engine_state.h"
#include "engine/indoor_temp_duration.h"
#include "engine/run_driver.h"
#include "engine/transmission_export.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "hotwater/forms/hotwater_windows_state.h"
#include "hotwater/hot_water_globals.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/system_temperatures_view.h"
#include "loads/loads_globals.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "printing/header_preview.h"
#include "printing/page_frame.h"
#include "project/notes_file.h"
#include "project/project_model.h"
#include "reports/data_container.h"
#include "reports/report_values.h"
#include "results/forms/energybalance_day.h"
#include "results/forms/indoor_run_tables.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/data_libraries.h"
#include "startup/duration_diagram_engine.h"
#include "startup/economy_refresh.h"
#include "startup/global_objects.h"
#include "startup/graph_copy_drawing.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/report_runs.h"
#include "startup/result_diagrams.h"
#include "startup/uval_calc_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qel {

namespace {

// The cooling-limit dialog over the open project, the day type the results window shows and the program's
// runs.
class ProgramCoolingLimitHost final : public CoolingLimitHost {
public:
    // Reads the same slots that write() fills, so passing these values straight back changes
    // nothing. The limits and the user's flow choice live in the project, but the automatic flow
    // choice belongs to the results window's state.
    CoolingLimitValues values() const override {
        const Project &p = project();
        const std::int16_t U = dayType();
        return {p.Lv_MaxTillatenTemp(U, 1), p.Lv_BörTemp(U, 1), p.Lv_MinTillatenTemp(U, 1),
                resultsWindows().coolingLimitFlowChoice().AutoFlow[U], p.Bl_UserFlowSel[U]};
    }
    // Starts no calculation; it only gathers what the last run left. Without a result store the
    // power keeps its default, while the room temperatures are still read from the engine.
    CoolingRunReading current() const override {
        CoolingRunReading r;
        if (ResultStore *store = programResultStore()) {
            ResultatClass &res = store->Resultat();
            // Electric and water-cooled machines are added together per index, 1 and 2, before
            // CoolingMachinePower relates the two sums to the heated area.
            const float A = res.CoolMachEl().Eff(1) + res.CoolMachWaterEl().Eff(1);
            const float B = res.CoolMachEl().Eff(2) + res.CoolMachWaterEl().Eff(2);
            r.power = CoolingMachinePower(A, B, project().Qe_Totalyta);
        }
        const EngineState &e = calculationRun().engine();
        // The highest class serves as an index just below, so it is held within -100 to 100: a
        // class of 27 stays 27, while 120 would be read at 100.
        const int c = std::clamp<int>(e.climate.TempClassMax[0], -100, 100);
        const auto &room = e.roomTemps.ReturnTemp_Room[dayType()];
        r.indoorDay = room[1][c];
        r.indoorNight = room[2][c];
        // The duration tables can be absent; the highest indoor temperature then keeps its default
        // instead of being worked out from nothing.
        if (const std::optional<DurationTables> tables = programIndoorTempSources().tables())
            r.highestIndoor = HighestIndoorTemp(*tables);
        return r;
    }
    // The values must be in the project before the calculation, because CalculateOpenProject is
    // handed only a name and works on the open project. They stay there after the run, whether it
    // completes or fails.
    CoolingRunReading run(const CoolingLimitValues &v) override {
        write(v);
        const RunOutcome &outcome = CalculateOpenProject({"Indoortempcalc"});
        // A failed run may have left the engine's tables half written, so current() is not asked.
        // The caller gets a reading marked as not completed, with the reason as text.
        if (outcome.status == RunStatus::Failed) {
            CoolingRunReading failed;
            failed.completed = false;
            failed.reason = outcomeText(outcome);
            return failed;
        }
        return current();
    }
    // Trial values go through run() alone. Accepting them also sets the refresh flag and stamps
    // the project before the run, and redraws the diagrams after it so that they are drawn from
    // the new figures.
    void accept(const CoolingLimitValues &v) override {
        projectGlobals().ResultsRefresh = 1;
        StampDateTime();
        run(v);
        DrawResultDiagrams();
    }

private:
    static std::int16_t dayType() { return shownDayType(); }
    // Changes the slots of the shown day type only; the other day types keep their limits and flow
    // choices.
    static void write(const CoolingLimitValues &v) {
        Project &p = project();
        const std::int16_t U = dayType();
        p.Lv_MaxTillatenTemp(U, 1) = v.MaxTemp;
        p.Lv_BörTemp(U, 1) = v.SetPoint;
        p.Lv_MinTillatenTemp(U, 1) = v.MinTemp;
        resultsWindows().coolingLimitFlowChoice().AutoFlow[U] = v.AutoFlow;
        p.Bl_UserFlowSel[U] = v.UserFlowSel;
    }
};

// The last run's per-class tables as the views read them, copied when a view draws.
struct ProgramBalanceTables {
    // The class index ends at 101 here and at kClassMax in the other tables, so takeLastRun()
    // fills this table in a loop of its own. A change to either bound has to be made in both
    // places.
    FixedTable3<float, 0, 2, 0, 20, kClassMin, 101> power{};
    FixedTable2<float, 0, 2, kClassMin, kClassMax> monthHours{};
    FixedTable2<float, 0, 2, kClassMin, kClassMax> classHours{};
    FixedTable2<float, 0, 9, kClassMin, kClassMax> indoor{};
    FixedTable2<float, 0, 2, kClassMin, kClassMax> outdoor{};
    // Must stay below the five tables, since members are initialised in the order they are
    // declared. It is built once, and takeLastRun() refills the arrays without rebuilding it, so
    // the readers depend on the view seeing the arrays themselves and not copies.
    BalanceClassTables view{power, monthHours, classHours, indoor, outdoor};

    // Zeros until a run has completed: a failed one may have left its tables half written.
    void takeLastRun() {
        // Decided once for the whole copy, so a view gets either a completed run or zeros and no
        // mixture. Every cell is written in both cases, which leaves no figures from an earlier
        // drawing.
        const bool valid = lastRunTablesValid(calculationRun());
        const EngineState &e = calculationRun().engine();
        const std::optional<LastRunClassTables> &last = constructionGlobals().runClassTables;
        for (int d = 0; d <= 2; ++d) {
            for (int i = 0; i <= 20; ++i)
                for (int t = kClassMin; t <= 101; ++t)
                    power[d][i][t] = valid ? e.heatBalance.TempClassPartEnergy(d, i, t) : 0.0f;
            for (int t = kClassMin; t <= kClassMax; ++t) {
                monthHours[d][t] = valid ? e.climate.MonthClassHours[d][t] : 0.0f;
                classHours[d][t] = valid ? e.dayTables.TempClassEnergy[d][t] : 0.0f;
                outdoor[d][t] = valid ? e.climate.TempOfClass[d][t] : 0.0f;
            }
        }
        // These ten columns are not split by day type and come from the construction globals, not
        // from the engine. They can be missing even when the run is valid, hence the second
        // condition.
        for (int column = 0; column <= 9; ++column)
            for (int t = kClassMin; t <= kClassMax; ++t)
                indoor[column][t] = valid && last ? last->IndoorTempTable[column][t] : 0.0f;
    }
};

} // namespace

// The host keeps no data of its own, so several hosts would act on the same open project and show
// the same last run.
std::shared_ptr<CoolingLimitHost> programCoolingLimitHost() {
    return std::make_shared<ProgramCoolingLimitHost>();
}

// The lambdas look up the result, project file and change time when called, so a window left open
// follows the project. The number format, in contrast, is set once when the context is made.
EnergyDistributionContext programEnergyDistributionContext() {
    EnergyDistributionContext c{.services = programServices(),
                                .openDocument = [](const std::string &file) { openDocument(file); },
                                .result = []() -> ResultatClass * {
                                    // A missing store becomes a null result for the window to
                                    // test, whereas programPersolInputs() throws in the same case.
                                    ResultStore *store = programResultStore();
                                    return store ? &store->Resultat() : nullptr;
                                },
                                .runExport = [](TransmissionExportRows &rows) -> std::optional<int> {
                                    // The request only points at the caller's rows, so they must
                                    // live until the calculation returns. The lambda answers with
                                    // a temperature class, or with nothing when the run failed, in
                                    // which case the rows are not to be relied on.
                                    ProgramRunRequest request{"Energifördelning"};
                                    request.classRows = &rows;
                                    const RunOutcome &outcome = CalculateOpenProject(request);
                                    if (outcome.status == RunStatus::Failed)
                                        return std::nullopt;
                                    // Has to be read after the run, since it is this run's engine
                                    // state that tells the lowest class.
                                    return calculationRun().engine().climate.TempClassMin[0];
                                },
                                .projectFile = [] { return project().Ps_AktuelProjectFile; },
                                .changeStamp = [] { return project().Pv_ChangeTime; },
                                .frameInputs = [] { return programPageFrameInputs(1); },
                                .language = popt().Language(),
                                .popt = popt(),
                                .desktop = programDesktop(),
                                .showTransForm =
                                    [] {
                                        showTransmissionView(constructionWindows(), project(), UmData(),
                                                             constructionHost(), USERDAY_I(),
                                                             programServices());
                                    }};
    c.format = machineNumberFormat();
    return c;
}

namespace {

// The copy window's box as the diagram routines ask for it; the results window's boxes are not drawn on
// while the copy window draws.
class CopyBoxWindows : public ResultDiagramWindows {
public:
    // Holds the box by reference, so the box must outlive this object; drawCopiedDurationCurves()
    // ensures that by taking the object out of the diagram globals again before it returns.
    explicit CopyBoxWindows(plat::PictureBox &box) : box_(box) {}
    // The box number is ignored: a routine that asks for box 1 or box 3 gets the copy window's
    // canvas either way, so one set of drawing code serves both windows.
    Canvas &resultsBox(int) override { return box_.canvas(); }
    // Does nothing on purpose of the mapping above: hiding one of the results boxes must not hide
    // the single box that stands in for them. Only setCopyGraphBoxVisible() reaches the real box.
    void setResultsBoxVisible(int, bool) override {}
    Canvas &copyGraphBox() override { return box_.canvas(); }
    void setCopyGraphBoxVisible(bool visible) override { box_.setVisible(visible); }
    bool showResultsInFigures() const override { return false; }
    void setMousePointer(int) override {}
    void refreshRecentProjects() override {}

private:
    plat::PictureBox &box_;
};

// The program's duration curves of a layout drawn into the copy window's box, lent the diagrams for this
// drawing only.
void drawCopiedDurationCurves(int layout, const CopyGraphFont &font, plat::PictureBox &box) {
    // The diagram routines find their windows and engine through these globals, so the copy is
    // made by swapping both for the length of one drawing. The saved pointers are shared owners,
    // which keeps the originals alive meanwhile.
    ResultDiagramGlobals &g = resultDiagrams();
    struct Installed {
        ResultDiagramGlobals &g;
        std::shared_ptr<ResultDiagramWindows> windows;
        std::shared_ptr<DurationDiagramEngine> engine;
        // Runs on every way out, also when ScreenGraph throws. Without it the globals would go on
        // pointing at a copy window's box after that window is gone.
        ~Installed() {
            g.windows = windows;
            g.engine = engine;
        }
    } installed{g, g.windows, g.engine};
    // Comes after the guard has taken its copies; set earlier, the guard would save and restore
    // the temporary windows instead of the real ones.
    g.windows = std::make_shared<CopyBoxWindows>(box);
    // An engine already in place is reused. One made here is given up again by the guard, which
    // puts the empty pointer back.
    if (!g.engine)
        g.engine = std::make_shared<ProgramDurationDiagrams>();
    ScreenGraph(layout, mainModule().DiagramType, font, calculationRun().diagramValues());
}

} // namespace

CopyGraphContext programCopyGraphContext(std::function<void(bool enabled)> setMainWindowEnabled) {
    return CopyGraphContext{.settings = popt(),
                            .DiagramType = mainModule().DiagramType,
                            .services = programServices(),
                            .view =
                                [] {
                                    // With no results window open there is no shown view to ask
                                    // for, and 0 is given instead. The bar drawing below does
                                    // nothing in that case.
                                    ResultsWindow *results = resultsWindows().resultsWindow().form();
                                    return results ? results->shownView() : 0;
                                },
                            .drawBars =
                                [](bool energy, bool blackWhite, plat::ChartControl &chart) {
                                    if (ResultsWindow *results = resultsWindows().resultsWindow().form())
                                        results->drawBarChart(energy, blackWhite, chart);
                                },
                            .setMainWindowEnabled = std::move(setMainWindowEnabled),
                            .drawDurationCurves = drawCopiedDurationCurves,
                            .desktop = programDesktop()};
}

// The inputs cannot be formed without a result store, so its absence is treated as a wrong order
// of calls and thrown, not returned as an empty value.
PersolInputs programPersolInputs() {
    const ResultStore *store = programResultStore();
    if (!store)
        throw std::logic_error("the program's result store is not made yet");
    return persolInputsOf(*store, project(), shownDayType());
}

UnitPowerTable programUnitPowerTable() {
    return unitPowerTableOf(calculationRun().engine(), heat::HeatSupply(), project(), machineNumberFormat());
}

// The project folder and prompt are settled when the context is made. The working file's name is
// formed at each call from the temporary folder and the clock's current time, so the timestamp
// belongs to the file and not to the window.
NotesContext programNotesContext() {
    return {
        .project = project(),
        .language = popt().Language(),
        .newWorkingFile =
            [] { return TempDir() + "QEL_Notes_Temp" + TimestampText(currentClock().localNow()) + ".rtf"; },
        .stamp = [] { StampDateTime(); },
        .projectFolder = popt().GetAdress().Project().Dir,
        .prompt = state().currentPrompt(),
        .printing = {.settings = popt(), .frameInputs = [] { return programPageFrameInputs(1); }},
        .workingFiles = notesWorkingFiles(),
        .desktop = programDesktop()};
}

// The life-cycle object is dereferenced when the context is returned, so it must exist by then.
// Only the run figures, frame inputs and economy refresh are put off until the window asks for
// them.
MultiCalcylContext programMultiCalcylContext() {
    // The start-up makes the life-cycle object; a window opened before it gets it made now.
    if (!globalObjects().MultiCalkylData)
        CreateMultiCalkylData();
    const auto runFigures = [] {
        LcRunFigures f;
        f.heatedArea = project().Qe_Totalyta;
        // Without a store the four energy figures keep their defaults, but the heated area and the
        // supply units are still filled in.
        if (ResultStore *store = programResultStore()) {
            ResultatClass &R = store->Resultat();
            // Adds the figures at index 1 and 2. The first is widened before the addition so that
            // the sum itself is formed in double.
            auto both = [](FysikalClass &k) { return static_cast<double>(k.Ene(1)) + k.Ene(2); };
            f.elTotal = both(R.ElTotal());
            f.coolMachDi = both(R.CoolMachDi());
            f.coolMachWaterDi = both(R.CoolMachWaterDi());
            f.totalHeat = both(R.TotalHeat());
        }
        // Units are numbered from 1, and a number without a unit is skipped. A place in the list
        // is therefore not a unit number: if only units 1 and 3 exist, unit 3 lands at index 1.
        const heat::Primärenergi &supply = heat::HeatSupply();
        for (int u = 1; u <= supply.NrOfUnits; ++u)
            if (const heat::PrimärEnergiUnits *unit = supply.Unit(u))
                f.units.push_back({supply.Energy(0, 0, 3, u), unit->sort, unit->Price().Value(0)});
        return f;
    };
    return {.language = popt().Language(),
            .format = machineNumberFormat(),
            .popt = popt(),
            .lifeCycle = *globalObjects().MultiCalkylData,
            .runFigures = runFigures,
            .refreshEconomy = [] { RefreshProgramEconomy(); },
            .frameInputs = [] { return programPageFrameInputs(1); },
            .services = programServices(),
            .optionalPrinterDialog = {},
            .print = plat::PrintOutput({}, currentPrompt())};
}

namespace {

// The decimal sign of the machine's number format, read afresh for each drawing.
std::string programDecimalSign() {
    return ProgramSettings::systemNumberFormat(settingsGlobals().registry()).decimalSign;
}

} // namespace

// The returned function captures nothing and gathers everything afresh, so a pattern drawn after a
// new run shows that run without the window being opened again.
std::function<ShowPatternInputs()> programShowPatternInputs() {
    return [] {
        ShowPatternInputs in = showPatternInputsOf(calculationRun().engine(), project());
        in.decimalSign = programDecimalSign();
        return in;
    };
}

// Works like the pattern inputs, and also renews the page frame at each drawing so that it follows
// the day type shown in the results window at that moment.
std::function<SolarGraphInputs()> programSolarGraphInputs() {
    return [] {
        SolarGraphInputs in = solarGraphInputsOf(calculationRun().engine(), popt());
        in.area = project().Qe_Totalyta;
        in.decimalSign = programDecimalSign();
        in.frame = programPageFrameInputs(shownDayType());
        return in;
    };
}

// The source is a set of functions, not a copy of figures: the month window can ask again after a
// run or a settings change and get the current state.
MonthDataSource programMonthDataSource() {
    const auto freshValues = []() -> std::unique_ptr<MonthTableValues> {
        ResultStore *store = programResultStore();
        // The table values are built from a reference to the store, so there is nothing sensible
        // to return without one.
        if (!store)
            throw std::logic_error("the program's result store is not made yet");
        const Project &p = project();
        return runMonthValuesOf(*store, heat::HeatSupply(), p.Qe_Totalyta, p.WeekdayHolidaySplit);
    };
    const auto settings = [] {
        const ProgramSettings &o = popt();
        // A new struct is filled at each call, so changed cost or unit settings take effect the
        // next time the window asks for them.
        MonthTableSettings m;
        m.ResDecimals = o.ResDecimals;
        m.StaplesPropESort = o.StaplesPropESort;
        m.Qe_Totalyta = project().Qe_Totalyta;
        m.UseEnergyCost = o.UseEnergyCost;
        m.UseEnergyCostTable = o.UseEnergyCostTable;
        m.EnergyCostHeat = o.EnergyCostHeat;
        m.EnergyCostElectr = o.EnergyCostElectr;
        m.EnergyCostCool = o.EnergyCostCool;
        m.EnergyCostSort = o.EnergyCostSort;
        // The units the figures are in, as the results window names them; the stored texts follow only
        // once the presentation options are confirmed.
        const UnitSettings units{o.StaplesPropPSort, o.StaplesPropESort, m.Qe_Totalyta,
                                 languageGlobals().YearText};
        // Depends on the heated area as well as the chosen unit, so the area must be set in the
        // units object first; the power text further down uses the same object.
        m.StaplesPropESortText = EnergyUnitText(units);
        m.UsePowerCost = o.UsePowerCost;
        m.UsePowerCostTable = o.UsePowerCostTable;
        m.PowerCostSort = o.PowerCostSort;
        m.StaplesPropPSortText = PowerUnitText(units);
        return m;
    };
    const auto units = [] {
        const heat::Primärenergi &hs = heat::HeatSupply();
        MonthTableUnits u;
        u.NrOfUnits = hs.NrOfUnits;
        // Unit 1 is asked for only when the supply counts at least one unit, and may still be
        // null; the name then keeps its default.
        if (const heat::PrimärEnergiUnits *first = hs.NrOfUnits >= 1 ? hs.Unit(1) : nullptr)
            u.unit1Name = first->Name;
        return u;
    };
    const auto isEl2 = [] {
        const Project &p = project();
        return IsEl2OnLoad(p.AirWeekdayHolidaySplit, p.Qe_CoolFactor[1], p.Qe_CoolFactor[2]);
    };
    // The machine's number format as it stands at each figure.
    static const NumberFormatFormatter machineFormatter([] { return machineNumberFormat(); });
    // The formatter is a static of this function, so it outlives any source returned here. Text
    // numbers are narrowed to 16 bits on their way to the language, so they must not exceed 32767.
    return {.services = programServices(),
            .openDocument = [](const std::string &file) { openDocument(file); },
            .freshValues = freshValues,
            .settings = settings,
            .units = units,
            .isEl2 = isEl2,
            .frameInputs = [] { return programPageFrameInputs(shownDayType()); },
            .text = [](int n) { return popt().Language().Strings(static_cast<std::int16_t>(n)); },
            .formatter = machineFormatter,
            .printSettings = popt()};
}

BalanceViewContext programBalanceViewContext() {
    // Each context gets its own tables, kept alive by the run function that captures them. The
    // view handed out points into them, so it must not be used after the last copy of that
    // function is gone.
    auto tables = std::make_shared<ProgramBalanceTables>();
    const auto run = [tables]() -> std::optional<BalanceRunView> {
        ResultStore *store = programResultStore();
        if (store == nullptr)
            return std::nullopt;
        // Refreshes the shared tables in place, so a view obtained from an earlier call to this
        // function sees the new figures too.
        tables->takeLastRun();
        const EngineState &e = calculationRun().engine();
        BalanceRunView v;
        v.store = store;
        v.tables = &tables->view;
        v.area = project().Qe_Totalyta;
        // Only day type 2 is kept; any other value is shown as 1. An engine value of 0, for
        // example, gives day type 1.
        v.dayType = e.USERDAY_I == 2 ? 2 : 1;
        v.lowestClass = e.climate.TempClassMin[0];
        v.highestClass = e.climate.TempClassMax[0];
        return v;
    };
    const auto dayTemperatures = [] {
        // Holds places for day numbers 0 to 370, and -999 marks a day without a temperature. The
        // list has its full length in every case, so the reader can index it without first asking
        // whether detailed data exists.
        std::vector<float> days(371, -999.0f);
        // The qualified call is needed: the variable's own name already hides the function within
        // its initialiser.
        const ClimateClass *climate = qel::climate().ProjectClimate.get();
        if (climate == nullptr || !climate->DetaljedTemp)
            return days;
        // A negative day number is raised to 0 so that it can serve as a column; -1 reads column
        // 0.
        const int column = std::max<int>(0, calculationRun().engine().climate.ShowDayNr);
        // An error part of the way through clears the days already read as well, so the caller
        // gets a whole series or none.
        try {
            for (int n = 0; n <= 370; ++n)
                days[static_cast<std::size_t>(n)] = climate->OutdoorTempDay(1, n, column);
        } catch (const vb::RuntimeError &) {
            // A column the climate does not hold: the days keep no temperature.
            std::fill(days.begin(), days.end(), -999.0f);
        }
        return days;
    };
    // The openers are looked up inside switchTo, at the moment of switching. Making them here
    // would be harmless too, since an opener builds its own context only when it is called. A
    // target without an opener is ignored.
    BalanceViewContext c{.services = programServices(),
                         .run = run,
                         .dayTemperatures = dayTemperatures,
                         .settings = mainModule().BalanceViewSetting,
                         .switchTo = [](BalanceWindow target, bool modal) {
                             const BalanceOpener open = programBalanceOpeners().of(target);
                             if (open)
                                 open(modal);
                         }};
    // The same test as in dayTemperatures, but made once with the context, so it describes the
    // climate at the time the window was opened.
    const ClimateClass *climate = qel::climate().ProjectClimate.get();
    c.detailedTemp = climate != nullptr && climate->DetaljedTemp;
    c.climateFileFlag = qel::climate().ClimateFileFlag;
    c.format = machineNumberFormat();
    return c;
}

// Each opener builds its window's context when called, not here. That delay matters because
// programEnergyBalanceContext() calls this function in turn; building contexts at once would never
// end.
BalanceOpeners programBalanceOpeners() {
    BalanceOpeners o;
    o.year = [](bool modal) {
        showEnergyBalance(resultsWindows().energyBalanceForm(), programEnergyBalanceContext(), modal);
    };
    o.month = [](bool modal) {
        showEnergyBalanceMonth(resultsWindows().energyBalanceMonthForm(), programEnergyBalanceMonthContext(),
                               modal);
    };
    // Every switch to the day window waits for it.
    o.day = [](bool) { showEnergybalanceDay(programBalanceViewContext()); };
    o.temp = [](bool modal) {
        showEnergybalanceTemp(resultsWindows().energybalanceTemp(), programBalanceViewContext(), modal);
    };
    return o;
}

// The day type is captured by value, so the page frame and USERDAY_I agree for as long as the
// window lives, even if the results window moves to another day type. The store is passed as a
// function and is looked up anew.
BalanceWindowContext programEnergyBalanceContext() {
    // The day type the results window shows; the run may have left the current one at its last pass.
    const std::int16_t dayType = shownDayType();
    BalanceWindowContext c{.services = programServices(),
                           .store = [] { return programResultStore(); },
                           .frameInputs = [dayType] { return programPageFrameInputs(dayType); },
                           .language = popt().Language(),
                           .popt = popt()};
    const ClimateGlobals &cl = climate();
    c.ClimateFileFlag = cl.ClimateFileFlag;
    c.DetaljedTemp = cl.ProjectClimate && cl.ProjectClimate->DetaljedTemp;
    c.USERDAY_I = dayType;
    c.format = machineNumberFormat();
    c.openers = programBalanceOpeners();
    return c;
}

BalanceWindowContext programEnergyBalanceMonthContext() {
    // The same as the year window's; it already carries the program's current day type.
    return programEnergyBalanceContext();
}

// The slot is captured by reference in the closing action below, so it must outlive the context
// and the window made from it.
StartSelectFile::Context programMissingFileContext(plat::FormSlot<StartSelectFile> &slot) {
    ProgramSettings &s = popt();
    SettingsGlobals &g = settingsGlobals();
    // Asked for with an error code, the current folder comes back as an empty path on failure
    // instead of throwing. The list holds the current folder, then the program folder, then the
    // settings folder if one is set.
    std::error_code ec;
    std::vector<std::filesystem::path> folders = {std::filesystem::current_path(ec),
                                                  plat::folders::programFolder()};
    if (!g.IniFolder.empty())
        folders.push_back(plat::toLocalPath(g.IniFolder));
    // The members are given by position, so their order here must follow the declaration of the
    // context. An empty temporary folder in the settings falls back to the platform's.
    return StartSelectFile::Context{MissingFileAnswerFields{s.AnserString, s.AnserString2, s.AnserString3,
                                                            s.AnserLogical, g.IniDirChosen},
                                    [] { return popt().DefinedLanguage(); },
                                    g.registry(),
                                    currentPrompt(),
                                    currentClock(),
                                    g.TempDir.empty() ? plat::folders::tempFolder()
                                                      : std::filesystem::path(plat::toLocalPath(g.TempDir)),
                                    std::move(folders),
                                    [](plat::Form &form) { TranslateFormTexts(form, popt().Language()); },
                                    {},
                                    // The window goes with the request, so the search stops waiting.
                                    [&slot] {
                                        // The request to end comes before the unloading, which may
                                        // take with it the window this action belongs to; nothing
                                        // may follow that step here.
                                        requestProgramEnd();
                                        slot.unload();
                                    },
                                    programDesktop()};
}

// The host and climate tables are fetched at each call, so the host pointer has to be set by the
// time the dialog first asks for it, not when these inputs are made. The services are captured by
// value because the local copy ends with this function.
HotWaterDialogInputs programHotWaterInputs() {
    const Services services = programServices();
    return {.language = popt().Language(),
            .yearText = languageGlobals().YearText,
            .services = services,
            .markResultsStale = [] { projectGlobals().ResultsRefresh = 1; },
            .runCalculation =
                [](const std::string &startedFrom) {
                    RunHotWaterCalculation(startedFrom);
                    NormalMainPointer();
                },
            .host = []() -> HotWaterHost & { return *hotWaterGlobals().host; },
            .climate = []() -> const HotWaterClimateTables & { return hotWaterClimate(hotWaterGlobals()); },
            .surroundings =
                [services](const Project &p) {
                    return hotWaterSurroundings(p, &hotWaterClimate(hotWaterGlobals()), services);
                },
            .normalPointer = NormalMainPointer,
            .stamp = [](Project &p) { StampDateTime(p); },
            .windows = hotWaterWindows(),
            .forms = formGlobals()};
}

// The page frame is asked for with a fixed 1, as for the notes and life-cycle pages, whereas the
// month and balance pages pass the shown day type.
ConstructionPagePrint programDrawingListPrint() {
    return {popt(), [] { return programPageFrameInputs(1); }};
}

// The window list and solar shading are passed as functions, so their inputs are built when one of
// those calculators opens. The window list is then given the same building dialog values as the
// ones passed here.
ConstructionCalculators programConstructionCalculators() {
    return {.project = project(),
            .buildingValues = constructionGlobals().BuildingDialogValues,
            .slabSettings = popt().UvalBase(),
            .winList = programWinList,
            .uvalCalc = [] { return openProjectUvalCalcInputs([] { return programPageFrameInputs(1); }); },
            .resultsStale = [] { projectGlobals().ResultsRefresh = 1; },
            .solarShade = programSolarShadeContext,
            .windows = constructionWindows(),
            .desktop = programDesktop()};
}

// Copies name, U-value and solar factor from each library record, in the library's order and with
// duplicates kept. The list is a snapshot: records added to the library later appear only in a
// newly built one.
WinListProgram programWinList() {
    std::vector<WindowType> library;
    for (const WindowLibraryRecord &r : dataLibraries().WindowLibrary)
        library.push_back({r.Name, r.UValue, r.SolarFactor});
    return {.library = std::move(library),
            .language = popt().Language(),
            .resultsStale = [] { projectGlobals().ResultsRefresh = 1; },
            .buildingCopies = constructionGlobals().BuildingDialogValues,
            .services = programServices(),
            .stamp = [](Project &p) { StampDateTime(p); },
            .run = [](const std::string &startedFrom) { CalculateOpenProject({.startedFrom = startedFrom}); },
            .windows = constructionWindows()};
}

BlankettHost programBlankettHost() {
    ProgramSettings &settings = popt();
    // Shared by the two lookup functions below, which keep the catalogue alive after this function
    // returns and until the last of them is gone.
    auto catalogue = std::make_shared<reports::DataContainer>();
    BlankettHost host{.layout = settings.pageHeader(),
                      .texts = [](int n) { return popt().Language().Strings(n); },
                      .preview = {},
                      .variableName = [catalogue](int n) { return catalogue->Name(n); },
                      .variableKind = [catalogue](int n) { return static_cast<int>(catalogue->ActValue(n)); },
                      .prompt = programServices().prompt()};
    const Project &p = project();
    host.preview.Ps_AktuelProjectFile = p.Ps_AktuelProjectFile;
    host.preview.Pv_ChangeTime = p.Pv_ChangeTime;
    for (int k = 0; k <= 10; ++k)
        host.preview.Bs_beskriv[k] = p.Bs_beskriv(k);
    host.preview.newProjectStampText = settings.Language().Strings(2470);
    host.preview.optionalReportValue = programReportValueText;
    return host;
}

// The analysis flag is read at each question, so a profile window that is already open notices
// when an automatic analysis starts or ends.
AirFlowProfileRuns programAirFlowProfileRuns() {
    return {
        .follow = followCompletedRuns,
        .stop = stopFollowingCompletedRuns,
        .analysing = [] { return mainModule().AutoAnalysRunning != 0; },
    };
}

// What the schedule editor reads of the program when a window opens it.
ScheduleEditorProgram programScheduleEditor() {
    // Filled by position, so the order must match the struct. The last entry is the function
    // below, not its result: the editor's context needs an opener and a group that are not known
    // yet.
    return {loadsHost(),         popt(),
            programServices(),   USERDAY_I(),
            state().messageLoop, programScheduleEditorContext};
}

// Takes over the caller's shares in the opener and the group. The texts and the translation ask
// for the language at each call, so they follow a change of language.
ScheduleEditorContext programScheduleEditorContext(std::shared_ptr<ScheduleEditorOpener> opener,
                                                   std::shared_ptr<ShemaGrupp> group) {
    return {.opener = std::move(opener),
            .group = std::move(group),
            .strings = [](int n) { return popt().Language().Strings(n); },
            .translate = [](plat::Form &f) { TranslateFormTexts(f, popt().Language()); },
            .desktop = programDesktop()};
}

AirEditorProgram programAirEditorProgram() {
    const Language &language = popt().Language();
    return {
        .language = language,
        .scheduleEditor = programScheduleEditor,
        .advancedUser = [] { return mainModule().AdvanceUser != 0; },
        .programYear = [] { return static_cast<int>(projectGlobals().ProgramYear); },
        .runSystemTemps = [](int temperatureClass, int dayPart) -> std::optional<SystemTempsAtClass> {
            // Two things can be absent: the class tables before a run has left any, and the system
            // temperatures within them. Either gives no value, so the editor can tell a missing
            // run from a temperature of zero.
            const std::optional<LastRunClassTables> &run = constructionGlobals().runClassTables;
            if (!run || !run->systemTemps)
                return std::nullopt;
            // The day type is the current one at the time of the question, while the class and the
            // part of the day come from the editor.
            return SystemTempsOf(*run->systemTemps, USERDAY_I(), temperatureClass, dayPart);
        },
        .help = {.language = language,
                 .services = programServices(),
                 .mainWindow = formGlobals().Grunden,
                 .resetPointer = NormalMainPointer,
                 .box = hvacWindows().helpInfoBox()},
        .windows = hvacWindows(),
        .descriptionPrint = {.settings = popt(), .frameInputs = [] { return programPageFrameInputs(1); }},
    };
}

} // namespace qel
