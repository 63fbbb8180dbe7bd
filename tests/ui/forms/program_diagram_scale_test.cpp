// The duration diagrams' automatic power scale as the program gives it after its own template load and
// run: the printed power diagram and the copy window's curves take the scale of the last run's
// per-class values, and a changed project, calculated again, moves it.
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "heatsupply/design_power_services.h"
#include "printing/forms/printview.h"
#include "printing/print_selection.h"
#include "project/project_model.h"
#include "results/forms/copy_graph_form.h"
#include "results/forms/results_windows_state.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "support/figures.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_design_power.h"
#include "ui/forms/program_print.h"
#include "ui/forms/program_print_pages.h"
#include "ui/forms/windows_state_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The largest of the day part 1 gain at its highest class and, over both day parts' classes, the gains less
// the heat need at the balance temperature; the scale is the first of the steps above it.
double largestOfRun(int dayType) {
    const EngineState &e = calculationRun().engine();
    const auto &gain = e.gains.SolarLoadByTempClass[dayType][0];
    const auto &need = e.activeCooling.BalanceHeatNeedByClass[dayType];
    double largest = gain[1][e.climate.TempClassMax[1]];
    for (int dp = 1; dp <= 2; ++dp)
        for (int c = e.climate.TempClassMin[dp]; c <= e.climate.TempClassMax[dp]; ++c)
            largest = std::max(largest, static_cast<double>(gain[dp][c]) - need[dp][c]);
    return largest;
}

int scaleAbove(double largest) {
    for (int step : {1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 1000, 2000, 4000, 10000})
        if (largest < step)
            return step;
    return 20000;
}

class ProgramDiagramScale : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        qeltest::CalculatedProgram::SetUp();
        if (HasFatalFailure())
            return;
        popt().ManuelScale = 0;
        // The scale of no run: a print or copy that does not set it shows this one.
        mainModule().Effskala = 20000;
    }

    // The weekday power-need diagram of the day printed through the print selection; the numbers of its
    // pages.
    std::vector<double> printedPowerDiagram() {
        ProgramPrintPages pages;
        PrintviewContext c = programPrintviewContext(pages, [](const QStringList &) {});
        c.pdfFolder = (root.path() / "pdf").string();
        c.pdfOnly = true;
        fs::create_directories(root.path() / "pdf");
        printview w(std::move(c));
        w.DurationCheck(DiagramBoxOf(0, 0, 1))->setValue(1);
        EXPECT_EQ(w.Ok_button_Click().outcome, PrintRunOutcome::Printed);
        std::vector<double> numbers;
        for (const QString &file : w.printedFiles()) {
            for (const qeltest::PdfWord &word : qeltest::readPdf(file.toStdString()).words) {
                std::string t = word.text;
                std::replace(t.begin(), t.end(), ',', '.');
                try {
                    std::size_t used = 0;
                    const double v = qeltest::parseDouble(t, &used);
                    if (used == t.size())
                        numbers.push_back(v);
                } catch (const std::exception &) {
                }
            }
            fs::remove(file.toStdString());
        }
        return numbers;
    }
    // The power axis of scale E is numbered at -E/4, 0, E/4, .., E.
    static bool numberedTo(const std::vector<double> &numbers, int E) {
        auto has = [&](double v) { return std::find(numbers.begin(), numbers.end(), v) != numbers.end(); };
        return has(E) && has(-E / 4.0) && has(3 * E / 4.0);
    }

    // The copy window opened on the results window's duration curves, one layout after the other.
    void copyCurves() {
        CopyGraphContext c = programCopyGraphContext([](bool) {});
        c.view = [] { return 3; };
        showCopyGraphForm(resultsWindows().copyGraphForm(), std::move(c));
        CopyGraphForm *w = resultsWindows().copyGraphForm().form();
        ASSERT_NE(w, nullptr);
        w->DrawIt();
        resultsWindows().copyGraphForm().unload();
    }
};

TEST_F(ProgramDiagramScale, APrintedPowerDiagramTakesTheScaleOfTheLastRunAndFollowsARecalculation) {
    mainModule().DiagramType = 1;
    const double largest = largestOfRun(1);
    const int first = scaleAbove(largest);
    ASSERT_GT(largest, 1) << "a run with gains";
    EXPECT_TRUE(numberedTo(printedPowerDiagram(), first)) << first;
    EXPECT_EQ(mainModule().Effskala, first);

    // Ten times the machines' heat: the gains of the day rise past the next step.
    Project &p = project();
    for (int dp = 1; dp <= 2; ++dp)
        for (int season = 1; season <= 2; ++season)
            for (int room = 0; room <= 100; ++room)
                p.Lv_Load(1, 3, dp, season, room) *= 10;
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const int second = scaleAbove(largestOfRun(1));
    ASSERT_NE(second, first) << largestOfRun(1);
    mainModule().Effskala = 20000;
    EXPECT_TRUE(numberedTo(printedPowerDiagram(), second)) << second;
    EXPECT_EQ(mainModule().Effskala, second);
}

TEST_F(ProgramDiagramScale, TheWeekdaySheetTakesTheWeekdaysScaleWhateverDayTypeTheProgramLastSet) {
    // The holiday holds no gains in a project without a holiday split: its scale would be the least.
    ASSERT_EQ(scaleAbove(largestOfRun(2)), 1);
    USERDAY_I() = 2;
    printedPowerDiagram();
    EXPECT_EQ(mainModule().Effskala, scaleAbove(largestOfRun(1)));
}

TEST_F(ProgramDiagramScale, TheCopiedCurvesTakeTheScaleOfTheLastRunUnlessTheUserFixedIt) {
    mainModule().DiagramType = 1;
    copyCurves();
    EXPECT_EQ(mainModule().Effskala, scaleAbove(largestOfRun(1)));
    popt().ManuelScale = 1;
    mainModule().Effskala = 400;
    copyCurves();
    EXPECT_EQ(mainModule().Effskala, 400) << "the user's scale";
}

TEST_F(ProgramDiagramScale, ARecalculationFromADialogWithoutLentBoxesLeavesTheDiagramsToTheResultsWindow) {
    // The results window draws its own diagrams after every run; no box of it is lent here.
    ASSERT_EQ(resultDiagrams().windows, nullptr);
    const heat::DesignPowerServices services = programDesignPowerServices();
    EXPECT_NO_THROW(services.recalculate());
    EXPECT_EQ(mainModule().Effskala, 20000) << "nothing drawn, nothing scaled";
}

} // namespace
