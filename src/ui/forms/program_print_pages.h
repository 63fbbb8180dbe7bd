#pragma once
// The print list's page printers over the open project: the report pages from the project, its envelope,
// schedules, heat supply and last run, and the pages that windows draw (the duration diagrams, the
// heat-generation results, the energy distribution, the horizons) drawn as those windows draw them. The
// diagram state the sheets set is the main module's; it is read when this is made and written back by
// storeSheetState.
#include "printing/report_print_pages.h"
#include "project/project_files.h"
#include "ui/forms/program_design_power.h"

namespace qel {

// The pages the program's windows draw, over the program's last run.
class ProgramWindowPrintPages : public WindowPrintPages {
public:
    ProgramWindowPrintPages() : lastRun_(project()) {}

    void autoScaleDiagrams(std::int16_t USERDAY_I) override;
    void durationDiagram(PrintJob &job, const DiagramPageCall &call) override;
    void barChartPage(PrintJob &job, const PageFrameInputs &frame, bool power, float top) override;
    void heatGenerationPage(PrintJob &job) override;
    void energyDistributionPage(PrintJob &job) override;
    void horizonPage(PrintJob &job, HorizonKind kind) override;
    SolarPageInputs solarPageInputs(const heat::PrimärEnergiUnits &unit) override;
    ResultContext *lastRun() override;
    vb::OffsetArray<float, 0, 12> UAByDirection() override;
    std::optional<DesignPowerData> designPowerShown() override;

private:
    LastRunResultContext lastRun_;
};

class ProgramPrintPages : public ReportPrintPages {
public:
    ProgramPrintPages();

    // DiagramType, USERDAY_I and Pv_DayPart of the sheet state into the program.
    void storeSheetState();

private:
    // Given to the base as a reference before it is made; the base only keeps the reference.
    ProgramWindowPrintPages windowPages_;
};

} // namespace qel
