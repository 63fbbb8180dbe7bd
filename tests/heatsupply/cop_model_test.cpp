// The heat-pump COP model: the table over brine and circuit temperatures with its tolerance rules, and the
// Carnot model.
#include "heat_test_support.h"
#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

using namespace qel::heat;

namespace {

// Brine follows the outdoor temperature one to one (-20..20 °C); the radiator circuit runs 55 °C at -20 °C
// down to 35 °C at +20 °C, so it is 45 - Tout / 2.
PrimärEnergiUnits tablePump() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.BrineLow = 0, u.BrineHigh = 10, u.HeatCircLow = 35, u.HeatCircHigh = 55;
    u.COPBrineLowHeatCircLow = 4.3f, u.COPBrineHighHeatCircLow = 5.5f;
    u.COPBrineLowHeatCircHigh = 3.0f, u.COPBrineHighHeatCircHigh = 3.7f;
    u.BrineLowLimit = -5, u.BrineHighLimit = 15, u.HeatCircLowLimit = 25, u.HeatCircHighLimit = 60;
    u.OutdoorTempLow = -20, u.OutdoorTempHigh = 20, u.OutdoorTempMin = -30, u.OutdoorTempMax = 30;
    u.SysTempBrineLow = -20, u.SysTempBrineHigh = 20;
    for (int k = 1; k <= 3; ++k) {
        u.SysTempHeatCircLow(k, 55.0f);
        u.SysTempHeatCircHigh(k, 35.0f);
    }
    return u;
}

// The COP of radiators in day part 1 when the class stands for Tout.
float copAt(PrimärEnergiUnits &u, float Tout, const PowerTable &powers = PowerTable()) {
    auto run = heattest::plainRun();
    run->in.TempOfClass(1, 0) = Tout;
    run->in.TempOfClass(2, 0) = Tout;
    u.CalcHeatPumpCOPAll(0, 0, powers, *run);
    return u.COPResAll(1, 1);
}

} // namespace

TEST(CopModel, BilinearTableOverBrineAndCircuitTemperature) {
    struct Case {
        float outdoor, brine, circuit, cop;
    };
    // COP = line over the circuit temperature between the two brine-interpolated rows.
    const Case cases[] = {
        {0.0f, 0.0f, 45.0f, 3.65f},    // brine at the low corner: (4.3 + 3.0) / 2
        {10.0f, 10.0f, 40.0f, 5.05f},  // brine at the high corner: 0.75 * 5.5 + 0.25 * 3.7
        {5.0f, 5.0f, 42.5f, 4.31875f}, // both axes inside: rows 4.9 and 3.35
        {-4.0f, -4.0f, 47.0f, 3.52f},  // brine below the low point: the low row is kept
        {-20.0f, -20.0f, 55.0f, 0.0f}, // brine outside its limits: no COP
    };
    for (const auto &c : cases) {
        PrimärEnergiUnits u = tablePump();
        EXPECT_NEAR(copAt(u, c.outdoor), c.cop, 1e-5f) << c.outdoor;
        EXPECT_FLOAT_EQ(u.BrineTemp, c.brine);
        EXPECT_FLOAT_EQ(u.HeatCircTemp(1), c.circuit);
    }
}

TEST(CopModel, LimitsAreWidenedBy005ForAClassButNotForTheEditorsTest) {
    struct Case {
        float brine;
        bool classHasCop;
        bool testHasCop;
    };
    const Case cases[] = {
        {-5.04f, true, false},  {-5.06f, false, false}, {15.04f, true, false},
        {15.06f, false, false}, {15.0f, true, true},
    };
    for (const auto &c : cases) {
        PrimärEnergiUnits u = tablePump();
        EXPECT_EQ(copAt(u, c.brine) > 0.0f, c.classHasCop) << c.brine;
        // The editor's test maps the outdoor temperature onto the table's own brine points (0..10 here), so
        // its brine is put where the case wants it through those points.
        PrimärEnergiUnits t = tablePump();
        t.BrineLow = -20, t.BrineHigh = 20;
        t.COPBrineLowHeatCircLow = t.COPBrineHighHeatCircLow = 4.0f;
        t.COPBrineLowHeatCircHigh = t.COPBrineHighHeatCircHigh = 3.0f;
        t.CalcHeatPumpCOP(c.brine);
        EXPECT_EQ(t.COPres(1) > 0.0f, c.testHasCop) << c.brine;
    }
}

TEST(CopModel, CircuitLimitToleranceWithThePowerAxis) {
    // With the second axis on power, the value given per kind is compared with the circuit limits.
    PrimärEnergiUnits u = tablePump();
    u.EfficencyMode = 1;
    PowerTable powers;
    powers(1, 1) = 60.04f;
    powers(1, 2) = 60.06f;
    powers(1, 3) = 24.96f;
    copAt(u, 0.0f, powers);
    EXPECT_GT(u.COPResAll(1, 1), 0.0f);
    EXPECT_EQ(u.COPResAll(1, 2), 0.0f);
    EXPECT_GT(u.COPResAll(1, 3), 0.0f);
}

TEST(CopModel, OutdoorLimitsAreInclusive) {
    PrimärEnergiUnits u = tablePump();
    u.OutdoorTempMin = u.OutdoorTempMax = 5.0f;
    EXPECT_GT(copAt(u, 5.0f), 0.0f);
    EXPECT_EQ(copAt(u, 5.5f), 0.0f);
}

TEST(CopModel, TheEditorsTestOutsideItsRanges) {
    PrimärEnergiUnits below = tablePump();
    below.CalcHeatPumpCOP(-40.0f); // below OutdoorTempMin
    EXPECT_EQ(below.BrineTemp, -5.0f);
    EXPECT_EQ(below.HeatCircTemp(2), 0.0f);
    EXPECT_EQ(below.COPres(1), 0.0f);
    EXPECT_FLOAT_EQ(below.HeatCircTempMinCOPRes, 4.3f); // still from the table at that brine

    PrimärEnergiUnits above = tablePump();
    above.BrineLow = -20, above.BrineHigh = 60; // outdoor 20 °C maps to brine 60, above its limit
    above.CalcHeatPumpCOP(20.0f);
    EXPECT_EQ(above.BrineTemp, 15.0f);
    EXPECT_EQ(above.HeatCircTemp(1), 60.0f);
    EXPECT_FLOAT_EQ(above.HeatCircTempMaxCOPRes, 3.7f);
    EXPECT_EQ(above.COPres(3), 0.0f);
}

TEST(CopModel, OneDayPartFollowsTheWorkMode) {
    auto run = heattest::plainRun();
    for (auto [connect, ventilationKept, allKept] :
         {std::tuple{12, true, false}, std::tuple{123, true, true}}) {
        PrimärEnergiUnits u = tablePump();
        u.Connect = static_cast<std::int16_t>(connect);
        u.CalcHeatPumpCOPone(1, 0, 0, run->in); // class 0 is 0 °C: all kinds have a COP
        EXPECT_EQ(u.COPResAll(1, 2) == 0.0f, ventilationKept) << connect;
        EXPECT_EQ(u.COPResAll(1, 1) == 0.0f, allKept) << connect;
    }
}

TEST(CopModel, CarnotModel) {
    PrimärEnergiUnits u;
    u.SEffi = 2.5f;
    u.POwerR(3, 55.0f); // warm side at the rating point, outdoors POwerR(9)
    u.POwerR(5, 0.0f);  // source there
    u.POwerR(7, 5.0f);  // least temperature difference, K
    u.POwerR(9, -15.0f);
    u.POwerR(10, 15.0f);
    u.POwerR(4, 35.0f); // warm side at POwerR(10)
    u.POwerR(6, 10.0f); // source there
    // Carnot COP at the rating point (55 + 273) / 55 = 5.9636; efficiency 2.5 / 5.9636.
    EXPECT_NEAR(u.GetHeatPumpDft(), 0.419207f, 1e-6f);
    EXPECT_NEAR(u.POwerR(11), 0.419207f, 1e-6f);

    struct Case {
        float outdoor, cop;
    };
    const Case cases[] = {
        {-15.0f, 2.5f},    // the rating point gives the rating COP back
        {0.0f, 3.33270f},  // 45 / 5 °C: 318 / 40 times the efficiency
        {15.0f, 5.16463f}, // 35 / 10 °C: 308 / 25
        {45.0f, 24.1463f}, // 15 / 20 °C: the difference falls below 5 K: 288 / 5 (Kelvin offset 273)
    };
    for (const auto &c : cases)
        EXPECT_NEAR(u.GetHeatPumpVF(c.outdoor), c.cop, 2e-4f) << c.outdoor;

    PrimärEnergiUnits same = u;
    same.POwerR(10, -15.0f); // both outdoor points equal: the means of the two temperatures
    EXPECT_NEAR(same.GetHeatPumpVF(7.0f), 3.33270f, 2e-4f);

    PrimärEnergiUnits inverted = u;
    inverted.POwerR(3, 0.0f);
    inverted.POwerR(5, 10.0f);
    EXPECT_LT(inverted.GetHeatPumpDft(), 0.0f); // 273 / -10: a negative Carnot COP

    PrimärEnergiUnits flat = u;
    flat.POwerR(3, 5.0f);
    flat.POwerR(5, 5.0f);
    flat.POwerR(7, 0.0f);
    EXPECT_NEAR(flat.GetHeatPumpDft(), 2.5e-12f, 1e-15f);

    EXPECT_EQ(u.GetHeatPumpYearFactor(0.0f, 0.0f, 20.0f, 5.0f), 0.0f);
    EXPECT_NEAR(u.GetHeatPumpYearFactor(1.0f, 0.0f, 20.0f, 5.0f), 2.5f / (293.0f / 20.0f), 1e-6f);
    EXPECT_NEAR(u.GetHeatPumpYearFactor(1.0f, 0.0f, 3.0f, 5.0f), 2.5f / (276.0f / 5.0f), 1e-6f);
}
