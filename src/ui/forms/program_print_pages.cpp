#include "ui/forms/program_print_pages.h"

#include "climate/climate_globals.h"
#include "common/clock.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "engine/engine_state.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "platform/qt/page_chart_painter.h"
#include "printing/bar_chart_page.h"
#include "printing/duration_diagram_tables.h"
#include "printing/energy_distribution_forms.h"
#include "printing/heat_generation_page.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/energy_distribution.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "results/result_store.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/forms/horizontal_shading_print.h"
#include "shading/shading_factor.h"
#include "shading/sun_path_module.h"
#include "startup/calculation_run.h"
#include "startup/duration_diagram_engine.h"
#include "startup/global_objects.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"

namespace qel {

namespace {

// The day type of the program's run; before the settings set one, the weekday.
std::int16_t programDayType() {
    return programRun().USERDAY_I == 2 ? 2 : 1;
}

std::string languageText(int n) {
    return popt().Language().Strings(n);
}

ReportPrintSources programSources() {
    Project &p = project();
    ReportPrintSources s{p, popt().GS(), projectObjects().UmData, PageFrameInputsOf(p, programDayType())};
    s.frame.now = currentClock().localNow();
    s.frame.climateName = climate().ChosenSiteName;
    s.frame.prompt = &currentPrompt();
    if (ResultStore *store = state().run.results.get())
        s.Resultat = &store->Resultat();
    s.resultRows.Qe_Totalyta = p.Qe_Totalyta;
    s.resultRows.YearText = languageGlobals().YearText;
    s.resultRows.stored = &projectObjects().res;
    s.supply = heat::heatGlobals().HeatSupply.get();
    s.format = ProgramSettings::systemNumberFormat(settingsGlobals().registry());
    s.services = programServices();
    return s;
}

WindowPrintPages programWindowPages() {
    const Project &p = project();
    ProjectObjects &objects = projectObjects();
    WindowPrintPages w;
    w.autoScaleDiagrams = [] {
        // Without the run's per-class values installed the power axis keeps the scale the results window
        // drew with.
        if (resultDiagrams().runValues)
            AutoScaleUnlessManual();
    };
    w.durationDiagram = [](PrintJob &job, const DiagramPageCall &call) {
        const DiagramOptions options = ProgramDurationDiagrams::programOptions();
        DiagramFrameState frame;
        frame.Effskala = mainModule().Effskala;
        EngineState &run = calculationRun().engine();
        const DurationDiagramTables tables(run, project(), run.dayTables.kept);
        const HelperUserTexts texts;
        DurationDiagramPrinter(options, frame, tables, texts, currentPrompt())(job, call);
    };
    w.barChartPage = [](PrintJob &job, bool power, float top) {
        // The charts as the results window draws them, from its stored columns and chart settings; before
        // the window has shown a run there is no chart to print.
        ResultsWindow::State &shown = resultsWindows().resultsWindow().state;
        if (!shown.source || !shown.model || !shown.source->texts)
            return;
        const ResultsSource &source = *shown.source;
        BarChartSettings settings = source.charts;
        settings.window = source.settings;
        const BarChartPageInputs in{shown.model->columns, settings, *source.texts,
                                    power ? source.StaplesPropPAuto : source.StaplesPropEAuto,
                                    power ? settings.window.StaplesPropPSort
                                          : settings.window.StaplesPropESort};
        const plat::PageChartPainter charts;
        PrintBarChartPage(job, programSources().frame, power ? BarChartKind::Power : BarChartKind::Energy, in,
                          top, &charts);
    };
    w.heatGenerationPage = [](PrintJob &job) {
        // The results without the heat-supply chart, which only the results window draws.
        HeatGenerationInput in{*heat::heatGlobals().HeatSupply};
        in.format = ProgramSettings::systemNumberFormat(settingsGlobals().registry());
        PrintHeatGeneration(job, in);
    };
    w.energyDistributionPage = [](PrintJob &job) {
        ResultStore *store = state().run.results.get();
        if (!store)
            return;
        const ResultatEnergySource source(store->Resultat());
        const EnergyDistribution d =
            DistributionForSheet(source, 1, DistributionTexts(languageText),
                                 ProgramSettings::systemNumberFormat(settingsGlobals().registry()));
        PrintDistributionDetailBody(job, d, nullptr);
    };
    w.horizonPage = [](PrintJob &job, HorizonKind kind) {
        ShadingFactor &horizon = kind == HorizonKind::Building ? projectObjects().ShadingWindow
                                                               : projectObjects().ShadingCollector;
        horizon.Name = kind == HorizonKind::Building ? "Horisont för byggnad" : "Horisont för solfångare";
        HorizontalShadingPrint surface;
        surface.PrintIt(horizon, 0, sunPathModule(), job.pageCanvas(),
                        ProgramSettings::systemNumberFormat(settingsGlobals().registry()));
    };
    w.productionUnit = [](int u) -> const heat::PrimärEnergiUnits * {
        const heat::Primärenergi &supply = *heat::heatGlobals().HeatSupply;
        return u >= 1 && u <= supply.NrOfUnits ? supply.Unit(u) : nullptr;
    };
    w.ShadingWindowEdited = objects.ShadingWindow.EditData == 1;
    w.ShadingCollectorEdited = objects.ShadingCollector.EditData == 1;
    w.ExtraElLines = p.Qe_Antal_ExtraEl;
    w.HolidaySplit = p.WeekdayHolidaySplit != 0;
    return w;
}

PrintSheetState programSheetState() {
    PrintSheetState s;
    s.DiagramType = mainModule().DiagramType;
    s.USERDAY_I = programDayType();
    s.Pv_DayPart = programRun().Pv_DayPart;
    return s;
}

} // namespace

ProgramPrintPages::ProgramPrintPages()
    : ReportPrintPages(popt(), programSources(), programWindowPages(), programSheetState()) {}

void ProgramPrintPages::storeSheetState() {
    const PrintSheetState &s = sheetState();
    mainModule().DiagramType = s.DiagramType;
    programRun().USERDAY_I = s.USERDAY_I;
    programRun().Pv_DayPart = s.Pv_DayPart;
}

} // namespace qel
