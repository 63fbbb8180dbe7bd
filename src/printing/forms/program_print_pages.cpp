/*
 * Collects from the program's global objects what the print list needs and passes it on to the
 * page printers. figures() gives the counts and flags that decide what is printed; the page
 * methods then draw on the print job they are given. The sheets share sheet_, a copy of the
 * diagram type, day type and day part taken when the object is made, which reaches the program
 * again only through storeSheetState(). The project is read at the moment of the call, so a
 * project changed between counting and drawing gives pages that no longer match the figures.
 */
#include "printing/forms/program_print_pages.h"

#include "climate/climate_globals.h"
#include "common/clock.h"
#include "common/program_services.h"
#include "construction/envelope_values.h"
#include "engine/engine_state.h"
#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "printing/air_system_page.h"
#include "printing/cav_loss_page.h"
#include "printing/construction_page.h"
#include "printing/duration_diagram_page.h"
#include "printing/duration_diagram_tables.h"
#include "printing/energy_distribution_forms.h"
#include "printing/extra_electricity_page.h"
#include "printing/heat_generation_page.h"
#include "printing/internal_loads_page.h"
#include "printing/internal_use_page.h"
#include "printing/page_frame.h"
#include "printing/results_pages.h"
#include "printing/schedule_pages.h"
#include "printing/setpoint_heat_page.h"
#include "printing/solar_collector_form.h"
#include "printing/uvalue_pages.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/energy_distribution.h"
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

// The project's entries are filled in first, then the time, climate site and prompt of the running
// program are set on top. The clock is read on each call, so the frames of one printout can hold
// slightly different times. The prompt is passed by address and must stay alive until the page is
// drawn.
PageFrameInputs programFrame(std::int16_t USERDAY_I) {
    PageFrameInputs frame = PageFrameInputsOf(project(), USERDAY_I);
    frame.now = currentClock().localNow();
    frame.climateName = climate().ChosenSiteName;
    frame.prompt = &currentPrompt();
    return frame;
}

ShemaGrupp &programSchedules() {
    return popt().GS();
}

} // namespace

// Working on a copy lets the sheets change these three values without touching the main module or
// the program run. A change made there afterwards is not seen by this object.
ProgramPrintPages::ProgramPrintPages() {
    sheet_.DiagramType = mainModule().DiagramType;
    sheet_.USERDAY_I = programRun().USERDAY_I;
    sheet_.Pv_DayPart = programRun().Pv_DayPart;
}

ProgramPrintPages::~ProgramPrintPages() = default;

// Overwrites whatever the program holds by then. Without this call, changes made through
// sheetState() are lost with the object.
void ProgramPrintPages::storeSheetState() {
    mainModule().DiagramType = sheet_.DiagramType;
    programRun().USERDAY_I = sheet_.USERDAY_I;
    programRun().Pv_DayPart = sheet_.Pv_DayPart;
}

// Gives a snapshot, so it has to be asked again after the project, its schedules or the settings
// change. The heat supply object must exist, since it is dereferenced before anything is counted.
PrintFigures ProgramPrintPages::figures() {
    const Project &p = project();
    const ProgramSettings &s = popt();
    ProjectObjects &objects = projectObjects();
    const heat::Primärenergi &supply = *heat::heatGlobals().HeatSupply;
    PrintFigures f;
    f.ExtraElLines = p.Qe_Antal_ExtraEl;
    f.Qe_Antal_ExtraEl = p.Qe_Antal_ExtraEl;
    {
        // The section is measured for day type 1 and reduced to a flag: 1 when there is something
        // to print, otherwise 0.
        ScheduleSectionSize size;
        ScheduleSectionSizeCount({p, programSchedules(), 1}, size);
        f.ScheduleSectionSize = ScheduleSectionPrintable(size) ? 1.0f : 0.0f;
        // The schedule pages are counted by walking their layout, which draws nothing.
        PrintJob counter(popt(), {});
        // The walk gets a size of its own, so what it measures does not mix with the size tested
        // above.
        ScheduleSectionSize walk;
        f.SchedulePageCount = PrintScheduleGroupPage(counter, {p, programSchedules(), 1}, walk);
    }
    // Zero goes with graphicInputPages(), which draws nothing; the two must be changed together.
    f.ArchPageCount = 0;
    f.CavLossEqual = CavLossEqual(p);
    f.TotalNrBridge = objects.UmData.TotalNrBridge();
    f.BridgePageCount = 1;
    f.NrOfUnits = supply.NrOfUnits;
    // Units are numbered from 1. One unit with UseHorisont 2 is enough to set the flag, and a
    // missing unit is passed over.
    for (int u = 1; u <= supply.NrOfUnits; ++u)
        if (const heat::PrimärEnergiUnits *unit = supply.Unit(u); unit && unit->UseHorisont == 2)
            f.UnitUsesCollectorHorizon = true;
    f.ShadingWindowEdited = objects.ShadingWindow.EditData == 1;
    f.ShadingCollectorEdited = objects.ShadingCollector.EditData == 1;
    f.DimEffektManual = p.DimEffektManual;
    f.Ll_Max_rumstyper = p.Ll_Max_rumstyper;
    f.UserWeekdayHolidaySplit = p.UserWeekdayHolidaySplit == 1;
    f.AirWeekdayHolidaySplit = p.AirWeekdayHolidaySplit == 1;
    // Any non-zero value counts as a split here, whereas the two flags above need exactly 1.
    f.HolidaySplit = p.WeekdayHolidaySplit != 0;
    f.WeekdaySystem = p.Qe_Systemval(1);
    f.StaplesPropNrOfCol = s.StaplesPropNrOfCol;
    f.StaplesPropPSort = s.StaplesPropPSort;
    f.StaplesPropESort = s.StaplesPropESort;
    return f;
}

std::string ProgramPrintPages::text(int n) {
    return popt().Language().Strings(n);
}

// The frame follows the day type that the sheet state holds at this moment, so the day type must
// be set before the frame is drawn.
void ProgramPrintPages::pageFrame(PrintJob &job, const std::string &title, const std::string &subtitle) {
    PrintPageFrame(job, programFrame(sheet_.USERDAY_I), title, 1, subtitle);
}

void ProgramPrintPages::autoScaleDiagrams() {
    // Without the run's per-class values installed the power axis keeps the scale the results window
    // drew with.
    if (resultDiagrams().runValues)
        AutoScaleUnlessManual();
}

// The call decides diagram type, day type, day part and layout, and sheet_ is not consulted. The
// program supplies the other options and the power scale, and the tables are made from the day
// tables the calculation engine has kept.
void ProgramPrintPages::durationDiagram(PrintJob &job, const DiagramPageCall &call) {
    DiagramOptions options = ProgramDurationDiagrams::programOptions();
    // Set after the program's options are fetched, since those carry a diagram type of their own
    // that would otherwise stand.
    options.DiagramType = call.DiagramType;
    DiagramFrameState frame;
    frame.Effskala = mainModule().Effskala;
    EngineState &run = calculationRun().engine();
    DurationDiagramTables tables(run, project(), run.dayTables.kept);
    HelperUserTexts texts;
    DurationDiagramPageInput in{options, frame, tables, texts, currentPrompt()};
    in.USERDAY_I = call.USERDAY_I;
    in.dayPart = call.dayPart;
    in.PageDiagramLayout = call.PageDiagramLayout;
    DrawDurationDiagramPage(job, in);
}

void ProgramPrintPages::barChartPage(PrintJob &job, bool power, float) {
    // The bar charts are the results window's; the page carries its frame.
    PrintPageFrame(job, programFrame(sheet_.USERDAY_I),
                   power ? "Stapeldiagram Effekt" : "Stapeldiagram Energi", 1, std::string());
}

void ProgramPrintPages::constructionPage(PrintJob &job) {
    PrintConstructionPage(job, {project(), programFrame(1)});
}

void ProgramPrintPages::internalUsePage(PrintJob &job, std::int16_t USERDAY_I) {
    const Project &p = project();
    InternalUsePageInputs in;
    in.frame = programFrame(USERDAY_I);
    in.Ll_Max_rumstyper = p.Ll_Max_rumstyper;
    in.UserWeekdayHolidaySplit = p.UserWeekdayHolidaySplit;
    in.USERDAY_I = USERDAY_I;
    // The loads are drawn through a callback, so the page printer chooses the range first to last
    // for each call. The day type is captured by value but the project by reference, so the
    // callback must not outlive the open project.
    in.printLoads = [&p, USERDAY_I](PrintJob &j, int first, int last) {
        PrintInternalLoadsPage(j, p, USERDAY_I, first, last);
    };
    PrintInternalUsePage(job, in);
}

void ProgramPrintPages::systemPage(PrintJob &job, std::int16_t USERDAY_I) {
    PrintSystemPage(job, programFrame(USERDAY_I), {project(), programSchedules(), USERDAY_I});
}

void ProgramPrintPages::extraElectricityPage(PrintJob &job, std::int16_t mode) {
    PrintExtraElectricalPage(job, programFrame(1), mode, {nullptr, &project()});
}

// Draws nothing when there is no result store. The run number picks the column of the table, and
// the two sort numbers pick the units for power and energy.
void ProgramPrintPages::resultsPage(PrintJob &job, int powerSort, int energySort, int run) {
    ResultStore *store = state().run.results.get();
    if (!store)
        return;
    ResultRowContext rows;
    rows.Qe_Totalyta = project().Qe_Totalyta;
    rows.YearText = languageGlobals().YearText;
    // Passed by address: the stored results must stay in place until the page is drawn.
    rows.stored = &projectObjects().res;
    ResultsPageChoice choice;
    choice.powerUnit = powerSort;
    choice.energyUnit = energySort;
    choice.column = run;
    PrintResultsPageDim(job, {programFrame(1), store->Resultat(), rows, project().DimEffektManual}, choice);
}

void ProgramPrintPages::schedulePage(PrintJob &job) {
    // Filled by the page printer and then dropped; figures() measures the section on its own.
    ScheduleSectionSize size;
    PrintSchedulePage(job, programFrame(1), {project(), programSchedules(), 1}, size);
}

void ProgramPrintPages::setpointHeatPage(PrintJob &job) {
    SetpointHeatInputs in{project(), programFrame(1)};
    in.dayType = sheet_.USERDAY_I;
    in.UAByDirection = mainModule().UAByDirection;
    PrintSetpointHeatPage(job, in);
}

void ProgramPrintPages::heatGenerationPage(PrintJob &job) {
    // The results without the heat-supply chart, which only the results window draws.
    HeatGenerationInput in{*heat::heatGlobals().HeatSupply};
    in.format = ProgramSettings::systemNumberFormat();
    PrintHeatGeneration(job, in);
}

// Accepts 1 to NrOfUnits: with three units, both 0 and 4 give null. An accepted number can still
// give null when the supply has no such unit, so callers have to test the result.
const heat::PrimärEnergiUnits *ProgramPrintPages::productionUnit(int u) {
    const heat::Primärenergi &supply = *heat::heatGlobals().HeatSupply;
    return u >= 1 && u <= supply.NrOfUnits ? supply.Unit(u) : nullptr;
}

const SolarPageInputs *ProgramPrintPages::solarPageInputs() {
    return nullptr;
}

void ProgramPrintPages::graphicInputPages(PrintJob &) {}

void ProgramPrintPages::bridgePages(PrintJob &job) {
    PrintBridgeSheet(job, programFrame(1), envelopeValuesOf(project()), projectObjects().UmData);
}

void ProgramPrintPages::uValueSummary(PrintJob &job) {
    PrintUValueSummarySheet(job, programFrame(1), envelopeValuesOf(project()), projectObjects().UmData);
}

// Returns without drawing when there is no result store. Otherwise the distribution is worked out
// in full first and then drawn as the body alone; no frame is added here.
void ProgramPrintPages::energyDistributionPage(PrintJob &job) {
    ResultStore *store = state().run.results.get();
    if (!store)
        return;
    const ResultatEnergySource source(store->Resultat());
    const EnergyDistribution d =
        DistributionForSheet(source, 1, DistributionTexts([](int n) { return popt().Language().Strings(n); }),
                             ProgramSettings::systemNumberFormat());
    PrintDistributionDetailBody(job, d, nullptr);
}

// The same day type goes to the loss figures, the frame and the page printer, so the three agree.
void ProgramPrintPages::ventilationLossPage(PrintJob &job, std::int16_t dayType, bool separateDayTypes) {
    const PageForm form =
        FillCavLoss(CavLossInputsOf(project(), dayType), [](int n) { return popt().Language().Strings(n); });
    PrintCavLossPage(job, programFrame(dayType), form, dayType, separateDayTypes);
}

void ProgramPrintPages::horizonPage(PrintJob &job, HorizonKind kind) {
    ShadingFactor &horizon =
        kind == HorizonKind::Building ? projectObjects().ShadingWindow : projectObjects().ShadingCollector;
    // horizon refers to the project's own object, so this title stays in it after printing.
    horizon.Name = kind == HorizonKind::Building ? "Horisont för byggnad" : "Horisont för solfångare";
    HorizontalShadingPrint surface;
    // Drawn straight on the job's page canvas; this method neither starts a new page nor draws a
    // frame.
    surface.PrintIt(horizon, 0, sunPathModule(), job.pageCanvas(), ProgramSettings::systemNumberFormat());
}

} // namespace qel
