// Radiator energy and power, ventilation powers and the heat balance of a class in eighteen parts.
#include "engine/building_heat_balance.h"

#include "flow_fixture.h"

#include "results/air_heat_flow.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qel;
using qeltest::FlowFixture;

namespace {

// Class -10 (-5 °C), night part, room at 20 °C, 1000 m².
struct Balance : FlowFixture {
    std::unique_ptr<ResultProjectInputs> airProject = std::make_unique<ResultProjectInputs>();
    std::unique_ptr<HeatBalanceState> state = std::make_unique<HeatBalanceState>();
    InternalGainPowers gains;
    HeatBalanceInputs in{*airProject, 1, 2, -10, 1000.0f, 1.0f, -4.0f, 20.0f, -6.0f, 0.0f, 0.0f};
    EnvelopeDrive seen{};
    Balance() {
        airProject->Qe_Leaking = 0.5f;
        airProject->Qe_Leakfakt = 10;
        airProject->Qe_VOLYM = 3000;
    }
    // The envelope breakdown leaves no transmission or leakage unless a test sets some.
    EnvelopePowers transmission{};
    void run() {
        RadiatorAndHeatBalance(in, *tables, locals, gains, *state, *resultat,
                               [&](EnvelopePowers &e, int d, int c, const EnvelopeDrive &drive) {
                                   EXPECT_EQ(d, in.d);
                                   EXPECT_EQ(c, in.c);
                                   seen = drive;
                                   for (int j = 1; j <= 2; ++j) {
                                       for (int p = 0; p <= 24; ++p)
                                           e.TransmissionPower(j, d, p) =
                                               transmission.TransmissionPower(j, d, p);
                                       e.LeakagePower(j, d) = transmission.LeakagePower(j, d);
                                   }
                               });
    }
    float part(int k) const { return state->TempClassPartEnergy(in.d, k, in.c); }
};

} // namespace

// Exhaust 2 K colder than the outdoor air at 1 l/s m² brings 2.4312 W/m² in; 2 K warmer carries it out.
TEST(BuildingHeatBalance, VentilationPowers) {
    struct Case {
        float exhaust; // °C, outdoor -6
        float Q;
        float leaving, entering;
    };
    const Case cases[] = {{-8, 1, 0, 2.4312f}, {-4, 1, 2.4312f, 0}, {-6, 1, 0, 0}, {14, 0.5f, 12.156f, 0}};
    for (const Case &c : cases) {
        Balance f;
        f.in.ReturnTemp_3 = c.exhaust;
        f.in.Q = c.Q;
        f.run();
        EXPECT_FLOAT_EQ(f.state->envelope.VentPower(1, 2), c.leaving) << c.exhaust;
        EXPECT_FLOAT_EQ(f.state->envelope.VentPower(2, 2), c.entering) << c.exhaust;
        EXPECT_FLOAT_EQ(f.part(16), c.entering - c.leaving) << c.exhaust;
        EXPECT_FLOAT_EQ(f.part(18), c.leaving - c.entering) << c.exhaust;
    }
}

TEST(BuildingHeatBalance, BuildingHeatAloneAndTheRadiatorPower) {
    Balance f;
    f.in.ReturnTemp_3 = f.in.OutdoorTemp;
    f.tables->HeatPowerByClass(2, 2, -10) = 10;
    f.locals.DayPartHeat(2, 1) = 3; // kW of secondary heat
    f.run();
    EXPECT_FLOAT_EQ(f.part(1), 10.0f);
    EXPECT_FLOAT_EQ(f.part(18), -10.0f);
    for (int k = 2; k <= 17; ++k)
        EXPECT_EQ(f.part(k), 0.0f) << k;
    // 10 W/m² on 1000 m² adds 10 kW.
    EXPECT_FLOAT_EQ(f.locals.DayPartHeat(2, 1), 13.0f);
    EXPECT_FLOAT_EQ(f.locals.DayPartHeat(1, 1), 0.0f);
}

TEST(BuildingHeatBalance, RadiatorEnergyIsBuildingHeatPlusSecondaryHeat) {
    Balance f;
    f.resultat->BuildingHeat().setEne(2, 1500);
    f.resultat->SecHeat().setEne(2, 250);
    f.resultat->HeatRad().setEne(2, 99);
    f.resultat->HeatRad().setEne(1, 7);
    f.run();
    EXPECT_FLOAT_EQ(f.resultat->HeatRad().Ene(2), 1750.0f);
    EXPECT_FLOAT_EQ(f.resultat->HeatRad().Ene(1), 7.0f);
}

TEST(BuildingHeatBalance, EnvelopeDriveOfTheBreakdown) {
    Balance f;
    f.run();
    EXPECT_FLOAT_EQ(f.seen.Ta, 26.0f); // room minus the night's outdoor temperature
    EXPECT_FLOAT_EQ(f.seen.Tb, 25.0f); // room minus the class temperature
    const float K = AirHeatFlowBySqrtDT(2, 20.0, -6.0, 1, *f.airProject);
    EXPECT_GT(K, 0);
    EXPECT_FLOAT_EQ(f.seen.K, K);
}

// Every part at its place and sign; the storage part closes the balance.
TEST(BuildingHeatBalance, PartsAndStorageClose) {
    Balance f;
    CoilTables &t = *f.tables;
    t.HeatPowerByClass(2, 2, -10) = 11.5f;
    t.HeatPowerByClass(1, 2, -10) = 1.25f;
    t.HeatPowerByClass(0, 2, -10) = 3.3f;
    f.gains.SolarPower[2] = 0.7f;
    f.gains.PersonPower[2] = 2.1f;
    f.gains.FanPower[2] = 0.9f;
    f.gains.AuxPower[2] = 4.4f;
    f.gains.LightPower[2] = 1.6f;
    f.locals.CoilCoolPower[2] = 0.35f;
    f.in.WaterCoolPower = 0.45f;
    f.in.FreeCoolPower = 0.15f;
    const int envelopePart[] = {6, 11, 16, 24, 1};
    for (int i = 0; i < 5; ++i) {
        f.transmission.TransmissionPower(1, 2, envelopePart[i]) = 3.0f + i;
        f.transmission.TransmissionPower(2, 2, envelopePart[i]) = 0.1f * i;
    }
    f.transmission.TransmissionPower(1, 2, 7) = 100; // a part the balance does not read
    f.transmission.LeakagePower(1, 2) = 2.2f;
    f.in.ReturnTemp_3 = -1; // 5 K above outdoors: 6.078 W/m² out
    f.run();
    const float expected[] = {0,      12.75f, 3.3f,  0.7f,  2.1f,  0.9f,  4.4f,  1.6f,    -0.35f,
                              -0.45f, -0.15f, -3.0f, -3.9f, -4.8f, -5.7f, -6.6f, -6.078f, -2.2f};
    double sum = 0;
    for (int k = 1; k <= 17; ++k) {
        EXPECT_NEAR(f.part(k), expected[k], 1e-5) << k;
        sum += f.part(k);
    }
    EXPECT_NEAR(f.part(18), -sum, 1e-5);
    EXPECT_NEAR(f.part(18), -(12.75 + 3.3 + 0.7 + 2.1 + 0.9 + 4.4 + 1.6 - 0.95 - 24.0 - 6.078 - 2.2), 1e-5);
    // Only the night's row of the class is written.
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(f.state->TempClassPartEnergy(1, k, -10), 0.0f);
}
