// The temperature the heating coil heats the supply air to, per class and day part.
#include "engine/air_heat_step.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Stands in for the air side with constant answers, so an outcome below depends only on the step's
// inputs. Night cooling is reported as off, and no heat balance is solved here.
class FakeAirSide : public AirSideOperations {
public:
    float modeFlow = 1;
    float AirFlowBySystemMode(std::int16_t, float) override { return modeFlow; }
    float AirFlowLimitBySystemMode(std::int16_t, float, bool) override { return 1; }
    bool NightCoolingActive(float) override { return false; }
    float AirFlowForIndoorTemp(std::int16_t, std::int16_t, float, float, float) override { return 1; }
    float AirTempBySystemMode(std::int16_t, std::int16_t, float, float) override { return 0; }
    float IndoorTempAtAirFlowLimit(std::int16_t, std::int16_t, float) override { return 0; }
    float LimitToClassTemperature(std::int16_t, std::int16_t, float) override { return 0; }
    float IndoorTempAtAirFlow(std::int16_t, std::int16_t, float, float) override { return 0; }
};

// Only the base couples the building here, at the indoor temperature unless a case moves the ground,
// so the required supply air is Ti + (BalansTemp - IndoorBalanceTemp) - UA5 (Tg - Ti) / C with
// C = 1.2156 W/K (1 l/s m² over 1 m²).
TEST(AirHeatStepForClass, Outcomes) {
    // balanceRise goes into BalansTemp while IndoorBalanceTemp keeps its default, so it is the
    // whole difference between the two. groundAbove is counted from the indoor temperature of the
    // day part under test, and inv becomes InvLossFactor.
    struct Case {
        const char *what;
        std::int16_t p;
        float SA, day, night, cycleStart, minDay, minNight, balanceRise, groundAbove, inv;
        float expected;
    };
    // The third row needs 19 + 4 = 23 °C and is cut to the day minimum of 20; night rows are cut
    // to the night minimum instead. The last two rows both need 19 + 12 - 10 / 1.2156 = 22.8 °C
    // and differ only in inv: 1 leaves the air at 16, 5 heats it to 20. For the cooler night part,
    // a cycle start of 18.5 over a minimum of 18 stops the heating, but exactly 18 does not.
    const Case cases[] = {
        {"supply air suffices: 17.05 < 17 + 0.1", 1, 17, 19, 18, 18, 20, 18, -1.95f, 0, 1, 17},
        {"17.2 goes on, below the minimum", 1, 17, 19, 18, 18, 20, 18, -1.8f, 0, 1, 17.2f},
        {"capped at the lowest allowed temperature", 1, 16, 19, 18, 18, 20, 18, 4, 0, 1, 20},
        {"below the minimum stays", 1, 16, 19, 18, 18, 20, 18, -1, 0, 1, 18},
        {"warmer day part above its minimum: no heat", 1, 16, 21, 18, 18, 20, 18, 4, 0, 1, 16},
        {"warmer night part above its minimum: no heat", 2, 16, 18, 21, 18, 20, 18, 4, 0, 1, 16},
        {"cooler day part, cycle start above the minimum: no heat", 1, 16, 18, 21, 20.5f, 20, 18, 4, 0, 1,
         16},
        {"cooler night part above its minimum, cycle start too: no heat", 2, 16, 19, 18.5f, 18.5f, 20, 18, 4,
         0, 1, 16},
        {"cooler night part above its minimum, cycle start at it: heat", 2, 16, 19, 18.5f, 18, 20, 18, 4, 0,
         1, 18},
        {"cooler night held at its own minimum, cycle start at the day's: heat", 2, 16, 20, 17, 20, 20, 17, 4,
         0, 1, 17},
        {"cooler night part, cycle start at the minimum: heat", 2, 16, 19, 17, 18, 20, 18, 4, 0, 1, 18},
        {"free-running well above: no heat", 1, 16, 19, 18, 18, 20, 18, 12, 10, 1, 16},
        {"free-running above by less than the supply air's drop", 1, 16, 19, 18, 18, 20, 18, 12, 10, 5, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AirHeatStepInputs in;
        in.SupplyAir = c.SA;
        in.IndoorDay = c.day;
        in.IndoorNight = c.night;
        in.CycleStart = c.cycleStart;
        in.InDoorTempMinDay = c.minDay;
        in.InDoorTempMinNight = c.minNight;
        in.BalansTemp = c.balanceRise;
        in.UA5 = 1;
        // Placing the ground relative to this temperature makes the base term vanish whenever
        // groundAbove is 0.
        const float Ti = c.p == 1 ? c.day : c.night;
        in.GroundTemp = Ti + c.groundAbove;
        in.InvLossFactor = c.inv;
        in.Qe_Totalyta = 1;
        FakeAirSide ops;
        // A value no case yields, so the check after the call proves that t was written: class 8
        // is 8 / 2 = 4 °C, also in the rows without heating.
        float t = 99;
        EXPECT_NEAR(AirHeatStepForClass(t, 8, c.p, 1, 0, in, ops), c.expected, 1e-4);
        EXPECT_FLOAT_EQ(t, 4);
    }
}

// The fourth argument is 0 here and 1 in the other tests. The step then returns before it writes
// t, which keeps its 99.
TEST(AirHeatStepForClass, NoFlowKeepsTheSupplyAirAndTheTemperature) {
    AirHeatStepInputs in;
    in.SupplyAir = 15;
    FakeAirSide ops;
    float t = 99;
    EXPECT_FLOAT_EQ(AirHeatStepForClass(t, 8, 1, 0, 0, in, ops), 15);
    EXPECT_FLOAT_EQ(t, 99);
}

// No UA is set, so nothing couples the building to its surroundings, and the step must report this
// with its own exception.
TEST(AirHeatStepForClass, BuildingWithoutConductancesStopsBeforeDividing) {
    AirHeatStepInputs in;
    in.SupplyAir = 16;
    in.IndoorDay = 19;
    in.IndoorNight = 18;
    in.InDoorTempMinDay = 20;
    in.BalansTemp = 4; // a deficit the supply air must cover
    in.Qe_Totalyta = 1;
    FakeAirSide ops;
    float t = 0;
    EXPECT_THROW(AirHeatStepForClass(t, 8, 1, 1, 0, in, ops), AirHeatStepFailure);
    // A zero floor area alone is guarded: the heat-capacity flow counts as 1.
    in.Qe_Totalyta = 0;
    // Gives the building a conductance, so that the zero floor area is the one thing left that
    // could fail.
    in.UA6 = 2;
    in.IndoorDay = 19;
    EXPECT_NO_THROW(AirHeatStepForClass(t, 8, 1, 1, 0, in, ops));
}

} // namespace
