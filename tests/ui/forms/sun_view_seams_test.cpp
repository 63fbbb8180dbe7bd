// The sun data view as the program opens it, through its builder after the open project's run: it shows
// the climate's sun on the open project's facades, a building turned half a turn takes the south sun on its
// other side, and an angle typed is a change of the project.
#include "climate/climate_globals.h"
#include "climate/forms/show_sun.h"
#include "common/number_input.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/program_sun_view.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

class SunViewSeams : public qeltest::CalculatedProgram {};

TEST_F(SunViewSeams, TheViewShowsTheClimatesSunOnTheFacadesAndATurnOfTheBuildingIsAChange) {
    Project &p = project();
    p.Omgivning.ByggnadsVinkel = 0;
    for (int f = 0; f < 4; ++f)
        ASSERT_GT(p.Qe_Window(f, 0), 0.0f) << "the default project has windows on every facade";
    p.Pv_ChangeTime = -1;
    showShowSun(climateWindows(), p, climateHost(), popt().Language(), programServices(),
                programSunViewInputs());
    ShowSun *view = qeltest::topLevel<ShowSun>("show_sun");
    ASSERT_NE(view, nullptr);
    {
        ShowSun &w = *view;
        const auto number = [&w](int box) { return NumValue(w.sol(box), programServices()); };
        w.findChild<QLineEdit *>("Inp_0")->setText("10");
        // Direct sun per direction, the south first and the north last, at 10 °C: the south gets the most,
        // the north the least.
        for (int j = 2; j <= 4; ++j)
            EXPECT_GT(number(5), number(4 + j)) << "direction " << j;
        for (int j = 1; j <= 3; ++j)
            EXPECT_GT(number(4 + j), number(8)) << "direction " << j;
        // Unturned, each facade takes the sun of its own direction only.
        EXPECT_GT(number(15), 0.0) << "the south sun on the south facade";
        EXPECT_EQ(number(18), 0.0) << "none on the north facade";
        EXPECT_EQ(p.Pv_ChangeTime, -1) << "opening is no change";

        QLineEdit *angle = w.findChild<QLineEdit *>("Inpa");
        angle->setText("180");
        emit angle->textEdited(angle->text());
        EXPECT_EQ(number(15), 0.0) << "the south facade now faces north";
        EXPECT_GT(number(18), 0.0) << "and the north facade south";
        EXPECT_NE(p.Pv_ChangeTime, -1) << "the turn is dated";
    }
    view->close();
}

} // namespace
