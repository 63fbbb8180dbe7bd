#pragma once
// The page count of a print selection, the result tables by run, and the print run: every chosen diagram
// and section in its fixed order, each ended by a new page (all pages in one document) or by the end of
// the document, with progress shown through a port and errors answered Abort, Retry or Ignore. The same
// steps drawn one at a time on the preview page let a viewer show what the run will print.
#include "printing/print_list.h"
#include "printing/print_pages.h"
#include "printing/print_selection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

// The counts use the page printers' own: InternalUsePageCount (internal_use_page.h) for an internal
// heat-gain section, ExtraElPageCount (extra_electricity_page.h) for the extra electricity users.

// The result pages of result row 0..2: 1 when there is one stored run or the row's run list is hidden,
// else every stored run for "all runs" (index 0) and 1 for one run.
std::int32_t Resantal(const PrintSelection &selection, int row, std::int16_t StaplesPropNrOfCol);

// The pages the section would print, 0 when it prints nothing (not ticked, or its "Auto" rule skips it).
std::int32_t SectionPageCount(const PrintSelection &selection, const PrintFigures &figures, int section);
// The whole count: every ticked diagram box a page, then every ticked section. "&OK" is enabled when it is
// above 0.
std::int32_t Totalpage(const PrintSelection &selection, const PrintFigures &figures);

// The run's progress display: the panel over the window, the pages printed of the total, the done marks.
class PrintRunProgress {
public:
    virtual ~PrintRunProgress() = default;
    // The panel shown and the window disabled while the run goes on.
    virtual void runStarted(std::int32_t totalPages) = 0;
    virtual void pagesPrinted(std::int32_t pages) = 0;
    virtual void sectionDone(int sectionBox) = 0;
    virtual void diagramDone(int diagramBox) = 0;
    // The main window's pointer: the hourglass while true.
    virtual void busy(bool on) = 0;
};

// Result tables of one run (0 the current calculation, k stored run k): the results page, its count
// remembered, and the end of its section. The done mark of the row is shown.
void PrintResultatTab(PrintJob &job, PrintPages &pages, int powerSort, int energySort, int run,
                      PrintRunProgress *progress = nullptr, int sectionBox = kBoxResultRow0);
// The tables of result row 0..2 for the runs its run list chooses: hidden, the current calculation;
// index 0, every stored run in order; index k, run k.
void PrintResultatTabAll(PrintJob &job, PrintPages &pages, const PrintSelection &selection, int row,
                         int powerSort, int energySort, PrintRunProgress *progress = nullptr);

// One step of the run: a diagram page or one printed piece of a section (a production unit, a day type of
// the ventilation losses, a run of a result row).
enum class PrintStepKind {
    Diagram,
    Construction,
    InternalUse,
    SystemPage,
    ExtraElectricity,
    ResultTable,
    Schedules,
    DesignPower,
    HeatResults,
    HeatUnit,
    ArchSimple,
    GraphicInput,
    Bridges,
    EnergyDistribution,
    UValues,
    VentilationLoss,
    Horizon,
    SkippedByAuto, // a ticked section its "Auto" rule skips: only its done mark
};

struct PrintStep {
    PrintStepKind kind = PrintStepKind::Diagram;
    int box = 0;               // diagram box, or section box
    int printSectionIndex = 0; // the section's progress memory (Count_Form_Max)
    int detail = 0;            // USERDAY_I, unit number, run, day type of the losses, or horizon (0, 1)
    int powerSort = 0;         // result tables
    int energySort = 0;
    std::int32_t pages = 0; // added to the page counter before it prints
    int sheet = -1;         // the print-list sheet that prints the same, when there is one
};

// The steps of the selection in print order: the diagram boxes 0..25, then the sections.
std::vector<PrintStep> PlanPrintRun(const PrintSelection &selection, const PrintFigures &figures);

enum class PrintRunOutcome {
    Printed,         // every step done, the document ended
    NoPrinter,       // message 2762, nothing printed
    NothingSelected, // a count of 0, nothing printed
    Aborted,         // an error answered Abort: the document ended, the run over, the window closes
    Ignored,         // an error answered Ignore: the document ended, the window stays open
};

struct PrintRunResult {
    PrintRunOutcome outcome = PrintRunOutcome::Printed;
    std::int32_t pagesCounted = 0; // the page counter at the end
};

// The print run on the printer (preview cleared first). Errors of a step: text 2773, a line feed and the
// error, titled text 2774, Abort / Retry / Ignore through the job's prompt; Retry goes on with the next
// step. DiagramType and USERDAY_I of the sheet state, ResPer_m2 and ActivePrint are given back at the end
// whatever happens; Pv_DayPart and PageDiagramLayout keep the last page's. A section ends with the end
// of the printer document, which the printer turns into a new page while all pages go into one document
// (the caller sets that on the printer from selection.printAllPages, as pages that end their own
// document rely on it too) and finishes after the run.
PrintRunResult PrintSelectedSections(PrintJob &job, PrintPages &pages, const PrintSelection &selection,
                                     PrintRunProgress *progress = nullptr);

// One step drawn on the preview page: preview set for the time of the drawing, the page prepared and
// every picture slot hidden first. The sheet state is given back afterwards. Errors pass to the caller.
void PreviewPrintStep(PrintJob &job, PrintPages &pages, const PrintSelection &selection,
                      const PrintStep &step);

// Step index of the run plan drawn so, its pages numbered as the run numbers them on paper.
void PreviewPrintStepOfRun(PrintJob &job, PrintPages &pages, const PrintSelection &selection,
                           const std::vector<PrintStep> &plan, std::size_t index);

// A print-list sheet drawn on the preview page in the same way (sheet 29: production unit subPage).
void PreviewSheet(PrintJob &job, PrintPages &pages, const PrintSelection &selection, int sheet, int &subPage);

} // namespace qel
