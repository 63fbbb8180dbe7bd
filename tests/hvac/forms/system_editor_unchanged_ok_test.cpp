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
#include "support/decimal_sign.h"
#include "support/qt_air_system_session.h"
#include "ui/forms/file_commands.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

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
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
               ", first difference at byte " + std::to_string(i);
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
    // The system type chosen in the dialog and its OK clicked: false when the dialog stayed open.
    bool chooseSystemType(int type) {
        QPointer<V_VAL> dialog = openDialog();
        if (!dialog)
            return false;
        dialog->ctl<plat::OptionButton>("SYSTEMVAL", type)->click();
        QApplication::processEvents();
        dialog->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        return !dialog || !dialog->isVisible();
    }
    // The office given the system type through the dialog's own OK, then both OKs with nothing typed.
    void expectBothOksKeepOfficeSystemType(int type) {
        newProject(1);
        ASSERT_TRUE(chooseSystemType(type));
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

// Not yet: the dwelling's exhaust-air system takes its cooling requirement away when the dialog opens, so the
// dialog's OK stores no upper limit and no set point (highest 99 and set point 21 become 999, which moves its
// figures) and clears its heat recovery (80 to 0), highest flow (4 to 1), cooling and night fans; the editor
// gives the hidden second pair of hygiene boxes the highest flow's text.
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksWithNothingTypedLeaveTheNewDwellingAsItWas) {
    expectBothOksKeepNewProject(2);
}

// Not yet: without cooling the editor clears the school's upper supply-air temperature (18 to -999), which
// moves its figures.
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksWithNothingTypedLeaveTheNewSchoolAsItWas) {
    expectBothOksKeepNewProject(3);
}

// Not yet: with "the program chooses the flow" the editor takes the flow it computes from the climate (3.4)
// as the generic project's highest and its design flow (5 to 3.39), and turns the variable-flow system's two
// flow levels on.
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksWithNothingTypedLeaveTheNewGenericProjectAsItWas) {
    expectBothOksKeepNewProject(0);
}

// The school's constant-flow system ships its hygiene flows as the editor's OK leaves them: no daytime flow
// of its own (a constant-flow system has none), the night flow 0.5, and the hidden second pair of boxes
// showing the highest flow, 2.5 l/s m².
TEST_F(SystemEditorUnchangedOk, BothOksKeepTheSchoolsHygieneFlowsAndTheirTexts) {
    const auto expectShipped = [](const Project &p) {
        EXPECT_EQ(p.Qe_HygienFlow(1, 1), 0.0f);
        EXPECT_EQ(p.Qe_HygienFlow(1, 2), 0.5f);
        EXPECT_EQ(p.Qe_FlowExcData(1, 3), "0");
        EXPECT_EQ(p.Qe_FlowExcData(1, 4), qeltest::inMachineSign("0.5"));
        EXPECT_EQ(p.Qe_FlowExcData(1, 5), qeltest::inMachineSign("2.5"));
        EXPECT_EQ(p.Qe_FlowExcData(1, 6), qeltest::inMachineSign("2.5"));
        EXPECT_EQ(p.Qe_SupplyAirFlow_Max(1), 2.5f);
    };
    newProject(3);
    {
        SCOPED_TRACE("new");
        expectShipped(project());
    }
    ASSERT_TRUE(throughBoth([](V_VAL &) {}));
    SCOPED_TRACE("after both OKs");
    expectShipped(project());
}

// The new dwelling's set point is not below its lowest allowed temperature (21 °C), so the editor's button
// opens the editor without asking to mend an order nobody typed.
TEST_F(SystemEditorUnchangedOk, TheEditorsButtonOpensTheEditorOnTheNewDwellingWithoutAQuestion) {
    newProject(2);
    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    bool asked = false;
    // The order question is a modal window of its own: turned down at once, it is seen and the button stops.
    QTimer::singleShot(0, [&asked] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "Fixit" && w->isVisible()) {
                asked = true;
                if (auto *decline = w->findChild<QPushButton *>("Select_4"))
                    decline->click();
            }
    });
    dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QApplication::processEvents();
    EXPECT_FALSE(asked);
    QPointer<V_CAV> editor = dialog->editorWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    editor->ctl<plat::CommandButton>("Cancel")->click();
    QApplication::processEvents();
    dialog->ctl<plat::CommandButton>("Cancel")->click();
    QApplication::processEvents();
}

TEST_F(SystemEditorUnchangedOk, BothOksKeepTheSystemTypeTheOfficeWasGiven) {
    // Water-borne cooling chosen again: its cooling switch stays as the choice stored it.
    expectBothOksKeepOfficeSystemType(3);
}

// Not yet: the constant-flow editor clears the day hygienic flow the office carries (0.5 to 0, its text
// "0"), which the type choice leaves as it was.
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksKeepConstantFlowTheOfficeWasGiven) {
    expectBothOksKeepOfficeSystemType(1);
}

// Not yet: opening the editor on a variable-flow system turns its two flow levels on (0 to -1).
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksKeepVariableFlowTheOfficeWasGiven) {
    expectBothOksKeepOfficeSystemType(2);
}

// Not yet: the exhaust-air choice sets both hygiene flows to 0.5 but leaves their texts, and the editor reads
// the night flow back from its text (0.25); it also turns the night fans off, and the full flow's text and
// the hidden second pair of hygiene boxes take the highest flow the dialog set (0.5 to 1).
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksKeepExhaustAirTheOfficeWasGiven) {
    expectBothOksKeepOfficeSystemType(4);
}

// Not yet: for natural draught without support ventilation the editor writes "0" into the low-speed and
// support hygiene texts, and the full flow's text takes the highest flow the dialog set (0.5 to 1).
TEST_F(SystemEditorUnchangedOk, DISABLED_BothOksKeepNaturalDraughtTheOfficeWasGiven) {
    expectBothOksKeepOfficeSystemType(5);
}

// Without a cooling requirement the dialog's OK sets the highest flow to 1 l/s m² (the office's was its
// larger hygienic flow, 0.5); the editor shows that flow, not the text stored before it, and both OKs with
// nothing typed keep it.
TEST_F(SystemEditorUnchangedOk, TheEditorShowsAndKeepsTheHighestFlowTheDialogSetWhenCoolingWentAway) {
    for (int type : {4, 5}) {
        SCOPED_TRACE("system type " + std::to_string(type));
        newProject(1);
        ASSERT_EQ(project().Qe_SupplyAirFlow_Max(1), 0.5f);
        ASSERT_TRUE(chooseSystemType(type));
        ASSERT_EQ(project().Qe_SupplyAirFlow_Max(1), 1.0f);
        QPointer<V_VAL> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->ctl<plat::TextBox>("MaxFlowExc")->text().toStdString(), "1");
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        ASSERT_TRUE(!editor || !editor->isVisible());
        dialog->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        ASSERT_TRUE(!dialog || !dialog->isVisible());
        EXPECT_EQ(project().Qe_SupplyAirFlow_Max(1), 1.0f);
        EXPECT_EQ(project().Qe_FlowExcData(1, 1), "1");
    }
}

} // namespace
