// The climate-control system dialog as the program opens it, through its builder after a default project's
// run: the figure it shows is the open project's, and its OK recalculates the open project.
#include "hvac/forms/v_val.h"

#include "engine/run_driver.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "results/resultat_class.h"
#include "startup/calculation_run.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_window_contexts.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

class SystemDialogSeams : public qeltest::CalculatedProgram {
protected:
    static void runTwice() {
        for (int r = 0; r < 2; ++r)
            ASSERT_NE(CalculateOpenProject({.startedFrom = "test"}).status, RunStatus::Failed);
    }
    // The heat the last run delivered over the year, Wh per m² of floor.
    static double runHeat() {
        ResultatClass &r = programResultStore()->Resultat();
        return r.TotalHeat().Ene(1) + r.TotalHeat().Ene(2);
    }
    static double shown(plat::Form &w, const char *name, int index = -1) {
        return w.ctl<plat::Label>(name, index)->text().replace(',', '.').toDouble();
    }
};

TEST_F(SystemDialogSeams, ItShowsTheOpenProjectsVentilationCoolingAndItsOkRecalculatesTheOpenProject) {
    for (std::int16_t kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE("default project " + std::to_string(kind));
        NewProject(kind);
        runTwice();
        ASSERT_FALSE(HasFatalFailure());
        Project &p = project();
        // Supply air warmed to the highest allowed indoor temperature of the weekday's day part:
        // 1.2 kg/m³ × 1.013 kJ/kg K = 1.2156 W per l/s and kelvin, the design flow in l/s m².
        // Without a highest temperature (999, the school) there is no figure.
        const bool limited = p.Lv_MaxTillatenTemp(1, 1) != 999;
        const double watts = (static_cast<double>(p.Lv_MaxTillatenTemp(1, 1)) - p.Qe_SupplyAirTemp_low[1]) *
                             p.Qe_SupplyAirFlow_Dim[1] * 1.2156;
        ASSERT_GT(watts, 1.0) << "a project whose ventilation cools nothing shows no mix-up";

        V_VAL::State state;
        QPointer<V_VAL> w = new V_VAL(state, programSystemDialogContext());
        w->show();
        EXPECT_EQ(w->ctl<plat::Label>("ventcool")->isVisible(), limited);
        if (limited) {
            // Shown to the tenth, never below the figure.
            const double ventilation = shown(*w, "ventcool");
            ASSERT_GE(ventilation, watts - 1e-6);
            ASSERT_LE(ventilation, watts + 0.1 + 1e-6);
        }

        // A cooler lowest indoor temperature on weekdays, below every other limit, and OK.
        const float lowest = p.Lv_MinTillatenTemp(1, 1) - 2;
        const double before = runHeat();
        auto *box = w->ctl<plat::TextBox>("tvarde", 0);
        const QString typed = QString::number(lowest);
        box->setFocus();
        box->setText(typed);
        emit box->textEdited(typed);
        w->ctl<plat::CommandButton>("ok", 0)->click();
        QApplication::processEvents();
        EXPECT_EQ(p.Lv_MinTillatenTemp(1, 1), lowest) << "OK writes the open project";
        const double afterOk = runHeat();

        // The same project calculated anew: what OK's run gave, and not what the run before it gave.
        runTwice();
        const double fresh = runHeat();
        EXPECT_LT(fresh, before) << "a cooler lowest indoor temperature needs less heat";
        EXPECT_NEAR(afterOk, fresh, 1e-6 * fresh) << "OK's run calculated the changed open project";
        delete w.data();
    }
}

// A day type that loses its cooling requirement through the dialog has no upper limit and no set point
// afterwards: the office's cooled weekday, its requirement cleared and OK, holds 999 as its highest
// temperatures and set points for both day parts, and no set point control.
TEST_F(SystemDialogSeams, ADayTypeWhoseCoolingRequirementIsClearedHoldsNoLimitAndNoSetPoint) {
    NewProject(1); // the office, cooled on weekdays
    runTwice();
    ASSERT_FALSE(HasFatalFailure());
    Project &p = project();
    for (int part = 1; part <= 2; ++part) {
        ASSERT_NE(p.Lv_MaxTillatenTemp(1, part), 999.0f) << "a cooled weekday has an upper limit";
        ASSERT_NE(p.Lv_BörTemp(1, part), 999.0f);
    }
    const float holidayLimit = p.Lv_MaxTillatenTemp(2, 1);
    V_VAL::State state;
    QPointer<V_VAL> w = new V_VAL(state, programSystemDialogContext());
    w->show();
    auto *cooling = w->ctl<plat::CheckBox>("coolon");
    ASSERT_EQ(cooling->Value(), 1) << "the weekday's requirement as the dialog opens";
    // The office's cooling system holds the requirement: the system that leaves it to the user first.
    w->ctl<plat::OptionButton>("SYSTEMVAL", 1)->click();
    ASSERT_TRUE(cooling->isEnabled());
    cooling->click();
    ASSERT_EQ(cooling->Value(), 0);
    w->ctl<plat::CommandButton>("ok", 0)->click();
    QApplication::processEvents();
    for (int part = 1; part <= 2; ++part) {
        SCOPED_TRACE(part);
        EXPECT_EQ(p.Lv_MaxTillatenTemp(1, part), 999.0f);
        EXPECT_EQ(p.Lv_BörTemp(1, part), 999.0f);
        EXPECT_EQ(p.SetpointOn(1, part), 0);
    }
    EXPECT_EQ(p.Lv_MaxTillatenTemp(2, 1), holidayLimit) << "the holiday keeps its own";
    if (w)
        w->close();
}

} // namespace
