// The internal gains of a class and day part, and building heat or chiller.
#include "engine/users_gains.h"

#include "flow_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::FlowFixture;

namespace {

// Class 0 (0 °C), L = 2 W/m²K, lowest indoor temperature 20 °C, 100 hours; the class lasts 30 h by day and
// 70 h by night.
struct Gains : FlowFixture {
    UsersGainInputs in{1,     0,     0.5f, 2.0f,  10.0f,  3.0f, 6.0f,   2.0f,  0,    0.3f,
                       20.0f, 10.0f, 2.0f, 15.0f, 100.0f, 0.3f, 100.0f, 30.0f, 70.0f};
    InternalGainPowers gains;
    Gains() {
        for (int d = 1; d <= 2; ++d) {
            // Winter (s = 2) and summer (s = 1) loads of lighting, people and machines.
            resultat->User(1, 2)->setEne(d, 8);
            resultat->User(1, 1)->setEne(d, 4);
            resultat->User(2, 2)->setEff(d, 6);
            resultat->User(2, 1)->setEff(d, 2);
            resultat->User(3, 2)->setEne(d, 10);
            resultat->User(3, 1)->setEne(d, 20);
            resultat->Exch(2, 2)->setEff(d, 3);
            resultat->Exch(2, 1)->setEff(d, 1);
        }
    }
    void run() { UsersGainsAndChiller(in, gains, *tables, booking); }
    // As the flow calculation calls it: the users' loads taken from the result once beforehand.
    void runWithSources() {
        const UserLoadSources sources = UserLoadSourcesOf(*resultat);
        UsersGainsAndChiller(in, gains, *tables, booking, &sources);
    }
};

} // namespace

// The mass takes 30 % of the sunnier day part's surplus and gives it back in the other one, weighted by the
// class's own hours (30 h by day, 70 h by night): the class's solar energy stays what it was and neither
// part goes negative.
TEST(UsersGains, SolarSurplusShiftedToTheOtherDayPart) {
    struct Case {
        float S1, S2;       // W/m², the class's solar gain by day and by night
        float dayH, nightH; // h of the class by day and by night
        float day, night;   // W/m², after the shift
    };
    const Case cases[] = {
        {6, 2, 30, 70, 6 - 0.3f * 4, 2 + 0.3f * 4 * 3 / 7.0f}, // 4.8 and 2.514
        {10, 0, 30, 70, 10 - 0.3f * 10, 0.3f * 10 * 3 / 7.0f}, // 7 and 1.286: no negative night
        {1, 3, 30, 70, 1 + 0.3f * 2 * 7 / 3.0f, 3 - 0.3f * 2}, // a sunnier night gives to the day: 2.4, 2.4
        {5, 5, 30, 70, 5, 5},                                  // nothing to shift
        {6, 2, 10, 14, 4.8f, 2 + 1.2f / 1.4f},                 // 10 h and 14 h: 4.8 and 2.857
        {6, 2, 30, 0, 6, 2},                                   // no night hours: nowhere to go
        {1, 3, 0, 70, 1, 3},                                   // no day hours
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.S1 << " " << k.S2 << " " << k.dayH << " " << k.nightH);
        Gains f;
        f.in.SolarLoadDay = k.S1;
        f.in.SolarLoadNight = k.S2;
        f.in.ClassDayHours = k.dayH;
        f.in.ClassNightHours = k.nightH;
        f.run();
        EXPECT_NEAR(f.gains.SolarPower[1], k.day, 1e-5);
        EXPECT_NEAR(f.gains.SolarPower[2], k.night, 1e-5);
        EXPECT_NEAR(k.dayH * f.gains.SolarPower[1] + k.nightH * f.gains.SolarPower[2],
                    k.dayH * k.S1 + k.nightH * k.S2, 1e-4);
    }
    // The night pass keeps what the day pass set.
    Gains f;
    f.run();
    f.in.d = 2;
    f.in.SolarLoadDay = 50;
    f.run();
    EXPECT_NEAR(f.gains.SolarPower[1], 4.8f, 1e-5);
    EXPECT_NEAR(f.gains.SolarPower[2], 2 + 1.2f * 3 / 7.0f, 1e-5);
    // The class table's own values when stored heat is shown.
    f.in.ViewStoredHeat = 1;
    f.run();
    EXPECT_FLOAT_EQ(f.gains.SolarPower[2], 2.0f);
    EXPECT_FLOAT_EQ(f.gains.PersonPower[2], 3.0f);
}

TEST(UsersGains, WinterToSummerByTheShareOfTheYear) {
    struct Case {
        float share; // %
        float light, users, shifted, aux;
    };
    const Case cases[] = {
        {0, 8, 6, 3, 10},  {20, 8, 6, 3, 10},  {45, 6, 4, 2, 15},
        {70, 4, 2, 1, 20}, {100, 4, 2, 1, 20}, {30, 7.2f, 5.2f, 2.6f, 12}, // a fifth of the way
    };
    for (const Case &c : cases)
        for (const bool sourcesOnce : {false, true}) {
            SCOPED_TRACE(sourcesOnce);
            Gains f;
            f.in.Kv_FikPartOfYear = c.share;
            if (sourcesOnce)
                f.runWithSources();
            else
                f.run();
            EXPECT_FLOAT_EQ(f.gains.LightPower[1], c.light) << c.share;
            EXPECT_FLOAT_EQ(f.gains.AuxPower[1], c.aux) << c.share;
            // People: the users' power times the class's gain (3 W/m²) over the shifted loads' power.
            EXPECT_FLOAT_EQ(f.gains.PersonPower[1], c.users * 3 / c.shifted) << c.share;
            EXPECT_FLOAT_EQ(f.gains.FanPower[1], 1.0f);
        }
}

TEST(UsersGains, NoShiftedPeopleLoadLeavesTheUsersPower) {
    Gains f;
    for (int s = 1; s <= 2; ++s)
        f.resultat->Exch(2, s)->setEff(1, 0);
    f.run();
    EXPECT_FLOAT_EQ(f.gains.PersonPower[1], 6.0f);
}

// Building heat below the balance temperature; the chiller (negative) above it; warmer outside than the
// lowest indoor temperature with little loss to the ground: no heat, and the chiller's energy only in the
// run total.
TEST(UsersGains, BuildingHeatOrChiller) {
    struct Case {
        const char *name;
        int c;
        float balance;    // °C
        float groundTemp; // °C, IndoorTempByClass
        float heat;       // W/m², HeatPowerByClass(2)
        float heatEne;    // Wh/m²
        float coolEne;    // Wh/m², negative
        bool booked;
    };
    const Case cases[] = {
        {"below the balance", 0, 15, 10, 30, 3000, 0, true},
        {"at the balance: booked with 0", 30, 15, 10, 0, 0, 0, true},
        {"above the balance, below the minimum", 36, 15, 10, 0, 0, -600, true},
        {"at the minimum: by the balance", 40, 15, 10, 0, 0, -1000, true},
        // Ga = (22 - 20) x 2 = 4 against Gb = (10 - 20) x 0.3 x 100 = -300.
        {"above the minimum, ground takes less", 44, 15, 10, 0, 0, -1400, true},
        {"above the minimum, balance above", 44, 25, 10, 0, 0, 0, false},
        // Gb = (30 - 20) x 30 = 300 is not below Ga: the balance temperature decides.
        {"above the minimum, ground takes more", 44, 25, 30, 6, 600, 0, true},
    };
    for (const Case &c : cases) {
        Gains f;
        f.in.c = c.c;
        f.in.BalanceTemp = c.balance;
        f.in.IndoorTempByClass = c.groundTemp;
        f.tables->HeatPowerByClass(2, 1, c.c) = 99;
        f.run();
        EXPECT_FLOAT_EQ(f.tables->HeatPowerByClass(2, 1, c.c), c.heat) << c.name;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::BuildingHeat, 1), c.heatEne) << c.name;
        EXPECT_FLOAT_EQ(f.ene(ComponentId::CoolCh, 1), c.coolEne) << c.name;
        EXPECT_EQ(!f.bookings->empty(), c.booked) << c.name;
    }
}
