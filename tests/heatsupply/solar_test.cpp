// Solar collectors and solar cells: the plane's irradiance from the sun data, horizon shading and losses.
//
// The sun data are indexed 0 horizontal, 1 south, 2 east, 3 west, 4 north, and radiation 1 direct,
// 2 diffuse; a collector's direction counts 0 south, 90 west, 180 north, 270 (or -90) east.
#include "heat_test_support.h"
#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qel::heat;

namespace {

// Every surface gets its own direct value, diffuse is a tenth of it.
heattest::FixedSun compassSun() {
    heattest::FixedSun sun;
    const float direct[5] = {500, 1000, 200, 300, 40};
    for (int d = 0; d <= 4; ++d) {
        sun.value[d][kDirect] = direct[d];
        sun.value[d][kDiffuse] = direct[d] / 10;
    }
    return sun;
}

PrimärEnergiUnits plane(int inclination, int direction) {
    PrimärEnergiUnits u;
    u.SolarInClin = static_cast<std::int16_t>(inclination);
    u.SolarDirection = static_cast<std::int16_t>(direction);
    u.SolarEfficiencyDiffuse = 1, u.SolarEfficiencyDirect = 1, u.SolarArea = 1;
    u.Right();
    return u;
}

// The irradiance on the plane, direct + diffuse, in W/m² (the day part weighs 10/24, the night 2/24).
float irradiance(const PrimärEnergiUnits &u, const heattest::FixedSun &sun) {
    auto run = heattest::plainRun();
    run->in.solar = &sun;
    return u.SolarProdFast(20, *run) * 24.0f / 12.0f;
}

} // namespace

TEST(Solar, AVerticalPlaneTakesTheSurfaceItFaces) {
    const auto sun = compassSun();
    struct Case {
        int direction;
        float direct;
    };
    const Case cases[] = {
        {0, 1000},  // south
        {90, 300},  // west
        {-90, 200}, // east
        {180, 40},  // north
        {45, 650},  // half south, half west
    };
    for (const auto &c : cases)
        EXPECT_NEAR(irradiance(plane(90, c.direction), sun), c.direct * 1.1f, 0.05f) << c.direction;
}

TEST(Solar, TiltedAndOverturnedPlanes) {
    const auto sun = compassSun();
    // 45° to the south: direct from facing x sin + horizontal x cos, diffuse half and half.
    const float s45 = static_cast<float>(std::sqrt(0.5));
    EXPECT_NEAR(irradiance(plane(45, 0), sun), 1000 * s45 + 500 * s45 + 0.5f * 100 + 0.5f * 50, 0.1f);
    // Flat: the horizontal surface alone.
    EXPECT_NEAR(irradiance(plane(0, 0), sun), 550.0f, 0.05f);
    // Beyond 180° the plane looks the other way: a plane turned to the south over the top faces north.
    EXPECT_NEAR(irradiance(plane(225, 0), sun), 40 * s45 + 0.5f * 4, 0.05f);
}

TEST(Solar, RightBringsTheAnglesIntoACircle) {
    PrimärEnergiUnits u = plane(-30, -90);
    EXPECT_EQ(u.InclinationWork, 330.0f);
    EXPECT_EQ(u.DirectionWork, 270.0f);
    EXPECT_FLOAT_EQ(u.InclinationFak5s, 30.0f / 90.0f);
    PrimärEnergiUnits full = plane(360, 0);
    EXPECT_EQ(full.InclinationWork, 360.0f);
    EXPECT_EQ(full.InclinationFak5s, 0.0f);
}

TEST(Solar, LossesNeverMakeTheOutputNegative) {
    const auto sun = compassSun();
    PrimärEnergiUnits u = plane(90, 0);
    u.SolarMediaTemp = 60;
    u.SolarUValue = 50;
    auto run = heattest::plainRun();
    run->in.solar = &sun;
    EXPECT_EQ(u.SolarProdFast(-40, *run), 0.0f);
    // Warm air and a cool medium raise the output instead.
    u.SolarMediaTemp = 0;
    u.SolarUValue = 1;
    u.SolarMediaMass = 24;
    const float warm = u.SolarProdFast(40, *run); // 20 °C outdoors: 20 W of medium heat per day back
    EXPECT_NEAR(warm, 1100 * 12.0f / 24.0f + 20 * 10.0f / 24.0f * 1 + 20, 0.05f);
}

// The medium's heat capacity is the whole collector's (Wh/K, fluid and pipes), warmed once a day: its
// loss does not grow with the area, while the U-value's does.
TEST(Solar, TheMediumIsWarmedOncePerCollectorNotPerSquareMetre) {
    // Outlives the run that points at it, which the compiler cannot see through the run's handle.
    static const auto sun = compassSun();
    auto run = heattest::plainRun();
    run->in.solar = &sun;
    struct Case {
        float area, uValue;
        float expected; // W at 10 °C outdoors (class 20) with the medium at 40 °C
    };
    const Case cases[] = {
        {1, 0, 550 - 30},         // 1100 W/m² x 12/24; 30 K x 24 Wh/K / 24 h
        {10, 0, 5500 - 30},       // ten times the sun, the same medium
        {10, 1, 5500 - 125 - 30}, // 10 m² x 1 W/(m²K) x 30 K x 10 h / 24 h
    };
    for (const Case &c : cases) {
        PrimärEnergiUnits u = plane(90, 0);
        u.SolarArea = c.area;
        u.SolarUValue = c.uValue;
        u.SolarMediaTemp = 40;
        u.SolarMediaMass = 24;
        EXPECT_NEAR(u.SolarProdFast(20, *run), c.expected, 0.05f) << c.area << " m², U " << c.uValue;
    }
}

TEST(Solar, HorizonShading) {
    auto sun = compassSun();
    sun.windowFactor = 0.5f;
    sun.collectorFactor = 0.25f;
    PrimärEnergiUnits u = plane(90, 0);
    const float open = irradiance(u, sun);
    u.UseHorisont = 1;
    EXPECT_NEAR(irradiance(u, sun), open, 1e-3f); // the windows' horizon is not in use (Actual 0)
    sun.actual = 1;
    EXPECT_NEAR(irradiance(u, sun), open * 0.5f, 1e-3f);
    u.UseHorisont = 2;
    EXPECT_NEAR(irradiance(u, sun), open * 0.25f, 1e-3f);
    sun.actual = 0; // the collectors' own horizon, yet the windows' flag decides
    EXPECT_NEAR(irradiance(u, sun), open, 1e-3f);
}

TEST(Solar, SolarCellPowerFillsTheDayPowersOfTheClass) {
    PrimärEnergiUnits u;
    u.SetSolarCellPower(3.5f, -7);
    EXPECT_EQ(u.DayPower(2, 0, 0, -7), 3.5f);
    EXPECT_EQ(u.DayPower(2, 2, 3, -7), 3.5f);
    EXPECT_EQ(u.DayPower(2, 2, 3, -6), 0.0f);
}
