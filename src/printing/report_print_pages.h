#pragma once
// The page printers of the print list and the print run over the open project: the report pages that
// the print engine prints from the project itself, and the pages that windows draw (the diagrams, the
// bar charts, the heat-generation and energy-distribution pages, the horizons) given as calls by the
// window that owns them. The figures of the page count are worked out from the same inputs the pages
// print from.
#include "common/number_locale.h"
#include "common/services.h"
#include "printing/duration_diagram_page.h"
#include "printing/page_frame.h"
#include "printing/print_pages.h"
#include "printing/result_rows.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

namespace heat {
class Primärenergi;
}
class ShemaGrupp;
class UmClass;
class ResultatClass;
struct ResultContext;

// What the report pages print from; all read only.
struct ReportPrintSources {
    const Project &project;
    const ShemaGrupp &GS;
    const UmClass &UmData;
    PageFrameInputs frame;                      // its day type follows the sheet state
    ResultatClass *Resultat = nullptr;          // the run result; none: no results page
    ResultRowContext resultRows;                // floor area, year word, stored columns
    ResultContext *run = nullptr;               // the last run, for the design heating power
    const heat::Primärenergi *supply = nullptr; // the heat supply; none: the window's units
    std::vector<std::string> archLines;         // the graphic input listing
    NumberFormat format;
    std::optional<Services> services; // reading the entered texts' numbers; nothing: unattended
};

// The pages and figures that windows own; a call left empty prints nothing.
struct WindowPrintPages {
    std::function<void()> autoScaleDiagrams;
    std::function<void(PrintJob &, const DiagramPageCall &)> durationDiagram;
    std::function<void(PrintJob &, bool power, float top)> barChartPage;
    std::function<void(PrintJob &)> heatGenerationPage;
    std::function<void(PrintJob &)> energyDistributionPage;
    std::function<void(PrintJob &, HorizonKind)> horizonPage;
    std::function<const heat::PrimärEnergiUnits *(int)> productionUnit;
    const SolarPageInputs *solar = nullptr;
    std::int16_t NrOfUnits = 0;
    bool UnitUsesCollectorHorizon = false;
    bool ShadingWindowEdited = false;
    bool ShadingCollectorEdited = false;
    std::int16_t ExtraElLines = 0;
    bool HolidaySplit = false; // WeekdayHolidaySplit when the print window was loaded
};

// The duration diagram of a page call as the windows draw it: the options with the call's DiagramType,
// for its day type, day part and place on the page. The references must outlive the call.
std::function<void(PrintJob &, const DiagramPageCall &)>
DurationDiagramPrinter(const DiagramOptions &options, DiagramFrameState &frame,
                       const DurationDiagramTables &tables, const UserTexts &texts, Prompt &prompt,
                       HourAxisDrawer hourAxis = {});

class ReportPrintPages : public PrintPages {
public:
    // popt: the language texts, the results window's units and stored runs, and the settings a page
    // count walks its layout with.
    ReportPrintPages(ProgramSettings &popt, ReportPrintSources sources, WindowPrintPages windows,
                     PrintSheetState state = {});

    // What the pages are printed from.
    const ReportPrintSources &sources() const { return src_; }
    const WindowPrintPages &windowPages() const { return windows_; }

    PrintFigures figures() override;
    PrintSheetState &sheetState() override { return state_; }
    std::string text(int n) override;
    void pageFrame(PrintJob &job, const std::string &title, const std::string &subtitle) override;
    void autoScaleDiagrams() override;
    void durationDiagram(PrintJob &job, const DiagramPageCall &call) override;
    void barChartPage(PrintJob &job, bool power, float top) override;
    void constructionPage(PrintJob &job) override;
    void internalUsePage(PrintJob &job, std::int16_t USERDAY_I) override;
    void systemPage(PrintJob &job, std::int16_t USERDAY_I) override;
    void extraElectricityPage(PrintJob &job, std::int16_t mode) override;
    void resultsPage(PrintJob &job, int powerSort, int energySort, int run) override;
    void schedulePage(PrintJob &job) override;
    void setpointHeatPage(PrintJob &job) override;
    void heatGenerationPage(PrintJob &job) override;
    const heat::PrimärEnergiUnits *productionUnit(int u) override;
    const SolarPageInputs *solarPageInputs() override { return windows_.solar; }
    void graphicInputPages(PrintJob &job) override;
    void bridgePages(PrintJob &job) override;
    void uValueSummary(PrintJob &job) override;
    void energyDistributionPage(PrintJob &job) override;
    void ventilationLossPage(PrintJob &job, std::int16_t dayType, bool separateDayTypes) override;
    void horizonPage(PrintJob &job, HorizonKind kind) override;

private:
    PageFrameInputs frame() const;

    ProgramSettings &popt_;
    ReportPrintSources src_;
    WindowPrintPages windows_;
    PrintSheetState state_;
};

} // namespace qel
