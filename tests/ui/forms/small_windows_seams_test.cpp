// The small air windows as the program's menu opens them, after the start's run of the default project, on
// a machine that writes "," as its decimal sign: they show the project's own figures in the program's
// number format, and the latent-cooling window's OK stores into the project's climate and dates the change.
#include "climate/climate_class.h"
#include "climate/climate_globals.h"
#include "common/format_pattern.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "engine/engine_state.h"
#include "hvac/air_flow_profile.h"
#include "hvac/forms/average_flow.h"
#include "hvac/forms/calc_leak_form.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/latent_cool.h"
#include "platform/qt/form_controls.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/qt_air_system_session.h"
#include "support/qt_calculated_program.h"
#include "tools/forms/debugg.h"
#include "tools/forms/export_window.h"
#include "tools/forms/tools_windows_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_tools_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qel;

const NumberFormat kComma{",", " "};

// A dump's lines, each ended by CR LF.
std::vector<std::string> crLfLines(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

class SmallWindowsSeams : public qeltest::AirSystemSession {
protected:
    SmallWindowsSeams() { withResultsWindow = false; }
    void afterShow() override {
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(kComma);
    }
    void choose(const char *entry) {
        QAction *a = window->menuAction(entry);
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
    }
    // An entry of a menu the program keeps hidden, run as its command.
    void run(const char *entry) {
        ASSERT_TRUE(window->commandAvailable(entry)) << entry;
        window->runCommand(entry);
    }
};

TEST_F(SmallWindowsSeams, TheAverageFlowWindowShowsTheLastRunsFlowsInTheProgramsNumberFormat) {
    ASSERT_NE(calculationRun().lastOutcome(), nullptr) << "the start ran the default project";
    const AverageFlowTable &flows = calculationRun().engine().dayTables.AverageFlowData;
    const AverageFlowCell cell = averageFlowCell(0);
    const float value = flows(cell.part, cell.dayType, 0); // the yearly rule, shown first
    ASSERT_GT(value, 0.0f) << "the default project's air system moves air";
    const std::string expected = Format(value, "0.00", kComma);
    ASSERT_NE(expected.find(','), std::string::npos);
    bool shown = false;
    qeltest::whenShown<AverageFlow>("AverageFlow", [&](AverageFlow &w) {
        shown = true;
        EXPECT_EQ(w.ctl<plat::Label>("Value", 0)->text().toStdString(), expected);
    });
    choose("MNUAverageflow");
    EXPECT_TRUE(shown);
}

TEST_F(SmallWindowsSeams, TheLatentCoolingWindowShowsTheClimatesFactorAndItsOkStoresTheChoice) {
    ClimateClass *c = climate().ProjectClimate.get();
    ASSERT_NE(c, nullptr) << "the default project has a climate";
    c->Fuktkompensering = 0.45f; // an own value, shown in its box
    project().Pv_ChangeTime = -1;
    clock.advance(std::chrono::seconds(20));
    bool shown = false;
    qeltest::whenShown<LatentCool>("LatentCool", [&](LatentCool &w) {
        shown = true;
        EXPECT_EQ(w.ctl<plat::TextBox>("OptionDvalue")->text().toStdString(), vb::CStr(0.45f, ","));
        w.ctl<plat::OptionButton>("OptionD", 1)->setValue(true); // the humid climate's 0.7
        w.ok_Click();
    });
    run("MNULatentCool");
    EXPECT_TRUE(shown);
    EXPECT_EQ(climate().ProjectClimate->Fuktkompensering, 0.7f) << "OK stored it in the project's climate";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
}

// The leakage calculator opened from the building dialog reads and words its numbers in the program's
// format, and its OK hands both leakage values to the building dialog's boxes.
TEST_F(SmallWindowsSeams, TheLeakageCalculatorOfTheBuildingDialogWordsItsResultsAndHandsThemOver) {
    ASSERT_EQ(project().BuildingInputGraphic, 0) << "the default project is entered by numbers";
    choose("MNUBuilding_kon");
    Bygg_kon *building = openBygg_kon(constructionWindows());
    ASSERT_NE(building, nullptr);
    building->ctl<plat::CommandButton>("CalcLeak")->click();
    CalcLeakForm *calculator = hvacWindows().calcLeakForm();
    ASSERT_NE(calculator, nullptr);
    // The design measurements give 0.277 and 0.358 air changes per hour.
    EXPECT_EQ(calculator->ctl<plat::TextBox>("Data", 6)->text().toStdString(), "0,277");
    EXPECT_EQ(calculator->ctl<plat::TextBox>("Data", 7)->text().toStdString(), "0,358");
    // Another measurement, typed with the machine's comma: what is handed over is the new result.
    calculator->ctl<plat::TextBox>("Data", 4)->setText("0,25");
    const std::string equal = calculator->ctl<plat::TextBox>("Data", 6)->text().toStdString();
    const std::string at20 = calculator->ctl<plat::TextBox>("Data", 7)->text().toStdString();
    EXPECT_NE(equal, "0,277");
    calculator->ok_Click();
    QApplication::processEvents();
    EXPECT_EQ(hvacWindows().calcLeakForm().data(), nullptr) << "OK closes the calculator";
    EXPECT_EQ(building->ctl<plat::TextBox>("leaking")->text().toStdString(), equal);
    EXPECT_EQ(building->ctl<plat::TextBox>("leakfakt")->text().toStdString(), at20);
    // The dialog's OK right after the hand-over stores what the calculator gave.
    const float before = project().Qe_Leaking;
    building->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    EXPECT_EQ(openBygg_kon(constructionWindows()), nullptr) << "the building dialog took its OK";
    const double typed = qeltest::parseDouble(std::string(equal).replace(equal.find(','), 1, "."));
    EXPECT_NE(project().Qe_Leaking, before);
    EXPECT_NEAR(project().Qe_Leaking, typed, 0.0005);
}

// The variable table opened as the program opens it shows the last run's class table, from its lowest
// class, and its file button writes that table, headed by the run's column names, to the work folder.
TEST_F(SmallWindowsSeams, TheVariableTableShowsTheLastRunsClassesAndWritesThemToTheWorkFolder) {
    const RunTableInputs *run = calculationRun().engine().wiring.resultTables.get();
    ASSERT_NE(run, nullptr) << "the start ran the default project";
    const int lowest = run->TempClassMin.at(0);
    ASSERT_NE(lowest, 0) << "the default climate's lowest class tells the run's table from an empty one";
    settingsGlobals().TempDir = root.path().string() + "/";
    ExportWindow &w = showExport(toolsWindows().exportWindow(), programExportContext());
    EXPECT_EQ(w.VS()->value(), std::clamp(lowest, w.VS()->minimum(), w.VS()->maximum()));
    w.File()->click();
    const std::vector<std::string> lines = crLfLines(root.path() / "QEL_VAR.TXT");
    ASSERT_FALSE(lines.empty()) << "the table went to the work folder";
    std::string header = popt().Language().Strings(810) + "\t";
    for (int i = 0; i < 40; ++i)
        header += run->CavTableLong.at(static_cast<std::size_t>(i)) + "\t";
    EXPECT_EQ(lines[0], header);
    w.close();
}

// The debug-flag window opened as the program opens it shows the program's switches and the open
// project's shading values; its OK stores an edited value into that project and dates the change, and
// its dump writes the last run's class flags, one row per class, to the work folder.
TEST_F(SmallWindowsSeams, TheDebugFlagsShowTheProgramsSwitchesAndStoreIntoTheOpenProject) {
    const RunTableInputs *run = calculationRun().engine().wiring.resultTables.get();
    ASSERT_NE(run, nullptr) << "the start ran the default project";
    mainModule().DiagramDebugFlags[3] = 1;
    project().Qe_ShadeOnTemp(1, 1) = -3;
    project().Pv_ChangeTime = -1;
    clock.advance(std::chrono::seconds(20));
    settingsGlobals().TempDir = root.path().string() + "/";
    {
        Debugg w(programDebuggContext());
        EXPECT_TRUE(w.flag(3)->isChecked());
        EXPECT_FALSE(w.flag(0)->isChecked());
        EXPECT_EQ(w.value(1)->text().toStdString(), "-3");
        ASSERT_TRUE(w.Balfile()->isEnabled()) << "the run left its class flags";
        w.Balfile()->click();
        w.value(1)->setText("-4");
        w.flag(0)->setChecked(true);
        w.ok_Click();
    }
    EXPECT_EQ(project().Qe_ShadeOnTemp(1, 1), -4.0f) << "OK stored into the open project";
    EXPECT_EQ(mainModule().DiagramDebugFlags[0], 1);
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    // A row per class from one below the run's lowest to one above its highest, under two header rows.
    const std::vector<std::string> lines = crLfLines(root.path() / "QEL_deb.TXT");
    EXPECT_EQ(lines.size(),
              2u + static_cast<std::size_t>(run->TempClassMax.at(0) - run->TempClassMin.at(0) + 3));
}

} // namespace
