// The hot-water calculation: energy and volume by unit (with the heat of water in kWh), the standing loss,
// the year shares, the power per outdoor-temperature class, flows and design power, and its guards
// against missing data.
#include "common/helper_services.h"
#include "common/number_input.h"
#include "hotwater/hot_water_class.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include "hot_water_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using hotwatertest::building;
using hotwatertest::evenClimate;

using qel::HotWater_Class;
using qel::HotWaterClimateTables;
using qel::HotWaterResult;
using qel::HotWaterSurroundings;

// Water: 1000 kg per m³, 4.181 kJ per kg and kelvin.
double heatOfWaterKWh(double m3, double dT) {
    return m3 * 1000 * 4.181 * dT / 3600;
}

// A model with no losses, cold water at 10 °C and hot water at 60 °C.
HotWater_Class plainModel() {
    HotWater_Class h;
    h.SetStartupDefaults();
    h.ColdWaterTempSummer = h.ColdWaterTempWinter = 10;
    h.HotWatertemp = 60;
    h.UA = 0;
    h.HeatBalance_i = h.HeatBalance_o = 0;
    return h;
}

bool allFinite(const HotWaterResult &r) {
    for (double x : {r.Q, r.Ls, r.E, r.V, r.Pmin, r.Fmax, r.Pmax, r.Fmean, r.Vday, r.Fmin, r.R, r.Tmean,
                     r.Tmaxf, r.Tminf, r.Vd, r.P, r.M})
        if (!std::isfinite(x))
            return false;
    for (int t = 0; t <= 2; ++t)
        for (int j = 0; j <= 2; ++j)
            for (int c = -100; c <= 100; ++c)
                if (!std::isfinite(r.HeatToHouse[t][j][c]) || !std::isfinite(r.RunTime[t][j][c]))
                    return false;
    return true;
}

// Whether the result notes language text n; the fixture below gives text n as "#n".
bool mentions(const HotWaterResult &r, int n) {
    return std::find(r.problems.begin(), r.problems.end(), "#" + std::to_string(n)) != r.problems.end();
}

// The guards' notes come from the language texts.
class HotWaterGuards : public ::testing::Test {
protected:
    void SetUp() override { qel::helperServices().texts = std::make_shared<qeltest::FakeLocale>(); }
    // The building with the language the notes are written in.
    HotWaterSurroundings building(float area, std::int16_t type = 2, std::int16_t flats = 0,
                                  const HotWaterClimateTables *climate = nullptr) {
        HotWaterSurroundings env = hotwatertest::building(area, type, flats, climate);
        env.texts = &texts;
        return env;
    }
    qeltest::FakeLocale texts;
    qel::ScopedProgramState state;
};

TEST(HotWaterEnergy, HeatOfTheWaterIsKilowattHoursPerCubicMetre) {
    const HotWaterClimateTables climate = evenClimate();
    const HotWaterSurroundings env = building(1000, 2, 0, &climate);
    struct Case {
        std::int16_t sort;
        float consume;
        double energyKWh; // E
        double volumeM3;  // V
    };
    const double perM3 = heatOfWaterKWh(1, 50); // 58.07 kWh
    const Case cases[] = {
        {0, 100, heatOfWaterKWh(100, 50), 100}, // m³ of hot water: 5807 kWh, not 20905
        {4, 300, heatOfWaterKWh(100, 50), 100}, // m³ of all water, one third hot
        {1, 30, 30000, 30000 / perM3},          // kWh/m²
        {2, 12000, 12000, 12000 / perM3},       // kWh
        {3, 20, 20000, 20000 / perM3},          // MWh
    };
    for (const Case &c : cases) {
        HotWater_Class h = plainModel();
        h.ConsumeSort = c.sort;
        h.Consume = c.consume;
        const HotWaterResult &r = h.Calc(env);
        EXPECT_NEAR(r.E, c.energyKWh, 0.01) << c.sort;
        EXPECT_NEAR(r.V, c.volumeM3, 1E-6 * c.volumeM3) << c.sort;
        // Either way round, the energy is m·c·ΔT of the volume.
        EXPECT_NEAR(r.E, heatOfWaterKWh(r.V, 50), 0.01) << c.sort;
        EXPECT_NEAR(h.Annly_Power, r.E, 0.01 * r.E);
        EXPECT_NEAR(h.Annly_AveragePower, r.E / 1000 / 8.76, 1E-4);
    }
    EXPECT_NEAR(heatOfWaterKWh(100, 50), 5806.94, 0.01);
}

TEST(HotWaterEnergy, StandingLossIsAddedOrTakenFromTheUse) {
    const HotWaterSurroundings env = building(1000, 2, 0);
    HotWater_Class h = plainModel();
    h.ConsumeSort = 3;
    h.Consume = 20;
    h.UA = 5; // W/°C, tank at 60 °C in a room at 20 °C: 1752 kWh a year
    h.UA_Int = 0;
    const HotWaterResult &r = h.Calc(env);
    EXPECT_NEAR(r.Ls, 1752, 1E-6);
    EXPECT_NEAR(r.E, 20000, 1E-6);
    EXPECT_NEAR(h.HotWaterEnergy(0, 0), 21752, 0.01);

    h.UA_Int = 1;
    h.Calc(env);
    EXPECT_NEAR(h.LastResult().E, 18248, 1E-6);
    EXPECT_NEAR(h.HotWaterEnergy(0, 0), 18248, 0.01);
    EXPECT_FALSE(h.LastResult().lossExceedsConsumption);

    h.ConsumeSort = 2;
    h.Consume = 1000;
    h.Calc(env);
    EXPECT_TRUE(h.LastResult().lossExceedsConsumption);
    EXPECT_EQ(h.LastResult().E, 0);
    EXPECT_EQ(h.HotWaterEnergy(0, 0), 0);
}

TEST(HotWaterEnergy, StandingLossCountsTankAndBothPipeZones) {
    const HotWaterSurroundings env = building(1000, 2, 0);
    struct Case {
        float pipesHeated, tank, pipesUnheated; // W/°C
        double lossKWh;                         // 40 K above the room for 8760 h
    };
    const Case cases[] = {
        {0, 0, 10, 3504}, // the unheated zone's pipes alone
        {10, 0, 0, 3504},
        {0, 10, 0, 3504},
        {2, 3, 5, 3504},
    };
    for (const Case &c : cases) {
        HotWater_Class h = plainModel();
        h.ConsumeSort = 2;
        h.Consume = 10000;
        h.Volume = 500;
        h.HeatBalance_i = c.pipesHeated;
        h.UA = c.tank;
        h.HeatBalance_o = c.pipesUnheated;
        EXPECT_NEAR(h.Calc(env).Ls, c.lossKWh, 1E-3)
            << c.pipesHeated << " " << c.tank << " " << c.pipesUnheated;
    }
}

TEST(HotWaterYearParts, SharesFromTheClimateClasses) {
    const HotWaterClimateTables climate = evenClimate();
    const HotWaterSurroundings env = building(1000, 2, 0, &climate);
    HotWater_Class h = plainModel();
    h.SommerTemp = 14;
    h.WinterTemp = 0;
    h.GetSommerPart(env);
    const double summer = 1 - 69.0 / 101, winter = 41.0 / 101;
    EXPECT_NEAR(h.SommerTempAndel, summer, 1E-6);
    EXPECT_NEAR(h.WinterTempAndel, winter, 1E-6);
    EXPECT_NEAR(h.BetweenTempAndel, 1 - summer - winter, 1E-6);
    EXPECT_NEAR(h.SommerPart, (1 - summer - winter) / 2 + summer, 1E-6);
    EXPECT_NEAR(h.SommerPartInv, 1 / h.SommerPart, 1E-5);
    EXPECT_NEAR(h.PartWinterTime, 100 - h.PartSummerTime, 1E-6);

    h.SommerTemp = 14.25f; // half a class further: half of the next class's hours less
    h.GetSommerPart(env);
    EXPECT_NEAR(h.SommerTempAndel, summer - 0.5 / 101, 1E-6);

    h.SommerTemp = 60;
    h.WinterTemp = -70;
    h.GetSommerPart(env);
    EXPECT_EQ(h.SommerTemp, 49);
    EXPECT_EQ(h.WinterTemp, -49);
    EXPECT_NEAR(h.SommerTempAndel, 0, 1E-6);
    EXPECT_NEAR(h.WinterTempAndel, 0, 1E-6);
}

// Four classes, 0 °C to 1.5 °C, each more often than the one below: 10, 20, 30 and 40 % of the year. A
// temperature between two class centres takes part of a neighbouring class, and which neighbour it is
// shows in the share.
HotWaterClimateTables risingClimate() {
    HotWaterClimateTables t;
    t.TempClassMin = 0;
    t.TempClassMax = 3;
    const float share[4] = {10, 20, 30, 40};
    float sum = 0;
    for (int c = 0; c <= 3; ++c) {
        t.ClassShare[c] = share[c];
        sum += share[c];
        t.ClassCumulativeShare[c] = sum;
    }
    for (int c = 4; c <= qel::kHotWaterClassMax; ++c)
        t.ClassCumulativeShare[c] = 100;
    return t;
}

TEST(HotWaterYearParts, HalfClassTakesTheNeighbourOnEachSide) {
    const HotWaterClimateTables climate = risingClimate();
    const HotWaterSurroundings env = building(1000, 2, 0, &climate);
    struct Case {
        float temp;        // °C, set as both the summer and the winter temperature
        double summerPart; // SommerTempAndel
        double winterPart; // WinterTempAndel
    };
    const Case cases[] = {
        {0.25f, 1 - 0.10 - 0.5 * 0.20, 0.10 + 0.5 * 0.10},  // summer the class above, winter its own
        {-0.25f, 1 - 0.10 + 0.5 * 0.10, 0.10 - 0.5 * 0.20}, // the other way round below the centre
        {1.25f, 1 - 0.60 - 0.5 * 0.40, 0.60 + 0.5 * 0.30},
        {1.0f, 1 - 0.60, 0.60}, // on a class centre no neighbour
    };
    for (const Case &c : cases) {
        HotWater_Class h = plainModel();
        h.SommerTemp = c.temp;
        h.WinterTemp = c.temp;
        h.GetSommerPart(env);
        EXPECT_NEAR(h.SommerTempAndel, c.summerPart, 1E-6) << c.temp;
        EXPECT_NEAR(h.WinterTempAndel, c.winterPart, 1E-6) << c.temp;
    }
}

TEST(HotWaterYearParts, TemperatureThatIsNoNumberSetsNoLimit) {
    // NaN passed the ±49 clamp and became a class index far below the table.
    const HotWaterClimateTables climate = evenClimate();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {{nan, 0}, {14, nan}, {inf, 0}, {14, -inf}};
    for (const auto &[summer, winter] : cases) {
        HotWater_Class h = plainModel();
        h.SommerTemp = summer;
        h.WinterTemp = winter;
        h.GetSommerPart(building(1000, 2, 0, &climate));
        EXPECT_EQ(h.SommerPart, 0.5f) << summer << " " << winter;
        EXPECT_EQ(h.WinterPart, 0.5f) << summer << " " << winter;
    }
}

TEST(HotWaterYearParts, UnsetTemperatureOrClimateLeavesTheShares) {
    const HotWaterClimateTables climate = evenClimate();
    HotWater_Class h = plainModel();
    h.SommerTempAndel = 0.3f;
    h.SommerTemp = -999;
    h.GetSommerPart(building(1000, 2, 0, &climate));
    EXPECT_EQ(h.SommerPart, 0.5f);
    EXPECT_EQ(h.WinterPart, 0.5f);
    EXPECT_EQ(h.SommerTempAndel, 0.3f);

    HotWater_Class g = plainModel();
    g.SommerPart = 0.45f;
    const HotWaterClimateTables empty;
    g.GetSommerPart(building(1000, 2, 0, &empty));
    EXPECT_EQ(g.SommerPart, 0.45f);
    EXPECT_EQ(g.SommerTempAndel, 0);
}

TEST(HotWaterPower, YearOfTheClassPowersIsTheYearsEnergy) {
    const HotWaterClimateTables climate = evenClimate();
    const HotWaterSurroundings env = building(1000, 2, 0, &climate);
    HotWater_Class h = plainModel();
    h.ConsumeSort = 1;
    h.Consume = 30;
    h.PartNightTimeAuto = 0;
    h.PartNightTime = 70;
    h.PartSummerTimeAuto = 0;
    h.PartSummerTime = 40;
    h.PartWeekendTimeAuto = 0;
    h.PartWeekendTime = 20;
    h.Calc(env);
    double wh = 0;
    for (int c = -100; c <= 100; ++c)
        for (int t = 1; t <= 2; ++t)
            for (int j = 1; j <= 2; ++j)
                wh += static_cast<double>(h.HeatToHouse(t, j, c)) * h.RunTime(t, j, c);
    EXPECT_NEAR(wh, 30000.0, 1.0); // 30 kWh/m² in Wh/m²
    for (int c : {-40, 0, 28, 60}) {
        EXPECT_EQ(h.AveragePower(1, 2, c), h.HeatToHouse(1, 2, c));
        EXPECT_FLOAT_EQ(h.HeatToHouse(1, 0, c), h.HeatToHouse(1, 1, c) + h.HeatToHouse(1, 2, c));
        EXPECT_FLOAT_EQ(h.HeatToHouse(0, 2, c), h.HeatToHouse(1, 2, c) + h.HeatToHouse(2, 2, c));
    }
    // More of the use at night than the night's share of the time: a night hour draws more than a day hour.
    EXPECT_GT(h.HeatToHouse(1, 2, 0), h.HeatToHouse(1, 1, 0));
    // Summer from 14 °C on takes less than its share of the time.
    EXPECT_LT(h.HeatToHouse(1, 1, 50), h.HeatToHouse(1, 1, -30));
    EXPECT_FLOAT_EQ(h.GetDistrubFactors(2, 0, 0), 0.4f);
    EXPECT_FLOAT_EQ(h.GetDistrubFactors(1, 2, 2), 0.6f * 0.2f * 0.7f);
    EXPECT_FLOAT_EQ(h.GetDistrubFactorsShow(0, 0, 2), 70);
}

TEST(HotWaterPower, AutomaticSharesFollowTheTime) {
    const HotWaterClimateTables climate = evenClimate();
    HotWater_Class h = plainModel();
    h.Calc(building(1000, 2, 0, &climate));
    EXPECT_FLOAT_EQ(h.PartNightTime, 1400.0f / 24);
    EXPECT_FLOAT_EQ(h.PartWeekendTime, 200.0f / 7);
    EXPECT_NEAR(h.PartSummerTime, h.SommerPart * 100, 1E-4);
    // An equal draw: every class and part gives the mean power.
    EXPECT_NEAR(h.HeatToHouse(1, 1, 0), h.HeatToHouse(2, 2, 55), 1E-4);
}

TEST_F(HotWaterGuards, ZeroFloorAreaIsToldAndGivesNoInfinity) {
    const HotWaterClimateTables climate = evenClimate();
    HotWater_Class h = plainModel();
    h.ConsumeSort = 0;
    h.Consume = 100;
    const HotWaterResult &r = h.Calc(building(0, 2, 0, &climate));
    EXPECT_TRUE(mentions(r, 7625));
    EXPECT_TRUE(allFinite(r));
    EXPECT_EQ(h.Annly_AveragePower, 0);
    EXPECT_NEAR(r.E, heatOfWaterKWh(100, 50), 0.01);
    ASSERT_TRUE(r.controls.DescriptionOfConsume);
    EXPECT_EQ(*r.controls.DescriptionOfConsume, "#7625");
    // No flats and no area: no design flow to take automatically.
    h.DimEffektAuto = h.MaxFlowAuto = 1;
    h.Calc(building(0, 2, 0, &climate));
    EXPECT_EQ(h.LastResult().controls.MaxFlow, "0");
    EXPECT_TRUE(mentions(h.LastResult(), 7627));
}

TEST_F(HotWaterGuards, NoTemperatureRiseMakesNoWater) {
    HotWater_Class h = plainModel();
    h.HotWatertemp = 10;
    h.ConsumeSort = 1;
    h.Consume = 30;
    const HotWaterResult &r = h.Calc(building(1000, 2, 0));
    EXPECT_EQ(r.k, 0);
    EXPECT_EQ(r.r, 1E10);
    EXPECT_EQ(r.V, 0);
    EXPECT_EQ(r.controls.HeatBalanceRes, "Varmvattnet ger inget tillskott till värme i byggnadszonen_");
    EXPECT_TRUE(mentions(r, 7626));
    EXPECT_TRUE(allFinite(r));
    h.ConsumeSort = 0;
    EXPECT_EQ(h.Calc(building(1000, 2, 0)).E, 0);
}

TEST_F(HotWaterGuards, TinyVolumeIsNoTank) {
    HotWater_Class h = plainModel();
    h.Volume = 5E-8f;
    h.UA = 3;
    h.Calc(building(1000, 2, 0));
    EXPECT_EQ(h.Volume, 0);
    EXPECT_EQ(h.UA, 0);
}

TEST_F(HotWaterGuards, TankSizeWithoutDesignPowerIsToldNotHuge) {
    HotWater_Class h = plainModel();
    h.DetaledInputs = 1;
    h.Ackumlatorberäkning = qel::kStoreFromPower;
    h.MaxFlow = 30;
    h.DurationOfMaxflow = 10;
    h.DimEffekt = 0;
    const HotWaterResult &r = h.Calc(building(1000, 2, 0));
    EXPECT_EQ(h.Volume, 0);
    EXPECT_TRUE(mentions(r, 7629));
    EXPECT_EQ(r.controls.VolumeOfAcumulator, "0");

    // With a power: the tank holds what the draw takes beyond the heater, in litres.
    h.DimEffekt = 20;
    h.UA = 0;
    h.Calc(building(1000, 2, 0));
    const double fmax = 0.5, d = 600, vd = d * fmax;
    const double t = (60 - 10) * vd * 4.181 / 20;
    EXPECT_NEAR(h.Volume, t * fmax - vd, 0.01);
    EXPECT_EQ(h.LastResult().controls.DimPowerAutoValue, 0);
}

TEST_F(HotWaterGuards, PowerFromTankWithoutMaxFlowIsToldNotInfinite) {
    HotWater_Class h = plainModel();
    h.DetaledInputs = 1;
    h.Ackumlatorberäkning = qel::kPowerFromStore;
    h.MaxFlow = 0;
    h.Volume = 300;
    h.DurationOfMaxflow = 10;
    const HotWaterResult &r = h.Calc(building(1000, 2, 0));
    EXPECT_TRUE(allFinite(r));
    EXPECT_TRUE(mentions(r, 7628));
}

// Every heater type, with the detailed inputs on and off, on empty data: no consumption, no tank, no flow,
// no power, no floor area. Nothing may come out that is not a number.
TEST_F(HotWaterGuards, EmptyDataGivesNumbersForEveryHeaterType) {
    const HotWaterClimateTables climate = evenClimate();
    for (std::int16_t type = 0; type <= 6; ++type)
        for (std::int16_t detailed : {0, 1})
            for (float area : {0.0f, 1000.0f}) {
                HotWater_Class h;
                h.Ackumlatorberäkning = type;
                h.DetaledInputs = detailed;
                h.DurationOfMaxflow = 10;
                h.HotWatertemp = 55;
                const HotWaterResult &r = h.Calc(building(area, 2, 0, &climate));
                EXPECT_TRUE(allFinite(r)) << type << " " << detailed << " " << area;
                for (float member : {h.Volume, h.UA, h.Annly_Power, h.Annly_AveragePower, h.PartSummerTime})
                    EXPECT_TRUE(std::isfinite(member)) << type << " " << detailed << " " << area;
                for (const auto &text : {r.controls.DimPower, r.controls.MaxFlow}) {
                    if (text) {
                        EXPECT_TRUE(std::isfinite(qel::ValDot(*text)));
                    }
                }
            }
}

TEST(HotWaterFlows, MeanDayAndTheRestOfTheDay) {
    HotWater_Class h = plainModel();
    h.ConsumeSort = 0;
    h.Consume = 876; // m³ a year: 100 l/h, 2400 l a day
    h.MaxFlow = 60;  // 1 l/s
    h.DurationOfMaxflow = 10;
    h.Volume = 300;
    const HotWaterResult &r = h.Calc(building(1000, 2, 0));
    EXPECT_NEAR(r.Fmean, 100, 1E-9);
    EXPECT_NEAR(r.Vday, 2400, 1E-9);
    // 600 l in the ten minutes, 1800 l over the other 85800 s.
    EXPECT_NEAR(r.Fmin, 1800.0 / 85800, 1E-12);
    EXPECT_NEAR(r.Tmean, 300 / (100.0 / 3600), 1E-6);
    EXPECT_NEAR(r.Pmax, 1 * 4.181 * 50, 1E-9); // 1 l/s warmed by 50 K
    EXPECT_NE(r.controls.ShowAckTime->find("minflöde"), std::string::npos);
}

TEST(HotWaterPowerFromTank, AutomaticPowerGoesIntoThePowerBoxAsANumber) {
    HotWater_Class h = plainModel();
    h.DetaledInputs = 1;
    h.Ackumlatorberäkning = qel::kPowerFromStore;
    h.ConsumeSort = 0;
    h.Consume = 876;
    h.MaxFlow = 60;
    h.DurationOfMaxflow = 10;
    h.Volume = 300;
    h.DimEffektAuto = 1;
    const HotWaterResult &r = h.Calc(building(1000, 2, 0));
    ASSERT_TRUE(r.controls.DimPower);
    EXPECT_NEAR(qel::ValDot(*r.controls.DimPower), r.P, 0.05);
    EXPECT_GT(r.P, 0);
    EXPECT_EQ(r.controls.DimPowerVisible, false);
    // Typed power: it stands, the box is left alone.
    h.DimEffektAuto = 0;
    h.DimEffekt = 55;
    h.Calc(building(1000, 2, 0));
    EXPECT_FALSE(h.LastResult().controls.DimPower);
    EXPECT_NE(h.LastResult().controls.ShowDimPw->find("55 kW"), std::string::npos);
}

TEST(HotWaterRun, PreSetDoesNothingForTheSimpleModel) {
    HotWater_Class h = plainModel();
    h.Menu = 0;
    h.Consume = 100;
    h.PreSet(building(1000, 2, 0));
    EXPECT_EQ(h.Annly_Power, 0);
    h.Menu = 1;
    h.PreSet(building(1000, 2, 0));
    EXPECT_GT(h.Annly_Power, 0);
}

} // namespace
