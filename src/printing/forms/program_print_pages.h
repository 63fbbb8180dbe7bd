#pragma once
// The print list's page printers over the open project: the figures of the project, its last run and its
// libraries that decide what is printed, and each page drawn with what the program holds. The diagram state
// the sheets set is the main module's; it is read when this is made and written back by storeSheetState.
#include "printing/print_pages.h"

#include <memory>

namespace qel {

class ProgramPrintPages : public PrintPages {
public:
    ProgramPrintPages();
    ~ProgramPrintPages() override;

    // DiagramType, USERDAY_I and Pv_DayPart of the sheet state into the program.
    void storeSheetState();

    PrintFigures figures() override;
    PrintSheetState &sheetState() override { return sheet_; }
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
    const SolarPageInputs *solarPageInputs() override;
    void graphicInputPages(PrintJob &job) override;
    void bridgePages(PrintJob &job) override;
    void uValueSummary(PrintJob &job) override;
    void energyDistributionPage(PrintJob &job) override;
    void ventilationLossPage(PrintJob &job, std::int16_t dayType, bool separateDayTypes) override;
    void horizonPage(PrintJob &job, HorizonKind kind) override;

private:
    PrintSheetState sheet_;
    std::unique_ptr<SolarPageInputs> solar_;
};

} // namespace qel
