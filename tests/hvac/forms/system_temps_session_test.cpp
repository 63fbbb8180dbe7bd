// The editor's temperature view in the whole program, without a display: after a run its labels show the
// run's temperatures along the unit instead of "-", and they follow a changed heat-exchanger efficiency
// once the dialog's OK has run the project again.
#include "construction/construction_globals.h"
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_air_system_session.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace qel;

// Reads the temperature labels of the air-handling editor at -10 °C outdoors, lowers the exchanger
// efficiency by 30 through both OKs, and reads them again. viewAt opens the dialog, the editor and
// the advanced panel in turn, copies the captions into a map and cancels all three, so a reading
// leaves the project as it was. The test compares the first reading with the run's own temperature
// table, then the two readings with each other.
class SystemTempsSession : public qeltest::AirSystemSession {
protected:
    // The temperature view shows in the advanced input mode.
    void beforeShow() override { mainModule().AdvanceUser = 1; }
    V_CAV *openEditor(V_VAL &dialog) {
        dialog.ctl<plat::CommandButton>("WorkMode", 0)->click();
        QApplication::processEvents();
        return dialog.editorWindow();
    }
    AdvancedComponentPanel *openPanel(V_CAV &editor) {
        editor.ctl<plat::CommandButton>("Avanze")->click();
        QApplication::processEvents();
        return editor.advancedPanel();
    }
    // A button of the panel.
    static void press(QWidget &w, const char *button) {
        auto *b = w.findChild<QPushButton *>(button);
        // ASSERT leaves only this helper when the button is missing; the caller carries on with
        // its next step.
        ASSERT_NE(b, nullptr) << button;
        b->click();
        QApplication::processEvents();
    }
    // Every caption of the view, by label name.
    static std::map<std::string, std::string> captions(V_CAV &editor) {
        std::map<std::string, std::string> out;
        // Label Intemp_7 is stored under the key "Intemp(7)". Numbers without a label are skipped,
        // so the map holds just the labels that exist, and at() on another key throws.
        for (const char *name : {"Intemp", "Uttemp", "ChTemp"})
            for (int i = 0; i < 14; ++i)
                if (auto *l = editor.findChild<QLabel *>(QString("%1_%2").arg(name).arg(i)))
                    out[std::string(name) + "(" + std::to_string(i) + ")"] = l->text().toStdString();
        return out;
    }
    // The view of the editor opened on the current project at an outdoor temperature.
    std::map<std::string, std::string> viewAt(const char *outdoor) {
        QPointer<V_VAL> dialog = openDialog();
        // ASSERT works only in functions returning void. This one returns a map, so it records the
        // failure with EXPECT and hands back an empty map, which the test then stops on.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return {};
        QPointer<V_CAV> editor = openEditor(*dialog);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return {};
        AdvancedComponentPanel *panel = openPanel(*editor);
        EXPECT_NE(panel, nullptr);
        if (!panel)
            return {};
        panel->findChild<QLineEdit *>("FtempT")->setText(outdoor);
        QApplication::processEvents();
        // The texts are copied while the editor is open, because its labels go with it once it is
        // closed and deleted.
        std::map<std::string, std::string> out = captions(*editor);
        // The windows close from the innermost outwards, each by its Cancel, so that the next
        // openDialog starts from the project's own values.
        press(*panel, "AdvancedCancel");
        editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        dialog->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        return out;
    }
    // The captions carry the machine's decimal sign.
    static double number(const std::string &caption) { return qeltest::parseDouble(caption); }
};

TEST_F(SystemTempsSession, AfterARunTheViewShowsTheRunsTemperaturesAndFollowsTheEfficiency) {
    const std::map<std::string, std::string> before = viewAt("-10");
    ASSERT_FALSE(before.empty());
    for (const auto &[name, caption] : before) {
        if (name == "Uttemp(7)")
            EXPECT_EQ(caption, "-") << "never written";
        else
            EXPECT_NE(caption, "-") << name;
        RecordProperty("before " + name, caption);
    }
    // This refers to the live tables rather than a copy, so it is compared with the first reading
    // before the dialog's OK starts another run.
    const std::optional<LastRunClassTables> &run = constructionGlobals().runClassTables;
    ASSERT_TRUE(run && run->systemTemps);
    // Classes are half a degree apart: -10 / 0.5 = -20. The caption has two decimals, so rounding
    // alone can move it by 0.005.
    EXPECT_NEAR(number(before.at("Intemp(0)")), run->TempOfClass[1][-20], 0.006)
        << "-10 °C is class -20, shown at the run's outdoor temperature";
    EXPECT_EQ(before.at("Intemp(5)"), qeltest::inMachineSign("0.00"));
    const double in = number(before.at("Intemp(1)")), out = number(before.at("Intemp(2)"));
    const double exhaustIn = number(before.at("Uttemp(1)"));
    EXPECT_LT(in, out) << "the exchanger warms the cold supply air";
    EXPECT_LT(out, exhaustIn);
    // All three captions are rounded separately, so they may disagree by one step of the last
    // decimal: 1.004 and 5.006 show as 1.00 and 5.01, a difference of 4.01, while the true 4.002
    // shows as 4.00.
    EXPECT_NEAR(number(before.at("Intemp(11)")), out - in, 0.011);

    // A lower efficiency typed in the editor reaches the run through both OKs.
    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QPointer<V_CAV> editor = openEditor(*dialog);
    ASSERT_NE(editor, nullptr);
    auto *efficiency = editor->ctl<plat::TextBox>("invalue", 5);
    const double was = number(efficiency->text().toStdString());
    // The efficiency must stay above zero after 30 is taken off.
    ASSERT_GT(was, 30.0);
    // QString::number writes a point whatever the machine uses, so the sign is exchanged before
    // typing: 62.5 becomes 32.5, or 32,5 on a machine with a decimal comma.
    const QString lower =
        qeltest::withDecimalSign(QString::number(was - 30), machineNumberFormat().decimalSign);
    efficiency->setFocus();
    efficiency->setText(lower);
    emit efficiency->textEdited(lower);
    editor->ctl<plat::CommandButton>("ok")->click();
    QApplication::processEvents();
    clock.advance(std::chrono::seconds(20));
    dialog->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    // The second reading means nothing unless the lower figure has reached the project, so the
    // test stops here if it has not.
    ASSERT_FLOAT_EQ(project().Qe_Verkningsgrad[1], static_cast<float>(was - 30));

    const std::map<std::string, std::string> after = viewAt("-10");
    ASSERT_FALSE(after.empty());
    for (const auto &[name, caption] : after)
        RecordProperty("after " + name, caption);
    const double in2 = number(after.at("Intemp(1)")), out2 = number(after.at("Intemp(2)"));
    EXPECT_NEAR(in2, in, 0.011) << "the air entering the exchanger does not depend on it";
    // A whole degree is far beyond rounding. With -10 °C outdoors and return air at 20 °C, 30
    // points less efficiency costs about 0.30 × 30 = 9 degrees.
    EXPECT_LT(out2, out - 1) << "a lower efficiency warms the supply air less";
    // The rise over the exchanger is the efficiency's share of the return air's lead.
    const double exhaustIn2 = number(after.at("Uttemp(1)"));
    // With air entering at -10 °C and return air at 20 °C, 80 % gives 14 °C and a share of 24 / 30
    // = 0.8; 50 % gives 5 °C and 15 / 30 = 0.5. Each share uses its own run's return air, since
    // that temperature may differ between the runs.
    EXPECT_NEAR((out - in) / (exhaustIn - in) - (out2 - in2) / (exhaustIn2 - in2), 0.30, 0.02);
}

} // namespace
