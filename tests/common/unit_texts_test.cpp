#include "common/unit_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

TEST(UnitTexts, PowerTable) {
    // The first two fields are the current power and energy units, then come the floor area and
    // the word for the period that ends the energy texts.
    const UnitSettings s{0, 0, 200.0f, "år"};
    struct Row {
        int unit;
        const char *text, *suffix, *perArea;
        // Unit 3 as an example: 1500 * 200 / 1000 = 300.
        float scaled; // of 1500 W/m² over 200 m²
    };
    const Row rows[] = {
        {0, "W/m²", "x/W", "x/m²", 1500}, {1, "kW/m²", "x/kW", "x/m²", 1.5f}, {2, "W", "x/W", "x", 300000},
        {3, "kW", "x/kW", "x", 300},      {4, "MW", "x/MW", "x", 0.3f},       {5, "GW", "x/GW", "x", 0.0003f},
        {6, "???", "x/???", "x/???", 0},  {-1, "???", "x/???", "x/???", 0},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(PowerUnitText(s, r.unit), r.text) << r.unit;
        EXPECT_EQ(PowerUnitSuffix("x", s, r.unit), r.suffix) << r.unit;
        EXPECT_EQ(PowerPerAreaSuffix("x", s, r.unit), r.perArea) << r.unit;
        EXPECT_FLOAT_EQ(PowerUnitScale(1500, s, r.unit), r.scaled) << r.unit;
    }
}

TEST(UnitTexts, EnergyTable) {
    const UnitSettings s{0, 0, 200.0f, "år"};
    struct Row {
        int unit;
        const char *text, *suffix, *perArea;
        // Unit 2 only divides, 3e6 / 1e6 = 3, while unit 6 takes in the area too: 3e6 * 200 / 1e6
        // = 600.
        float scaled; // of 3e6 Wh/m² over 200 m²
    };
    const Row rows[] = {
        {0, "Wh/m²,år", "x/Wh", "x/m²", 3e6f}, {1, "kWh/m²,år", "x/kWh", "x/m²", 3e3f},
        {2, "MWh/m²,år", "x/MWh", "x/m²", 3},  {3, "GWh/m²,år", "x/GWh", "x/m²", 3e-3f},
        {4, "Wh/år", "x/Wh", "x", 6e8f},       {5, "kWh/år", "x/kWh", "x", 6e5f},
        {6, "MWh/år", "x/MWh", "x", 600},      {7, "GWh/år", "x/GWh", "x", 0.6f},
        {8, "???", "x/???", "x/???", 0},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(EnergyUnitText(s, r.unit), r.text) << r.unit;
        EXPECT_EQ(EnergyUnitSuffix("x", s, r.unit), r.suffix) << r.unit;
        EXPECT_EQ(EnergyPerAreaSuffix("x", s, r.unit), r.perArea) << r.unit;
        EXPECT_FLOAT_EQ(EnergyUnitScale(3e6, s, r.unit), r.scaled) << r.unit;
    }
}

TEST(UnitTexts, CurrentSettingWhenNoUnitIsGiven) {
    UnitSettings s{3, 5, 100.0f, "year"};
    EXPECT_EQ(PowerUnitText(s), "kW");
    EXPECT_EQ(EnergyUnitText(s), "kWh/year");
    // Unit 3 from the settings: 20 * 100 / 1000 = 2. The energy unit 5 below works out the same
    // way.
    EXPECT_FLOAT_EQ(PowerUnitScale(20, s), 2.0f);
    EXPECT_FLOAT_EQ(EnergyUnitScale(20, s), 2.0f);
    // An explicit unit wins over the setting.
    EXPECT_EQ(PowerUnitText(s, 0), "W/m²");
    // No floor area: every whole-building value is 0, per-area values are not.
    s.Qe_Totalyta = 0;
    EXPECT_EQ(PowerUnitScale(20, s), 0.0f);
    EXPECT_EQ(EnergyUnitScale(20, s, 1), 0.02f);
}

} // namespace
