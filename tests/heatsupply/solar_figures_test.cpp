// The solar page: angles into 0..360 with 360 kept, the compass names by sector, and the collector table.
#include "heat_test_support.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/solar_figures.h"

#include <gtest/gtest.h>

#include <string>

using namespace qel::heat;

namespace {

std::string text(int n) {
    return "T" + std::to_string(n);
}

} // namespace

TEST(SolarFigures, AngleNormalisation) {
    const std::pair<float, float> cases[] = {
        {-90, 270}, {-450, 270}, {360, 360},
        {720, 360}, {0, 0},      {-360, 0},
        {400, 40},  {45, 45},    {-1e6f, std::fmod(-1e6f, 360.0f) + 360}};
    for (auto [in, out] : cases)
        EXPECT_FLOAT_EQ(normaliseSolarAngle(in), out) << in;
}

TEST(SolarFigures, CompassNamesBySector) {
    struct Case {
        float angle;
        std::string facing, opposite;
    };
    const Case cases[] = {
        {0, "T620", "T617"},         {360, "T620", "T617"},       {337.5f, "T620", "T617"},
        {22.5f, "T7346", "T7349"},   {90, "T619", "T618"},        {135, "T7347", "T7348"},
        {180, "T617", "T620"},       {225, "NordOst", "SydVäst"}, {-90, "Öster", "Väster"},
        {300, "SydOst", "NordVäst"},
    };
    for (const Case &c : cases) {
        const auto [facing, opposite] = solarCompassNames(c.angle, text);
        EXPECT_EQ(facing, c.facing) << c.angle;
        EXPECT_EQ(opposite, c.opposite) << c.angle;
    }
}

namespace {

PrimärEnergiUnits collector(float area) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 3;
    u.TypeNr = 3;
    u.SolarArea = area;
    u.SolarEfficiencyDiffuse = 0.5f, u.SolarEfficiencyDirect = 0.5f;
    u.SolarUValue = 0.0f, u.SolarMediaMass = 0.0f;
    u.SolarDirection = 0, u.SolarInClin = 45;
    return u;
}

struct SunRun {
    std::unique_ptr<HeatRun> run = heattest::plainRun();
    heattest::FixedSun sun;
    SunRun() {
        for (int d = 0; d < 5; ++d)
            sun.value[d][1] = sun.value[d][2] = 100.0f;
        run->in.solar = &sun;
    }
};

} // namespace

TEST(SolarFigures, TableGuardsTheAreaAndLeavesTheUnit) {
    SunRun s;
    HeatPumpTestDemand demand;
    demand.heat(1, 3, 10) = 0.5f;
    demand.heat(2, 3, 10) = 0.5f;
    const SolarTableClasses classes{-20, 20, -20, 20};

    const PrimärEnergiUnits unit = collector(10.0f);
    PrimärEnergiUnits copy = unit;
    const auto rows = SolarCollectorTestTable(copy, *s.run, demand, classes);
    for (const std::string &r : rows)
        EXPECT_NE(r, "-");
    EXPECT_NE(rows[0], "0");
    // Run A counts full optical efficiency, so it is at least what is collected.
    EXPECT_GE(std::stof(rows[4]), std::stof(rows[5]));
    // The same call again gives the same rows; the unit keeps its values.
    EXPECT_EQ(SolarCollectorTestTable(copy, *s.run, demand, classes), rows);
    EXPECT_FLOAT_EQ(copy.SolarEfficiencyDiffuse, 0.5f);
    EXPECT_FLOAT_EQ(copy.SolarUValue, 0.0f);

    const auto none = SolarCollectorTestTable(collector(0.0f), *s.run, demand, classes);
    for (int r : {0, 2, 3, 4, 5, 6, 8})
        EXPECT_EQ(none[static_cast<std::size_t>(r)], "-") << r;
    for (int r : {1, 7, 9})
        EXPECT_NE(none[static_cast<std::size_t>(r)], "-") << r;
}

TEST(SolarFigures, HotWaterOnlyCollectorCopiesTheCollectedRows) {
    SunRun s;
    PrimärEnergiUnits unit = collector(10.0f);
    unit.SolarOptimation = 1.0f;
    const auto rows = SolarCollectorTestTable(unit, *s.run, HeatPumpTestDemand(), {-20, 20, -20, 20});
    EXPECT_EQ(rows[8], rows[6]);
    EXPECT_EQ(rows[9], rows[7]);
}

TEST(SolarFigures, NoDemandGivesNoNetEnergyAndAnEmptyIrradiationRun) {
    SunRun s;
    HeatPumpTestDemand demand;
    // Night demand alone does not count.
    demand.heat(2, 1, 0) = 5.0f;
    const auto rows = SolarCollectorTestTable(collector(10.0f), *s.run, demand, {0, 0, -20, 20});
    EXPECT_EQ(rows[8], "0.0");
    EXPECT_EQ(rows[9], "0.0000");
    EXPECT_EQ(rows[0], "0");
    EXPECT_EQ(rows[1], "0.0");
    EXPECT_EQ(rows[4], "0");
    EXPECT_NE(rows[5], "0");
}
