// The design flow the air-handling editor shows for a supply-air temperature typed there: the estimate over
// the last run's tables, as a run at that temperature gives it, with the system type, full flow and highest
// indoor temperature the editor holds; the run's own tables stay as the run left them.
#include "run_fixture.h"

#include "engine/editor_design_flow.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using qel::EditedAirDayType;
using qel::RunStatus;

// The generic built-in project: a variable-flow system, highest allowed indoor temperature 22 °C, full
// flow 4 l/s m².
EditedAirDayType generic() {
    return EditedAirDayType{1, 2, 4.0f, 22.0};
}

float estimate(qeltest::DefaultProjectRun &f, const EditedAirDayType &e, float t) {
    const std::optional<float> q = qel::EditedDesignAirFlow(f.inputs(), *f.state, e, t);
    EXPECT_TRUE(q.has_value());
    return q.value_or(-1.0f);
}

void runAt(qeltest::DefaultProjectRun &f, float lowerSupplyTemp) {
    f.project->Qe_SupplyAirTemp_low(1) = lowerSupplyTemp;
    f.project->Qe_SupplyAirTemp_low(2) = lowerSupplyTemp;
    f.state = std::make_unique<qel::EngineState>();
    ASSERT_NE(f.run().status, RunStatus::Failed);
}

TEST(EditedDesignAirFlow, FollowsTheTypedTemperatureAsTheHeatBalanceGivesIt) {
    qeltest::DefaultProjectRun f(0);
    runAt(f, 16);
    const float at16 = estimate(f, generic(), 16);
    ASSERT_GT(at16, 0.0f);
    // One heat surplus to carry away: the flow times the lift to 22 °C is the same at every temperature.
    for (float t : {12.0f, 14.0f, 18.0f, 21.5f}) {
        SCOPED_TRACE(t);
        const float q = estimate(f, generic(), t);
        EXPECT_NE(q, at16);
        EXPECT_NEAR(q * (22 - t), at16 * (22 - 16), 1e-4 * at16 * 6);
    }
}

TEST(EditedDesignAirFlow, AgreesWithARunAtTheTypedTemperature) {
    qeltest::DefaultProjectRun f(0);
    runAt(f, 16);
    const float typed = estimate(f, generic(), 13.5f);
    runAt(f, 13.5f);
    EXPECT_FLOAT_EQ(estimate(f, generic(), 13.5f), typed) << "the typed temperature needs no run first";
    // The run's own design flow at that temperature is the same balance, taken at the warmest class of
    // each day part rather than of the whole day: the same within a class. The flow at the temperature
    // of the run before would be 40 % off.
    EXPECT_NEAR(f.state->dayTables.design.CalculatedAirFlow[1], typed, 0.02 * typed);
}

TEST(EditedDesignAirFlow, TakesTheEditorsSettingsNotTheProjects) {
    qeltest::DefaultProjectRun f(0);
    runAt(f, 16);
    ASSERT_NE(f.project->Qe_SupplyAirFlow_Max(1), 3.3f);
    struct Case {
        const char *what;
        double typedMaxIndoorTemp;
        float supplyTemp;
    };
    // Each gives the editor's full flow.
    const Case cases[] = {
        {"no highest indoor temperature (999)", 999, 16},
        {"the highest indoor temperature equal to the supply air", 16, 16},
        {"the supply air above the highest indoor temperature", 15, 16},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EditedAirDayType e = generic();
        e.highestFlow = 3.3f;
        e.typedMaxIndoorTemp = k.typedMaxIndoorTemp;
        EXPECT_FLOAT_EQ(estimate(f, e, k.supplyTemp), 3.3f);
    }
    // A lower highest indoor temperature typed: a smaller lift, more flow.
    EditedAirDayType cooler = generic();
    cooler.typedMaxIndoorTemp = 20;
    EXPECT_GT(estimate(f, cooler, 16), estimate(f, generic(), 16));
}

TEST(EditedDesignAirFlow, LeavesTheRunsTables) {
    qeltest::DefaultProjectRun f(0);
    runAt(f, 16);
    const qel::EngineState &s = *f.state;
    const auto ua = s.envelope.UAByDirection;
    const auto loss = s.lossFactor.LossFactorByClass;
    const auto factors = s.airFlowCalc.AirFlowFactor;
    const float design = s.dayTables.design.CalculatedAirFlow[1];
    EditedAirDayType holiday = generic();
    holiday.dayType = 2;
    estimate(f, generic(), 12);
    estimate(f, holiday, 19);
    EXPECT_EQ(s.envelope.UAByDirection, ua);
    EXPECT_EQ(s.lossFactor.LossFactorByClass, loss);
    EXPECT_EQ(s.airFlowCalc.AirFlowFactor, factors);
    EXPECT_EQ(s.dayTables.design.CalculatedAirFlow[1], design);
}

} // namespace
