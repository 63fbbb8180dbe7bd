// The design power worked out on the tables a whole run of the built-in project leaves: the ventilation
// air is designed with the air flow and supply-air temperature the run had at the design class.
#include "run_fixture.h"

#include "results/design_power.h"

#include <gtest/gtest.h>

namespace {

qel::ResultContext designContext(qeltest::DefaultProjectRun &f) {
    qel::StandardRunState &w = f.state->wiring;
    return qel::ResultContext{f.store,          *w.resultTables, *w.climateHours,     *w.periods,
                              *w.resultProject, *w.hotWater,     qel::ResultOptions{}};
}

// The program's design temperatures, day and night apart, indoor 21 °C; flags the gains and rises counted.
qel::DesignPowerData programRecord(std::int16_t gains) {
    qel::DesignPowerData d;
    d.DUTChoice.at(0) = vb::vbTrue;
    d.EUTChoice.at(0) = vb::vbTrue;
    d.DiffDay = 1;
    d.ITemp = 21.0f;
    d.UA = 0.1f;
    d.FreeEffChoice = gains;
    return d;
}

} // namespace

TEST(DesignPowerAfterRun, VentilationCoilUsesTheRunsAirFlowAndSupplyAir) {
    qeltest::DefaultProjectRun f(0);
    ASSERT_EQ(f.run().status, qel::RunStatus::Completed);
    qel::ResultContext ctx = designContext(f);
    const int dt = ctx.run.USERDAY_I;
    qel::DesignPowerData d = programRecord(0); // no gains, no rise before the coil
    qel::CalcDesignPower(ctx, d);

    const qel::EngineState &s = *f.state;
    for (int part = 1; part <= 2; ++part) {
        const int L = s.climate.TempClassMin[part];
        const float Q = s.tables.AirFlowByClass[dt][part][L];
        const float Ts = s.tables.InAirTemp_Room[dt][part][L];
        const float Te = s.climate.HourClassMin[part] / 2.0f;
        ASSERT_GT(Q, 0.01f) << part; // the built-in project ventilates at its coldest class
        ASSERT_LT(f.project->SfpFlowData1(dt), Te) << part; // no pre-heating of the outdoor air
        EXPECT_FLOAT_EQ(d.DesignAirFlow.at(part), Q) << part;
        EXPECT_FLOAT_EQ(d.TempBeforeCoil.at(part), Te) << part;
        // Air heated from the outdoor to the supply temperature: flow x dT x 1.2156 W per l/s and K.
        EXPECT_NEAR(d.CoilPower.at(part), (Ts - Te) * Q * 1.2156, 1e-3) << part;
        EXPECT_NEAR(d.TotalPower.at(part), d.CoilPower.at(part) + d.BuildingPower.at(part - 1), 1e-4) << part;
    }
}
