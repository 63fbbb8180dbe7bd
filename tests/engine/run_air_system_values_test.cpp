// A run starts its own copies of the unit's table and of the preheating limit from the project: a limit
// above the outdoor temperatures heats the outdoor air in the coil, and the table's fan data reach the run.
#include "engine/air_system_run_values.h"

#include "run_fixture.h"

#include <gtest/gtest.h>

namespace {

using qel::RunStatus;

struct Outcome {
    float coil = 0;     // the heating coil's yearly energy
    float lowLimit = 0; // the run's preheating limit of the weekday, °C
    float motor = 0;    // the run's supply-motor efficiency of the weekday, %
};

Outcome runWith(float lowLimit, float motorEfficiency) {
    qeltest::DefaultProjectRun f(0);
    qel::Project &p = *f.project;
    for (int d = 1; d <= 2; ++d) {
        p.Qe_Systemval(d) = 1;
        p.SfpFlowData1(d) = lowLimit;
        p.ComponentEnergyByDayType(d, 3, 1) = motorEfficiency;
    }
    const qel::RunOutcome out = f.run();
    EXPECT_NE(out.status, RunStatus::Failed);
    return {f.store.Resultat().HeatBatt().Ene(0), f.state->airSystem.LowLimit(1),
            f.state->airSystem.ComponentEnergyByDayType(1, 3, 1)};
}

TEST(RunAirSystemValues, TheRunTakesTheProjectsLimitAndUnitTable) {
    const Outcome none = runWith(-99, 90);
    const Outcome preheated = runWith(10, 80);
    EXPECT_EQ(none.lowLimit, -99);
    EXPECT_EQ(none.motor, 90);
    EXPECT_EQ(preheated.lowLimit, 10);
    EXPECT_EQ(preheated.motor, 80);
    EXPECT_GT(preheated.coil, none.coil) << "the coil preheats the outdoor air to 10 °C";
}

} // namespace
