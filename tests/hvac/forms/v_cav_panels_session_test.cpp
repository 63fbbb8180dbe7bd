// The editor's fan panel in the whole program, without a display: the SFP typed in the panel is the
// editor's SFP, and after both OKs the fans' electricity of the new run follows it.
#include "common/number_input.h"
#include "hvac/forms/v_val.h"
#include "platform/folders.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/registry_store.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/result_rows.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_air_system_session.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;

// Adds to the shared session what both tests need: typing in the machine's number format. The
// tests take the whole path, from the system dialog to the editor, back through the OK buttons and
// into a new run, and compare energy() before and after it.
class EditorPanelsSession : public qeltest::AirSystemSession {
protected:
    // Set in the constructor because that runs before SetUp, so the session finds the switch in
    // place when it starts.
    EditorPanelsSession() { checkMenuEntry = true; }
    // A figure as the user types it: with the machine's decimal sign, which the rates' diagram reads.
    static QString typed(double v) {
        // QString::number writes a point and at most six significant digits; the sign is then
        // exchanged, so 3.6 becomes "3,6" on a machine with a decimal comma.
        return qeltest::withDecimalSign(QString::number(v), machineNumberFormat().decimalSign);
    }
};

TEST_F(EditorPanelsSession, AHigherSfpInTheFanPanelCostsMoreFanElectricity) {
    // Read now, because the dialog's OK further down brings a new run whose figures energy() then
    // returns.
    const double fansBefore = energy(9);
    ASSERT_GT(fansBefore, 0.0) << "the default project's fans use electricity";
    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QPointer<V_CAV> editor = dialog->editorWindow();
    ASSERT_NE(editor, nullptr);
    const double sfp = NumValue(editor->ctl<plat::TextBox>("fantal")->text().toStdString());
    ASSERT_GT(sfp, 0.0);
    // Ticking the box brings out the button that opens the panel, so the two clicks must come in
    // this order.
    editor->ctl<plat::CheckBox>("SFPAdvanced")->click();
    editor->ctl<plat::CommandButton>("SFPAdvancedCom")->click();
    auto *panelSfp = editor->ctl<plat::TextBox>("SFP_FlowData_M", 0);
    ASSERT_TRUE(panelSfp->isVisibleTo(editor));
    const QString doubled = typed(2 * sfp);
    panelSfp->setFocus();
    panelSfp->setText(doubled);
    emit panelSfp->textEdited(doubled);
    EXPECT_EQ(editor->ctl<plat::TextBox>("fantal")->text(), doubled);
    shot(*editor, "v_cav_sfp_doubled.png");
    // Three OKs from the inside out: the panel's, the editor's, then the dialog's. The project is
    // looked at after the last one.
    editor->ctl<plat::CommandButton>("SpecFanOk")->click();
    editor->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    clock.advance(std::chrono::seconds(20));
    dialog->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(project().Qe_Fantal[1], static_cast<float>(2 * sfp));
    // The electricity is taken as proportional to the SFP, with a margin of 2 % of the old figure:
    // 1000 before allows 1980 to 2020 after.
    EXPECT_NEAR(energy(9), 2 * fansBefore, 0.02 * fansBefore) << "the fans' electricity follows the SFP";
    RecordProperty("fanElectricityBefore", std::to_string(fansBefore));
    RecordProperty("fanElectricityAfter", std::to_string(energy(9)));
}

TEST_F(EditorPanelsSession, MoreLeakageInTheEditorsFrameNeedsMoreHeatWithNaturalDraught) {
    // The rates reach the project for natural draught only: first that system, run as it stands.
    QPointer<V_VAL> choice = openDialog();
    ASSERT_NE(choice, nullptr);
    // The button's index is also the value stored for the system, which the check on Qe_Systemval
    // below relies on.
    choice->ctl<plat::OptionButton>("SYSTEMVAL", 5)->click();
    clock.advance(std::chrono::seconds(20));
    choice->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    ASSERT_EQ(project().Qe_Systemval[1], 5);
    // Taken after the change of system. A figure from before it would mix the effect of the new
    // system with that of the leakage.
    const double heatBefore = energy(3);

    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QPointer<V_CAV> editor = dialog->editorWindow();
    ASSERT_NE(editor, nullptr);
    // Both rates are raised by 1.0 from whatever the project holds, so the test does not depend on
    // its figures.
    for (const char *box : {"leaking", "leakfakt"}) {
        auto *rate = editor->ctl<plat::TextBox>(box);
        ASSERT_TRUE(rate->isVisibleTo(editor));
        const QString more = typed(NumValue(rate->text().toStdString()) + 1.0);
        rate->setFocus();
        rate->setText(more);
        emit rate->textEdited(more);
    }
    shot(*editor, "v_cav_more_leakage.png");
    // Read back from the box before the OK, while the editor is still there. The project is then
    // compared with the figure the box showed, held as a float like the field.
    const float leaking =
        static_cast<float>(NumValue(editor->ctl<plat::TextBox>("leaking")->text().toStdString()));
    editor->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    clock.advance(std::chrono::seconds(20));
    dialog->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(project().Qe_Leaking, leaking);
    // Checks the direction and not the size, since heat need does not grow in proportion to the
    // rates. The two figures go into the test report as properties.
    EXPECT_GT(energy(3), heatBefore) << "a leakier building needs more heat";
    RecordProperty("heatBefore", std::to_string(heatBefore));
    RecordProperty("heatAfter", std::to_string(energy(3)));
    shot(programResultsWindow(), "results_more_leakage.png");
}

} // namespace
