// The climate-control system dialog opened through its menu entry on each new project: an OK with nothing
// typed, or with only the weekday/holiday split ticked, leaves the project's air flows and systems as they
// were; the split only lets the day types differ from then on.
#include "hvac/air_flow_units.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_body_reader.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/qt_air_system_session.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/grunden.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

class SystemDialogUnchangedOk : public qeltest::AirSystemSession {
protected:
    SystemDialogUnchangedOk() { withResultsWindow = false; }

    static std::string bytes() {
        std::unique_ptr<ProjectDocument> copy = CopyOfProject(openDocument().parts());
        return ProjectFileBytes(copy->parts(), "p.qel", programServices());
    }
    // Chooses a new project of the kind through the file menu's command, as the user does.
    void newProject(int kind) {
        // The project before is left unsaved.
        if (project().Pv_ChangeTime != project().SavedChangeTime)
            prompt.answer(MsgResult::No);
        NewDefaultProjectCommand(kind);
        QApplication::processEvents();
    }
    // The dialog's OK after the step; false when the dialog stayed open.
    bool okAfter(const std::function<void(V_VAL &)> &step) {
        QPointer<V_VAL> dialog = openDialog();
        if (!dialog)
            return false;
        step(*dialog);
        dialog->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        return !dialog || !dialog->isVisible();
    }
    static std::string ventilationPart(V_VAL &dialog) {
        return dialog.ctl<plat::Label>("ventcool")->text().toStdString();
    }
};

// What each new project ships: (highest allowed 25 °C - supply air 16 °C) × design flow × 1.2156 W per l/s
// and kelvin, shown up to the next tenth (a tenth more on a whole tenth).
TEST_F(SystemDialogUnchangedOk, AnOkWithNothingTypedLeavesEveryNewProjectAsItWas) {
    struct Case {
        int kind;
        const char *what;
        float designFlow; // l/s m², what the project carries and the dialog computes
    };
    // The office's system with water-borne cooling (3) is designed for its larger hygienic flow, 0.5 l/s m²
    // (day 0.5, night 0.25). The school's constant flow is its highest, 2.5 l/s m², and it has no cooling
    // requirement to take away. The generic project's flow is worked out from its climate.
    const Case cases[] = {{1, "office", 0.5f}, {3, "school", 2.5f}, {0, "generic", -1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        newProject(k.kind);
        const std::string before = bytes();
        const Project saved = project();
        if (k.designFlow >= 0) {
            EXPECT_FLOAT_EQ(project().Qe_SupplyAirFlow_Dim(1), k.designFlow);
        }
        ASSERT_TRUE(okAfter([](V_VAL &) {}));
        EXPECT_EQ(project().Qe_SupplyAirFlow_Dim(1), saved.Qe_SupplyAirFlow_Dim(1));
        EXPECT_EQ(project().Qe_SupplyAirFlow_Max(1), saved.Qe_SupplyAirFlow_Max(1));
        EXPECT_EQ(project().Bl_UserFlowSel(1), saved.Bl_UserFlowSel(1));
        EXPECT_TRUE(bytes() == before) << "the saved project is the same";
    }
}

TEST_F(SystemDialogUnchangedOk, TheOfficesVentilationPartIsItsDesignFlowAtTheRiseToTheHighestAllowed) {
    newProject(1);
    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // (25 - 16) × 0.5 × 1.2156 = 5.47 W/m², shown as 5.5
    EXPECT_EQ(ventilationPart(*dialog), qeltest::inMachineSign("5.5"));
    dialog->ctl<plat::CommandButton>("Cancel")->click();
}

TEST_F(SystemDialogUnchangedOk, TickingTheSplitKeepsEverySystemAndFlowOfBothDayTypes) {
    struct Case {
        int kind;
        const char *what;
    };
    for (const Case &k : {Case{1, "office"}, Case{3, "school"}}) {
        SCOPED_TRACE(k.what);
        newProject(k.kind);
        ASSERT_EQ(project().AirWeekdayHolidaySplit, 0);
        // A holiday of its own, as a file may hold it while the day types are not split: a variable-flow
        // system at its highest flow, 3 l/s m².
        Project &p = project();
        p.Qe_Systemval(2) = 2;
        p.Bl_UserFlowSel(2) = 1;
        p.Qe_SupplyAirFlow_Max(2) = p.Qe_SupplyAirFlow_Dim(2) = 3;
        p.Qe_HygienFlow(2, 1) = 0.7f;
        // The flow texts the editor shows say the same.
        p.Qe_FlowExcData(2, 0) = p.Qe_FlowExcData(2, 1) = FormatAirFlowValue(3, 2, programServices());
        p.Qe_FlowExcData(2, 3) = p.Qe_FlowExcData(2, 5) = FormatAirFlowValue(0.7f, 2, programServices());
        const Project saved = p;
        ASSERT_TRUE(okAfter([](V_VAL &d) {
            auto *split = d.ctl<plat::CheckBox>("workholi");
            split->click();
        }));
        EXPECT_EQ(project().AirWeekdayHolidaySplit, 1) << "the day types may differ now";
        for (int d = 1; d <= 2; ++d) {
            SCOPED_TRACE(d == 1 ? "weekday" : "holiday");
            EXPECT_EQ(project().Qe_Systemval(d), saved.Qe_Systemval(d));
            EXPECT_EQ(project().Qe_SupplyAirFlow_Dim(d), saved.Qe_SupplyAirFlow_Dim(d));
            EXPECT_EQ(project().Qe_SupplyAirFlow_Max(d), saved.Qe_SupplyAirFlow_Max(d));
            EXPECT_EQ(project().Bl_UserFlowSel(d), saved.Bl_UserFlowSel(d));
            EXPECT_EQ(project().Qe_HygienFlow(d, 1), saved.Qe_HygienFlow(d, 1));
            EXPECT_EQ(project().Qe_HygienFlow(d, 2), saved.Qe_HygienFlow(d, 2));
        }
    }
}

} // namespace

namespace {

// The run after OK lets the window system in, as the program's progress indicator does while a run works;
// the dialog OK closed is then deleted under it. The OK's handler touches nothing of the deleted dialog
// afterwards.
TEST_F(SystemDialogUnchangedOk, TheDialogDeletedWhileItsRunWorksIsNotTouchedAfterIt) {
    struct LettingTheWindowsIn : CalculationIndicator {
        void begin() override {}
        void progress(const RunProgress &) override {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            ++served;
        }
        void end() override {}
        int served = 0;
    } indicator;
    CalculationIndicator *was = calculationRun().indicator;
    calculationRun().indicator = &indicator;
    newProject(1);
    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    calculationRun().indicator = was;
    EXPECT_GT(indicator.served, 0) << "the run let the window system in";
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
