// The simple dialog's arithmetic with the worked figures: the probable flow through its shown text to the
// design power, the energy wizard, the storage need and the day split.
#include "common/format_pattern.h"
#include "common/number_input.h"
#include "common/recording_canvas.h"
#include "hotwater/hot_water_simple.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

// The flow label is written "0.000" and the power row reads that text back: 0.4548 l/s is taken as 0.455.
TEST(SimpleHotWater, WorkedFiguresOfTheDesignPower) {
    struct Case {
        double normalFlow; // N, l/s
        DesignFlowSet set;
        double tap, cold, rhoCp;
        const char *flowShown;
        const char *powerShown; // kW, whole building
    };
    const Case cases[] = {
        {2.0, kDesignFlowSets[0], 50, 5, 4.18, "0.455", "85.59"}, // 10 flats of 0.2 l/s
        {0.0, kDesignFlowSets[0], 50, 5, 4.18, "0.000", "0.00"},  // no flow
        {0.1, kDesignFlowSets[0], 50, 5, 4.18, "0.100", "18.81"}, // N below qm: limited to N
        {2.0, kDesignFlowSets[0], 5, 50, 4.18, "0.455", "0.00"},  // no temperature rise: no power
    };
    for (const Case &c : cases) {
        const double v = ProbableFlow(c.normalFlow, c.set.qm, c.set.Theta, c.set.A);
        const std::string flowText = Format(v, "0.000");
        EXPECT_EQ(flowText, c.flowShown) << c.normalFlow;
        const double p = DesignPower(NumValue(flowText), c.tap - c.cold, c.rhoCp);
        EXPECT_EQ(Format(p, "0.00"), c.powerShown) << c.normalFlow;
    }
    EXPECT_NEAR(ProbableFlow(2.0, 0.2, 0.015, 3.1), 0.4548, 5E-5);
    // Physically: 0.455 l/s of water warmed by 45 K takes 0.455 kg/s × 4.18 kJ/(kg·K) × 45 K.
    EXPECT_NEAR(DesignPower(0.455, 45, 4.18), 0.455 * 4.18 * 45, 1E-9);
}

TEST(SimpleHotWater, FlatsOfTheAreaRoundHalvesToEven) {
    EXPECT_EQ(FlatsOfArea(100, 40), 2.0);   // 2.5
    EXPECT_EQ(FlatsOfArea(1000, 80), 12.0); // 12.5
    EXPECT_EQ(FlatsOfArea(1000, 72), 14.0); // 13.9
    EXPECT_EQ(FlatsOfArea(1000, 0), std::nullopt);
    EXPECT_EQ(StandardEnergy(0), 30);
    EXPECT_EQ(StandardEnergy(1), 5);
    EXPECT_EQ(StandardEnergy(2), 5);
}

TEST(SimpleHotWater, WorkedFiguresOfTheEnergyWizard) {
    // 20 flats, 100 m³ of water each, 45 % of it hot: 900 m³ of hot water warmed from 5 to 50 °C.
    const double water = 20 * 100.0, hot = 0.45 * water;
    EXPECT_EQ(Format(water, "0.0"), "2000.0");
    EXPECT_EQ(Format(hot, "0.0"), "900.0");
    const double mwh = WizardEnergyMWh(4.18, 45, hot);
    EXPECT_EQ(Format(mwh, "0.0"), "47.0");
    EXPECT_EQ(Format(*WizardEnergyPerM2(4.18, 45, hot, 2000), "0.0"), "23.5");
    // m·c·ΔT: 900 000 kg × 4.18 kJ/(kg·K) × 45 K in MWh.
    EXPECT_NEAR(mwh, 900000 * 4.18 * 45 / 3.6E6, 1E-9);
    EXPECT_EQ(WizardEnergyPerM2(4.18, 45, hot, 0), std::nullopt);
    EXPECT_EQ(WizardEnergyMWh(4.18, -5, hot), 0);
}

TEST(SimpleHotWater, WizardValuesArePackedInOneNumber) {
    const WizardValues stored = UnpackWizard(100.6f);
    EXPECT_EQ(stored.waterUsePerFlat, 100);
    EXPECT_EQ(Format(stored.hotWaterShare * 100, "0.0"), "60.0");
    const WizardValues none = UnpackWizard(0);
    EXPECT_EQ(none.waterUsePerFlat, 100);
    EXPECT_EQ(none.hotWaterShare, 0.45);
    EXPECT_FLOAT_EQ(PackWizard({98, 0.5}), 98.5f);
    // Row 1 of the wizard keeps a whole number of m³, halves to even.
    EXPECT_EQ(std::nearbyint(99.5), 100);
    EXPECT_EQ(std::nearbyint(98.5), 98);
}

TEST(SimpleHotWater, StorageNeedIsADaysHotWater) {
    // 30 kWh/m² over 1000 m²: 82.2 kWh a day, 295.9 MJ, 1.416 m³ warmed by 50 K.
    const auto perM2 = StorageNeedLitres(30, false, 1000, 4.18, 55, 5);
    ASSERT_TRUE(perM2);
    EXPECT_EQ(*perM2, 1430);
    const double physical = 30 * 1000 / 365.0 * 3.6E3 / (4.18 * 50);
    EXPECT_NEAR(*perM2, physical, 20);
    EXPECT_EQ(StorageNeedText(perM2), "Ackumulatorbehov vid dygnsackumulering 1430 liter");
    // The whole building in MWh gives the same store: the area is not counted twice.
    EXPECT_EQ(StorageNeedLitres(30, true, 2000, 4.18, 55, 5), perM2);
    EXPECT_EQ(StorageNeedLitres(30, false, 1000, 4.18, 50, 50), std::nullopt);
    EXPECT_EQ(StorageNeedLitres(30, false, 1000, 0, 55, 5), std::nullopt);
    EXPECT_EQ(StorageNeedText(std::nullopt), "");
}

TEST(SimpleHotWater, DaySplit) {
    EXPECT_TRUE(IsEvenDaySplit(41.67));
    EXPECT_FALSE(IsEvenDaySplit(41.68));
    EXPECT_FALSE(IsEvenDaySplit(41.66));
    EXPECT_FALSE(IsEvenDaySplit(50));
    EXPECT_EQ(Format(10 / 0.24, "00.00"), "41.67");
    EXPECT_EQ(Format(14 / 0.24, "00.00"), "58.33");

    RecordingCanvas c(390, 195);
    DrawDaySplit(c, 50, 50);
    std::vector<std::vector<double>> red;
    for (const CanvasCall &call : c.calls())
        if (call.op == "box" && call.color == rgbColor(255, 0, 0))
            red.push_back(call.args);
    ASSERT_EQ(red.size(), 3u);
    EXPECT_NEAR(red[0][3], 7.16, 0.01); // the night, lower than the day
    EXPECT_EQ(red[1][3], 10);

    c.clearCalls();
    DrawDaySplit(c, 41.67, 58.33);
    int bars = 0;
    for (const CanvasCall &call : c.calls())
        if (call.op == "box" && call.color == rgbColor(255, 0, 0)) {
            ++bars;
            EXPECT_EQ(call.args, (std::vector<double>{0, 0, 24, 10}));
        }
    EXPECT_EQ(bars, 1);
}

TEST(SimpleHotWater, YearDistributionThumbnails) {
    float factors[14] = {};
    for (int m = 1; m <= 12; ++m)
        factors[m] = 0.8f + 0.04f * m;
    RecordingCanvas c(100, 60);
    DrawYearDistribution(c, true, factors);
    const CanvasCall &last = c.calls().back();
    EXPECT_EQ(last.op, "line");
    EXPECT_NEAR(last.args[1], factors[11], 1E-6);
    EXPECT_NEAR(last.args[3], factors[12], 1E-6);
    c.clearCalls();
    DrawYearDistribution(c, false, factors);
    EXPECT_EQ(c.calls().back().args, (std::vector<double>{11, 1, 12, 1}));
}

} // namespace
