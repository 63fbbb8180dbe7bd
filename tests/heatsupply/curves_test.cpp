// Supply-temperature curves and the power and efficiency a unit reads from its set-point curve.
#include "heatsupply/primar_energi.h"

#include <gtest/gtest.h>

using namespace qel::heat;

namespace {

std::pair<float, float> radiator(const Primärenergi &s, float outdoor) {
    float fram = -1, retur = -1;
    s.FindFramRadTemp(outdoor, fram, retur);
    return {fram, retur};
}

// A radiator curve with three break points at -5, 0 and 10 °C.
void threeBreaks(Primärenergi &s) {
    const float points[3][3] = {{-5, 60, 50}, {0, 50, 42}, {10, 35, 30}};
    for (int j = 1; j <= 3; ++j)
        for (int q = 1; q <= 3; ++q)
            s.FrRadCurv(q, j, points[j - 1][q - 1]);
    s.FrRadCurvFrBryt = 3;
}

} // namespace

TEST(SupplyCurves, TheDefaultCurve) {
    Primärenergi s;
    struct Case {
        float outdoor, fram, retur;
    };
    const Case cases[] = {
        {1.0f, 45.0f, 40.0f},         // the line from 70/60 at -18 to 20/20 at +20
        {-25.0f, 79.2105f, 67.3684f}, // extended below the coldest point
        {-18.0f, 70.0f, 60.0f},
        {25.0f, 13.4211f, 14.7368f},
    };
    for (const auto &c : cases) {
        auto [fram, retur] = radiator(s, c.outdoor);
        EXPECT_NEAR(fram, c.fram, 1e-3f) << c.outdoor;
        EXPECT_NEAR(retur, c.retur, 1e-3f) << c.outdoor;
    }
    s.FrRadCurvLowConst = 1;
    EXPECT_EQ(radiator(s, -25.0f).first, 70.0f);
    s.FrRadCurvHighConst = 1;
    EXPECT_EQ(radiator(s, 25.0f).second, 20.0f);
    EXPECT_EQ(s.DrawFramledning(-30.0f, 2), 70.0f);
    EXPECT_EQ(s.DrawFramledning(-30.0f, 3), 60.0f);
    EXPECT_EQ(s.DrawFramledning(30.0f, 1), 20.0f);
    s.FrRadCurv(3, -1, 18.0f);
    EXPECT_EQ(s.DrawFramledning(30.0f, 3), 18.0f);
    EXPECT_EQ(s.DrawFramledning(0.0f, 2), 0.0f);
    EXPECT_EQ(s.DrawFramledning(20.0f, 2), 0.0f); // at the warmest point itself: no constant case
    s.FrRadCurvHighConst = 0;
    EXPECT_EQ(s.DrawFramledning(30.0f, 3), 0.0f);
}

TEST(SupplyCurves, BreakPoints) {
    Primärenergi s;
    threeBreaks(s);
    EXPECT_EQ(radiator(s, 0.0f), std::make_pair(50.0f, 42.0f)); // exactly at a break point
    EXPECT_NEAR(radiator(s, 5.0f).first, 42.5f, 1e-4f);         // between the second and third
    // Above the warmest point the line through the third break point and the warmest point goes on.
    EXPECT_NEAR(radiator(s, 30.0f).first, 5.0f, 1e-4f);
    // Below the coldest point the first segment goes on.
    EXPECT_NEAR(radiator(s, -30.0f).first, 79.2308f, 1e-3f);
}

TEST(SupplyCurves, AVerticalStepGivesItsUpperValues) {
    Primärenergi s;
    threeBreaks(s);
    s.FrRadCurv(1, 2, -5.0f); // the second break point at the same outdoor temperature as the first
    s.FrRadCurv(3, 2, 55.0f);
    auto [fram, retur] = radiator(s, -5.0f);
    EXPECT_EQ(fram, 60.0f);
    EXPECT_EQ(retur, 55.0f);
}

TEST(SupplyCurves, HotWaterAndPointsWithoutALine) {
    Primärenergi s;
    float fram = 0, retur = 0;
    s.FindFramWaterTemp(-40.0f, fram, retur);
    EXPECT_EQ(fram, 60.0f);
    EXPECT_EQ(retur, 50.0f);
    EXPECT_EQ(Primärenergi::ExtraP(5, 3, 3, 1, 2), -999.0f);
    EXPECT_EQ(Primärenergi::ExtraP(5, 0, 10, 7, 7), 7.0f);
    EXPECT_THROW(s.FrVentCurv(4, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(s.FrVentCurv(1, 257), vb::SubscriptOutOfRange);
}

TEST(UnitCurve, WithoutSetPoints) {
    PrimärEnergiUnits u;
    u.MinPower = 2, u.MaxPower = 6, u.MinEffi = 0.5f, u.MaxEffi = 0.9f;
    struct Case {
        float minT, maxT, at, power, effi;
    };
    const Case cases[] = {
        {-999, -999, 50, 2, 0.5f}, // no limits: the lower values everywhere
        {-999, 10, 10, 6, 0.9f},   // only the upper limit: its values at exactly that temperature
        {-999, 10, 5, 2, 0.5f},    {-999, 10, 11, 0, 0.9f}, // above it: no power, the upper efficiency
        {-10, -999, -11, 0, 0.5f}, // below the lower limit: no power, the lower efficiency
        {-10, 10, 0, 4, 0.7f},     // both: the line between them
        {-10, 10, -10, 2, 0.5f},   {-10, 10, 10, 6, 0.9f}, // at the upper limit the upper values
    };
    for (const auto &c : cases) {
        u.MinTempE = c.minT;
        u.MaxTempE = c.maxT;
        float power = -1, effi = -1;
        Primärenergi::FindTemp(c.at, u, power, effi);
        EXPECT_NEAR(power, c.power, 1e-5f) << c.minT << " " << c.maxT << " at " << c.at;
        EXPECT_NEAR(effi, c.effi, 1e-5f);
    }
}

TEST(UnitCurve, WithSetPoints) {
    PrimärEnergiUnits u;
    u.MinTempE = -20, u.MaxTempE = 20, u.MinPower = 10, u.MaxPower = 2, u.MinEffi = 0.8f, u.MaxEffi = 0.9f;
    u.NrOfSetPointE = 1;
    u.TempE(1, 0);
    u.POwer(1, 5);
    u.Effi(1, 0.85f);
    float power = 0, effi = 0;
    Primärenergi::FindTemp(-10, u, power, effi);
    EXPECT_NEAR(power, 7.5f, 1e-5f);
    Primärenergi::FindTemp(0, u, power, effi);
    EXPECT_EQ(power, 5.0f);
    Primärenergi::FindTemp(25, u, power, effi);
    EXPECT_EQ(power, 0.0f);
    EXPECT_FLOAT_EQ(effi, 0.8f); // the lower efficiency at both ends
    Primärenergi::FindEffekt(10, u, effi);
    EXPECT_NEAR(effi, 0.875f, 1e-5f);
}

TEST(UnitCurve, ChoosingTheTemperatureByThePowerType) {
    Primärenergi s;
    PrimärEnergiUnits u;
    u.MinTempE = u.MaxTempE = -999;
    u.PowerType = 2;
    float power = -1, effi = -1, used = -1;
    s.FindTempP(1.0f, 2, u, power, effi, used);
    EXPECT_EQ(used, 60.0f);
    s.FindTempP(1.0f, 1, u, power, effi, used);
    EXPECT_EQ(used, 45.0f); // the radiator supply temperature at 1 °C
    used = -1;
    s.FindTempP(1.0f, 3, u, power, effi, used);
    EXPECT_EQ(used, -1.0f);
}
