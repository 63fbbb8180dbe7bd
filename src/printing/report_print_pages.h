#pragma once
// The page printers of the print list and the print run over the open project: the report pages that
// the print engine prints from the project itself, and the pages that windows draw (the diagrams, the
// bar charts, the heat-generation and energy-distribution pages, the horizons) given as calls by the
// window that owns them. The figures of the page count are worked out from the same inputs the pages
// print from.
#include "common/number_locale.h"
#include "common/services.h"
#include "platform/offset_array.h"
#include "printing/duration_diagram_page.h"
#include "printing/page_frame.h"
#include "printing/print_pages.h"
#include "printing/result_rows.h"
#include "printing/solar_collector_form.h"
#include "results/design_power.h"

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
    const heat::Primärenergi &supply;   // the heat supply and its production units
    PageFrameInputs frame;              // its day type is the one current when the print started
    ResultatClass *optionalResultat;    // the run result; nullptr before the first run: no results page
    ResultRowContext resultRows;        // floor area, year word, stored columns
    std::vector<std::string> archLines{}; // the graphic input listing
    NumberFormat format{};
    std::optional<Services> services{}; // reading the entered texts' numbers; nothing: unattended
};

// What the program's windows and its last run give the printout: the pages that windows draw, the last
// run the design heating power is worked out on, and the solar-collector figures. Every one is the
// program's to give; a page it cannot draw says why on its page.
class WindowPrintPages {
public:
    virtual ~WindowPrintPages() = default;
    // AutoScaleUnlessManual over the last run's values of the sheet's day type.
    virtual void autoScaleDiagrams(std::int16_t USERDAY_I) = 0;
    virtual void durationDiagram(PrintJob &job, const DiagramPageCall &call) = 0;
    // The energy (power false) or power bar-chart page under frame.
    virtual void barChartPage(PrintJob &job, const PageFrameInputs &frame, bool power, float top) = 0;
    // The heat-generation results under a frame the caller drew.
    virtual void heatGenerationPage(PrintJob &job) = 0;
    // The energy distribution of the heat lost under a frame the caller drew.
    virtual void energyDistributionPage(PrintJob &job) = 0;
    virtual void horizonPage(PrintJob &job, HorizonKind kind) = 0;
    // A solar-collector unit's page inputs: its test table on the last run, its compass names, the
    // horizons.
    virtual SolarPageInputs solarPageInputs(const heat::PrimärEnergiUnits &unit) = 0;
    // The last run's tables for the design heating power; nullptr before the first run.
    virtual ResultContext *lastRun() = 0;
    // The last run's envelope UA by direction, W/K.
    virtual vb::OffsetArray<float, 0, 12> UAByDirection() = 0;
    // The design-power window's figures on the project as it opens; nothing before the first run.
    virtual std::optional<DesignPowerData> designPowerShown() = 0;
};

// The figures of the windows the page count reads.
struct WindowPrintFigures {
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
    // The sheet state's day type is the one the frames and the design heating power print with.
    ReportPrintPages(ProgramSettings &popt, ReportPrintSources sources, WindowPrintPages &windows,
                     WindowPrintFigures windowFigures, PrintSheetState state);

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
    SolarPageInputs solarPageInputs(const heat::PrimärEnergiUnits &unit) override;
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
    WindowPrintPages &windows_;
    WindowPrintFigures windowFigures_;
    PrintSheetState state_;
    std::int16_t startDayType_; // USERDAY_I when the print started
};

} // namespace qel
