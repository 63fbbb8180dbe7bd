// The climate-control system dialog in the whole program, without a display: the menu entry opens it on
// the default project, its editor changes the heat recovery, both OKs write the project, and the results
// window shows the new runs. Cancel on the same path leaves the results as they were.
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

// Drives the running program through the air-system dialog and checks which copy of the heat
// recovery each click changes. A figure typed in the editor reaches the dialog's working copy on
// the editor's OK; the project takes it, and the results follow, on the dialog's OK. Cancel on the
// dialog drops the working copy. The second test sends the return-air calculator's figure into the
// same chain, at the innermost window that is open.
class SystemDialogSession : public qeltest::AirSystemSession {
protected:
    SystemDialogSession() { checkMenuEntry = true; }
};

TEST_F(SystemDialogSession, LessHeatRecoveryThroughTheEditorNeedsMoreHeat) {
    const double coilBefore = energy(1), heatBefore = energy(3), recoveredBefore = energy(4);
    // An efficiency of 0 shows in the energies only if some heat was recovered before; otherwise
    // the comparisons of the accepted pass could not hold.
    ASSERT_GT(recoveredBefore, 0.0) << "the default project recovers heat";
    const int type = project().Qe_Systemval[1];
    ASSERT_GE(type, 1) << "the default project has an air system";

    struct Case {
        const char *what;
        bool accept;
    };
    // The cancelled pass must come first: it leaves the project and the results alone, so the
    // energies read above are the baseline for both passes.
    for (const Case k : {Case{"cancelled", false}, Case{"accepted", true}}) {
        SCOPED_TRACE(k.what);
        // A form may be deleted while events are processed after it closes. QPointer then turns
        // null, and the checks after closing accept a deleted form as well as a hidden one.
        QPointer<V_VAL> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(window->menuAction("MNUBuilding")->isEnabled())
            << "the menus wait while the dialog is open";
        shot(*dialog, "v_val.png");
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        ASSERT_NE(editor, nullptr);
        auto *efficiency = editor->ctl<plat::TextBox>("invalue", 5);
        efficiency->setFocus();
        efficiency->setText("0");
        // Qt sends textEdited for the user's own typing but not for setText, so the test sends it
        // itself.
        emit efficiency->textEdited("0");
        shot(*editor, "v_cav.png");
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        EXPECT_TRUE(!editor || !editor->isVisible());
        // Up to here both passes are alike: the editor's OK has stored 0 in the dialog's copy, and
        // the button clicked next decides whether the project gets it.
        EXPECT_EQ(dialog->dialog().ws.ReturnAirByDayType[1], 0.0f);
        clock.advance(std::chrono::seconds(20));
        if (k.accept)
            dialog->ctl<plat::CommandButton>("ok", 0)->click();
        else
            dialog->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        EXPECT_TRUE(!dialog || !dialog->isVisible());
        EXPECT_TRUE(window->menuAction("MNUBuilding")->isEnabled()) << "the menus are free again";
        if (k.accept) {
            EXPECT_EQ(project().Qe_Verkningsgrad[1], 0.0f);
            EXPECT_EQ(energy(4), 0.0) << "nothing is recovered";
            EXPECT_GT(energy(1), coilBefore) << "the heating coil makes up for it";
            EXPECT_GT(energy(3), heatBefore);
            shot(programResultsWindow(), "results_after.png");
        } else {
            EXPECT_NE(project().Qe_Verkningsgrad[1], 0.0f);
            // Exact comparison works because the same stored figures are read twice, not
            // calculated twice.
            EXPECT_EQ(energy(4), recoveredBefore) << "Cancel starts no run and changes nothing";
            EXPECT_EQ(energy(1), coilBefore);
        }
    }
}

TEST_F(SystemDialogSession, ReturnAirGoesToTheWindowThatIsOpen) {
    const float stored = project().Qe_Verkningsgrad[1];
    struct Case {
        const char *what;
        bool dialogOpen, editorOpen;
        const char *editorBox;
        float dialogCopy, projectValue;
    };
    // The order matters: the first two cases end in the dialog's Cancel and leave the stored value
    // in the project, while the last writes 50 there. The 50 is what the calculator gives with
    // nothing typed in it. The 0 in the last case is not checked, as no dialog is open.
    const Case cases[] = {
        {"the editor's box", true, true, "50", stored, stored},
        {"the dialog's copies, both day types while they are not split", true, false, "", 50, stored},
        {"the project when neither is open", false, false, "", 0, 50},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The calculator is opened first: the menus wait while the dialog is open.
        clock.advance(std::chrono::seconds(20));
        window->menuAction("REturnAir")->trigger();
        QApplication::processEvents();
        QPointer<plat::Form> returnAir;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<plat::Form *>(top);
                f && f->isVisible() && f->Name() == "Calc_ReturnAir")
                returnAir = f;
        ASSERT_NE(returnAir, nullptr);
        QPointer<V_VAL> dialog = k.dialogOpen ? openDialog() : nullptr;
        QPointer<V_CAV> editor;
        if (k.editorOpen) {
            dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
            editor = dialog->editorWindow();
            ASSERT_NE(editor, nullptr);
        }
        returnAir->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        // The editor is tested first because in the first case both windows are open and only the
        // editor's box takes the figure.
        if (editor) {
            EXPECT_EQ(editor->ctl<plat::TextBox>("invalue", 5)->text().toStdString(), k.editorBox);
            EXPECT_EQ(dialog->dialog().ws.ReturnAirByDayType[1], stored) << "the editor's OK decides";
            editor->ctl<plat::CommandButton>("Cancel")->click();
            QApplication::processEvents();
        } else if (dialog) {
            EXPECT_EQ(dialog->dialog().ws.ReturnAirByDayType[1], k.dialogCopy);
            EXPECT_EQ(dialog->dialog().ws.ReturnAirByDayType[2], k.dialogCopy);
        }
        if (dialog) {
            dialog->ctl<plat::CommandButton>("Cancel")->click();
            QApplication::processEvents();
        }
        EXPECT_EQ(project().Qe_Verkningsgrad[1], k.projectValue);
    }
}

} // namespace
