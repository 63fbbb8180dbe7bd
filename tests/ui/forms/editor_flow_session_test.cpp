// The air-handling editor in the whole program: the necessary air flow it shows for a lower supply-air
// temperature typed there is the calculation's, and the same as the program shows after a run at that
// temperature.
#include "common/number_input.h"
#include "engine/editor_design_flow.h"
#include "hvac/air_flow_units.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "startup/program_state.h"
#include "support/manual_clock.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_windows.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace qel;
using S = qel::SystemControl;

class EditorFlowSession : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        state->clock = &clock;
        prompt.okBoxesAnswerThemselves();
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        installProgramWindows(nullptr);
        InitProgram();
        ASSERT_TRUE(initProgram().completed);
        window = std::make_unique<Grunden>();
        installProgramWindows(window.get());
        popt().NewStart = 0;
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != window.get())
                top->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The system dialog from its menu entry, and its editor of the weekday.
    V_CAV *openEditor() {
        clock.advance(std::chrono::seconds(20));
        QAction *a = window->menuAction("MNUVkv");
        if (a == nullptr || !a->isEnabled())
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<V_VAL *>(top); found && found->isVisible())
                dialog = found;
        if (dialog == nullptr)
            return nullptr;
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QApplication::processEvents();
        return dialog->editorWindow();
    }
    void closeBoth(V_CAV *editor) {
        editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        dialog->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
    }
    // What the calculation gives for the weekday as the dialog holds it.
    float calculated(float supplyTemp) const {
        const SystemFileCopies &ws = dialog->dialog().ws;
        const EditedAirDayType edited{1, ws.SystemValOption[1], ws.SupplyAirFlowMaxForm[1],
                                      NumValue(dialog->dialog().c(S::tvarde, 1).text)};
        return EditedDesignAirFlowOfOpenProject(edited, supplyTemp);
    }
    static std::string shown(V_CAV &editor) {
        return editor.ctl<plat::TextBox>("Flödes_Visning", 0)->text().toStdString();
    }

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    qeltest::ManualClock clock;
    std::unique_ptr<Grunden> window;
    V_VAL *dialog = nullptr;
};

TEST_F(EditorFlowSession, TheTypedTemperaturesFlowIsTheOneARunAtItShows) {
    Project &p = project();
    ASSERT_NE(calculationRun().lastOutcome(), nullptr) << "the program calculated its project at start";
    // A system whose flow the editor calculates: constant flow with a cooling machine.
    p.Qe_Systemval[1] = 1;
    p.Bl_AC[1] = 1;
    p.Qe_SupplyAirTemp_low[1] = 16;
    p.Qe_SupplyAirTemp_high[1] = 18;
    CalculateOpenProject(ProgramRunRequest{"test"});

    V_CAV *editor = openEditor();
    ASSERT_NE(editor, nullptr);
    const float at16 = calculated(16);
    ASSERT_GT(at16, 0.0f);
    EXPECT_EQ(shown(*editor), FormatAirFlowValue(at16, 2, programServices()));
    auto *low = editor->ctl<plat::TextBox>("invalue", 1);
    low->setFocus();
    low->setText("13");
    emit low->textEdited("13");
    const float at13 = calculated(13);
    EXPECT_LT(at13, at16) << "colder supply air carries the heat with less flow";
    EXPECT_EQ(shown(*editor), FormatAirFlowValue(at13, 2, programServices()));
    closeBoth(editor);

    // A run of the project at that temperature: the editor opens showing the same flow.
    p.Qe_SupplyAirTemp_low[1] = 13;
    CalculateOpenProject(ProgramRunRequest{"test"});
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(shown(*editor), FormatAirFlowValue(at13, 2, programServices()));
    // The run's own tables moved a little with its flows (its second flow iteration): the same to well
    // within what the box shows.
    EXPECT_NEAR(calculated(13), at13, 0.002 * at13);
    closeBoth(editor);
}

} // namespace
