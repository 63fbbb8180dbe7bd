// Facade types over an area: part areas by measure type, the weighted values, glazing, roof and base sums.
#include "drawing/facade_types.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;

// Constructions: 1 a medium wall at U 0.2 with leakage description 2, 2 a window at U 1.5 (glass share
// 0.8, solar factor 0.5, shading 1), 3 a heavy slab at U 0.3, 4 a 1.5 m² door at U 1 without leakage.
QELArchFile drawing() {
    QELArchFile d;
    d.ConstructNr = 4;
    // Slot 0 is filler, so a construction's number is also its index: four constructions need five
    // entries. The leakage table below follows the same rule.
    d.Construct.resize(5);
    d.Construct[1].MenuType = 1;
    d.Construct[1].Uval = 0.2f;
    // LeakageRef counts from zero while the table counts from one: 1 means Leakage[2], whose Data1
    // is 0.3. The -1 on construction 4 stands for no description at all.
    d.Construct[1].LeakageRef = 1;
    d.Construct[2].MenuType = 3;
    d.Construct[2].Uval = 1.5f;
    d.Construct[2].GlasPart = 0.8f;
    d.Construct[2].SolarFactor = 0.5f;
    d.Construct[2].Shades = 1;
    d.Construct[2].solarParDir1 = 0.4f;
    d.Construct[3].Uval = 0.3f;
    d.Construct[3].heavyness = 2;
    d.Construct[4].MenuType = 1;
    d.Construct[4].Uval = 1;
    d.Construct[4].Area = 1.5f;
    d.Construct[4].LeakageRef = -1;
    d.LeakageNr = 2;
    d.Leakage.resize(3);
    d.Leakage[1].Data1 = 0.7f;
    d.Leakage[2].Data1 = 0.3f;
    d.Leakage[2].Data2 = 0.4f;
    return d;
}

// A part entry is construction number, measure type, value. Type 1 is a share of the area, 2
// square metres, 3 a number of items, and 0 takes what the others leave.
FasadeData type(std::vector<FasadeData::PartEntry> parts, float formFactor = 1) {
    FasadeData t;
    t.Parts = std::move(parts);
    t.FormFactor = formFactor;
    return t;
}

TEST(FacadeTypes, PartAreasByMeasureType) {
    const QELArchFile d = drawing();
    struct Case {
        const char *what;
        FasadeData t;
        float area;
        std::vector<float> parts;
    };
    // On 10 m² a share of 0.4 gives 4 and the fixed part 2, so the rest is 4. Two rest parts are
    // not split: both get 4 and the parts then sum to 14. Three doors of 1.5 m² give 4.5 whatever
    // the facade measures, and a rest may go negative: 10 - 12 = -2.
    const std::vector<Case> cases{
        {"share, area and rest", type({{1, 1, 0.4f}, {2, 2, 2}, {1, 0, 0}}), 10, {4, 2, 4}},
        {"two rests both take it", type({{1, 1, 0.4f}, {2, 2, 2}, {1, 0, 0}, {3, 0, 0}}), 10, {4, 2, 4, 4}},
        {"form factor scales", type({{1, 1, 1}}, 1.2f), 10, {12}},
        {"count of items", type({{4, 3, 3}}), 100, {4.5f}},
        {"rest below zero", type({{1, 2, 12}, {1, 0, 0}}), 10, {12, -2}},
    };
    for (const Case &c : cases) {
        const std::vector<float> areas = PartAreas(d, c.t, c.area);
        // The result has one slot more than the parts because part numbers start at 1. The size
        // must hold before the loop indexes it.
        ASSERT_EQ(areas.size(), c.parts.size() + 1) << c.what;
        for (size_t i = 0; i < c.parts.size(); ++i)
            EXPECT_FLOAT_EQ(areas[i + 1], c.parts[i]) << c.what << " part " << i + 1;
    }
}

TEST(FacadeTypes, WallAndWindowMakeTheWholeFacade) {
    const QELArchFile d = drawing();
    const FasadeData t = type({{1, 0, 0}, {2, 1, 0.25f}});
    // 7.5 m² at 0.2 and 2.5 m² at 1.5 over 10 m².
    EXPECT_FLOAT_EQ(AverageUValueOpaque(d, t, 10), 0.15f);
    // Both partial averages divide by the whole 10 m², not by their own part's area, which is why
    // 0.15 and 0.375 add up to the total of 0.525.
    EXPECT_FLOAT_EQ(AverageUValueGlazed(d, t, 10), 0.375f);
    EXPECT_FLOAT_EQ(AverageUValue(d, t, 10), 0.525f);
    // The form factor enlarges the part but not the divisor: 12 m² at 0.2 over 10 m² gives 0.24.
    EXPECT_FLOAT_EQ(AverageUValue(d, type({{1, 1, 1}}, 1.2f), 10), 1.2f * 0.2f);
    // With no area there is nothing to divide by, so the answer falls back to a construction's own
    // value.
    EXPECT_FLOAT_EQ(AverageUValue(d, t, 0), 0.2f); // construction 1
    // Half slab at 0.0075 and half wall at 0.02 make 0.01375.
    EXPECT_FLOAT_EQ(AverageHeaviness(d, type({{3, 1, 0.5f}, {1, 0, 0}}), 10), 0.5f * 0.0075f + 0.5f * 0.02f);
    EXPECT_FLOAT_EQ(AverageHeaviness(d, t, -1), 0.02f);
}

TEST(FacadeTypes, LeakageOverWallParts) {
    const QELArchFile d = drawing();
    // Wall at leakage description 2 (0.3) on 6 m², door without one (0.1) on 1.5 m², window ignored.
    const FasadeData t = type({{1, 2, 6}, {4, 3, 1}, {2, 0, 0}});
    // The window's remaining 2.5 m² is absent from the divisor too: (1.8 + 0.15) / 7.5 = 0.26.
    EXPECT_FLOAT_EQ(AverageLeakage(d, t, 10, 0), (6 * 0.3f + 1.5f * 0.1f) / 7.5f);
    EXPECT_FLOAT_EQ(AverageLeakage(d, type({{2, 1, 1}}), 10, 0), 0);
    EXPECT_FLOAT_EQ(AverageLeakage(d, t, 0, 0), 0.7f); // description 1
}

TEST(FacadeTypes, Glazing) {
    const QELArchFile d = drawing();
    const FasadeData t = type({{1, 0, 0}, {2, 2, 4}});
    const Glazing plain = SumGlazing(d, t, 10, false);
    EXPECT_FLOAT_EQ(plain.glassArea, 3.2f);
    EXPECT_FLOAT_EQ(plain.solarFactor, 1);
    EXPECT_FLOAT_EQ(plain.uValue, 1.5f);
    EXPECT_FLOAT_EQ(plain.shadingProps[0], 0.4f);
    const Glazing solar = SumGlazing(d, t, 10, true);
    // With the flag set, the glass area is already reduced by the solar factor: 4 m² x 0.8 x 0.5 =
    // 1.6.
    EXPECT_FLOAT_EQ(solar.glassArea, 1.6f);
    EXPECT_FLOAT_EQ(solar.solarFactor, 0.5f);
    // A type without windows still returns a complete set of defaults, so a caller finds a factor
    // and shading values beside the zero area.
    const Glazing none = SumGlazing(d, type({{1, 1, 1}}), 10, true);
    EXPECT_FLOAT_EQ(none.glassArea, 0);
    EXPECT_FLOAT_EQ(none.solarFactor, 0.671f);
    EXPECT_EQ(none.shadingProps, (std::array<float, 6>{1, 1, 0, 1, 10, 25}));
}

TEST(FacadeTypes, RoofAndBaseSums) {
    const QELArchFile d = drawing();
    GraphResultClass s;
    FasadeData roof = type({{3, 0, 0}, {2, 2, 10}});
    AddRoofData(d, roof, s, 100);
    AddRoofData(d, roof, s, 0); // adds nothing
    EXPECT_FLOAT_EQ(s.RoofArea, 100);
    // The sums hold area times value, not averages: 10 m² of window gives 10 x 0.8 = 8 and 10 x
    // 1.5 = 15, and the remaining 90 m² of slab gives 90 x 0.3 = 27.
    EXPECT_FLOAT_EQ(s.RoofWindowArea, 10);
    EXPECT_FLOAT_EQ(s.RoofWindowProp, 8);
    EXPECT_FLOAT_EQ(s.RoofWindowUval, 15);
    EXPECT_FLOAT_EQ(s.RoofUVal, 27);
    EXPECT_FLOAT_EQ(s.RoofHeavy, 90 * 0.0075f);
    EXPECT_FLOAT_EQ(s.WindowOutshadeP[0][0], 4);

    FasadeData base = type({{3, 1, 1}});
    base.Temp = 8;
    AddBaseData(d, base, s, 50);
    AddBaseData(d, base, s, 50);
    EXPECT_FLOAT_EQ(s.BaseArea, 100);
    EXPECT_FLOAT_EQ(s.BaseUval, 30);
    // Temperature is weighted by area as well: two calls of 50 m² at 8 degrees add 400 each.
    EXPECT_FLOAT_EQ(s.BaseTemp, 800);
}

TEST(FacadeTypes, ConstructionReferences) {
    const QELArchFile d = drawing();
    // The table holds five entries, yet 900 is answered. The limits checked are 0 and 1000, not
    // the size of the table.
    EXPECT_FLOAT_EQ(ConstructionOf(d, 900).Uval, 1); // an unfilled slot is a default construction
    EXPECT_THROW(ConstructionOf(d, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(ConstructionOf(d, 1000), vb::SubscriptOutOfRange);
}

} // namespace
