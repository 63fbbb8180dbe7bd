// The air-handling editor opened from the climate-control dialog through its button: its OK with nothing
// typed, then the dialog's OK, leaves the saved project as it was: a new project, and the office given a
// system type through the dialog's own OK.
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/qt_air_system_session.h"
#include "ui/forms/file_commands.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qel;

class SystemEditorUnchangedOk : public qeltest::AirSystemSession {
protected:
    SystemEditorUnchangedOk() { withResultsWindow = false; }

    static std::string bytes() {
        std::unique_ptr<ProjectDocument> copy = CopyOfProject(openDocument().parts());
        return ProjectFileBytes(copy->parts(), "p.qel", programServices());
    }
    // Where the two files first differ, for the failure message.
    static std::string differences(const std::string &a, const std::string &b) {
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
               std::to_string(i);
    }
    void newProject(int kind) {
        if (project().Pv_ChangeTime != project().SavedChangeTime)
            prompt.answer(MsgResult::No);
        NewDefaultProjectCommand(kind);
        QApplication::processEvents();
    }
    // Opens the dialog, takes the step there, opens the editor through its button, and clicks the
    // editor's OK and then the dialog's; false when either stayed open.
    bool throughBoth(const std::function<void(V_VAL &)> &step) {
        QPointer<V_VAL> dialog = openDialog();
        if (!dialog)
            return false;
        step(*dialog);
        QApplication::processEvents();
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        if (!editor)
            return false;
        QApplication::setActiveWindow(editor);
        QApplication::processEvents();
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        if (editor && editor->isVisible())
            return false;
        dialog->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        return !dialog || !dialog->isVisible();
    }
    // A new project of the kind, then both OKs with nothing typed: the bytes saved before and after.
    void expectBothOksKeepNewProject(int kind) {
        newProject(kind);
        const std::string before = bytes();
        ASSERT_TRUE(throughBoth([](V_VAL &) {}));
        const std::string after = bytes();
        EXPECT_TRUE(after == before) << differences(before, after);
    }
    // The office given the system type through the dialog's own OK, then both OKs with nothing typed.
    void expectBothOksKeepOfficeSystemType(int type) {
        newProject(1);
        QPointer<V_VAL> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->ctl<plat::OptionButton>("SYSTEMVAL", type)->click();
        QApplication::processEvents();
        dialog->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        ASSERT_TRUE(!dialog || !dialog->isVisible());
        ASSERT_EQ(project().Qe_Systemval(1), type);
        const std::string chosen = bytes();
        ASSERT_TRUE(throughBoth([](V_VAL &) {}));
        const std::string after = bytes();
        EXPECT_TRUE(after == chosen) << differences(chosen, after);
    }
};

TEST_F(SystemEditorUnchangedOk, BothOksWithNothingTypedLeaveTheNewOfficeAsItWas) {
    // The office holds its cooling, night fans and speed-controlled fans on as -1, as files hold them.
    expectBothOksKeepNewProject(1);
}

// Not yet: the dwelling's set point (20) lies below its lowest temperature (21), so the editor's button asks
// to mend the order; the school's editor clears its upper supply-air temperature and its constant-flow
// system's day hygienic flow; the generic project's editor takes the flow it computes (3.4) as its highest
// and turns the variable-flow system's two flow levels on.
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksWithNothingTypedLeaveTheOtherNewProjectsAsTheyWere) {
    for (int kind : {2, 3, 0}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        expectBothOksKeepNewProject(kind);
    }
}

TEST_F(SystemEditorUnchangedOk, BothOksKeepTheSystemTypeTheOfficeWasGiven) {
    // Water-borne cooling chosen again: its cooling switch stays as the choice stored it.
    expectBothOksKeepOfficeSystemType(3);
}

// Not yet: constant flow clears the day hygienic flow, variable flow turns its two flow levels on, and the
// exhaust-air and natural-draught systems take the highest flow and night hygienic flow from the office's
// old flow texts.
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksKeepTheOtherSystemTypesTheOfficeIsOffered) {
    for (int type : {1, 2, 4, 5}) {
        SCOPED_TRACE("system type " + std::to_string(type));
        expectBothOksKeepOfficeSystemType(type);
    }
}

} // namespace
