/*
 * Turns a sheet number from the print list into calls on PrintPages, which supplies the figures
 * and draws the pages. PrintSheetByNumber is the dispatcher; diagram, heat unit and result sheets
 * go on to their own functions, which can also be called directly. Choices pass partly as
 * arguments and partly through the shared sheet state, so that state has to be filled before a
 * page is drawn. Sections with an "Auto" box are left out when the box is ticked and there is
 * nothing to print.
 */
#include "printing/print_list.h"

#include "heatsupply/primar_energi_units.h"
#include "platform/vb.h"
#include "printing/solar_collector_form.h"
#include "printing/unit_priorities.h"
#include "settings/program_settings.h"

#include <stdexcept>
#include <vector>

namespace qel {

namespace {

// Indexed by the diagram kind 0 to 3, which is not the DiagramType in the first column: kind 0 has
// DiagramType 1 and kind 3 has 0. The order of the rows must match the sheet numbers, three per
// kind.
constexpr DiagramKindRow kDiagramKinds[] = {
    {1, 2766, 2767},  // power need: the building's power curves
    {-1, 2766, 2768}, // balance temperature
    {-2, 2769, 2770}, // indoor temperature
    {0, 2771, 3336},  // climate-control system
};

constexpr float kBarChartTop = 4.5f; // cm

void rememberSectionCount(PrintJob &job) {
    // Stores the steps just counted as the section's expected total, the number StepPrintProgress
    // measures the bar against when that section is printed again.
    job.popt().Count_Form_Max(job.PrintSectionIndex) = job.FormPrintCount;
}

// A result row's run list as the sheets read it: its index when shown, -1 when hidden.
int columnChoiceOf(const PrintSelection &s, int row) {
    const RunListChoice &runs = s.rows.at(static_cast<size_t>(row)).runs;
    // The -1 for a hidden list matters to PrintDimResultSheets, where it selects column 0 alone,
    // while a 0 from a visible list stands for all stored columns.
    return runs.visible ? runs.index : -1;
}

void framed(PrintJob &job, PrintPages &pages, int titleText) {
    pages.pageFrame(job, pages.text(titleText), std::string{});
}

} // namespace

// Throws on a bad kind, unlike PrintDiagramSheet, which makes the same range check and returns
// without drawing.
const DiagramKindRow &DiagramKindOf(int kind) {
    if (kind < 0 || kind > 3)
        throw std::out_of_range("diagram kind");
    return kDiagramKinds[kind];
}

DiagramPasses DiagramPassesOf(int dayRow) {
    DiagramPasses p;
    switch (dayRow) {
    case 0:
        p.pass[0] = {1, 1.0f};
        break;
    case 1:
        p.pass[0] = {2, 1.0f};
        break;
    // Any other row puts both day parts on one sheet, in two passes with layouts 2 and 3; a single
    // day part uses layout 1.
    default:
        p.count = 2;
        p.pass[0] = {1, 2.0f};
        p.pass[1] = {2, 3.0f};
        break;
    }
    return p;
}

// dayRow indexes the text tables unchecked, so it must be 0 to 2. Without a holiday split
// USERDAY_I has no effect; with it, day 2 and row 0 give text 7579, a space and text 1154.
std::string DiagramDayPartCaption(PrintPages &pages, int dayRow, int USERDAY_I, bool holidaySplit) {
    if (!holidaySplit) {
        constexpr int kPlain[] = {481, 480, 2765};
        return pages.text(kPlain[dayRow]);
    }
    constexpr int kDayPart[] = {1154, 1153, 7583};
    return pages.text(USERDAY_I == 2 ? 7579 : 7578) + " " + pages.text(kDayPart[dayRow]);
}

void PrintDiagramSheet(PrintJob &job, PrintPages &pages, int kind, int dayRow, int USERDAY_I) {
    // Has to come first: kind and dayRow index fixed tables further down.
    if (kind < 0 || kind > 3 || dayRow < 0 || dayRow > 2)
        return;
    const DiagramKindRow &k = kDiagramKinds[kind];
    PrintSheetState &state = pages.sheetState();
    const bool holidaySplit = pages.figures().HolidaySplit;
    const DiagramPasses passes = DiagramPassesOf(dayRow);

    // The state takes the first pass's values before the frame and the scaling, since
    // autoScaleDiagrams gets no arguments. The loop then sets the day part and layout again for
    // each pass.
    state.DiagramType = k.DiagramType;
    state.USERDAY_I = static_cast<std::int16_t>(USERDAY_I);
    state.Pv_DayPart = passes.pass[0].dayPart;
    state.PageDiagramLayout = passes.pass[0].PageDiagramLayout;
    pages.pageFrame(job, pages.text(k.titleText),
                    pages.text(k.secondText) + " " +
                        DiagramDayPartCaption(pages, dayRow, USERDAY_I, holidaySplit));
    pages.autoScaleDiagrams();
    YieldToUi(job);
    for (int i = 0; i < passes.count; ++i) {
        state.Pv_DayPart = passes.pass[i].dayPart;
        state.PageDiagramLayout = passes.pass[i].PageDiagramLayout;
        DiagramPageCall call;
        call.kind = kind;
        call.DiagramType = k.DiagramType;
        call.USERDAY_I = static_cast<std::int16_t>(USERDAY_I);
        call.dayPart = passes.pass[i].dayPart;
        call.PageDiagramLayout = passes.pass[i].PageDiagramLayout;
        pages.durationDiagram(job, call);
        // Gives the windows a chance to repaint between two diagrams, with user input still held
        // back.
        YieldToUi(job);
    }
}

void PrintHeatUnitSheet(PrintJob &job, PrintPages &pages, int unitNr) {
    const int n = pages.figures().NrOfUnits;
    // Units are numbered from 1, so with 3 units the numbers 1 to 3 are accepted; anything else
    // gives a message and no page.
    if (unitNr > n || unitNr <= 0) {
        job.notices().show("Cant Print Värmegenerings system nr " + vb::CStr(unitNr));
        return;
    }
    framed(job, pages, 3611);
    // The frame is already drawn at this point, so a unit that cannot be found leaves a sheet with
    // only its frame.
    if (const heat::PrimärEnergiUnits *unit = pages.productionUnit(unitNr)) {
        // Solar inputs are gathered only for page kind 3. They are a local object passed by
        // address, valid just for the duration of the PrintUnitPage call.
        if (UnitPageKind(unit->Heater_TypeNr) == 3) {
            const SolarPageInputs solar = pages.solarPageInputs(*unit);
            PrintUnitPage(job, *unit, unitNr, &solar);
        } else {
            PrintUnitPage(job, *unit, unitNr);
        }
    }
    // Closes the printer document after this one unit; in preview there is no document to end.
    if (!job.isPreview())
        EndPrintDocument(job);
}

void PrintDimResultSheets(PrintJob &job, PrintPages &pages, int kind, int columnChoice, int energySort,
                          int powerSort) {
    if (kind < 0 || kind > 2) {
        job.notices().show("A request for printing a page with results and a list index of " +
                           vb::CStr(kind));
        return;
    }
    std::vector<int> columns;
    // A negative choice prints column 0 once, 0 prints each stored column on its own sheet, and a
    // positive number prints that column. With 3 stored columns, choice 0 gives columns 1, 2 and
    // 3; with none stored it prints nothing.
    if (columnChoice < 0) {
        columns.push_back(0);
    } else if (columnChoice == 0) {
        const int stored = pages.figures().StaplesPropNrOfCol;
        for (int k = 1; k <= stored; ++k)
            columns.push_back(k);
    } else {
        columns.push_back(columnChoice);
    }
    for (int column : columns) {
        pages.resultsPage(job, powerSort, energySort, column);
        // Runs once per column, so the count of the last column printed is the one that remains
        // for the section.
        rememberSectionCount(job);
        YieldToUi(job);
        NewPrintPage(job);
    }
}

std::int32_t PageCountFor70Rows(std::int32_t ExtraElLines) {
    if (ExtraElLines <= 0)
        return 0;
    // Integer division: 1 to 69 lines give 1 page, and 150 lines give 150 / 70 + 1 = 3.
    return ExtraElLines / 70 + 1;
}

void PrintSheetByNumber(PrintJob &job, PrintPages &pages, const PrintSelection &selection, int sheet,
                        int &subPage) {
    // The tests below print a section when it has content or when its box is not ticked, so an
    // empty section can still be printed by clearing the box.
    const auto autoSet = [&](int section) { return selection.autoSet(section); };
    PrintSheetState &state = pages.sheetState();
    if (sheet >= 0 && sheet <= 11) {
        // Any stored day other than 2 is treated as day 1.
        const int day = state.USERDAY_I == 2 ? 2 : 1;
        // Sheets 0 to 11 hold four kinds of three rows each: sheet 7 is kind 7 / 3 = 2, indoor
        // temperature, with day row 7 % 3 = 1.
        PrintDiagramSheet(job, pages, sheet / 3, sheet % 3, day);
    } else {
        switch (sheet) {
        case 12:
        case 13:
            // Clears what an earlier diagram sheet left in the shared state before the bar chart
            // is drawn.
            state.DiagramType = 0;
            state.Pv_DayPart = 0;
            state.PageDiagramLayout = 0;
            pages.barChartPage(job, sheet == 13, kBarChartTop);
            break;
        case 14:
            pages.constructionPage(job);
            NewPrintPage(job);
            break;
        case 15: // the thermal bridges, by the bridges' own "Auto" box
            if (pages.figures().TotalNrBridge > 0 || !autoSet(kBoxBridges)) {
                pages.bridgePages(job);
                NewPrintPage(job);
            }
            break;
        case 17:
            pages.internalUsePage(job, state.USERDAY_I);
            NewPrintPage(job);
            break;
        case 19:
        case 25: // the project's extra electricity users, by that section's "Auto" box
            if (pages.figures().Qe_Antal_ExtraEl > 0 || !autoSet(kBoxExtraElectricity)) {
                pages.extraElectricityPage(job, 1);
                NewPrintPage(job);
            }
            break;
        case 20: {
            // Row 0 takes its sort orders from the figures, while rows 1 and 2 below take them
            // from the selection.
            const PrintFigures f = pages.figures();
            PrintDimResultSheets(job, pages, 0, columnChoiceOf(selection, 0), f.StaplesPropESort,
                                 f.StaplesPropPSort);
            break;
        }
        case 21:
        case 22: {
            // Sheet 21 is row 1 and sheet 22 is row 2; the same number serves as the result kind.
            const int row = sheet - 20;
            const ResultRowSelection &r = selection.rows.at(static_cast<size_t>(row));
            PrintDimResultSheets(job, pages, row, columnChoiceOf(selection, row), r.energySort, r.powerSort);
            break;
        }
        case 23: // skipped, as every "Auto" box does, when ticked with nothing to print
            if (pages.figures().ScheduleSectionSize > 0 || !autoSet(kBoxSchedules)) {
                // Changes the program setting itself, and it is not put back after the page.
                job.popt().ResPer_m2 = 1;
                pages.schedulePage(job);
                NewPrintPage(job);
            }
            break;
        case 24:
            job.popt().ResPer_m2 = 1;
            pages.setpointHeatPage(job);
            rememberSectionCount(job);
            NewPrintPage(job);
            break;
        case 26:
            framed(job, pages, 3613);
            NewPrintPage(job);
            break;
        case 27:
            // The same "Auto" rule written the other way round: skipped only when the box is
            // ticked and there is no page.
            if (!(autoSet(kBoxArch) && pages.figures().ArchPageCount < 1))
                pages.graphicInputPages(job);
            break;
        case 28:
            framed(job, pages, 3611);
            pages.heatGenerationPage(job);
            NewPrintPage(job);
            break;
        case kHeatUnitSheet:
            // For this sheet subPage is the number of the heat unit, counted from 1.
            PrintHeatUnitSheet(job, pages, subPage);
            break;
        case 31:
            framed(job, pages, 3613);
            pages.energyDistributionPage(job);
            NewPrintPage(job);
            break;
        // Known numbers without a page here; listing them keeps them away from the message in the
        // default case.
        case 16:
        case 18:
        case 30:
            break;
        default:
            job.notices().show("You have tried to print a sheet width PageNr=" + vb::CStr(sheet) +
                               " and ActSubPageNr=" + vb::CStr(subPage));
            break;
        }
    }
    // Reached for every sheet number. The diagram and bar chart branches make no NewPrintPage call
    // of their own, so they depend on this one to move the printer on.
    NewPrintPage(job);
}

} // namespace qel
