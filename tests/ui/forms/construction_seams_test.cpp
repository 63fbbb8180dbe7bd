// The construction and horizon windows as the program opens them, through their builders after a default
// project's run: the window-type list's OK puts the chosen type into the open project, dates the change
// and runs the project; the layered calculator shows its numbers in the program's number format; the
// simple horizon dialog tells an angle beyond every number through the program's prompt in the program's
// language, and its OK hands the typed angle to the open project's horizon.
#include "construction/envelope_moves.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/forms/uval_calc.h"
#include "engine/run_driver.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "shading/forms/horizontal_shading_w1.h"
#include "startup/calculation_run.h"
#include "startup/data_libraries.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/uval_calc_inputs.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_window_contexts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace qel;

class ConstructionSeams : public qeltest::CalculatedProgram {};

TEST_F(ConstructionSeams, TheWindowTypeListPutsTheChosenTypeIntoTheOpenProjectAndRunsIt) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    // The first type of the shipped library with both values.
    const WindowLibraryTable &library = dataLibraries().WindowLibrary;
    int row = -1;
    for (int i = 0; i < 500 && row < 0; ++i)
        if (library[i].Name == languageText(1427))
            break;
        else if (!library[i].UValue.empty() && !library[i].SolarFactor.empty())
            row = i;
    ASSERT_GE(row, 0) << "the shipped library has a window type";
    const float u = static_cast<float>(windowTypeValue(library[row].UValue, programServices()));
    const float g = static_cast<float>(windowTypeValue(library[row].SolarFactor, programServices()));
    ASSERT_GT(u, 0.0f);
    project().Qe_Window(0, 2) = u + 1; // so the list's value is seen to arrive
    project().Pv_ChangeTime = -1;
    int runs = 0;
    calculationRun().runCompleted[this] = [&runs](const RunOutcome &) { ++runs; };

    plat::Form *list = showWinList(project(), programWinList());
    ASSERT_NE(list, nullptr);
    list->ctl<plat::ListBox>("List", 1)->setCurrentRow(row);
    for (int f = 1; f <= 4; ++f)
        list->ctl<plat::CheckBox>("Var", f)->setValue(f == 1 ? 1 : 0);
    list->ctl<plat::CommandButton>("OK_knapp")->click();
    calculationRun().runCompleted.erase(this);

    EXPECT_FLOAT_EQ(project().Qe_Window(0, 2), u) << "the U-value reached the open project";
    EXPECT_FLOAT_EQ(project().Qe_Window(0, 1), g) << "and the solar factor";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_EQ(runs, 1) << "OK ran the project";
}

TEST_F(ConstructionSeams, TheLayeredCalculatorShowsItsNumbersInTheProgramsFormat) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    const std::string sign = programServices().numberFormat().decimalSign;
    Uval_calc &w = showUval_calc(openProjectUvalCalcInputs(), programServices());
    // The outside and inside surface resistances it opens with.
    EXPECT_EQ(w.find<plat::TextBox>("Ry_value")->text().toStdString(), "0" + sign + "04");
    EXPECT_EQ(w.find<plat::TextBox>("Ri_value")->text().toStdString(), "0" + sign + "13");
    w.Unload();
}

TEST_F(ConstructionSeams, TheHorizonDialogSpeaksThroughTheProgramAndHandsTheAngleToTheOpenProject) {
    NewProject(0);
    ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    QWidget mainWindow;
    ShadingFactor &horizon = projectObjects().ShadingWindow;
    horizon.Part[0].TopAngleLow = horizon.Part[0].TopAngleHigh = 23;
    HorizontalShadingW1 d(horizon, programHorizonContext(&mainWindow));
    d.show();
    QLineEdit *angle = d.findChild<QLineEdit *>("Hights");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->text().toStdString(), "23") << "the open project's horizon angle";
    // A number beyond the Double range written with the other decimal sign: the user is told about the sign.
    const std::string other = programServices().numberFormat().decimalSign == "," ? "." : ",";
    const std::string huge = "1" + other + "5e999";
    const size_t before = prompt.asked().size();
    qeltest::typeInto(angle, huge.c_str());
    ASSERT_EQ(prompt.asked().size(), before + 1) << "the program's prompt was asked";
    EXPECT_NE(prompt.asked().back().text.find(languageText(1730)), std::string::npos)
        << prompt.asked().back().text;

    qeltest::typeInto(angle, "15");
    project().Pv_ChangeTime = -1;
    projectGlobals().ResultsRefresh = 0;
    QPushButton *ok = d.findChild<QPushButton *>("ok");
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_EQ(horizon.Part[0].TopAngleLow, 15) << "OK handed the angle to the open project's horizon";
    EXPECT_NE(project().Pv_ChangeTime, -1) << "the change is dated";
    EXPECT_EQ(projectGlobals().ResultsRefresh, 1) << "the results shown are marked stale";
}

} // namespace
