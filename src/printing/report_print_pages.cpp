/*
 * Supplies the page printers with their data: each page method gathers what its page needs from
 * the project, the report sources and the sheet state, then calls the routine that draws it. Pages
 * that depend on window contents, such as diagrams, horizons and heat generation, are passed on to
 * windows_. figures() collects the counts and flags by which a print run decides what to print and
 * how many pages to expect. Two day types are in play: startDayType_ for the page frames, and the
 * day type of the sheet being drawn.
 */
#include "printing/report_print_pages.h"

#include "construction/envelope_values.h"
#include "construction/um_class.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "printing/air_system_page.h"
#include "printing/arch_listing_page.h"
#include "printing/cav_loss_page.h"
#include "printing/construction_page.h"
#include "printing/extra_electricity_page.h"
#include "printing/internal_loads_page.h"
#include "printing/internal_use_page.h"
#include "printing/results_pages.h"
#include "printing/schedule_pages.h"
#include "printing/setpoint_heat_page.h"
#include "printing/uvalue_pages.h"
#include "settings/program_settings.h"

#include <exception>

namespace qel {

// The returned function keeps references to options, frame, tables, texts and prompt, so these
// must outlive it; only hourAxis is copied.
std::function<void(PrintJob &, const DiagramPageCall &)>
DurationDiagramPrinter(const DiagramOptions &options, DiagramFrameState &frame,
                       const DurationDiagramTables &tables, const UserTexts &texts, Prompt &prompt,
                       HourAxisDrawer hourAxis) {
    return
        [&options, &frame, &tables, &texts, &prompt, hourAxis](PrintJob &job, const DiagramPageCall &call) {
            // Options are copied at each call, so the call's DiagramType does not reach the
            // caller's options, while changes made there between pages are still picked up.
            DiagramOptions o = options;
            o.DiagramType = call.DiagramType;
            DrawDurationDiagramPage(job, {o, frame, tables, texts, prompt, call.USERDAY_I, call.dayPart,
                                          call.PageDiagramLayout, hourAxis});
        };
}

// The day type is noted here, at construction, so that later changes to the sheet state do not
// reach the page frames.
ReportPrintPages::ReportPrintPages(ProgramSettings &popt, ReportPrintSources sources,
                                   WindowPrintPages &windows, WindowPrintFigures windowFigures,
                                   PrintSheetState state)
    : popt_(popt), src_(std::move(sources)), windows_(windows), windowFigures_(windowFigures), state_(state),
      startDayType_(state.USERDAY_I) {}

PageFrameInputs ReportPrintPages::frame() const {
    // Every page of one printout shows the system of the day type current when the print started,
    // whatever day type a sheet before it drew.
    PageFrameInputs f = src_.frame;
    // Set on a copy, so src_.frame keeps its own day type.
    f.USERDAY_I = startDayType_;
    return f;
}

std::string ReportPrintPages::text(int n) {
    return popt_.Language().Strings(n);
}

// Collected afresh at each call from the project, the supply, the settings and the window figures
// handed over at construction. Layouts are walked to get page counts, so this costs more than
// reading fields.
PrintFigures ReportPrintPages::figures() {
    const Project &p = src_.project;
    PrintFigures f;
    f.ExtraElLines = windowFigures_.ExtraElLines;
    f.Qe_Antal_ExtraEl = p.Qe_Antal_ExtraEl;
    {
        // Both figures walk the schedule layout without drawing; a failing walk counts as nothing to print.
        ScheduleSectionSize size;
        try {
            ScheduleSectionSizeCount({p, src_.GS, state_.USERDAY_I}, size);
        } catch (const std::exception &) {
        }
        f.ScheduleSectionSize = size.sizeTotal + size.rowTotal;
        // The real page routine runs on a job without devices, so the count comes from the same
        // layout code as the printed schedule. The sizes in walked are not used.
        PrintJob counter(popt_, PrintDevices{});
        ScheduleSectionSize walked;
        f.SchedulePageCount = PrintScheduleGroupPage(counter, {p, src_.GS, state_.USERDAY_I}, walked);
    }
    f.ArchPageCount = ArchPageCount(static_cast<int>(src_.archLines.size()));
    f.CavLossEqual = CavLossEqual(p);
    f.TotalNrBridge = src_.UmData.TotalNrBridge();
    {
        const auto t = [this](int n) { return text(n); };
        const std::vector<PlacedPageForm> layout =
            BridgeSheetLayout(envelopeValuesOf(p), src_.UmData, t, src_.format);
        // The page number of the last form serves as the count, which relies on the layout being
        // in page order: a last form on page 3 gives 3. An empty layout still counts as one page.
        f.BridgePageCount = layout.empty() ? 1 : layout.back().page;
    }
    f.NrOfUnits = src_.supply.NrOfUnits;
    f.UnitUsesCollectorHorizon = false;
    // Units are numbered from 1, and a missing unit is passed over. One unit with UseHorisont 2 is
    // enough: values 0, 2, 1 give true.
    for (int u = 1; u <= src_.supply.NrOfUnits; ++u)
        if (const heat::PrimärEnergiUnits *unit = src_.supply.Unit(u))
            f.UnitUsesCollectorHorizon = f.UnitUsesCollectorHorizon || unit->UseHorisont == 2;
    f.ShadingWindowEdited = windowFigures_.ShadingWindowEdited;
    f.ShadingCollectorEdited = windowFigures_.ShadingCollectorEdited;
    f.DimEffektManual = p.DimEffektManual;
    f.Ll_Max_rumstyper = p.Ll_Max_rumstyper;
    // Only the value 1 counts as a split; other values read as no split.
    f.UserWeekdayHolidaySplit = p.UserWeekdayHolidaySplit == 1;
    f.AirWeekdayHolidaySplit = p.AirWeekdayHolidaySplit == 1;
    f.HolidaySplit = windowFigures_.HolidaySplit;
    f.WeekdaySystem = p.Qe_Systemval(1);
    f.StaplesPropNrOfCol = popt_.StaplesPropNrOfCol;
    f.StaplesPropPSort = popt_.StaplesPropPSort;
    f.StaplesPropESort = popt_.StaplesPropESort;
    return f;
}

void ReportPrintPages::pageFrame(PrintJob &job, const std::string &title, const std::string &subtitle) {
    PrintPageFrame(job, frame(), title, kReportHeader, subtitle);
}

void ReportPrintPages::autoScaleDiagrams() {
    // Uses the sheet's current day type, not startDayType_, so the scaling follows the day type
    // being drawn.
    windows_.autoScaleDiagrams(state_.USERDAY_I);
}

void ReportPrintPages::durationDiagram(PrintJob &job, const DiagramPageCall &call) {
    windows_.durationDiagram(job, call);
}

void ReportPrintPages::barChartPage(PrintJob &job, bool power, float top) {
    windows_.barChartPage(job, frame(), power, top);
}

void ReportPrintPages::constructionPage(PrintJob &job) {
    PrintConstructionPage(job, {src_.project, frame()});
}

void ReportPrintPages::internalUsePage(PrintJob &job, std::int16_t USERDAY_I) {
    const Project &p = src_.project;
    // The page routine gets the loads as a callback that prints the range first to last. The
    // project is held by reference and the day type by value; both are valid for the call below.
    InternalUsePageInputs in{.printLoads = [&p, USERDAY_I](PrintJob &j, int first, int last) {
        PrintInternalLoadsPage(j, p, USERDAY_I, first, last);
    }};
    in.frame = frame();
    in.Ll_Max_rumstyper = src_.project.Ll_Max_rumstyper;
    in.UserWeekdayHolidaySplit = src_.project.UserWeekdayHolidaySplit;
    in.USERDAY_I = USERDAY_I;
    PrintInternalUsePage(job, in);
}

void ReportPrintPages::systemPage(PrintJob &job, std::int16_t USERDAY_I) {
    // The body follows the USERDAY_I passed in while the frame keeps the starting day type, so a
    // holiday page may carry the weekday system in its frame.
    PrintSystemPage(job, frame(), {src_.project, src_.GS, USERDAY_I, src_.services});
}

void ReportPrintPages::extraElectricityPage(PrintJob &job, std::int16_t mode) {
    PrintExtraElectricalPage(job, frame(), mode, {nullptr, &src_.project});
}

void ReportPrintPages::resultsPage(PrintJob &job, int powerSort, int energySort, int run) {
    // Without results nothing is drawn, and the call returns without an error.
    if (!src_.optionalResultat)
        return;
    PrintResultsPageDim(job, {frame(), *src_.optionalResultat, src_.resultRows, src_.project.DimEffektManual},
                        {powerSort, energySort, run});
}

void ReportPrintPages::schedulePage(PrintJob &job) {
    // Required by the page routine as an output; the sizes are dropped here because figures()
    // works them out separately.
    ScheduleSectionSize size;
    PrintSchedulePage(job, frame(), {src_.project, src_.GS, state_.USERDAY_I}, size);
}

void ReportPrintPages::setpointHeatPage(PrintJob &job) {
    SetpointHeatInputs in{src_.project, frame()};
    // The same day type as in the frame, so body and frame of this page agree even after a holiday
    // sheet.
    in.dayType = startDayType_;
    in.UAByDirection = windows_.UAByDirection();
    in.optionalRun = windows_.lastRun();
    in.shown = windows_.designPowerShown();
    PrintSetpointHeatPage(job, in);
}

void ReportPrintPages::heatGenerationPage(PrintJob &job) {
    windows_.heatGenerationPage(job);
}

const heat::PrimärEnergiUnits *ReportPrintPages::productionUnit(int u) {
    // Numbers outside 1..NrOfUnits give null without asking the supply: with two units, 0 and 3 do
    // so. Callers must test the result.
    return u >= 1 && u <= src_.supply.NrOfUnits ? src_.supply.Unit(u) : nullptr;
}

SolarPageInputs ReportPrintPages::solarPageInputs(const heat::PrimärEnergiUnits &unit) {
    return windows_.solarPageInputs(unit);
}

void ReportPrintPages::graphicInputPages(PrintJob &job) {
    PrintArch(job, frame(), src_.archLines);
}

void ReportPrintPages::bridgePages(PrintJob &job) {
    // Takes the same envelope values, UmData and format as the layout in figures(); change them
    // together, or the announced page count may differ from the pages printed.
    PrintBridgeSheet(job, frame(), envelopeValuesOf(src_.project), src_.UmData, src_.format);
}

void ReportPrintPages::uValueSummary(PrintJob &job) {
    PrintUValueSummarySheet(job, frame(), envelopeValuesOf(src_.project), src_.UmData, src_.format);
}

void ReportPrintPages::energyDistributionPage(PrintJob &job) {
    windows_.energyDistributionPage(job);
}

void ReportPrintPages::ventilationLossPage(PrintJob &job, std::int16_t dayType, bool separateDayTypes) {
    const auto t = [this](int n) { return text(n); };
    // The form is filled for the dayType asked for, whatever day type the frame shows;
    // separateDayTypes affects only the printing, not the figures.
    const PageForm form = FillCavLoss(CavLossInputsOf(src_.project, dayType), t, src_.format, src_.services);
    PrintCavLossPage(job, frame(), form, dayType, separateDayTypes);
}

void ReportPrintPages::horizonPage(PrintJob &job, HorizonKind kind) {
    windows_.horizonPage(job, kind);
}

} // namespace qel
