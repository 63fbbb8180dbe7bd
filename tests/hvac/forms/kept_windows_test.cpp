// The air-system windows are kept in the state their opener hands them, never in one of their own: a window
// kept open is brought forward on the next opening, one shown afresh takes the place of the one before, and
// what a window remembers between openings lives in that state too.
#include "climate/climate_tables.h"
#include "common/services.h"
#include "hvac/forms/aktivnattkyla_form.h"
#include "hvac/forms/calc_leak_form.h"
#include "hvac/forms/calc_return_air.h"
#include "hvac/forms/fan_power_earlier_form.h"
#include "hvac/forms/fan_power_form.h"
#include "hvac/forms/heat_exchanger_advanced.h"
#include "hvac/forms/hum_in_air.h"
#include "hvac/forms/hvac_show_air_flow.h"
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/hyg_flow_calc_form.h"
#include "hvac/forms/show_data.h"
#include "hvac/forms/unbal_flows.h"
#include "hvac/forms/wind_calculation_ii.h"
#include "hvac/forms/wind_pressure_form.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/return_air_targets.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace qel;

// Gives each test a window state of its own beside the program's, so a window put in the wrong one
// of the two can be told apart.
class KeptWindows : public ::testing::Test {
protected:
    // The members are built before this body runs, so the settings are created inside the scoped
    // program state. pressureTest and several openings read the language from them.
    KeptWindows() { createProgramSettings(); }

    // The same project values go in each time and only the window state differs, so a difference
    // between two openings comes from what that state remembers.
    WindCalculation_II::Context pressureTest(HvacWindowsState &windows) {
        return {.volume = 1000,
                .floorArea = 400,
                .floorsAboveGround = 4,
                .partArea = {100, 100, 100, 100, 50, 50},
                .language = popt().Language(),
                .transfer = [](const LeakageTransfer &) {},
                .windows = windows};
    }

    // The order of these members matters: services refers into unattended, and windows is built on
    // owner, so each has to follow what it uses. They are destroyed in the reverse order.
    ScopedProgramState state;
    UnattendedServices unattended;
    const Services &services = unattended.services;
    // The opener's state, apart from the program's.
    KeptObjects owner;
    HvacWindowsState windows{owner};
};

// Opens each kind of window twice through the fixture's state and looks at three things: which
// window the given slot holds, whether the first window lives on, and whether the program's own
// slot stays empty.
TEST_F(KeptWindows, EachWindowIsKeptInTheSlotItsOpenerGave) {
    auto hours = std::make_unique<HumidityTable>();
    // These copies are handed to windows opened further down, so they are declared outside the
    // cases and outlive each window, which is deleted at the end of its round.
    SystemEditorCopies copies;
    NightCoolingParameters night;
    FanPowerEditorSide fans;
    fans.MaxFlowExc = "1.0";
    fans.fantal = "2";
    fans.CavCoilDataEdit = {2, 0.5f, 0.2f};
    // A flat flow of 0.5 is enough here, since the test looks at which window is kept and not at
    // what it draws.
    const HVAC_ShowAirFlow::Source flows{.flow = [](int, int) { return 0.5f; },
                                         .temperature = [](int, int c) { return static_cast<float>(c); },
                                         .classMin = -46,
                                         .classMax = 62,
                                         .split = false};
    // The program's state is fetched only to show that it stays untouched; no opening below is
    // given it as its slot.
    HvacWindowsState &program = hvacWindows();
    // One kind of window: how to open it, where to look for it in either state, and whether a
    // second opening should replace it.
    struct Case {
        const char *what;
        std::function<plat::Form *()> show;
        std::function<plat::Form *()> kept;    // what the opener's state holds
        std::function<plat::Form *()> program; // what the program's state holds
        bool afresh;                           // each opening makes a new window
    };
    // The lambdas capture by reference and run only in the loop below, so no window is opened
    // while this table is being built.
    const Case cases[] = {
        {"wind pressure", [&] { return &showWindPressure(windows.windPressure(), services); },
         [&] { return windows.windPressure().data(); }, [&] { return program.windPressure().data(); }, false},
        {"humidity", [&] { return &showHumInAir(windows.humInAir(), *hours, services); },
         [&] { return windows.humInAir().data(); }, [&] { return program.humInAir().data(); }, false},
        {"run values",
         [&] {
             return &showShowData(
                 windows.showData(), [](int, int, int, int) { return 1.0f; }, services);
         },
         [&] { return windows.showData().data(); }, [&] { return program.showData().data(); }, false},
        {"unbalanced flows",
         [&] { return &showUnbalFlows(windows.unbalFlows(), popt().Language(), services); },
         [&] { return windows.unbalFlows().data(); }, [&] { return program.unbalFlows().data(); }, false},
        {"hygiene flows",
         [&] {
             // This opening reads from the current project, which the scoped program state
             // provides.
             return &showHygFlowCalcForm(windows.hygFlowCalcForm(), hygieneFlowInput(project()), services,
                                         [](const std::string &, const std::string &) {});
         },
         [&] { return windows.hygFlowCalcForm().data(); }, [&] { return program.hygFlowCalcForm().data(); },
         false},
        {"leakage from measurements",
         [&] {
             return &showCalcLeakForm(
                 windows.calcLeakForm(), [](const std::string &, const std::string &) {}, services);
         },
         [&] { return windows.calcLeakForm().data(); }, [&] { return program.calcLeakForm().data(); }, false},
        {"return air",
         [&] { return &showCalc_ReturnAir(windows, qeltest::returnAirTargetsNowhere(), services); },
         [&] { return windows.calcReturnAir().data(); }, [&] { return program.calcReturnAir().data(); },
         false},
        {"leakage by pressure test", [&] { return &showWindCalculation_II(pressureTest(windows), services); },
         [&] { return windows.windCalculationII().data(); },
         [&] { return program.windCalculationII().data(); }, false},
        {"air flow profile",
         [&] {
             // The profile window is given the program's run notices but the fixture's slot, so
             // taking the one from the program must not put the window there too.
             return &showHVAC_ShowAirFlow(
                 windows.hvacShowAirFlow(), [&] { return flows; }, programAirFlowProfileRuns());
         },
         [&] { return windows.hvacShowAirFlow().data(); }, [&] { return program.hvacShowAirFlow().data(); },
         false},
        {"heat exchanger",
         [&] {
             return &showHeatExchangerAdvanced(windows.heatExchangerAdvancedWindow(), copies, 1, services,
                                               [](const std::string &) {});
         },
         [&] { return windows.heatExchangerAdvancedWindow().data(); },
         [&] { return program.heatExchangerAdvancedWindow().data(); }, true},
        {"night cooling",
         [&] {
             return &showAktivnattkylaForm(windows.aktivnattkylaWindow(), night, {19, 22, 14, 18}, services,
                                           popt().Language(), programDesktop(), [](bool) {});
         },
         [&] { return windows.aktivnattkylaWindow().data(); },
         [&] { return program.aktivnattkylaWindow().data(); }, true},
        {"fan power",
         [&] {
             // This opening takes two slots, its own and that of the earlier editions' window. The
             // check below looks at its own slot; the other has a case of its own.
             return &showV_CAV_SFP_12(windows.fanPowerForm(), windows.fanPowerEarlierForm(), fans,
                                      {1000, 2500, 1}, services, [](const FanPowerEditorSide &) {});
         },
         [&] { return windows.fanPowerForm().data(); }, [&] { return program.fanPowerForm().data(); }, true},
        {"fan power of earlier editions",
         [&] {
             return &showV_CAV_SFP(windows.fanPowerEarlierForm(), fans, {1000, 2500, 1}, services,
                                   [](const FanPowerEditorSide &) {});
         },
         [&] { return windows.fanPowerEarlierForm().data(); },
         [&] { return program.fanPowerEarlierForm().data(); }, true},
    };
    // Each round leaves its slot empty again, so the cases do not depend on their order.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Held in a QPointer so that the first window can be asked about after it may have been
        // deleted; a plain pointer would dangle for the cases opened afresh.
        QPointer<plat::Form> first = c.show();
        EXPECT_EQ(c.kept(), first.data());
        plat::Form *second = c.show();
        // A replaced window is deleted through a posted event. Delivering it here lets the checks
        // below see the end of the first window, and shows that this end does not clear a slot
        // that already holds the second.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(c.kept(), second);
        // For night cooling, say, first has turned null by now; for humidity, first and second are
        // the same window.
        if (c.afresh)
            EXPECT_TRUE(first.isNull()) << "the window before ends";
        else
            EXPECT_EQ(second, first.data()) << "one window, brought forward";
        EXPECT_EQ(c.program(), nullptr) << "the program's slot is left alone";
        // Deleted at once rather than closed, so the window is gone before the next case opens and
        // before the locals it was given go out of scope.
        delete c.kept();
    }
}

// The pressure-test window's inputs come back at the next opening through the same state, and a window
// opened through another state starts from the project's values.
TEST_F(KeptWindows, ThePressureTestRemembersItsInputsInTheStateItWasGiven) {
    {
        // The block ends the life of this reference together with the window, which OK closes and
        // the posted deletion below removes.
        WindCalculation_II &w = showWindCalculation_II(pressureTest(windows), services);
        w.ctl<plat::TextBox>("Flow")->setText("123");
        w.ctl<plat::TextBox>("PressureMeasurment")->setText("45");
        // OK is what commits the inputs; the window is then closed, so what comes back later
        // cannot be text left standing in its boxes.
        w.ok_Click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty slot proves that the next opening builds a new window. Had the old one stayed, the
    // check on its boxes would say nothing about what the state remembers.
    ASSERT_TRUE(windows.windCalculationII().isNull()) << "OK closed it";

    WindCalculation_II &again = showWindCalculation_II(pressureTest(windows), services);
    EXPECT_EQ(again.ctl<plat::TextBox>("Flow")->text(), QStringLiteral("123"));
    EXPECT_EQ(again.ctl<plat::TextBox>("PressureMeasurment")->text(), QStringLiteral("45"));
    // The test deletes the window itself, so the one opened next through the other state stands
    // alone.
    delete &again;

    // A second state built on its own owner has seen no pressure test, so nothing typed above may
    // turn up in it.
    KeptObjects otherOwner;
    HvacWindowsState other{otherOwner};
    WindCalculation_II &fresh = showWindCalculation_II(pressureTest(other), services);
    // Compares only with the typed 123, so the test does not depend on which flow the project's
    // values lead to.
    EXPECT_NE(fresh.ctl<plat::TextBox>("Flow")->text(), QStringLiteral("123"));
    // Goes before other and otherOwner, which are destroyed at the end of the test.
    delete &fresh;
}

} // namespace
