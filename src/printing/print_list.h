#pragma once
// The print list: 32 sheets, numbered 0 to 31, each printed by one page printer, and the diagram sheets
// that the print run and the preview draw alike. A sheet reads the choices of the print selection (its
// "Auto" box, the units and runs of its result row) and is followed by a new page.
#include "printing/print_pages.h"
#include "printing/print_selection.h"

#include <cstdint>
#include <string>

namespace qel {

inline constexpr int kPrintListSheets = 32; // 0..31
inline constexpr int kHeatUnitSheet = 29;   // one production unit, by the sub-page number

// One diagram kind of the duration-diagram grid.
struct DiagramKindRow {
    std::int16_t DiagramType; // the frame the curves are placed in
    int titleText;            // page title
    int secondText;           // second title line
};
// Kinds 0 power need (1, 2766, 2767), 1 balance temperature (-1, 2766, 2768), 2 indoor temperature
// (-2, 2769, 2770), 3 climate-control system (0, 2771, 3336).
const DiagramKindRow &DiagramKindOf(int kind);

// The passes of a day row: row 0 day (day part 1, full width), row 1 night (2, full width), row 2 day and
// night: the day on the left half (1, layout 2) and the night on the right half (2, layout 3).
struct DiagramPass {
    std::int16_t dayPart;
    float PageDiagramLayout;
};
struct DiagramPasses {
    int count = 1;
    DiagramPass pass[2]{};
};
DiagramPasses DiagramPassesOf(int dayRow);

// The day-part caption of a day row: with the weekday/holiday split the day type's text (7578 weekday,
// 7579 holiday), a blank and the day part's (1154 day, 1153 night, 7583 day and night); without it text
// 481, 480 or 2765.
std::string DiagramDayPartCaption(PrintPages &pages, int dayRow, int USERDAY_I, bool holidaySplit);

// A diagram sheet on the current page: the frame titled with the kind's texts (second line: the kind's
// second text, a blank and the day-part caption), the scale, then one pass for a day or a night row and
// two half passes for a day-and-night row. Sets DiagramType, USERDAY_I, Pv_DayPart and
// PageDiagramLayout of the sheet state. Neither starts nor ends a page. A kind outside 0..3 or a day
// row outside 0..2 draws nothing.
void PrintDiagramSheet(PrintJob &job, PrintPages &pages, int kind, int dayRow, int USERDAY_I);

// The page of production unit unitNr (1..NrOfUnits): the frame titled text 3611, then the unit's page by
// its kind; ends the document when not previewing. Another number shows "Cant Print Värmegenerings
// system nr " and the number and prints nothing.
void PrintHeatUnitSheet(PrintJob &job, PrintPages &pages, int unitNr);

// Results pages of the result row kind (0..2): column choice below 0 one page of the current run, 0 one
// page of each stored run 1..StaplesPropNrOfCol, k one page of run k; each page followed by a new page.
// A kind outside 0..2 shows "A request for printing a page with results and a list index of " and the
// kind and prints nothing.
void PrintDimResultSheets(PrintJob &job, PrintPages &pages, int kind, int columnChoice, int energySort,
                          int powerSort);

// The pages of the extra-electricity dialog's list at 70 lines a page: 0 for no lines, else
// Int(lines / 70) + 1.
std::int32_t PageCountFor70Rows(std::int32_t ExtraElLines);

// Prints sheet 0..31 (sheet 29: production unit subPage) and then starts a new page. An unknown sheet
// shows "You have tried to print a sheet width PageNr=" with the numbers and prints nothing; the new page
// follows all the same. Errors of the page printers pass to the caller.
void PrintSheetByNumber(PrintJob &job, PrintPages &pages, const PrintSelection &selection, int sheet,
                        int &subPage);

} // namespace qel
