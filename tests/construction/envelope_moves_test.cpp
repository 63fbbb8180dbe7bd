// Facade swap, orientation, the window-type list's values and targets, building type and zone, the
// internal-mass curve and the controlled area's grids and energies.
#include "common/helper_services.h"
#include "construction/controlled_area.h"
#include "construction/envelope_moves.h"
#include "construction_fixture.h"
#include "support/helper_fakes.h"

#include <cmath>

namespace {

using namespace qel;

class EnvelopeMoves : public qeltest::ConstructionTest {
protected:
    EnvelopeMoves() {
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        // Every value names its facade and quantity, so a move shows where it came from.
        for (int d = 0; d <= 3; ++d) {
            for (int q = 0; q <= 3; ++q) {
                w.Window(d, q) = 10.0f * (d + 1) + q;
                w.Wall(d, q) = 100.0f * (d + 1) + q;
            }
            w.PortArea(d) = 1000.0f * (d + 1);
            w.PortUVal(d) = d + 0.5f;
            w.WindowShade(d) = d == 0 ? 1 : 0;
            w.WallKind(d) = 4;
        }
    }
    EnvelopeWorkingCopies w;
};

TEST_F(EnvelopeMoves, FacadeSwapPermutations) {
    struct Case {
        int choice;
        std::array<int, 4> from; // new south, east, west, north take these old facades
    };
    const Case cases[] = {{1, {2, 0, 3, 1}}, {2, {1, 3, 0, 2}}, {3, {3, 2, 1, 0}}};
    for (const Case &c : cases) {
        EnvelopeWorkingCopies v = w;
        swapFacades(c.choice, v);
        for (int d = 0; d <= 3; ++d) {
            for (int q = 0; q <= 3; ++q) {
                EXPECT_EQ(v.Window(d, q), w.Window(c.from[d], q)) << c.choice << " " << d;
                EXPECT_EQ(v.Wall(d, q), w.Wall(c.from[d], q)) << c.choice << " " << d;
            }
            EXPECT_EQ(v.PortArea(d), w.PortArea(c.from[d]));
            EXPECT_EQ(v.PortUVal(d), w.PortUVal(c.from[d]));
        }
        EXPECT_EQ(v.WindowShade, w.WindowShade) << "shading belongs to the direction";
        EXPECT_EQ(v.WallKind, w.WallKind);
    }
    EnvelopeWorkingCopies v = w;
    swapFacades(1, v);
    EXPECT_EQ(v.Window(1, 0), w.Window(0, 0)) << "the south windows face east";
    swapFacades(2, v);
    EXPECT_EQ(v, w) << "a quarter turn each way";
    swapFacades(3, v);
    swapFacades(3, v);
    EXPECT_EQ(v, w) << "two half turns";
}

TEST_F(EnvelopeMoves, OrientationButtonsAndSketch) {
    EXPECT_EQ(stepAngle("45", 1, programServices()), "45");
    EXPECT_EQ(stepAngle("-45", -1, programServices()), "-45");
    EXPECT_EQ(stepAngle("44.5", 1, programServices()), "45");
    EXPECT_EQ(stepAngle("10", -1, programServices()), "9");
    EXPECT_FALSE(orientationSketch("", programServices()));
    EXPECT_FALSE(orientationSketch("60", programServices()));
    const auto turned = orientationSketch("350", programServices());
    const auto minus10 = orientationSketch("-10", programServices());
    ASSERT_TRUE(turned && minus10);
    EXPECT_NEAR(turned->southLabel[0], minus10->southLabel[0], 0.05) << "350 is drawn like -10";
    // A positive angle turns the south facade west (to the left on the map), as the calculation does.
    const auto west = orientationSketch("30", programServices());
    ASSERT_TRUE(west);
    EXPECT_LT(west->southLabel[0], -100);
    EXPECT_LT(west->southLabel[1], -300);
}

TEST_F(EnvelopeMoves, WindowTypeValueTexts) {
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {{"1,1-1,3", 1.2}, {"1.1-1.3", 1.2}, {"-1", -1}, {"", 0}, {"0,6", 0.6}};
    for (const Case &c : cases)
        EXPECT_NEAR(windowTypeValue(c.text, programServices()), c.value, 1e-12) << c.text;
}

TEST_F(EnvelopeMoves, WindowListTargetsByTheFormsOpen) {
    EXPECT_EQ(windowListTarget(0), WindowListTarget::ProjectModel);
    EXPECT_EQ(windowListTarget(2), WindowListTarget::BuildingDialog);
    EXPECT_EQ(windowListTarget(3), WindowListTarget::WindowDialog);
    EXPECT_EQ(windowListTarget(1), WindowListTarget::WindowDialog);

    struct Case {
        WindowListTarget target;
        int q;
        std::array<bool, 4> ticked;
        int option;
        bool common;
        bool perFacade;
    };
    const std::array<bool, 4> all{true, true, true, true}, two{true, false, true, false}, none{};
    const Case cases[] = {
        {WindowListTarget::WindowDialog, 1, all, 1, true, false},
        {WindowListTarget::WindowDialog, 2, all, 0, false, false},
        {WindowListTarget::WindowDialog, 1, two, 4, false, false},
        {WindowListTarget::WindowDialog, 1, none, 1, false, false},
        {WindowListTarget::BuildingDialog, 2, two, 0, false, true},
        {WindowListTarget::ProjectModel, 1, two, 0, false, true},
        {WindowListTarget::ProjectModel, 1, all, 0, false, false},
    };
    for (const Case &c : cases) {
        const WindowListWrites wr = windowListWrites(c.target, c.q, c.ticked);
        EXPECT_EQ(wr.modeOption, c.option);
        EXPECT_EQ(wr.commonBox, c.common);
        EXPECT_EQ(wr.perFacadeModes, c.perFacade);
        EXPECT_EQ(wr.facade, c.ticked);
    }
    EnvelopeWorkingCopies v = w;
    applyWindowListWrites(windowListWrites(WindowListTarget::ProjectModel, 2, two), 2, 1.3f, v.Window,
                          v.WindowKind);
    EXPECT_EQ(v.Window(0, 2), 1.3f);
    EXPECT_EQ(v.Window(1, 2), w.Window(1, 2));
    EXPECT_EQ(v.Window(2, 2), 1.3f);
    EXPECT_EQ(v.WindowKind(1), 4);
    EXPECT_EQ(v.WindowKind(2), 4);
}

TEST_F(EnvelopeMoves, BuildingTypeAndZone) {
    EXPECT_EQ(listEntryOf(12, kBuildingTypes), 0);
    EXPECT_EQ(listEntryOf(-1, 4), 0);
    EXPECT_EQ(listEntryOf(2, kBuildingTypes), 2);
    EXPECT_EQ(zoneRequirementOf(1), 2.0f);
    EXPECT_EQ(zoneRequirementOf(2), 1.0f);
    EXPECT_EQ(zoneRequirementOf(3), 0.0f);
    EXPECT_FALSE(zoneRequirementOf(0)) << "unspecified keeps the requirement";
}

TEST_F(EnvelopeMoves, InternalMassCurve) {
    const auto c = internalMassCurve("0.3");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 25u);
    EXPECT_NEAR((*c)[10][1], 0.498, 0.001);
    EXPECT_NEAR((*c)[24][1], 10.35, 0.01);
    const auto flat = internalMassCurve("0,3");
    for (const auto &p : *flat)
        EXPECT_EQ(p[1], 10) << "a comma stops the number: k = 0";
    EXPECT_FALSE(internalMassCurve("-7")) << "beyond the drawing's range";
}

TEST_F(EnvelopeMoves, ControlledAreaGrids) {
    std::array<std::string, 4> row{"18", "16", "22", "20"};
    std::array<bool, 4> enabled{true, false, true, false};
    mirrorSetPointColumn(row, 0, enabled);
    EXPECT_EQ(row, (std::array<std::string, 4>{"18", "18", "22", "18"}));
    row[2] = "25";
    mirrorSetPointColumn(row, 2, enabled);
    EXPECT_EQ(row, (std::array<std::string, 4>{"18", "25", "25", "25"}))
        << "an enabled column's edit spreads";

    std::array<std::string, 7> area{"1", "2", "3", "4", "5", "6", "7"}, u = area, glas = area, warm = area,
                                                                        cold = area;
    const PartGridRows rows{&area, &u, &glas, &warm, &cold};
    EXPECT_FALSE(setPartColumn(rows, 5, -1));
    EXPECT_EQ(area[5], "6");
    ASSERT_TRUE(setPartColumn(rows, 5, 1));
    EXPECT_EQ(area[5], "2");
    EXPECT_EQ(cold[5], "2");
    zeroPartColumn(rows, 2);
    EXPECT_EQ((std::array<std::string, 5>{area[2], u[2], glas[2], warm[2], cold[2]}),
              (std::array<std::string, 5>{"0", "0", "0", "1", "1"}));
}

TEST_F(EnvelopeMoves, ControlledAreaEnergiesByHand) {
    // Three classes: 2000 W for 500 h, 1000 W for 1000 h, none for 200 h; cooling 500 W in the last one.
    const double heat[] = {2000, 1000, 0}, cool[] = {0, 0, 500}, hours[] = {500, 1000, 200};
    const ControlledAreaEnergy e = controlledAreaEnergy(
        -1, 1, [&](int i) { return heat[i + 1]; }, [&](int i) { return cool[i + 1]; },
        [&](int i) { return hours[i + 1]; });
    EXPECT_DOUBLE_EQ(e.heatingMWh, (2000.0 * 500 + 1000.0 * 1000) / 1e6);
    EXPECT_DOUBLE_EQ(e.coolingMWh, 500.0 * 200 / 1e6);
    EXPECT_EQ(energyText(e.heatingMWh, machineNumberFormat()), "2.00");
    EXPECT_EQ(energyText(e.coolingMWh, machineNumberFormat()), "0.10");
    const ControlledAreaEnergy one = controlledAreaEnergy(
        0, 0, [&](int i) { return heat[i]; }, [&](int) { return 0.0; }, [&](int i) { return hours[i]; });
    EXPECT_DOUBLE_EQ(one.heatingMWh, 1.0) << "a single class still counts";
    EXPECT_EQ(energyText(0, machineNumberFormat()), "0.00");
}

} // namespace
