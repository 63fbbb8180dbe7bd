// The program's economy pair follows every completed run of the open project, and only those.
#include "economy/economi_class.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "platform/folders.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/register.h"
#include "startup/calculation_run.h"
#include "startup/data_root_fixture.h"
#include "startup/global_objects.h"
#include "startup/init_program.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Starts the whole program on a copy of its data, then swaps the engine's steps for scripted ones.
// The energy sums are therefore known, and the tests see only what CalculateOpenProject does with
// them.
class EconomyAfterRun : public qeltest::DataRootTest {
protected:
    void SetUp() override {
        // The base must run first, since it points the settings at the temporary root. The data
        // and the registry file have to be in place there before InitProgram.
        DataRootTest::SetUp();
        fs::copy(plat::folders::dataFolder(), root.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        qel::settingsGlobals().setRegistry(
            std::make_unique<plat::RegistryStore>(root.path() / "registry.txt"));
        qel::calculationRun().backups = false;
        state->clock = &clock;
        qel::InitProgram();
        ASSERT_TRUE(qel::initProgram().completed);
        // The run's results: heat 30 + 10 kWh/m², electricity 15 kWh/m², cooling 2 + 1 kWh/m² (Wh/m²).
        steps.BeginPass = [this](qel::RunContext &) {
            // Thrown at the start of a pass, before the sums are set, when a test sets the flag.
            if (fail)
                throw vb::Overflow();
        };
        steps.EndOfRunSums = [](qel::RunContext &ctx) {
            ctx.in.Resultat->TotalHeat().setEne(1, 30000);
            ctx.in.Resultat->TotalHeat().setEne(2, 10000);
            ctx.in.Resultat->ElTotal().setEne(1, 15000);
            ctx.in.Resultat->ElTotal().setEne(2, 0);
            ctx.in.Resultat->CoolMachDi().setEne(1, 2000);
            ctx.in.Resultat->CoolMachDi().setEne(2, 0);
            ctx.in.Resultat->CoolMachWaterDi().setEne(1, 0);
            ctx.in.Resultat->CoolMachWaterDi().setEne(2, 1000);
        };
        qel::calculationRun().steps = &steps;
        qel::Project &p = qel::project();
        p.Qe_Totalyta = 250;
        p.EnergyCost0 = 0.5f;
        p.EnergyCost1 = 1;
        p.EnergyCost2 = 2;
        p.Kostnadt = 100;
        p.RefEnergy0 = 8; // MWh
        p.RefLock2 = 1;   // its own prices
        p.RefEnergyCost0 = 0.25f;
    }

    qeltest::ManualClock clock;
    qel::RunSteps steps;
    bool fail = false;
};

TEST_F(EconomyAfterRun, ACompletedRunPricesBothObjects) {
    qel::CalculateOpenProject({.startedFrom = "test"});
    const qel::EconomiClass &e = *qel::globalObjects().Economy;
    const qel::EconomiClass &r = *qel::globalObjects().EconomyRef;
    // 40 kWh/m² * 250 m² = 10000 kWh at 0.5; 3750 kWh at 1; 750 kWh at 2.
    EXPECT_EQ(e.HeatEnergy, 10000);
    EXPECT_EQ(e.HeatCost, 5000);
    EXPECT_EQ(e.ElectricalCost, 3750);
    EXPECT_EQ(e.CoolingCost, 1500);
    // 5000 + 3750 + 1500 for energy, plus the 100 of Kostnadt.
    EXPECT_EQ(e.OpCost, 10350);
    // The reference: 8 MWh at its own 0.25.
    EXPECT_EQ(r.HeatEnergy, 8000);
    EXPECT_EQ(r.HeatCost, 2000);
    // The difference is the argument less the object itself: 2000 - 5000.
    EXPECT_EQ(e.DiffHeatCost(r), -3000);
}

TEST_F(EconomyAfterRun, AFailedRunLeavesThePairAsItWas) {
    qel::CalculateOpenProject({.startedFrom = "test"});
    // At this price a completed run would give 10000 * 5 = 50000, so an unchanged 5000 proves that
    // the failed run priced nothing.
    qel::project().EnergyCost0 = 5;
    fail = true;
    // The answer is queued before the run, for the message that the failure brings up.
    prompt.answer(qel::MsgResult::OK);
    qel::CalculateOpenProject({.startedFrom = "test"});
    EXPECT_EQ(qel::globalObjects().Economy->HeatCost, 5000);
}

} // namespace
