// A whole run sees the horizon: the window horizon's factors lower the solar gain.
#include "engine/run_fixture.h"
#include "engine/solar_gains.h"
#include "shading/horizon_calculation.h"
#include "shading/sun_path_module.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Runs the default project once and returns element 0 of its solar energy. A null horizon leaves
// the fixture's own inputs in place, which gives the unshaded reference.
float solarGainOfARun(const ShadingFactor *horizon) {
    qeltest::DefaultProjectRun f(0);
    RunInputs in = f.inputs();
    ShadingFactor h;
    if (horizon != nullptr) {
        // The caller's horizon is const, so drawing and setting Actual work on a copy.
        h = *horizon;
        qeltest::TempDir noModule;
        SunPathModule own(noModule.path());
        RunHorizonWindow progress;
        Draw(h, progress, 0, f.latitude, own);
        h.Actual = 1;
        in.horizon = windowHorizonOf(h);
    }
    const RunOutcome out = RunCalculation(in, *f.state, f.options);
    EXPECT_NE(out.status, RunStatus::Failed);
    return f.store.Resultat().SolarPart().Ene(0);
}

TEST(HorizonInARun, AHorizonAllRoundLowersTheSolarGain) {
    const float open = solarGainOfARun(nullptr);
    ShadingFactor ring;
    ring.Reset();
    ring.EditData = 1;
    // Reset leaves part 0 spanning -180 to 180, so equal top angles give the same height all
    // round.
    ring.Part[0].TopAngleLow = ring.Part[0].TopAngleHigh = 20;
    const float shaded = solarGainOfARun(&ring);
    EXPECT_GT(open, 0);
    // Demands a drop of over 5 percent: 1000 open needs less than 950.
    EXPECT_LT(shaded, open * 0.95f) << "open " << open << ", behind a 20 degree horizon " << shaded;
}

} // namespace
} // namespace qel
