/*
 * Turns the ticked boxes of a print selection into page counts and an ordered list of steps, then
 * draws those steps on the printer or one of them as a preview. Totalpage and PlanPrintRun apply
 * the same "Auto" rules to the same figures, and they have to agree because the total numbers the
 * pages that the plan's steps produce. PrintSelectedSections takes the plan through runStep, which
 * sets the section index and moves the page counter, and drawStep, which calls the page printer.
 * The preview functions use drawStep or the sheet list directly, without progress reports.
 * StateKeeper and PreviewScope put the shared sheet state back when a run or a preview ends.
 */
#include "printing/print_run.h"

#include "platform/vb.h"
#include "printing/extra_electricity_page.h"
#include "printing/internal_use_page.h"
#include "printing/section_pages.h"
#include "settings/program_settings.h"

#include <algorithm>
#include <exception>

namespace qel {

namespace {

constexpr float kBarChartTop = 4.5f; // cm
// Section box of each result row, indexed by row 0 to 2; the index is not checked here.
constexpr int kResultRowBoxes[kResultRowCount] = {kBoxResultRow0, kBoxResultRow1, kBoxResultRow2};

// The progress memory of each section (Count_Form_Max), by section box.
int printSectionIndexOf(int box) {
    switch (box) {
    case kBoxConstruction:
        return 12;
    case kBoxInternalWeekday:
    case kBoxInternalHoliday:
        return 13;
    case kBoxAirSystemWeekday:
    case kBoxAirSystemHoliday:
        return 14;
    case kBoxExtraElectricity:
        return 15;
    case kBoxResultRow0:
        return 16;
    // Three boxes share entry 17, so the count remembered for one of them scales the progress bar
    // of whichever is printed next.
    case kBoxResultRow1:
    case kBoxSchedules:
    case kBoxDesignPower:
        return 17;
    case kBoxHeatResults:
        return 18;
    case kBoxHeatInput:
        return 19;
    case kBoxArchSimple:
        return 20;
    case kBoxArch:
        return 21;
    case kBoxResultRow2:
        return 22;
    case kBoxBridges:
        return 23;
    case kBoxEnergyDistribution:
        return 25;
    case kBoxUValues:
        return 26;
    case kBoxVentilationLosses:
        return 27;
    case kBoxHorizonBuilding:
        return 28;
    case kBoxHorizonCollectors:
        return 29;
    default:
        return 24;
    }
}

// Collects what SectionPages needs to count pages. The run lists of all the result rows go in,
// whichever box is being asked about.
SectionPageInputs sectionInputsOf(const PrintSelection &s, const PrintFigures &f) {
    SectionPageInputs in;
    in.Ll_Max_rumstyper = f.Ll_Max_rumstyper;
    in.StaplesPropNrOfCol = f.StaplesPropNrOfCol;
    for (int r = 0; r < kResultRowCount; ++r)
        in.runLists[static_cast<size_t>(r)] = s.rows[static_cast<size_t>(r)].runs;
    in.autoDesignPower = s.autoSet(kBoxDesignPower);
    in.DimEffektManual = f.DimEffektManual;
    return in;
}

// Whether a ticked section prints something; false when its "Auto" rule skips it.
bool sectionPrints(const PrintSelection &s, const PrintFigures &f, int box) {
    // A set "Auto" box lets the figures decide, and a cleared one prints the section even when it
    // has nothing to list. With Qe_Antal_ExtraEl at 0, the extra-electricity section is skipped
    // under "Auto" and printed without it.
    const bool autoBox = s.autoSet(box);
    switch (box) {
    case kBoxExtraElectricity:
        return f.Qe_Antal_ExtraEl > 0 || !autoBox;
    case kBoxSchedules:
        return f.ScheduleSectionSize > 0 || !autoBox;
    case kBoxDesignPower:
        return DesignPowerSectionPrints(autoBox, f.DimEffektManual);
    case kBoxArch:
        return f.ArchPageCount > 0 || !autoBox;
    case kBoxBridges:
        return f.TotalNrBridge > 0 || !autoBox;
    case kBoxHorizonBuilding:
        return !autoBox || f.ShadingWindowEdited;
    // Under "Auto" both conditions must hold: an edited collector horizon that no unit uses is not
    // printed.
    case kBoxHorizonCollectors:
        return !autoBox || (f.ShadingCollectorEdited && f.UnitUsesCollectorHorizon);
    // Follows the weekday/holiday split alone; its "Auto" box has no say here.
    case kBoxAirSystemHoliday:
        return f.HolidaySplit;
    // These two boxes print nothing even when ticked, so they count as 0 pages, and PlanPrintRun
    // has no step for them.
    case kBoxExtraElectricityHidden:
    case kBoxArchComplete:
        return false;
    default:
        return true;
    }
}

// Two ventilation-loss pages are needed only when the losses differ and the holiday split is on.
// The page count, the plan and the page call all ask here, so that the number of pages and their
// titles stay in agreement.
bool separateVentilationDayTypes(const PrintFigures &f) {
    return !f.CavLossEqual && f.HolidaySplit;
}

// Keeps the steps just counted as the expected number for this section index, which the progress
// bar divides by the next time. If 120 is stored, the bar reaches half its frame at step 60. Since
// the page frame resets the count, a section of several pages leaves the count of its last page.
// Call it before another frame is drawn.
void rememberSectionCount(PrintJob &job) {
    job.popt().Count_Form_Max(job.PrintSectionIndex) = job.FormPrintCount;
}

} // namespace

// Number of results pages the row gives, one for each run. A row outside the selection's rows
// throws from at().
std::int32_t Resantal(const PrintSelection &selection, int row, std::int16_t StaplesPropNrOfCol) {
    return static_cast<std::int32_t>(
        ResultColumnsToPrint(selection.rows.at(static_cast<size_t>(row)).runs, StaplesPropNrOfCol).size());
}

std::int32_t SectionPageCount(const PrintSelection &s, const PrintFigures &f, int box) {
    // The range test comes first, so a bad box number gives 0 before it is used to look anything
    // up.
    if (box < 0 || box >= kPrintSectionCount || !s.sectionSet(box) || !sectionPrints(s, f, box))
        return 0;
    // SectionPages has the first word; the switch below handles only the boxes for which it
    // returns no value.
    if (const auto pages = SectionPages(box, sectionInputsOf(s, f)))
        return *pages;
    switch (box) {
    case kBoxExtraElectricity:
        return ExtraElPageCount(f.Qe_Antal_ExtraEl, 1);
    case kBoxSchedules:
        // A schedule forced by a cleared "Auto" box still counts as one page when
        // SchedulePageCount is 0, as it does in PlanPrintRun.
        return std::max<std::int32_t>(1, f.SchedulePageCount);
    case kBoxHeatInput:
        return f.NrOfUnits > 0 ? f.NrOfUnits : 0;
    case kBoxArch:
        return f.ArchPageCount > 0 ? f.ArchPageCount : 0;
    case kBoxBridges:
        return std::max<std::int32_t>(1, f.BridgePageCount);
    case kBoxVentilationLosses:
        return separateVentilationDayTypes(f) ? 2 : 1;
    default: // air systems, heat results, the frame page of the simple graphic input, energy distribution,
             // U-values and the horizons: one page each
        return 1;
    }
}

// Each ticked diagram is one page, and the sections add their own counts. With 3 diagrams, a
// 2-page section and a section skipped by "Auto", the total is 5. A change to a page count here or
// in SectionPageCount needs the same change in PlanPrintRun, or the page numbers no longer fit the
// total.
std::int32_t Totalpage(const PrintSelection &s, const PrintFigures &f) {
    std::int32_t total = 0;
    for (int i = 0; i < kDiagramBoxCount; ++i)
        if (s.diagramSet(i))
            ++total;
    for (int i = 0; i < kPrintSectionCount; ++i)
        total += SectionPageCount(s, f, i);
    return total;
}

// Prints one run's table and ends its section itself, so drawStep must not end it again. The
// progress mark is set after each run, which means a row with three runs reports its box three
// times. The step count is stored under the PrintSectionIndex the caller left in the job, and
// before the document ends.
void PrintResultatTab(PrintJob &job, PrintPages &pages, int powerSort, int energySort, int run,
                      PrintRunProgress *progress, int sectionBox) {
    YieldToUi(job);
    pages.resultsPage(job, powerSort, energySort, run);
    YieldToUi(job);
    if (progress)
        progress->sectionDone(sectionBox);
    rememberSectionCount(job);
    YieldToUi(job);
    EndPrintDocument(job);
}

void PrintResultatTabAll(PrintJob &job, PrintPages &pages, const PrintSelection &selection, int row,
                         int powerSort, int energySort, PrintRunProgress *progress) {
    // The checked at() stands before the unchecked kResultRowBoxes[row] below, so a row outside
    // the selection throws here. With no runs to print the loop draws nothing.
    const RunListChoice &runs = selection.rows.at(static_cast<size_t>(row)).runs;
    const auto columns = ResultColumnsToPrint(runs, pages.figures().StaplesPropNrOfCol);
    // A page a run; printed alone, the tables number their own pages.
    NumberedPages numbering(job, static_cast<std::int32_t>(columns.size()));
    for (int run : columns)
        PrintResultatTab(job, pages, powerSort, energySort, run, progress, kResultRowBoxes[row]);
}

// Draws nothing and changes no state, so a run and a preview can build the same plan from the same
// selection and figures. The order of the add calls is the print order: diagrams by box number,
// then the sections as written below, with result row 2 coming after the graphic input and not
// beside rows 0 and 1.
std::vector<PrintStep> PlanPrintRun(const PrintSelection &s, const PrintFigures &f) {
    std::vector<PrintStep> steps;
    for (int i = 0; i < kDiagramBoxCount; ++i) {
        if (!s.diagramSet(i))
            continue;
        PrintStep st;
        st.kind = PrintStepKind::Diagram;
        st.box = i;
        st.printSectionIndex = i;
        st.pages = 1;
        // Up to kBoxPowerBars the box number is also the sheet number in the print list. Later
        // diagrams get -1, which lies outside the sheets 0 to 31.
        st.sheet = i <= kBoxPowerBars ? i : -1;
        steps.push_back(st);
    }

    // The meaning of detail depends on the kind: day type 1 or 2, run number, unit number, or 0
    // and 1 for the two horizons. The returned pointer holds only until the next add, because
    // push_back may move the steps.
    const auto add = [&](PrintStepKind kind, int box, std::int32_t pages, int sheet = -1, int detail = 0) {
        PrintStep st;
        st.kind = kind;
        st.box = box;
        st.printSectionIndex = printSectionIndexOf(box);
        st.pages = pages;
        st.sheet = sheet;
        st.detail = detail;
        steps.push_back(st);
        return &steps.back();
    };
    // A ticked section in print order; false when it is not ticked, and its done mark only when its
    // "Auto" rule skips it.
    const auto ticked = [&](int box) {
        if (!s.sectionSet(box))
            return false;
        if (!sectionPrints(s, f, box)) {
            // The holiday air-system box is dropped without a step, as it is the split and not an
            // "Auto" rule that rules it out. Other skipped boxes get a step of 0 pages, which
            // leaves the page counter alone but still lets runStep report the box as done.
            if (box != kBoxAirSystemHoliday)
                add(PrintStepKind::SkippedByAuto, box, 0);
            return false;
        }
        return true;
    };
    // One step for each run, so an error or a preview concerns a single table. Runs 0 and 3 give
    // two steps with detail 0 and 3, both with the row's box.
    const auto resultRow = [&](int row, int powerSort, int energySort, int sheet) {
        const int box = kResultRowBoxes[row];
        if (!ticked(box))
            return;
        for (int run : ResultColumnsToPrint(s.rows[static_cast<size_t>(row)].runs, f.StaplesPropNrOfCol)) {
            PrintStep *st = add(PrintStepKind::ResultTable, box, 1, sheet, run);
            st->powerSort = powerSort;
            st->energySort = energySort;
        }
    };
    const std::int32_t internPages = InternalUsePageCount(f.Ll_Max_rumstyper);

    if (ticked(kBoxConstruction))
        add(PrintStepKind::Construction, kBoxConstruction, 1, 14);
    if (ticked(kBoxInternalWeekday))
        add(PrintStepKind::InternalUse, kBoxInternalWeekday, internPages, 17, 1);
    if (ticked(kBoxInternalHoliday))
        add(PrintStepKind::InternalUse, kBoxInternalHoliday, internPages, -1, 2);
    if (ticked(kBoxAirSystemWeekday))
        add(PrintStepKind::SystemPage, kBoxAirSystemWeekday, 1, -1, 1);
    if (ticked(kBoxAirSystemHoliday))
        add(PrintStepKind::SystemPage, kBoxAirSystemHoliday, 1, -1, 2);
    if (ticked(kBoxExtraElectricity))
        add(PrintStepKind::ExtraElectricity, kBoxExtraElectricity, ExtraElPageCount(f.Qe_Antal_ExtraEl, 1),
            19);
    // Row 0 takes its units from the results window; rows 1 and 2 carry their own in the
    // selection.
    resultRow(0, f.StaplesPropPSort, f.StaplesPropESort, 20);
    resultRow(1, s.rows[1].powerSort, s.rows[1].energySort, 21);
    if (ticked(kBoxSchedules))
        add(PrintStepKind::Schedules, kBoxSchedules, std::max<std::int32_t>(1, f.SchedulePageCount), 23);
    if (ticked(kBoxDesignPower))
        add(PrintStepKind::DesignPower, kBoxDesignPower, 1, 24);
    if (ticked(kBoxHeatResults))
        add(PrintStepKind::HeatResults, kBoxHeatResults, 1, 28);
    // One step for each unit, numbered from 1. With NrOfUnits at 0 the loop adds nothing, which
    // matches the 0 pages of SectionPageCount.
    if (ticked(kBoxHeatInput))
        for (int u = 1; u <= f.NrOfUnits; ++u)
            add(PrintStepKind::HeatUnit, kBoxHeatInput, 1, kHeatUnitSheet, u);
    if (ticked(kBoxArchSimple))
        add(PrintStepKind::ArchSimple, kBoxArchSimple, 1);
    // With "Auto" cleared and ArchPageCount at 0 the step is still planned: the page printer is
    // called, but no page is counted.
    if (ticked(kBoxArch))
        add(PrintStepKind::GraphicInput, kBoxArch, f.ArchPageCount, 27);
    resultRow(2, s.rows[2].powerSort, s.rows[2].energySort, 22);
    if (ticked(kBoxBridges))
        add(PrintStepKind::Bridges, kBoxBridges, std::max<std::int32_t>(1, f.BridgePageCount), 15);
    if (ticked(kBoxEnergyDistribution))
        add(PrintStepKind::EnergyDistribution, kBoxEnergyDistribution, 1, 31);
    if (ticked(kBoxUValues))
        add(PrintStepKind::UValues, kBoxUValues, 1);
    if (ticked(kBoxVentilationLosses)) {
        add(PrintStepKind::VentilationLoss, kBoxVentilationLosses, 1, -1, 1);
        if (separateVentilationDayTypes(f))
            add(PrintStepKind::VentilationLoss, kBoxVentilationLosses, 1, -1, 2);
    }
    if (ticked(kBoxHorizonBuilding))
        add(PrintStepKind::Horizon, kBoxHorizonBuilding, 1, -1, 0);
    if (ticked(kBoxHorizonCollectors))
        add(PrintStepKind::Horizon, kBoxHorizonCollectors, 1, -1, 1);
    return steps;
}

namespace {

void framed(PrintJob &job, PrintPages &pages, int titleText) {
    pages.pageFrame(job, pages.text(titleText), std::string{});
}

// Draws one step; the section end follows unless the step's pages end their sections themselves.
void drawStep(PrintJob &job, PrintPages &pages, const PrintStep &st, PrintRunProgress *progress) {
    // A reference into the program's own state: what is set here is what the program reads when it
    // draws, so it must be set before the page call.
    PrintSheetState &state = pages.sheetState();
    switch (st.kind) {
    case PrintStepKind::Diagram: {
        const DiagramBoxPlace place = DiagramBoxPlaceOf(st.box);
        job.prints().ActivePrint = 1;
        // Bar charts have no day part or half-page layout, hence the zeros; place.kind 1 chooses
        // power, another kind energy. PrintDiagramSheet sets the same fields itself for the
        // duration diagrams.
        if (place.barChart) {
            state.DiagramType = 0;
            state.Pv_DayPart = 0;
            state.PageDiagramLayout = 0;
            pages.barChartPage(job, place.kind == 1, kBarChartTop);
        } else {
            PrintDiagramSheet(job, pages, place.kind, place.dayRow, place.USERDAY_I);
        }
        break;
    }
    case PrintStepKind::Construction:
        pages.constructionPage(job);
        break;
    case PrintStepKind::InternalUse:
        state.USERDAY_I = static_cast<std::int16_t>(st.detail);
        pages.internalUsePage(job, state.USERDAY_I);
        break;
    case PrintStepKind::SystemPage:
        state.USERDAY_I = static_cast<std::int16_t>(st.detail);
        pages.systemPage(job, state.USERDAY_I);
        break;
    case PrintStepKind::ExtraElectricity:
        pages.extraElectricityPage(job, 1);
        break;
    case PrintStepKind::ResultTable:
        PrintResultatTab(job, pages, st.powerSort, st.energySort, st.detail, progress, st.box);
        // PrintResultatTab has already remembered the count and ended the document, so the common
        // ending below is bypassed.
        return; // ends its own section
    case PrintStepKind::Schedules:
        // Stays at 1 after this page; StateKeeper restores the earlier value when the run or
        // preview is over.
        job.popt().ResPer_m2 = 1;
        pages.schedulePage(job);
        break;
    case PrintStepKind::DesignPower:
        job.popt().ResPer_m2 = 1;
        pages.setpointHeatPage(job);
        break;
    case PrintStepKind::HeatResults:
        framed(job, pages, 3610);
        pages.heatGenerationPage(job);
        break;
    case PrintStepKind::HeatUnit:
        PrintHeatUnitSheet(job, pages, st.detail);
        return; // ends its own section
    case PrintStepKind::ArchSimple:
        framed(job, pages, 3619);
        break;
    case PrintStepKind::GraphicInput:
        pages.graphicInputPages(job);
        return; // every page ends its section
    case PrintStepKind::Bridges:
        pages.bridgePages(job);
        break;
    case PrintStepKind::EnergyDistribution:
        framed(job, pages, 3613);
        pages.energyDistributionPage(job);
        break;
    case PrintStepKind::UValues:
        pages.uValueSummary(job);
        break;
    case PrintStepKind::VentilationLoss:
        // The figures are read afresh here, at drawing time, and not taken from the plan.
        pages.ventilationLossPage(job, static_cast<std::int16_t>(st.detail),
                                  separateVentilationDayTypes(pages.figures()));
        break;
    case PrintStepKind::Horizon:
        pages.horizonPage(job, st.detail == 0 ? HorizonKind::Building : HorizonKind::Collectors);
        break;
    case PrintStepKind::SkippedByAuto:
        // Nothing was drawn, so no count is remembered and no section is ended.
        return;
    }
    rememberSectionCount(job);
    EndPrintDocument(job);
}

void runStep(PrintJob &job, PrintPages &pages, const PrintStep &st, std::int32_t &counter,
             PrintRunProgress *progress) {
    // Must be set before drawing, because both the progress bar and the remembered count are
    // looked up by this index.
    job.PrintSectionIndex = static_cast<std::int16_t>(st.printSectionIndex);
    // Counted before drawing, so the window shows the number of the step's last page: after 4
    // pages, a step of 3 reports 7 while it is being drawn.
    counter += st.pages;
    if (progress && st.pages > 0)
        progress->pagesPrinted(counter);
    drawStep(job, pages, st, progress);
    if (progress) {
        // Diagrams and sections have separate box numbers and therefore separate marks. Result
        // tables are left out because PrintResultatTab reports them itself.
        if (st.kind == PrintStepKind::Diagram)
            progress->diagramDone(st.box);
        else if (st.kind != PrintStepKind::ResultTable)
            progress->sectionDone(st.box);
    }
    YieldToUi(job);
}

// The ending of the document after an error or at the end; a failing end is not a second error.
void endDocumentQuietly(PrintJob &job) {
    try {
        EndPrintDocument(job);
    } catch (const std::exception &) {
    }
}

// The sheet state, ResPer_m2 and ActivePrint as they were before, whatever becomes of the run.
class StateKeeper {
public:
    // Reads the saved values through state_, which works because state_ is declared before them
    // and members are initialised in that order. The job and the pages must outlive this object,
    // as it holds references to both.
    StateKeeper(PrintJob &job, PrintPages &pages)
        : job_(job), state_(pages.sheetState()), DiagramType_(state_.DiagramType),
          USERDAY_I_(state_.USERDAY_I), ResPer_m2_(job.popt().ResPer_m2) {}
    ~StateKeeper() {
        // Pv_DayPart and PageDiagramLayout are left as the last page set them. ActivePrint goes to
        // 0, not to a saved value.
        state_.DiagramType = DiagramType_;
        state_.USERDAY_I = USERDAY_I_;
        job_.popt().ResPer_m2 = ResPer_m2_;
        job_.prints().ActivePrint = 0;
    }
    StateKeeper(const StateKeeper &) = delete;
    StateKeeper &operator=(const StateKeeper &) = delete;

private:
    PrintJob &job_;
    PrintSheetState &state_;
    std::int16_t DiagramType_;
    std::int16_t USERDAY_I_;
    std::int16_t ResPer_m2_;
};

} // namespace

PrintRunResult PrintSelectedSections(PrintJob &job, PrintPages &pages, const PrintSelection &selection,
                                     PrintRunProgress *progress) {
    PrintRunResult result;
    if (job.devices().printer == nullptr) {
        job.notices().show(pages.text(2762));
        result.outcome = PrintRunOutcome::NoPrinter;
        return result;
    }
    // The run prints on paper whatever the settings file said of the preview.
    job.prints().preview = False;
    if (job.prints().Scale_X1 == 0)
        job.prints().Scale_X1 = 1;
    if (job.prints().Scale_Y1 == 0)
        job.prints().Scale_Y1 = 1;

    // Read once, so that the total and the plan rest on the same figures.
    const PrintFigures figures = pages.figures();
    const std::int32_t total = Totalpage(selection, figures);
    // Also the result when every ticked section is skipped by its rule: no page is begun, and the
    // skipped steps get no done mark.
    if (total <= 0) {
        result.outcome = PrintRunOutcome::NothingSelected;
        return result;
    }
    const std::vector<PrintStep> steps = PlanPrintRun(selection, figures);

    // Without this the progress step only counts: it neither moves the bar nor gives the windows a
    // turn.
    job.PrintFromForm = 1;
    if (progress) {
        progress->runStarted(total);
        progress->busy(true);
    }
    YieldToUi(job);
    // Created after the early returns and before the first step, so every later way out, an
    // exception included, restores the state.
    StateKeeper keep(job, pages);
    NumberedPages numbering(job, total);
    BeginPrintPage(job);

    std::int32_t counter = 0;
    for (const PrintStep &st : steps) {
        try {
            runStep(job, pages, st, counter, progress);
        } catch (const std::exception &e) {
            if (progress)
                progress->busy(false);
            // Answers in place of a user when the job has no prompt device.
            UnattendedPrompt unattended;
            Prompt &prompt = job.devices().prompt ? *job.devices().prompt : unattended;
            const MsgResult answer =
                prompt.messageBox(pages.text(2773) + "\n" + e.what(), MsgButtons::AbortRetryIgnore,
                                  MsgIcon::Exclamation, pages.text(2774));
            if (answer == MsgResult::Retry) {
                if (progress)
                    progress->busy(true);
                continue;
            }
            endDocumentQuietly(job);
            result.outcome = answer == MsgResult::Abort ? PrintRunOutcome::Aborted : PrintRunOutcome::Ignored;
            // Includes the pages of the step that failed, since runStep adds them before it draws.
            result.pagesCounted = counter;
            return result;
        }
    }
    endDocumentQuietly(job);
    if (progress)
        progress->busy(false);
    result.pagesCounted = counter;
    return result;
}

namespace {

// The preview page prepared for one drawing, with every picture slot hidden; preview is set for the
// time of the drawing only, and the sheet state given back afterwards.
class PreviewScope {
public:
    // The old preview flag is saved here, before the body sets it to True.
    PreviewScope(PrintJob &job, PrintPages &pages)
        : job_(job), keep_(job, pages), preview_(job.prints().preview) {
        job.prints().preview = True;
        BeginPrintPage(job);
        if (job.devices().previewImages)
            job.devices().previewImages->hideAll();
    }
    // The flag is put back first; keep_ is destroyed after this body and then restores the sheet
    // state.
    ~PreviewScope() { job_.prints().preview = preview_; }
    PreviewScope(const PreviewScope &) = delete;
    PreviewScope &operator=(const PreviewScope &) = delete;

private:
    PrintJob &job_;
    StateKeeper keep_;
    Boolean preview_;
};

} // namespace

// The null progress means that no box is marked and no page counter moves. A SkippedByAuto step
// leaves the prepared page empty.
void PreviewPrintStep(PrintJob &job, PrintPages &pages, const PrintSelection &, const PrintStep &step) {
    PreviewScope scope(job, pages);
    job.PrintSectionIndex = static_cast<std::int16_t>(step.printSectionIndex);
    drawStep(job, pages, step, nullptr);
}

void PreviewPrintStepOfRun(PrintJob &job, PrintPages &pages, const PrintSelection &selection,
                           const std::vector<PrintStep> &plan, std::size_t index) {
    // Pages of the steps ahead of this one, so that the preview carries the number it has in the
    // run. With steps of 1, 1 and 3 pages, index 2 gives 2, and the step starts on page 3.
    std::int32_t before = 0;
    for (std::size_t i = 0; i < index && i < plan.size(); ++i)
        before += plan[i].pages;
    NumberedPages numbering(job, Totalpage(selection, pages.figures()), before);
    // An index past the end of the plan throws from at(), and numbering is then undone as the
    // function is left.
    PreviewPrintStep(job, pages, selection, plan.at(index));
}

// Draws by sheet number and not from a plan, so PrintSectionIndex keeps its earlier value. The
// caller's subPage is passed on by reference.
void PreviewSheet(PrintJob &job, PrintPages &pages, const PrintSelection &selection, int sheet,
                  int &subPage) {
    PreviewScope scope(job, pages);
    PrintSheetByNumber(job, pages, selection, sheet, subPage);
}

} // namespace qel
