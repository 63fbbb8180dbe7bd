// The heat-pump power description: the COP taken, the powers derived from the limit, the source lines.
#include "heatsupply/power_description.h"
#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

#include <string>

using namespace qel::heat;

namespace {

std::string text(int n) {
    return "T" + std::to_string(n);
}

PrimärEnergiUnits heatPump(float limit, float copAtLimit, float corner) {
    PrimärEnergiUnits u;
    u.LimitedPower = limit;
    u.LimitedPowerTypeData = copAtLimit;
    u.COPBrineHighHeatCircHigh = u.COPBrineLowHeatCircHigh = u.COPBrineLowHeatCircLow =
        u.COPBrineHighHeatCircLow = corner;
    return u;
}

} // namespace

TEST(DescribePower, HeatPowerAtACopGivesTheCompressorPower) {
    const PrimärEnergiUnits u = heatPump(9.0f, 3.0f, 2.5f);
    EXPECT_EQ(DescribePower(u, {true, false}, text), "T8010 9.0 kW\nT8011 3.0 T8012 3.0");
    // Given as compressor power, the same numbers give three times the heat.
    EXPECT_EQ(DescribePower(u, {false, false}, text), "T8010 27.0 kW\nT8011 9.0 T8012 3.0");
}

TEST(DescribePower, TheLargestCornerCopWins) {
    PrimärEnergiUnits u = heatPump(2.0f, 3.0f, 1.0f);
    u.COPBrineLowHeatCircLow = 4.5f;
    const PowerFigures f = powerFigures(u, false);
    EXPECT_FLOAT_EQ(f.cop, 4.5f);
    EXPECT_FLOAT_EQ(f.heat, 9.0f);
}

TEST(DescribePower, SourceLines) {
    struct Case {
        const char *what;
        float winter, summer;
        bool on;
        const char *tail; // after the two fixed lines
    };
    // Compressor 3 kW at COP 3: 9 kW heat; a source of s kW allows s * 1.5 kW.
    const Case cases[] = {
        {"off", 2.0f, 2.0f, false, ""},
        {"equal, below", 2.0f, 2.0f, true, "\nT8013 3.0 T8014 3.0"},
        {"equal, not below", 6.0f, 6.0f, true, ""},
        {"different, both below", 2.0f, 4.0f, true, "\nT8015 3.0 T8014 3.0\nT8016 6.0 T8014 3.0"},
        {"different, summer not below", 2.0f, 8.0f, true, "\nT8015 3.0 T8014 3.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PrimärEnergiUnits u = heatPump(3.0f, 3.0f, 0.0f);
        u.LimetedSourcePowerValue_v = c.winter;
        u.LimetedSourcePowerValue_s = c.summer;
        EXPECT_EQ(DescribePower(u, {false, c.on}, text),
                  std::string("T8010 9.0 kW\nT8011 3.0 T8012 3.0") + c.tail);
    }
}

TEST(DescribePower, GuardedCases) {
    // A COP of 1 or less lets no source heat through: the line shows 0.0.
    PrimärEnergiUnits low = heatPump(3.0f, 1.0f, 0.0f);
    low.LimetedSourcePowerValue_v = low.LimetedSourcePowerValue_s = 5.0f;
    EXPECT_EQ(DescribePower(low, {false, true}, text),
              "T8010 3.0 kW\nT8011 3.0 T8012 1.0\nT8013 0.0 T8014 1.0");
    // Heat power at a COP of 0 has no compressor power.
    const PrimärEnergiUnits zero = heatPump(9.0f, 0.0f, 0.0f);
    EXPECT_EQ(DescribePower(zero, {true, true}, text), "T8010 - kW\nT8011 - T8012 0.0");
    // The machine's decimal sign.
    EXPECT_EQ(DescribePower(heatPump(9.0f, 3.0f, 0.0f), {true, false}, text, {",", " "}),
              "T8010 9,0 kW\nT8011 3,0 T8012 3,0");
}
