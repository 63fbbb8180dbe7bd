// The users dialog's solar-load switch on the program: it computes the open project's solar gains as a run
// does, or clears them, at once.
#include "climate/climate_globals.h"
#include "engine/engine_state.h"
#include "platform/folders.h"
#include "project/project_model.h"
#include "settings/register.h"
#include "startup/calculation_run.h"
#include "startup/data_root_fixture.h"
#include "startup/init_program.h"
#include "ui/forms/program_loads_windows.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using qel::SolarGainState;

class SolarLoadSwitch : public qeltest::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The registry store is a file under root and is installed before InitProgram, so start-up
        // already works through it.
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        qel::calculationRun().backups = false;
        qel::InitProgram();
        ASSERT_TRUE(qel::initProgram().completed);
        // The second test gets its failure by zeroing this floor area, so the project must start
        // with one; otherwise the failure would prove nothing.
        ASSERT_GT(qel::project().Qe_Totalyta, 0.0f);
        prompt.okBoxesAnswerThemselves();
    }
    static SolarGainState &solar() { return qel::calculationRun().engine().solar; }
    // Covers sides 1 and 2 and indices -100 to 100, the same 402 cells that largest() scans.
    static void fill(float v) {
        for (int p = 1; p <= 2; ++p)
            for (int c = -100; c <= 100; ++c)
                solar().SolarLoad[p][c] = v;
    }
    static float largest() {
        // Starting from 0 means a table of negative values would also report 0.
        float m = 0;
        for (int p = 1; p <= 2; ++p)
            for (int c = -100; c <= 100; ++c)
                m = std::max(m, solar().SolarLoad[p][c]);
        return m;
    }
};

TEST_F(SolarLoadSwitch, OnComputesTheGainsARunWouldAndOffClearsThem) {
    fill(0);
    qel::SwitchSolarLoad(true);
    EXPECT_EQ(qel::climate().SolarLoadOn, -1);
    EXPECT_GT(largest(), 1.0f) << "W/m² of floor on the warm side";
    const auto switched = solar().SolarLoad;

    // Zeroing the table first means the run has to compute the gains itself; values left over from
    // the switch cannot satisfy the comparison.
    fill(0);
    qel::CalculateOpenProject({.startedFrom = "User"});
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c)
            ASSERT_EQ(solar().SolarLoad[p][c], switched[p][c]) << p << " " << c;

    qel::SwitchSolarLoad(false);
    EXPECT_EQ(qel::climate().SolarLoadOn, 0);
    EXPECT_EQ(largest(), 0.0f);
}

TEST_F(SolarLoadSwitch, AFailureIsToldAndLeavesTheGains) {
    fill(2.5f);
    // Zeroed after the marker value 2.5 is in place, so any cell the failed computation wrote or
    // cleared would differ from it.
    qel::project().Qe_Totalyta = 0; // the gains are per m² of floor
    qel::SwitchSolarLoad(true);
    // SetUp lets the prompt answer OK boxes itself, so the call returns and the message can be
    // counted.
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(solar().SolarLoad[1][10], 2.5f);
    EXPECT_EQ(solar().SolarLoad[2][-40], 2.5f);
}

} // namespace
