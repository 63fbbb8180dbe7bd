// The air-handling editor opened from the climate-control dialog through its button: its OK with nothing
// typed, then the dialog's OK, leaves the saved project as it was: a new project, and the office given a
// system type through the dialog's own OK.
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"
#include "support/decimal_sign.h"
#include "support/qt_air_system_session.h"
#include "support/stored_fields.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/program_results.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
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
    // The stored fields of the project as a save writes them (a save derives some from others).
    static qeltest::StoredFields savedFields() {
        std::unique_ptr<ProjectDocument> copy = CopyOfProject(openDocument().parts());
        ProjectFileBytes(copy->parts(), "p.qel", programServices());
        return qeltest::storedFields(*copy);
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
        const qeltest::StoredFields fieldsBefore = qeltest::storedFields(openDocument());
        ASSERT_TRUE(throughBoth([](V_VAL &) {}));
        EXPECT_EQ(qeltest::storedFieldDifferences(fieldsBefore, qeltest::storedFields(openDocument())), "");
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
        const qeltest::StoredFields fieldsChosen = qeltest::storedFields(openDocument());
        ASSERT_TRUE(throughBoth([](V_VAL &) {}));
        EXPECT_EQ(qeltest::storedFieldDifferences(fieldsChosen, qeltest::storedFields(openDocument())), "");
        const std::string after = bytes();
        EXPECT_TRUE(after == chosen) << differences(chosen, after);
    }
};

TEST_F(SystemEditorUnchangedOk, BothOksWithNothingTypedLeaveTheNewOfficeAsItWas) {
    // The office holds its cooling, night fans and speed-controlled fans on as -1, as files hold them.
    expectBothOksKeepNewProject(1);
}

// The dwelling's exhaust-air system has no cooling requirement: no upper limit or set point (999), no heat
// recovery, cooling or night fan, the highest flow 1 l/s m² and its text in the hidden hygiene boxes.
TEST_F(SystemEditorUnchangedOk, BothOksWithNothingTypedLeaveTheNewDwellingAsItWas) {
    expectBothOksKeepNewProject(2);
}

// Without cooling the school has no upper supply-air temperature (-999) and no set point (999).
TEST_F(SystemEditorUnchangedOk, BothOksWithNothingTypedLeaveTheNewSchoolAsItWas) {
    expectBothOksKeepNewProject(3);
}

// With "the program chooses the flow" the generic project's highest flow is the one the editor computes from
// the climate (3.4), and its variable-flow system runs at two flow levels.
TEST_F(SystemEditorUnchangedOk, BothOksWithNothingTypedLeaveTheNewGenericProjectAsItWas) {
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

// The type choice clears the day hygienic flow the office carries (0.5 to 0, its text "0"), as the
// constant-flow editor does.
TEST_F(SystemEditorUnchangedOk, BothOksKeepConstantFlowTheOfficeWasGiven) {
    expectBothOksKeepOfficeSystemType(1);
}

// The type choice turns a variable-flow system's two flow levels on, as the editor does.
TEST_F(SystemEditorUnchangedOk, BothOksKeepVariableFlowTheOfficeWasGiven) {
    expectBothOksKeepOfficeSystemType(2);
}

// The exhaust-air choice writes both hygiene flows (0.5) with their texts, which the editor reads back, and
// no night fan; the full flow's text and the hidden hygiene boxes follow the highest flow the dialog set (1).
TEST_F(SystemEditorUnchangedOk, BothOksKeepExhaustAirTheOfficeWasGiven) {
    expectBothOksKeepOfficeSystemType(4);
}

// Natural draught without support ventilation: "0" in the low-speed and hygiene texts, and the full flow's
// text says the highest flow the dialog set (1).
TEST_F(SystemEditorUnchangedOk, BothOksKeepNaturalDraughtTheOfficeWasGiven) {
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

// Every default project given every system type, with the results window: the figures it shows in the
// session are the ones it shows after Save and Open, and after both OKs with nothing typed; the stored
// fields stay as they were through each.
class DefaultProjectsKeepTheirFigures : public SystemEditorUnchangedOk {
protected:
    DefaultProjectsKeepTheirFigures() { withResultsWindow = true; }
};

// The room types the open project uses: the file holds no others, so a read gives those the generic
// project's values, not the template's.
int roomTypesInUse = 0;

bool heldAndNotDerived(const std::string &label) {
    return qeltest::heldAsRead(label, roomTypesInUse);
}

// The figures the results window shows, without the heading that names the file.
std::string shownFigures() {
    const std::string text = programResultsWindow().OUT_Text();
    return text.substr(text.find('\r') + 1);
}

TEST_F(DefaultProjectsKeepTheirFigures, ThroughSaveAndOpenAndBothUnchangedOks) {
    const char *kinds[] = {"generic", "office", "dwelling", "school"};
    for (int kind = 0; kind <= 3; ++kind)
        for (int type = 0; type <= 5; ++type) {
            SCOPED_TRACE(std::string(kinds[kind]) + ", system type " + std::to_string(type));
            newProject(kind);
            if (project().Qe_Systemval(1) != type) {
                ASSERT_TRUE(chooseSystemType(type));
            } else {
                CalculateOpenProject({"Klimathållningssystem"});
                QApplication::processEvents();
            }
            ASSERT_EQ(project().Qe_Systemval(1), type);
            const std::string inSession = shownFigures();
            const std::string file =
                (root.path() / ("p" + std::to_string(kind) + std::to_string(type) + ".qel")).string();
            std::ofstream(file, std::ios::binary) << bytes();
            const qeltest::StoredFields saved = savedFields();
            roomTypesInUse = static_cast<int>(project().Ll_Max_rumstyper);

            OpenProjectByPath(file, true, 1);
            QApplication::processEvents();
            ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
            ASSERT_EQ(project().Ps_AktuelProjectFile, file);
            EXPECT_EQ(shownFigures(), inSession) << "after Save and Open";
            const qeltest::StoredFields opened = qeltest::storedFields(openDocument());
            EXPECT_EQ(qeltest::storedFieldDifferences(saved, opened, heldAndNotDerived), "")
                << "after Save and Open";

            // A system of type 0 has no editor: the dialog's OK alone.
            if (type == 0)
                ASSERT_TRUE(chooseSystemType(0));
            else
                ASSERT_TRUE(throughBoth([](V_VAL &) {}));
            EXPECT_EQ(shownFigures(), inSession) << "after both OKs";
            EXPECT_EQ(qeltest::storedFieldDifferences(opened, qeltest::storedFields(openDocument())), "")
                << "after both OKs";
        }
}
} // namespace
