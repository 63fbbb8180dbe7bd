// The supply-air temperature of a class by day and by night, and the indoor-temperature cap it is held
// under.
#include "engine/supply_air_temp.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace qel;

// Stands in for the air-side calculations. Each flow call returns 1 and the two indoor-temperature
// calls return 0, so a test steers SupplyAirCalc only through nightCooling and modeTemp and reads
// back how often the two counted methods were called.
class FakeAirSide : public AirSideOperations {
public:
    bool nightCooling = false;
    float modeTemp = 0;
    int limitCalls = 0;
    int modeCalls = 0;
    float AirFlowBySystemMode(std::int16_t, float) override { return 1; }
    float AirFlowLimitBySystemMode(std::int16_t, float, bool) override { return 1; }
    bool NightCoolingActive(float) override { return nightCooling; }
    float AirFlowForIndoorTemp(std::int16_t, std::int16_t, float, float, float) override { return 1; }
    float AirTempBySystemMode(std::int16_t, std::int16_t, float, float) override {
        ++modeCalls;
        return modeTemp;
    }
    float IndoorTempAtAirFlowLimit(std::int16_t, std::int16_t, float) override { return 0; }
    float LimitToClassTemperature(std::int16_t, std::int16_t, float) override {
        // Counted only: the 0 returned is no realistic temperature, so a test that gets here
        // checks the number of calls and not the resulting supply air.
        ++limitCalls;
        return 0;
    }
    float IndoorTempAtAirFlow(std::int16_t, std::int16_t, float, float) override { return 0; }
};

// Settings and class values shared by the tests: system kind 1 with air flow, and a curve falling
// from 22 °C at -20 °C outdoors to 16 °C at +20 °C. Tests override single fields before calling
// SupplyAirCalc.
struct Fixture {
    SupplyAirTempSettings in;
    SupplyAirClassValues cls;
    ColumnClassTable indoor{};
    ColumnClassTable supply{};
    SupplyAirTempState state;
    FakeAirSide ops;

    Fixture() {
        in.Qe_Systemval = 1;
        in.Qe_UteTempMin_inblas = -20;
        in.Qe_UteTempMax_inblas = 20;
        in.Qe_SupplyAirTemp_low = 16;
        in.Qe_SupplyAirTemp_high = 22;
        in.Qe_SupplyAirFlow_Dim = 1;
        for (int e = 1; e <= 2; ++e)
            indoor(e).fill(40); // far above every supply-air temperature: no cap
        cls.InDoorTempMinDay = cls.InDoorTempMinNight = 18;
    }
    // Gives day and night the same outdoor and intake temperature. A test that must tell them
    // apart sets the fields of cls itself.
    void at(float outdoor) {
        cls.OutdoorDay = cls.OutdoorNight = outdoor;
        cls.IntakeDay = cls.IntakeNight = outdoor;
    }
};

TEST(SupplyAirCalc, CoolingCurveAndBaseValues) {
    struct Case {
        const char *what;
        std::int16_t acDay, acNight;
        float high, outdoor;
        float day, night;
    };
    // The curve is linear between its ends: at 0 °C it gives 22 - 6 x 20/40 = 19. Without it the
    // day takes intake + 1, at least 16. The last two rows fix the night's boundary: an intake of
    // 14.5 is raised to 16, while 15, exactly one kelvin below, stays 15.
    const Case cases[] = {
        {"curve at the cold end", 1, 1, 22, -20, 22, 22},
        {"curve in the middle", 1, 1, 22, 0, 19, 19},
        {"curve at the warm end", 1, 1, 22, 20, 16, 16},
        {"night off: night keeps its base value", 1, 0, 22, 0, 19, 16},
        {"no upper temperature at -50: no curve", 1, 1, -50, 18, 19, 18},
        {"cold: raised to the lower temperature", 0, 0, 22, 14.5f, 16, 16},
        {"one kelvin below low: intake + 1 by day, intake at night", 0, 0, 22, 15, 16, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.in.Bl_AC = c.acDay;
        f.in.Bl_ACnight = c.acNight;
        f.in.Qe_SupplyAirTemp_high = c.high;
        f.at(c.outdoor);
        // The class stays 10 in all rows while the outdoor temperature changes: the temperatures
        // come from cls, and the class number selects the table entries.
        SupplyAirCalc(1, 10, f.in, f.cls, f.indoor, f.supply, f.state, f.ops);
        EXPECT_FLOAT_EQ(f.supply(1)(10), c.day);
        EXPECT_FLOAT_EQ(f.supply(2)(10), c.night);
        // The cap of 40 does not bite here, so entry -1 equals entry 1. They part once the cap
        // acts, as in the next test.
        EXPECT_FLOAT_EQ(f.supply(-1)(10), c.day);
        EXPECT_FLOAT_EQ(f.state.SupplyAirSettledByClass(1)(1)(10), c.day);
        EXPECT_FLOAT_EQ(f.state.SupplyAirSettledByClass(1)(2)(10), c.night);
    }
}

TEST(SupplyAirCalc, IndoorCapFromTheThreeClassesBelow) {
    Fixture f;
    f.in.Bl_AC = 1;
    f.in.Qe_SupplyAirTemp_high = 23;
    // Outdoor air at 10 °C lies below the cold end at 30 °C, where the curve is held at 23.
    // Continued along its slope it would give 23 + 20 x 0.7 = 37.
    f.in.Qe_UteTempMin_inblas = 30; // the curve gives its upper temperature, 23
    f.in.Qe_UteTempMax_inblas = 40;
    f.at(10);
    const std::int16_t q = 20;
    // The cap of class q reads the indoor temperatures of q - 3 to q - 1, so those must be filled
    // before q is calculated. It adds half the rise over the two steps to the nearest class: 21 +
    // (21 - 20) / 2 = 21.5.
    f.indoor(1)(q - 3) = 20.0f;
    f.indoor(1)(q - 2) = 20.4f;
    f.indoor(1)(q - 1) = 21.0f;
    EXPECT_NEAR(ExtrapolateIndoorTemp(1, q, f.indoor, 18), 21.5f, 1e-5);
    EXPECT_FLOAT_EQ(ExtrapolateIndoorTemp(1, q, f.indoor, 22), 22); // the lowest allowed is the floor
    SupplyAirCalc(2, q, f.in, f.cls, f.indoor, f.supply, f.state, f.ops);
    EXPECT_NEAR(f.supply(1)(q), 21.5f, 1e-5);
    // Entry -1 keeps the curve's value from before the cap; only entry 1 and the settled table
    // take the 21.5.
    EXPECT_FLOAT_EQ(f.supply(-1)(q), 23);
    EXPECT_NEAR(f.state.SupplyAirSettledByClass(2)(1)(q), 21.5f, 1e-5);
}

TEST(SupplyAirCalc, LowestClassesUseTheLowestClassThatExists) {
    Fixture f;
    f.indoor(1)(-100) = 19;
    f.indoor(1)(-99) = 20;
    // Class -98 must not count in its own cap, which uses 20, 19 and again 19: 20 + (20 - 19) / 2
    // = 20.5.
    f.indoor(1)(-98) = 21;
    // q = -100: every class below is -100 itself; q = -99: a1 = 19, a2 = a3 = 19.
    EXPECT_FLOAT_EQ(ExtrapolateIndoorTemp(1, -100, f.indoor, 0), 19);
    EXPECT_FLOAT_EQ(ExtrapolateIndoorTemp(1, -99, f.indoor, 0), 19);
    EXPECT_FLOAT_EQ(ExtrapolateIndoorTemp(1, -98, f.indoor, 0), 20.5f);
    f.at(-50);
    // Class -97 is the first with three real classes below it, so the loop covers each shortened
    // case and the first ordinary one.
    for (std::int16_t q = -100; q <= -97; ++q)
        EXPECT_NO_THROW(SupplyAirCalc(1, q, f.in, f.cls, f.indoor, f.supply, f.state, f.ops));
    EXPECT_THROW(SupplyAirCalc(1, 101, f.in, f.cls, f.indoor, f.supply, f.state, f.ops),
                 vb::SubscriptOutOfRange);
}

// A day part without heating starts with -999 below the class range (its lowest allowed temperature, which
// is no temperature): the classes that hold one stand in, and with none below there is nothing to cap at.
TEST(SupplyAirCalc, ClassesWithoutATemperatureGiveNoCap) {
    constexpr float none = -999;
    // An infinite cap leaves the supply temperature as it is when the smaller of the two is taken;
    // -999 would replace it.
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *what;
        float a3, a2, a1, lowest, expected;
    };
    const Case cases[] = {
        {"nothing below, no lowest allowed", none, none, none, none, inf},
        {"nothing below, a lowest allowed", none, none, none, 20, 20},
        {"one class below: no trend", none, none, 15, none, 15},
        {"two classes below: the lower stands in for the third", none, 14, 15, none, 15.5f},
        {"three classes below, as ever", 13, 14, 15.5f, none, 16.75f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        const std::int16_t q = -21;
        for (int k = -100; k < q; ++k)
            f.indoor(1)(k) = none;
        f.indoor(1)(q - 3) = c.a3;
        f.indoor(1)(q - 2) = c.a2;
        f.indoor(1)(q - 1) = c.a1;
        // Compared exactly, because EXPECT_FLOAT_EQ would also accept the largest finite floats in
        // place of infinity. The finite values expected here are exact in binary.
        EXPECT_EQ(ExtrapolateIndoorTemp(1, q, f.indoor, c.lowest), c.expected);
    }

    // The lowest class of an unheated day at -10.5 °C: the supply air is the system's lower temperature,
    // 16 °C, not the -999 below the range.
    Fixture f;
    const std::int16_t q = -21;
    f.cls.InDoorTempMinDay = none;
    for (int k = -100; k < q; ++k)
        f.indoor(1)(k) = none;
    f.at(-10.5f);
    SupplyAirCalc(1, q, f.in, f.cls, f.indoor, f.supply, f.state, f.ops);
    EXPECT_FLOAT_EQ(f.supply(1)(q), 16);
    EXPECT_FLOAT_EQ(f.state.SupplyAirSettledByClass(1)(1)(q), 16);
}

TEST(SupplyAirCalc, ActiveNightCoolingLimits) {
    struct Case {
        const char *what;
        std::int16_t minAuto, maxAuto;
        float minTemp, maxTemp, chiller, intake;
        float night;
    };
    // The unused own limits, 0 and 99, lie far from the intake, so a row fails if the automatic
    // switch is ignored. In the fourth row the cap of 22 is exceeded, but without the chiller the
    // night air stays at 25 + 1 = 26.
    const Case cases[] = {
        {"below low, auto floor", 1, 0, 0, 99, 0, 10, 16},
        {"below own floor", 0, 0, 12, 99, 0, 10, 12},
        {"above high, auto cap with chiller", 0, 1, 0, 99, 1, 25, 22},
        {"above high, no chiller: intake + 1", 0, 1, 0, 99, 0, 25, 26},
        {"above own cap with chiller", 0, 0, 0, 20, 1, 25, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.ops.nightCooling = true;
        f.in.NightCoolMinInAirAuto = c.minAuto;
        f.in.NightCoolMaxInAirAuto = c.maxAuto;
        f.in.NightCoolMinInAirTemp = c.minTemp;
        f.in.NightCoolMaxInAirTemp = c.maxTemp;
        f.in.NightCoolUseChiller = c.chiller;
        f.at(c.intake);
        SupplyAirCalc(1, 0, f.in, f.cls, f.indoor, f.supply, f.state, f.ops);
        EXPECT_FLOAT_EQ(f.supply(-2)(0), c.night);
    }
}

TEST(SupplyAirCalc, SystemsWithoutAirTreatmentTakeTheIntakeAir) {
    for (std::int16_t kind : {4, 5}) {
        Fixture f;
        f.in.Qe_Systemval = kind;
        f.cls.IntakeDay = 3;
        f.cls.IntakeNight = 1;
        // Marker values: 77 and 66 must survive, which shows that these systems write only entries
        // 1 and 2 and leave the settled table alone.
        f.supply(-1)(0) = 77;
        f.state.SupplyAirSettledByClass(1)(1)(0) = 66;
        SupplyAirCalc(1, 0, f.in, f.cls, f.indoor, f.supply, f.state, f.ops);
        EXPECT_FLOAT_EQ(f.supply(1)(0), 3);
        EXPECT_FLOAT_EQ(f.supply(2)(0), 1);
        EXPECT_FLOAT_EQ(f.supply(-1)(0), 77);
        EXPECT_FLOAT_EQ(f.state.SupplyAirSettledByClass(1)(1)(0), 66);
        EXPECT_EQ(f.ops.modeCalls, 0);
    }
}

TEST(SupplyAirCalc, ControlModeCallsOnlyWithAnAirSystemAndFlow) {
    struct Case {
        std::int16_t kind;
        float dim;
        int limitCalls;
    };
    // The control mode is asked once per day part in every row, hence 2 mode calls. The limit to
    // the class temperature follows only when there is both an air system and a design flow; kind
    // 0 or a flow of 0 skips it.
    const Case cases[] = {{1, 1, 2}, {0, 1, 0}, {1, 0, 0}};
    for (const Case &c : cases) {
        Fixture f;
        f.in.Qe_Systemval = c.kind;
        f.in.Qe_SupplyAirFlow_Dim = c.dim;
        f.ops.modeTemp = 50; // above either supply-air temperature
        f.at(0);
        SupplyAirCalc(1, 0, f.in, f.cls, f.indoor, f.supply, f.state, f.ops);
        EXPECT_EQ(f.ops.modeCalls, 2);
        EXPECT_EQ(f.ops.limitCalls, c.limitCalls);
    }
}

} // namespace
