/*
 * Gathers what the report printers need from the open project and its last run, and draws the
 * pages that otherwise belong to windows, such as diagrams, bar charts and horizons. Sources,
 * window figures and sheet state are collected once, when ProgramPrintPages is made; the window
 * pages look up the program's globals at the time they are drawn. The sheets work on a copy of the
 * diagram state, so storeSheetState must be called after the printing to bring it back. Pages that
 * depend on a run have to cope with there being none yet.
 */
#include "ui/forms/program_print_pages.h"

#include "climate/climate_globals.h"
#include "common/clock.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "drawing/drawing_printout.h"
#include "engine/engine_state.h"
#include "engine/last_run_heat_tests.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/prim_energy_chart_source.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/qt/page_chart_painter.h"
#include "printing/bar_chart_page.h"
#include "printing/duration_diagram_tables.h"
#include "printing/energy_distribution_forms.h"
#include "printing/heat_generation_page.h"
#include "printing/solar_collector_form.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/chart_prim_energy.h"
#include "results/energy_distribution.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/forms/horizontal_shading_print.h"
#include "shading/horizon_calculation.h"
#include "shading/shading_factor.h"
#include "shading/sun_path_module.h"
#include "startup/calculation_run.h"
#include "startup/duration_diagram_engine.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/windows_state_access.h"

#include <algorithm>

namespace qel {

namespace {

// The energy-distribution section prints the part the window shows first: the heat lost.
constexpr int kDistributionHeatLost = 1;

// The day type the results window shows: the one current for the user when the print starts, whatever
// day type the last run ended on, and never a holiday the run did not compute.
std::int16_t programDayType() {
    return shownDayType();
}

std::string printText(int n) {
    return popt().Language().Strings(n);
}

// The building drawing's text listing, as the drawing writes it.
std::vector<std::string> programArchLines() {
    std::vector<std::string> lines;
    const int n = drawing::Printme(
        projectObjects().ArchFile, lines, [](int k) { return printText(k); },
        ProgramSettings::systemNumberFormat(settingsGlobals().registry()));
    // The count returned by Printme decides the length, not the number of lines in the vector: a
    // count of 3 keeps three lines, and a negative count gives an empty listing instead of a huge
    // size after the cast.
    lines.resize(static_cast<std::size_t>(std::max(0, n)));
    return lines;
}

ReportPrintSources programSources() {
    Project &p = project();
    // Null until a result store has been made. The report then gets a null optionalResultat, and
    // there are no components to rename.
    ResultStore *store = state().run.results.get();
    // The results pages name each component as the results window does: in the language of the moment.
    if (store)
        store->Resultat().Rename(globalObjects().resultTexts);
    // The heat supply is dereferenced here, so it must exist before a page set is made, unlike the
    // result store, which may be absent. The frame is fixed here too, for the day type shown at
    // this moment.
    ReportPrintSources s{.project = p,
                         .GS = popt().GS(),
                         .UmData = projectObjects().UmData,
                         .supply = *heat::heatGlobals().HeatSupply,
                         .frame = programPageFrameInputs(programDayType()),
                         .optionalResultat = store ? &store->Resultat() : nullptr,
                         .resultRows = {},
                         .archLines = programArchLines(),
                         .format = ProgramSettings::systemNumberFormat(settingsGlobals().registry()),
                         .services = programServices()};
    s.resultRows.Qe_Totalyta = p.Qe_Totalyta;
    s.resultRows.YearText = languageGlobals().YearText;
    s.resultRows.optionalStored = &projectObjects().res;
    return s;
}

WindowPrintFigures programWindowFigures() {
    const ProjectObjects &objects = projectObjects();
    WindowPrintFigures w;
    // Only the value 1 counts as edited; any other EditData leaves the flag false.
    w.ShadingWindowEdited = objects.ShadingWindow.EditData == 1;
    w.ShadingCollectorEdited = objects.ShadingCollector.EditData == 1;
    w.ExtraElLines = project().Qe_Antal_ExtraEl;
    w.HolidaySplit = project().WeekdayHolidaySplit != 0;
    return w;
}

PrintSheetState programSheetState() {
    PrintSheetState s;
    s.DiagramType = mainModule().DiagramType;
    // Taken from the day type shown to the user and not from programRun().USERDAY_I, although
    // storeSheetState writes the sheets' value there afterwards. DiagramType and Pv_DayPart go
    // back to the place they came from.
    s.USERDAY_I = programDayType();
    s.Pv_DayPart = programRun().Pv_DayPart;
    return s;
}

} // namespace

void ProgramWindowPrintPages::autoScaleDiagrams(std::int16_t USERDAY_I) {
    AutoScaleUnlessManual(calculationRun().diagramValues(), USERDAY_I);
}

void ProgramWindowPrintPages::durationDiagram(PrintJob &job, const DiagramPageCall &call) {
    const DiagramOptions options = ProgramDurationDiagrams::programOptions();
    DiagramFrameState frame;
    // The power scale comes from the main module, the same value programResultsSource gives the
    // results window when the scale is set by hand.
    frame.Effskala = mainModule().Effskala;
    EngineState &run = calculationRun().engine();
    const DurationDiagramTables tables(run, project(), run.dayTables.kept);
    const HelperUserTexts texts;
    // The printer object lives for this one statement, so the options, frame, tables and texts it
    // is given need to last no longer than this function.
    DurationDiagramPrinter(options, frame, tables, texts, currentPrompt())(job, call);
}

void ProgramWindowPrintPages::barChartPage(PrintJob &job, const PageFrameInputs &frame, bool power,
                                           float top) {
    // The charts as the results window draws them, from its stored columns and chart settings.
    ResultsWindow::State &shown = resultsWindows().resultsWindow().state;
    const BarChartKind kind = power ? BarChartKind::Power : BarChartKind::Energy;
    if (!shown.source || !shown.model) {
        // Before the window has shown a run there are no columns: the page keeps its frame only.
        PrintPageFrame(job, frame, BarChartPageTitle(kind), 1, std::string());
        return;
    }
    const ResultsSource &source = *shown.source;
    // A copy, so that laying the window's settings over the chart settings leaves the stored
    // source untouched.
    BarChartSettings settings = source.charts;
    settings.window = source.settings;
    // The power flag has to pick the same side in both places: true takes StaplesPropPAuto with
    // StaplesPropPSort, false takes StaplesPropEAuto with StaplesPropESort. Mixing them would draw
    // one chart with the unit or scaling choice of the other.
    const BarChartPageInputs in{shown.model->columns, settings, source.texts,
                                power ? source.StaplesPropPAuto : source.StaplesPropEAuto,
                                power ? settings.window.StaplesPropPSort : settings.window.StaplesPropESort};
    const plat::PageChartPainter charts;
    PrintBarChartPage(job, frame, kind, in, top, &charts);
}

void ProgramWindowPrintPages::heatGenerationPage(PrintJob &job) {
    const heat::Primärenergi &supply = *heat::heatGlobals().HeatSupply;
    ProgramSettings &s = popt();
    HeatGenerationInput in{.supply = supply,
                           .ignoredSortName = {},
                           .optionalChart = nullptr,
                           .optionalFrame = nullptr,
                           .title = printText(3610),
                           .format = {}};
    // Entry -1 is optional in the library. Where it is missing the name stays empty, so the test
    // must come before the lookup.
    if (heat::PrimEnergy().Sorts().hasUnit(-1))
        in.ignoredSortName = heat::PrimEnergy().Sorts().Unit(-1).Name;
    in.format = ProgramSettings::systemNumberFormat(settingsGlobals().registry());
    // Below the tables the heat-supply chart, drawn as the results window draws it: its bar settings and
    // the quantity it last showed where it has shown a run, the chart's own print settings otherwise.
    BarChartSettings bars;
    // Starts from the print setting and is replaced just when the window has a source and a
    // quantity other than 0. With a setting of 1, a window value of 2 prints 2, and a window value
    // of 0 prints 1.
    int quantity = s.Precentation_Mode_PE;
    const ResultsWindow::State &shown = resultsWindows().resultsWindow().state;
    if (shown.source) {
        bars = shown.source->charts;
        bars.window = shown.source->settings;
        if (shown.primDiagramTyp != 0)
            quantity = shown.primDiagramTyp;
    }
    PrimChartLook look;
    // The part labels are consecutive language texts: index 0 reads text 4346 and index 1 reads
    // 4347. programResultsSource uses the same numbers, so page and window carry the same labels.
    for (size_t c = 0; c < look.PartLab.size(); ++c)
        look.PartLab[c] = printText(4346 + static_cast<int>(c));
    const PrimEnergyChartSource source(supply);
    ChartModel chart;
    ChartDataArray data;
    DrawPrimEnergy(chart, data, source, bars, look, HelperUserTexts(), s.StaplesPropEAuto,
                   s.Precentation_Mode_PE, quantity);
    const plat::PageChartPainter painter;
    const HeatSupplyPageChart shownChart{chart, painter};
    // The input holds plain pointers to shownChart and, further down, to frame. Both, and the
    // chart and painter behind them, are locals that must stay alive until PrintHeatGeneration
    // returns.
    in.optionalChart = &shownChart;
    // A chart that goes to a page of its own carries the section's frame.
    const PageFrameInputs frame = programPageFrameInputs(programDayType());
    in.optionalFrame = &frame;
    PrintHeatGeneration(job, in);
}

void ProgramWindowPrintPages::energyDistributionPage(PrintJob &job) {
    ResultStore *store = state().run.results.get();
    // Without results nothing at all is printed here, whereas the bar chart page still prints its
    // frame.
    if (!store)
        return;
    const ResultatEnergySource source(store->Resultat());
    const EnergyDistribution d =
        DistributionForSheet(source, kDistributionHeatLost, DistributionTexts(printText),
                             ProgramSettings::systemNumberFormat(settingsGlobals().registry()));
    PrintDistributionDetailBody(job, d, nullptr);
}

void ProgramWindowPrintPages::horizonPage(PrintJob &job, HorizonKind kind) {
    ShadingFactor &horizon =
        kind == HorizonKind::Building ? projectObjects().ShadingWindow : projectObjects().ShadingCollector;
    // horizon refers to the project's own object, so the name is written there. It is set before
    // either path below so that the printer finds it.
    horizon.Name = kind == HorizonKind::Building ? "Horisont för byggnad" : "Horisont för solfångare";
    HorizontalShadingPrint surface;
    // Both paths print through this one function, so a calculated horizon and one worked out for
    // the page get the same frame, sun paths and number format.
    const auto print = [&](ShadingFactor &drawn) {
        surface.PrintIt(drawn, 0, sunPathModule(), job, programPageFrameInputs(programDayType()),
                        ProgramSettings::systemNumberFormat(settingsGlobals().registry()));
    };
    // The value 1 means the sky view is already calculated, so the project's horizon can be
    // printed directly without a copy.
    if (horizon.Actual == 1) {
        print(horizon);
        return;
    }
    // A horizon not calculated for its parts (a new project's) holds no sky view of them: the page shows
    // the sky its parts leave, and the project's horizon stays as it is.
    ShadingFactor shown;
    shown.CopyOf(horizon);
    // Works on the copy made just above. Called on horizon instead, it would change the project
    // because of a printout.
    SkyFromParts(shown);
    print(shown);
}

SolarPageInputs ProgramWindowPrintPages::solarPageInputs(const heat::PrimärEnergiUnits &unit) {
    // The test rows are turned into text here, with the machine's decimal sign, from the last
    // run's engine and heat state. The solar page receives them ready-made together with both
    // horizons.
    const std::array<std::string, 10> rows = LastRunSolarTestTable(
        unit, calculationRun().engine(), state().run.heat, machineNumberFormat().decimalSign);
    return SolarPageInputsOf(unit, heat::PrimEnergy(), rows, projectObjects().ShadingWindow,
                             projectObjects().ShadingCollector, [](int k) { return printText(k); });
}

ResultContext *ProgramWindowPrintPages::lastRun() {
    // May be null when there is no last run to read; designPowerShown below tests the same
    // pointer.
    return lastRun_.get();
}

vb::OffsetArray<float, 0, 12> ProgramWindowPrintPages::UAByDirection() {
    // Returned by value, so a page keeps its figures even if the engine's envelope is calculated
    // again.
    return calculationRun().engine().envelope.UAByDirection;
}

std::optional<DesignPowerData> ProgramWindowPrintPages::designPowerShown() {
    // Design power is shown for a run, so without one the caller gets an empty optional and not a
    // set of zeros.
    if (!lastRun_.get())
        return std::nullopt;
    return heat::designPowerShown(project(), programDesignPowerServices());
}

// The arguments are evaluated here, once per page set. Day type, diagram kind, drawing lines and
// number format are therefore those of the moment it is made, and a page set kept for a later
// printout would show old ones.
ProgramPrintPages::ProgramPrintPages()
    : ReportPrintPages(popt(), programSources(), windowPages_, programWindowFigures(), programSheetState()) {}

void ProgramPrintPages::storeSheetState() {
    // The counterpart of programSheetState. Without this call a diagram kind or day part set by
    // the sheets would be lost with the page set.
    const PrintSheetState &s = sheetState();
    mainModule().DiagramType = s.DiagramType;
    programRun().USERDAY_I = s.USERDAY_I;
    programRun().Pv_DayPart = s.Pv_DayPart;
}

} // namespace qel
