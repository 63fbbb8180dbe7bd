#pragma once
// What the print list and the print run need of the program: the figures that decide what is printed and
// how many pages it gives, and one call for each page printer. The program implements it over the open
// project and its windows' page forms; the list and the run decide what is printed, in which order, on
// which page and in which document, and never reach the program themselves. A page call draws its own
// frame unless it says otherwise and may end its section itself; an end with nothing drawn since is
// nothing to the printer.
#include "printing/print_job.h"

#include <cstdint>
#include <string>

namespace qel {

namespace heat {
class PrimärEnergiUnits;
}
struct SolarPageInputs;

// The figures read for the page count and the "Auto" rules; asked afresh for every count.
struct PrintFigures {
    std::int16_t ExtraElLines = 0;         // lines of the extra-electricity dialog's list
    std::int16_t Qe_Antal_ExtraEl = 0;     // extra electricity users of the project (the printed list)
    float ScheduleSectionSize = 0;         // above 0: there is a schedule to print
    std::int32_t SchedulePageCount = 1;    // pages of the schedule printout
    std::int32_t ArchPageCount = 0;        // pages of the graphic input (0: nothing to list)
    bool CavLossEqual = true;              // weekday and holiday ventilation losses alike
    std::int32_t TotalNrBridge = 0;        // thermal bridges of the envelope
    std::int32_t BridgePageCount = 1;      // pages of the thermal-bridge sheet
    std::int16_t NrOfUnits = 0;            // production units of the heat supply
    bool UnitUsesCollectorHorizon = false; // some unit has shading choice 2
    bool ShadingWindowEdited = false;      // EditData of the building's horizon is 1
    bool ShadingCollectorEdited = false;   // EditData of the collectors' horizon is 1
    std::int16_t DimEffektManual = 0;      // 1: the design heating power is entered by hand
    float Ll_Max_rumstyper = 1;            // room types
    bool UserWeekdayHolidaySplit = false;  // the users keep weekday and holiday apart
    bool AirWeekdayHolidaySplit = false;   // the air systems keep weekday and holiday apart
    bool HolidaySplit = false;             // WeekdayHolidaySplit when the window was loaded
    std::int16_t WeekdaySystem = 0;        // Qe_Systemval(1); 0: no climate-control system
    std::int16_t StaplesPropNrOfCol = 0;   // stored runs (bar columns of the results window)
    std::int32_t StaplesPropPSort = 0;     // the results window's power unit
    std::int32_t StaplesPropESort = 0;     // the results window's energy unit
};

// The state the diagram sheets set and the run gives back: DiagramType and USERDAY_I after the run (and
// ResPer_m2 of the job's settings); Pv_DayPart, PageDiagramLayout as the last page left them.
struct PrintSheetState {
    std::int16_t DiagramType = 0;
    std::int16_t USERDAY_I = 1;
    std::int16_t Pv_DayPart = 1;
    float PageDiagramLayout = 1; // 1 full width, 2 left half, 3 right half, 0 bar charts
};

// One duration diagram on the current page: the frame of DiagramType for the day part, then the curves
// of the kind. kind: 0 building power, 1 balance temperature, 2 indoor temperatures, 3 climate-control
// system.
struct DiagramPageCall {
    int kind = 0;
    std::int16_t DiagramType = 1;
    std::int16_t USERDAY_I = 1;
    std::int16_t dayPart = 1;    // 1 day, 2 night
    float PageDiagramLayout = 1; // 1 full width, 2 left half, 3 right half
};

enum class HorizonKind { Building, Collectors };

class PrintPages {
public:
    virtual ~PrintPages() = default;

    virtual PrintFigures figures() = 0;
    // The program state the sheets read and set. The list and the run change it through this reference
    // and the program reads it when it draws.
    virtual PrintSheetState &sheetState() = 0;

    // Language text n.
    virtual std::string text(int n) = 0;
    // PrintPageFrame: mode 1 the report header; a subtitle, even empty, gives the two-line title box.
    virtual void pageFrame(PrintJob &job, const std::string &title, const std::string &subtitle) = 0;
    // AutoScaleUnlessManual before a diagram.
    virtual void autoScaleDiagrams() = 0;
    virtual void durationDiagram(PrintJob &job, const DiagramPageCall &call) = 0;
    // The energy (power false) or power bar-chart page with its own frame, at the top position in cm.
    virtual void barChartPage(PrintJob &job, bool power, float top) = 0;

    virtual void constructionPage(PrintJob &job) = 0;
    virtual void internalUsePage(PrintJob &job, std::int16_t USERDAY_I) = 0;
    virtual void systemPage(PrintJob &job, std::int16_t USERDAY_I) = 0;
    // The extra electricity list; mode 1 the project's users.
    virtual void extraElectricityPage(PrintJob &job, std::int16_t mode) = 0;
    // One results page of run (0 the current calculation, k stored run k) in the units given.
    virtual void resultsPage(PrintJob &job, int powerSort, int energySort, int run) = 0;
    virtual void schedulePage(PrintJob &job) = 0;
    virtual void setpointHeatPage(PrintJob &job) = 0;
    // The heat-generation results page, under a frame the caller drew.
    virtual void heatGenerationPage(PrintJob &job) = 0;
    // Production unit u (1..NrOfUnits); nullptr when there is none.
    virtual const heat::PrimärEnergiUnits *productionUnit(int u) = 0;
    // What the page of solar-collector unit needs.
    virtual SolarPageInputs solarPageInputs(const heat::PrimärEnergiUnits &unit) = 0;
    // The graphic input list, page by page, each page ending its section itself.
    virtual void graphicInputPages(PrintJob &job) = 0;
    // The thermal-bridge sheet, every page framed (text 3604).
    virtual void bridgePages(PrintJob &job) = 0;
    // The U-value summary, framed (text 3614).
    virtual void uValueSummary(PrintJob &job) = 0;
    // The energy-distribution page under a frame the caller drew.
    virtual void energyDistributionPage(PrintJob &job) = 0;
    // The ventilation-loss page of day type 1 or 2, framed with text 7335 (and the day type's text when the
    // day types go on pages of their own).
    virtual void ventilationLossPage(PrintJob &job, std::int16_t dayType, bool separateDayTypes) = 0;
    virtual void horizonPage(PrintJob &job, HorizonKind kind) = 0;
};

} // namespace qel
