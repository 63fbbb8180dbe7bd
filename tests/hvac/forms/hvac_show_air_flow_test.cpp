// The air-flow profile window's scale over a run's flows.
#include "hvac/forms/hvac_show_air_flow.h"

#include "engine/run_driver.h"
#include "hvac/forms/hvac_windows_state.h"
#include "platform/qt/form_controls.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/windows_state_access.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using namespace qel;

HVAC_ShowAirFlow::Source profile(float dayTop, float holidayTop, bool split) {
    return {
        .flow =
            [=](int column, int klass) {
                // Columns 1 and 3 play the holidays; any other column gets the day flow.
                const float top = column == 1 || column == 3 ? holidayTop : dayTop;
                return top * static_cast<float>(klass + 100) / 200.0f;
            },
        .temperature = [](int, int klass) { return static_cast<float>(klass) / 2; },
        .classMin = -46,
        .classMax = 62,
        .split = split,
    };
}

TEST(AirFlowProfileWindow, ScaleFollowsTheColumnsShown) {
    ScopedProgramState state;
    HVAC_ShowAirFlow::Source source = profile(0.3f, 3.0f, false);
    // The window is handed a function, not a fixed source, so assigning to source below takes
    // effect at the next load.
    HVAC_ShowAirFlow w([&] { return source; });
    // Without the split the holiday columns do not enter the scale.
    EXPECT_DOUBLE_EQ(w.top(), 0.5);
    EXPECT_DOUBLE_EQ(w.step(), 0.1);
    EXPECT_FALSE(w.ctl<plat::PictureBox>("Graf")->image().isNull());
    source = profile(0.3f, 3.0f, true);
    // Loading again by hand makes the window ask for the changed source. The holiday peak of 2.43
    // now counts, and the scale goes from 0.5 to 5.
    w.Form_Load();
    EXPECT_DOUBLE_EQ(w.top(), 5);
    EXPECT_DOUBLE_EQ(w.step(), 1);
    // No air flow worth showing.
    source = profile(0.001f, 0.001f, true);
    w.Form_Load();
    EXPECT_LT(w.top(), 0.01);
}

TEST(AirFlowProfileWindow, RedrawsAfterEveryCompletedRunButNotDuringTheMeasuresAnalysis) {
    ScopedProgramState state;
    HVAC_ShowAirFlow::Source source = profile(0.3f, 3.0f, false);
    HVAC_ShowAirFlow &w = showHVAC_ShowAirFlow(
        hvacWindows().hvacShowAirFlow(), [&] { return source; }, programAirFlowProfileRuns());
    EXPECT_DOUBLE_EQ(w.top(), 0.5);
    // Plays the end of a run by telling the registered listeners directly, so no calculation is
    // needed.
    auto runCompleted = [] {
        for (const auto &[who, tell] : calculationRun().runCompleted)
            tell(RunOutcome{});
    };
    // The larger flows are in place before the first notice, so a top still at 0.5 can only mean
    // that the redraw was held back.
    source = profile(3.0f, 3.0f, false);
    mainModule().AutoAnalysRunning = -1;
    runCompleted();
    EXPECT_DOUBLE_EQ(w.top(), 0.5) << "the measures analysis' combinations leave it";
    mainModule().AutoAnalysRunning = 0;
    runCompleted();
    EXPECT_DOUBLE_EQ(w.top(), 5);
    EXPECT_EQ(calculationRun().runCompleted.size(), 1u);
    w.close();
    // The closed window is deleted through a posted event, and no event loop runs here to deliver
    // it. After this line w refers to a window that is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculationRun().runCompleted.empty()) << "a closed window hears of no run";
}

} // namespace
