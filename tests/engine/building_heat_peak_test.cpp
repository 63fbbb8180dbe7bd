// The building's peak heat, secondary heat and the water-cooled machines of a class and day part.
#include "engine/building_heat_peak.h"

#include "flow_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::FlowFixture;

namespace {

// Class 40 (20 °C), balance 15 °C, L = 2 W/m²K: the room needs 10 W/m² taken away. Flow 1 l/s m² from a
// 24 °C room with 20 °C supply air takes 4 x 1.2156 = 4.8624 W/m². 100 hours, 1000 m².
struct Peak : FlowFixture {
    // The values are positional, so a member added or moved in the inputs shifts the ones after
    // it. Tests change single members by name before run().
    BuildingHeatPeakInputs in{1,      40,      1.0f, 20.0f, 24.0f, 20.0f, 15.0f, 2.0f, 20.0f, 10.0f,
                              100.0f, 1000.0f, 3.0f, 3,     1,     0,     0,     0,    10.0f};
    RoomCoolingPowers out;
    // The pass answers in two ways: the room's powers come back in out, while class powers, peaks
    // and energies are read from the tables, locals and bookings.
    void run() { out = BuildingHeatPeakAndWaterCooling(in, *tables, locals, booking); }
};

constexpr float kSupplyCool = 4.8624f;
// 10 - 4.8624 = 5.1376 W/m² is left for free cooling or the chiller.
constexpr float kMissing = 10.0f - kSupplyCool;

} // namespace

TEST(BuildingHeatPeak, PeakOnlyWhenTheBalanceLiesAboveTheOutdoorTemperature) {
    struct Case {
        int c;
        float balance, excess, peak;
    };
    // Class numbers count half degrees: class 0 is 0 °C, so 15 K of excess times 2 W/m²K gives a
    // peak of 30. Class -20 is -10 °C, hence -12.5 + 10 = -2.5. The excess keeps its sign, while
    // the peak stops at zero.
    const Case cases[] = {{0, 15, 15, 30}, {30, 15, 0, 0}, {40, 15, -5, 0}, {-20, -12.5f, -2.5f, 0}};
    for (const Case &k : cases) {
        // A new fixture for each case, because the first case's peak of 30 would outlast the zeros
        // after it in a kept maximum.
        Peak f;
        f.in.c = k.c;
        f.in.BalanceTemp = k.balance;
        f.run();
        EXPECT_FLOAT_EQ(f.locals.BalanceExcess[1], k.excess) << k.c;
        EXPECT_FLOAT_EQ(f.resultat->BuildingHeat().Eff(1), k.peak) << k.c;
        EXPECT_FLOAT_EQ(f.resultat->BuildingHeat().Ene(1), 0) << k.c; // a maximum only
    }
}

TEST(BuildingHeatPeak, SecondaryHeatWhileTheRoomSitsAtItsMinimum) {
    struct Case {
        float step, TR, minimum, room;
        float power; // W/m²
    };
    const Case cases[] = {
        {22, 20, 20, 21, 2.4312f}, // 2 K short at 1 l/s m², the room 1 K above its minimum
        {22, 20, 20, 20, 2.4312f}, {22, 20, 20, 21.5f, 0}, // the room 1.5 K above its minimum
        {20, 20, 20, 20, 0},                               // the supply air as warm as needed
        {18, 20, 20, 20, 0},
    };
    for (const Case &k : cases) {
        Peak f;
        f.in.Qe_Systemval = 1;
        f.in.AirStepTemp = k.step;
        f.in.TR = k.TR;
        f.in.Lv_InDoorTemp_Min = k.minimum;
        f.in.RR = k.room;
        // The 99s show that the pass overwrites both values, also with zero when no secondary heat
        // is due.
        f.tables->HeatPowerByClass(1, 1, 40) = 99;
        f.locals.DayPartHeat(1, 1) = 99;
        f.run();
        EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(1, 1, 40), k.power) << k.room;
        EXPECT_FLOAT_EQ(f.locals.DayPartHeat(1, 1), k.power * 1000 / 1000) << k.room; // kW over 1000 m²
        // Energy is per m²: 2.4312 W/m² over 100 hours is 243.12.
        EXPECT_FLOAT_EQ(f.ene(ComponentId::SecHeat, 1), k.power * 100) << k.room;
    }
}

TEST(BuildingHeatPeak, WaterCoolingByMachineAndSwitches) {
    struct Case {
        const char *what;
        std::int16_t system, ac, acNight, nightFan, freeCool;
        int d;
        float outdoor, CF, roomTemp;
        float free, water, el, di; // W/m² of the pass
    };
    const float m = kMissing;
    // With the room at 30 °C the supply air takes 10 x 1.2156 = 12.156 W/m², more than the 10
    // needed, and the rest is held at zero instead of turning negative.
    const Case cases[] = {
        {"electric chiller, CF 3", 3, 1, 0, 0, 0, 1, 10, 3, 24, 0, m, m / 3, 0},
        {"district cooling, CF 1", 3, 1, 0, 0, 0, 1, 10, 1, 24, 0, m, 0, m},
        {"CF 0 read as 0.01", 3, 1, 0, 0, 0, 1, 10, 0, 24, 0, m, m / 0.01f, 0},
        {"free cooling at its limit", 3, 1, 0, 0, 1, 1, 10, 3, 24, m, 0, 0, 0},
        {"free cooling chosen, too warm", 3, 1, 0, 0, 1, 1, 10.5f, 3, 24, 0, m, m / 3, 0},
        {"free cooling, CF 1", 3, 1, 0, 0, 1, 1, 10, 1, 24, m, 0, 0, 0},
        {"supply air covers the need", 3, 1, 0, 0, 0, 1, 10, 3, 30, 0, 0, 0, 0},
        {"not water cooling", 1, 1, 0, 0, 0, 1, 10, 3, 24, 0, 0, 0, 0},
        {"cooling off", 3, 0, 0, 0, 0, 1, 10, 3, 24, 0, 0, 0, 0},
        {"night, night fan without night cooling", 3, 1, 0, 1, 0, 2, 10, 3, 24, 0, 0, 0, 0},
        {"night, night fan and night cooling", 3, 1, 1, 1, 0, 2, 10, 3, 24, 0, m, m / 3, 0},
        {"night, switches 1 and 2 share no bit", 3, 1, 2, 1, 0, 2, 10, 3, 24, 0, 0, 0, 0},
        {"day, cooling switch 2", 3, 2, 0, 0, 0, 1, 10, 3, 24, 0, m, m / 3, 0},
    };
    for (const Case &k : cases) {
        Peak f;
        f.in.Qe_Systemval = k.system;
        f.in.Bl_AC = k.ac;
        f.in.Bl_ACnight = k.acNight;
        f.in.Qe_NightFan = k.nightFan;
        f.in.Bl_FreeCool = k.freeCool;
        f.in.d = k.d;
        // The cooling need follows class 40 and stays at 10 W/m²; this temperature only decides
        // whether chosen free cooling can run.
        f.in.OutdoorTemp = k.outdoor;
        f.in.Qe_CoolFactor = k.CF;
        f.in.RR = k.roomTemp;
        f.run();
        const int d = k.d;
        EXPECT_FLOAT_EQ(f.out.FreeCoolPower, k.free) << k.what;
        EXPECT_FLOAT_EQ(f.out.WaterCoolPower, k.water) << k.what;
        // The returned free cooling is the full power, but a third of it is booked unless the
        // factor is 1: 5.1376 / 3 x 100 h = 171.25. The 3 is the factor of the one other case that
        // cools freely.
        const float freeBooked = k.CF == 1 ? k.free : k.free / 3;
        EXPECT_NEAR(f.ene(ComponentId::CoolMachWaterFree, d), freeBooked * 100, 1e-3) << k.what;
        EXPECT_NEAR(f.ene(ComponentId::CoolMachWater, d), k.water * 100, 1e-3) << k.what;
        // The tolerance grows with the value, since factor 0 books about 51376, where neighbouring
        // floats lie 0.004 apart. An expected zero must be met exactly.
        EXPECT_NEAR(f.ene(ComponentId::CoolMachWaterEl, d), k.el * 100, 1e-3 * k.el) << k.what;
        EXPECT_NEAR(f.ene(ComponentId::CoolMachWaterDi, d), k.di * 100, 1e-3) << k.what;
        EXPECT_FLOAT_EQ(f.tables->CoolingByClass(d, 40)[3], k.water) << k.what;
    }
}

TEST(BuildingHeatPeak, RoomAndSupplyCoolingReported) {
    Peak f;
    f.run();
    // The need is reported whole, (20 - 15) x 2, before the supply air's share is taken off.
    EXPECT_FLOAT_EQ(f.out.RoomCoolNeed, 10);
    EXPECT_FLOAT_EQ(f.out.SupplyCoolPower, kSupplyCool);
}

TEST(BuildingHeatPeak, AnOverflowingPowerIsTheRunTimeError) {
    Peak f;
    // Close to the float maximum of about 3.4e38: times 1.2156, a single kelvin already exceeds
    // it, and the pass must throw instead of returning infinity.
    f.in.Q = 3e38f;
    f.in.AirStepTemp = 40;
    f.in.RR = 20;
    f.in.Qe_Systemval = 1;
    EXPECT_THROW(f.run(), vb::Overflow);
}
