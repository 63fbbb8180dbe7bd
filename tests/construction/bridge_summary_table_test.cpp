// The bridge editor's summary table and the texts of its cells.
#include "construction/bridge_summary_table.h"

#include "construction/um_class.h"
#include "construction_fixture.h"

#include <gtest/gtest.h>

namespace {

using T = qel::BridgeSummaryTable;

// Puts envelope areas and U-values in an EnvelopeValues and thermal bridges in a UmClass, lets
// IntegratedCalc combine them and checks the table built from the pair. IntegratedCalc has to run
// after the last change to the inputs and before makeBridgeSummaryTable, so the test that adds
// bridges midway calls both again. Column 0 of the table is the roof, 1 the first facade, 5 the
// base slab and 6 the whole envelope.
class BridgeSummary : public qeltest::ConstructionTest {};

TEST_F(BridgeSummary, NoInputAtAll) {
    qel::UmClass u;
    qel::EnvelopeValues v;
    u.IntegratedCalc(1, v);
    const T t = qel::makeBridgeSummaryTable(v, u);
    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(t.value[T::M][p], 0);
        EXPECT_FALSE(t.showU[p]);
        EXPECT_FALSE(t.showWindows[p]);
        EXPECT_FALSE(t.showDoors[p]);
    }
    // With no area to divide by, both averages are -1, which can't be mistaken for a computed 0.
    EXPECT_EQ(t.value[T::G][6], -1);
    EXPECT_EQ(t.value[T::N][6], -1);
    EXPECT_FALSE(t.negativeArea);
}

TEST_F(BridgeSummary, FacadeWithWindowsDoorsAndBridges) {
    qel::EnvelopeValues v;
    v.Wall(0, 0) = 100;
    v.Wall(0, 2) = 0.2f;
    v.Window(0, 0) = 30;
    v.Window(0, 2) = 1.2f;
    v.PortArea(0) = 10;
    v.PortUVal(0) = 1.5f;
    qel::UmClass u;
    u.IntegratedCalc(1, v);
    T t = qel::makeBridgeSummaryTable(v, u);
    // The net wall is 100 - 30 - 10 = 60 m², so H is 60 x 0.2 + 30 x 1.2 + 10 x 1.5 = 63, and G
    // divides it by the gross 100 m².
    EXPECT_NEAR(t.value[T::A][1], 60, 1e-9);
    EXPECT_NEAR(t.value[T::H][1], 63, 1e-5);
    EXPECT_NEAR(t.value[T::G][1], 0.63, 1e-7);
    EXPECT_TRUE(t.showWindows[1]);
    EXPECT_TRUE(t.showDoors[1]);

    // A linear bridge of 5 W/°C and one area bridge of 2 m² at 1.0 on that facade.
    u.setLength_Bridge_Nr(1);
    u.setLength_Bridge_Uvalue(1, 5);
    u.setLength_Bridge_Length(1, 1);
    u.setLength_Bridge_NumberPerDirection(1, 1, 1);
    u.setArea_Bridge_Nr(1);
    u.setArea_Bridge_Uvalue(1, 1);
    u.setArea_Bridge_Area(1, 2);
    u.setArea_Bridge_NumberPerDirection(1, 1, 1);
    u.IntegratedCalc(1, v);
    t = qel::makeBridgeSummaryTable(v, u);
    // The area bridge comes out of the wall: 58 x 0.2 + 36 + 15 = 62.6. The bridges' 5 and 2 x 1.0
    // are then added for 69.6, still divided by the gross 100 m².
    EXPECT_NEAR(t.value[T::K][1], 2, 1e-9);
    EXPECT_NEAR(t.value[T::A][1], 58, 1e-9);
    EXPECT_NEAR(t.value[T::H][1], 62.6, 1e-5);
    EXPECT_NEAR(t.value[T::L][1], 2, 1e-9);
    EXPECT_NEAR(t.value[T::M][1], 69.6, 1e-5);
    EXPECT_NEAR(t.value[T::N][1], 0.696, 1e-7);
}

TEST_F(BridgeSummary, BaseSlabWeighsItsUValueByItsNetArea) {
    qel::EnvelopeValues v;
    v.Base(0) = 50;
    v.Base(2) = 0.3f;
    qel::UmClass u;
    u.setArea_Bridge_Nr(1);
    u.setArea_Bridge_Area(1, 10);
    u.setArea_Bridge_NumberPerDirection(5, 1, 1);
    u.IntegratedCalc(1, v);
    const T t = qel::makeBridgeSummaryTable(v, u);
    // The area bridge leaves 40 of the 50 m², so 0.3 is weighed down to 0.24.
    EXPECT_NEAR(t.value[T::B][6], 0.3 * 40 / 50, 1e-7);
    EXPECT_FALSE(t.showWindows[5]) << "the base slab has no windows or doors";
}

TEST_F(BridgeSummary, OpeningsLargerThanTheFacadeFlagANegativeArea) {
    qel::EnvelopeValues v;
    v.Wall(2, 0) = 10;
    v.Window(2, 0) = 12;
    qel::UmClass u;
    u.IntegratedCalc(1, v);
    EXPECT_TRUE(qel::makeBridgeSummaryTable(v, u).negativeArea);
}

TEST_F(BridgeSummary, TinyGrossAreaKeepsOnlyTheBridgeUA) {
    qel::EnvelopeValues v;
    v.Roof(0) = 1e-7f;
    qel::UmClass u;
    u.setPoint_Bridge_Nr(1);
    u.setPoint_Bridge_Meas(1, 0);
    u.IntegratedCalc(1, v);
    const T t = qel::makeBridgeSummaryTable(v, u);
    EXPECT_EQ(t.value[T::H][0], 0);
    // Dividing the bridge's 1 by 1e-7 m² would give ten million; the average is set to 0 instead.
    EXPECT_EQ(t.value[T::N][0], 0);
    EXPECT_NEAR(t.value[T::M][0], 1, 1e-9);
}

// Whole numbers print bare, others with four significant digits and the separator passed in. A
// half rounds up: 1234.5 gives 1235, where rounding to even would give 1234.
TEST(BridgeSummaryCells, TextsByMagnitude) {
    EXPECT_EQ(qel::summaryCellText(0, ","), "0");
    EXPECT_EQ(qel::summaryCellText(-1, ","), "-1");
    EXPECT_EQ(qel::summaryCellText(12, ","), "12");
    EXPECT_EQ(qel::summaryCellText(0.696, ","), "0,6960");
    EXPECT_EQ(qel::summaryCellText(2.5, "."), "2.500");
    EXPECT_EQ(qel::summaryCellText(62.6, "."), "62.60");
    EXPECT_EQ(qel::summaryCellText(123.45, "."), "123.5");
    EXPECT_EQ(qel::summaryCellText(1234.5, "."), "1235");
    EXPECT_EQ(qel::summaryCellText(1.5e-7, "."), "1.500E-7");
}

} // namespace
