// The humidity tool's latent ratio and look point on small climates.
#include "hvac/humidity_coil.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qel;

std::unique_ptr<HumidityTable> oneCellClimate(int t, int x, std::int16_t hours) {
    auto table = std::make_unique<HumidityTable>();
    (*table)[t][x] = hours;
    return table;
}

TEST(HumidityCoil, DefaultsOnOneCellClimate) {
    const auto hours = oneCellClimate(25, 15, 100);
    const HumidityCoilResult r = calculateHumidityCoil({}, *hours);
    ASSERT_TRUE(r.valid);
    EXPECT_DOUBLE_EQ(r.coolantMean, 6);
    EXPECT_NEAR(r.coilMoisture, 5.794, 0.001);
    EXPECT_NEAR(r.supplyMoisture, 11.384, 0.001);
    EXPECT_NEAR(r.latentRatio, 2.562, 0.001);
    // The look point lies beyond the largest cooling difference over the climate hours.
    EXPECT_EQ(r.lookT, 30);
    EXPECT_EQ(r.lookX, 18);
    EXPECT_NEAR(r.lookLoad, 1.696, 0.001);
    EXPECT_NEAR(r.lookCoilTemp, -0.96, 0.01);
    EXPECT_NEAR(r.lookCoilMoisture, 3.51, 0.01);
    EXPECT_NEAR(r.cooledMoisture, 11.4, 0.06);
    EXPECT_NEAR(r.lookEnthalpy, 76.2, 0.05);
    EXPECT_NEAR(r.cooledEnthalpy, 45.1, 0.05);
    EXPECT_EQ(r.lookHours, 0);
    EXPECT_EQ(r.maxDiagramHours, 100);
}

TEST(HumidityCoil, ReturnAirShare) {
    const auto hours = oneCellClimate(25, 15, 100);
    struct Case {
        double portion, ratio;
    };
    const Case cases[] = {{50, 0.781}, {100, -1}, {150, -1}, {-5, 2.562}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.portion);
        HumidityCoilInput in;
        in.returnPortion = c.portion;
        EXPECT_NEAR(calculateHumidityCoil(in, *hours).latentRatio, c.ratio, 0.001);
    }
}

TEST(HumidityCoil, NoHourWarmerThanTheSupplyAir) {
    const auto hours = oneCellClimate(10, 5, 100);
    const HumidityCoilResult r = calculateHumidityCoil({}, *hours);
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.latentRatio, -9999);
    // Without a cooling difference the look point's coil stays at the supply temperature.
    EXPECT_EQ(r.lookLoad, 0);
    EXPECT_DOUBLE_EQ(r.lookCoilTemp, 16);
}

TEST(HumidityCoil, LookPointAtTheSupplyTemperatureAndOutsideTheTables) {
    const auto hours = oneCellClimate(25, 15, 100);
    HumidityCoilInput in;
    in.lookTemp = 12.9; // below ts: outside the filled rows
    in.lookMoisture = 20;
    HumidityCoilResult r = calculateHumidityCoil(in, *hours);
    EXPECT_EQ(r.lookT, 12);
    EXPECT_EQ(r.lookLoad, 0);
    EXPECT_DOUBLE_EQ(r.lookCoilTemp, 16);
    EXPECT_NEAR(r.cooledMoisture, 11.384, 0.001);

    // A click in the diagram's margin or far away is clamped into the tables instead of read past them.
    in.lookTemp = 80;
    in.lookMoisture = -1;
    r = calculateHumidityCoil(in, *hours);
    EXPECT_EQ(r.lookT, 50);
    EXPECT_EQ(r.lookX, 0);
    EXPECT_TRUE(r.valid);
}

TEST(HumidityCoil, RefusesTemperaturesOutsideTheTables) {
    const auto hours = oneCellClimate(25, 15, 100);
    HumidityCoilInput in;
    in.supplyTemp = 60;
    EXPECT_FALSE(calculateHumidityCoil(in, *hours).valid);
    in = {};
    in.coolantIn = -470; // mean -232.5: close to where the formulas fail
    in.coolantOut = 5;
    const HumidityCoilResult r = calculateHumidityCoil(in, *hours);
    EXPECT_FALSE(r.valid);
    EXPECT_FALSE(r.error.empty());
}

} // namespace
