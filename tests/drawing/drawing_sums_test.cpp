// The drawing sums: facade totals, group and total averages, the split over the directions, a body's
// horizontal values and the transfer into a project's calculation input.
#include "drawing/drawing_sums.h"

#include "platform/vb.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using namespace qel::drawing;

// Follows the numbers of a drawing from single facades to the calculation input of a project. Sums
// are cleared first, then facades and groups are added as area × value, and averaging divides by
// the area; adding after averaging would mix products with averages. SplitFacades then spreads the
// wall total over four directions, and TransferToProject writes the result into a Project. Facade
// items count from 1 while the project's walls and windows count from 0, so item k lands at index
// k - 1. The tests fill the sums by hand, which lets each step be checked alone.
WallClass facade(float wallArea, float wallU, float windowArea = 0, float glassShare = 0) {
    WallClass w;
    w.WallArea = wallArea;
    w.WallUval = wallU;
    w.WallHeavy = 0.02f;
    w.WindowArea = windowArea;
    w.WindowProp = glassShare;
    w.WindowUval = 1.5f;
    w.WindowSolarfactor = 0.6f;
    w.WindowIndCur = 1;
    return w;
}

TEST(DrawingSums, FacadeTotalsAverageByArea) {
    WallClass total;
    AddFacade(total, facade(10, 0.2f, 2, 0.7f));
    AddFacade(total, facade(30, 0.4f, 6, 0.9f));
    AverageFacade(total);
    EXPECT_FLOAT_EQ(total.WallArea, 40);
    // (10 × 0.2 + 30 × 0.4) / 40 = 14 / 40.
    EXPECT_FLOAT_EQ(total.WallUval, 0.35f);
    EXPECT_FLOAT_EQ(total.WindowArea, 8);
    // (2 × 0.7 + 6 × 0.9) / 8 = 0.85, then times 100.
    EXPECT_FLOAT_EQ(total.WindowProp, 85); // a percentage once averaged
    EXPECT_FLOAT_EQ(total.WindowUval, 1.5f);

    // A new total of facades without walls or windows keeps nothing of the old one.
    ClearFacade(total);
    // A default facade has no area to divide by, so averaging has to fall back on fixed values.
    // These are checked below; any figure left from the first total would show up here.
    AddFacade(total, WallClass{});
    AverageFacade(total);
    EXPECT_FLOAT_EQ(total.WallHeavy, 0.02f);
    EXPECT_FLOAT_EQ(total.WallUval, 1);
    EXPECT_FLOAT_EQ(total.WindowProp, 100);
    EXPECT_FLOAT_EQ(total.WindowSolarfactor, 1);
    EXPECT_FLOAT_EQ(total.WindowIndCur, 0);
}

// A wall total of 100 m² at U 0.5 with 20 m² of windows at U 1.5 over the four directions.
GraphResultClass wallTotal() {
    GraphResultClass g;
    ClearSums(g);
    // The wall area includes the windows: 100 m² less 4 × 5 m² leaves 80 m² of opaque wall.
    g.WallArea = 100;
    // Already an average, not area × U, because SplitFacades expects sums that have been through
    // averaging.
    g.WallUval = 0.5f;
    g.WallHeavy = 0.02f;
    for (size_t k = 1; k <= 4; ++k) {
        g.Fasade[k].WindowArea = 5;
        g.Fasade[k].WindowUval = 1.5f;
    }
    return g;
}

TEST(DrawingSums, SplitGivesDirectionSharesAndTheOpaqueWall) {
    GraphResultClass g = wallTotal();
    // The same object is passed as input and as result, so the split must not read a total it has
    // already overwritten. The share 0.6 goes to items 1 and 4, half each: 100 × 0.6 / 2 = 30. The
    // share 0.4 gives items 2 and 3 20 each.
    SplitFacades(g, 0.6f, 0.4f, g);
    // Items 1..4 are south, east, west, north; the editor's directions 1..4 are north, east, south, west.
    const float expected[] = {0, 30, 20, 20, 30};
    for (size_t k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(g.Fasade[k].WallArea, expected[k]) << k;
        // The windows' part is taken out of the total before dividing by the opaque area: 100 ×
        // 0.5 - 20 × 1.5 = 20, and 20 / 80 = 0.25. All four directions get the same wall.
        EXPECT_FLOAT_EQ(g.Fasade[k].WallUval, 0.25f) << k; // (50 - 30) / 80
        // (0.02 × 100 - 20 × 0.05) / 80
        EXPECT_FLOAT_EQ(g.Fasade[k].WallHeavy, 0.0125f) << k;
    }

    GraphResultClass none;
    ClearSums(none);
    // Without wall area there is nothing to divide by: U becomes 0 and the heaviness takes the
    // fixed value 0.05.
    SplitFacades(none, 0.5f, 0.5f, none);
    EXPECT_FLOAT_EQ(none.Fasade[1].WallUval, 0);
    EXPECT_FLOAT_EQ(none.Fasade[1].WallHeavy, 0.05f);
}

TEST(DrawingSums, GroupsAddIntoTheTotal) {
    struct Case {
        float sheildArea;
        float sheildUval;
    };
    // The roof share of the envelope counts only above 0.05 m² of envelope: 10 × 0.2 / 0.06.
    const Case cases[] = {{0.05f, 0}, {0.06f, 10 * 0.2f / 0.06f}};
    for (const Case &c : cases) {
        GraphResultClass group;
        ClearSums(group);
        group.WallArea = 20;
        group.WallUval = 0.3f;
        group.RoofArea = 10;
        group.RoofUVal = 0.2f;
        group.FloorArea = 10;
        group.NrFloor = 2;
        group.Volume = 60;
        group.IndoorHeavy = 500000;
        group.SheildArea = c.sheildArea;
        group.Fasade[1] = facade(5, 0.4f);
        GraphResultClass total;
        ClearSums(total);
        AddGroup(total, group);
        // Adding the same group twice shows that the values accumulate and do not replace each
        // other, so each expected value is double one group's contribution.
        AddGroup(total, group);
        EXPECT_FLOAT_EQ(total.SheildUval, 2 * c.sheildUval) << c.sheildArea;
        EXPECT_FLOAT_EQ(total.WallArea, 40);
        EXPECT_FLOAT_EQ(total.WallUval, 12); // area × U, averaged later
        // Storeys are weighted by floor area: 2 × (10 × 2) = 40.
        EXPECT_FLOAT_EQ(total.NrFloor, 40);
        // Heat storage is weighted by volume: 2 × (500000 × 60).
        EXPECT_FLOAT_EQ(total.IndoorHeavy, 60000000);
        EXPECT_FLOAT_EQ(total.Fasade[1].WallArea, 10);
        EXPECT_FLOAT_EQ(total.RoofArea, 0); // the facade types add the roof
    }
}

TEST(DrawingSums, TotalsAverageAndTheEnvelope) {
    GraphResultClass g;
    ClearSums(g);
    // The cleared shading row holds direct and diffuse factor for the first step, the same pair
    // for the second, then the two temperatures. TransferToProject relies on this order.
    for (const auto &s : g.WindowOutshadeP)
        EXPECT_EQ(s, (std::array<float, 6>{1, 1, 0, 1, 10, 25}));
    g.WallArea = 10;
    g.WallUval = 5; // U 0.5
    g.WallHeavy = 0.2f;
    g.RoofArea = 40;
    g.RoofWindowArea = 20;
    g.RoofWindowProp = 12;
    g.RoofUVal = 4; // over the 20 m² outside the windows: 0.2
    g.BaseArea = 50;
    g.BaseUval = 10;
    const auto messages = AverageTotal(g);
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(g.WallUval, 0.5f);
    EXPECT_FLOAT_EQ(g.RoofUVal, 0.2f);
    // 12 / 20 = 0.6, given as a percentage.
    EXPECT_FLOAT_EQ(g.RoofWindowProp, 60);
    EXPECT_FLOAT_EQ(g.BaseUval, 0.2f);
    // Walls and roof only, 10 + 40; the 50 m² of base is not part of the envelope.
    EXPECT_FLOAT_EQ(g.SheildArea, 50);
    EXPECT_FLOAT_EQ(g.SheildUval, 0.26f); // (10 × 0.5 + 40 × 0.2) / 50

    // Without a roof worth the name the envelope is the walls.
    GraphResultClass flat;
    ClearSums(flat);
    flat.WallArea = 10;
    flat.WallUval = 5;
    // Below the 0.05 m² limit, so the roof is left out of the envelope area instead of adding 0.04
    // to it.
    flat.RoofArea = 0.04f;
    flat.BaseArea = 1;
    AverageTotal(flat);
    EXPECT_FLOAT_EQ(flat.SheildArea, 10);
    EXPECT_FLOAT_EQ(flat.SheildUval, 0.5f);

    // Below 0.05 m² of walls nothing changes at all.
    GraphResultClass tiny = g;
    tiny.WallArea = 0.04f;
    // A value that averaging would change, so an early return that came too late would be seen in
    // the comparison with the copy.
    tiny.RoofUVal = 7;
    const GraphResultClass before = tiny;
    EXPECT_EQ(AverageTotal(tiny).size(), 1u);
    EXPECT_EQ(tiny, before);
}

TEST(DrawingSums, DegenerateDrawingAveragesToZerosWithMessages) {
    struct Case {
        const char *what;
        float roofArea, roofWindowArea, baseArea;
        size_t messages;
    };
    // Each row takes away a divisor. With 20 m² of roof all covered by windows, the roof outside
    // them is 20 - 20 = 0. Every missing divisor gives one message, so the row without roof and
    // base expects two.
    const Case cases[] = {
        {"roof all windows", 20, 20, 30, 1},
        {"no roof, no base", 0, 0, 0, 2},
        {"no base", 20, 0, 0, 1},
    };
    for (const Case &c : cases) {
        GraphResultClass g;
        ClearSums(g);
        g.WallArea = 10;
        g.WallUval = 5;
        g.RoofArea = c.roofArea;
        g.RoofWindowArea = c.roofWindowArea;
        // Non-zero sums over a zero area would become infinite if they were divided, so these
        // inputs make a missing guard visible.
        g.RoofUVal = 3;
        g.BaseUval = 2;
        g.BaseTemp = 8;
        g.BaseArea = c.baseArea;
        EXPECT_EQ(AverageTotal(g).size(), c.messages) << c.what;
        for (float v : {g.RoofUVal, g.RoofHeavy, g.BaseUval, g.BaseTemp, g.SheildUval, g.SheildHeavy})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
        Project p;
        // The transfer divides as well, for the leakage factor, so finite sums alone do not prove
        // a finite project.
        TransferToProject(g, p);
        for (float v : {p.Qe_Roof(2), p.Qe_Base(2), p.Qe_Base(3), p.Qe_Leakfakt})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
    }
}

TEST(DrawingSums, EmptyDrawingTransfersZerosAndAMessage) {
    GraphResultClass g;
    ClearSums(g);
    // One message covers the whole empty drawing: with no walls, averaging stops before it looks
    // at roof and base.
    EXPECT_EQ(AverageTotal(g).size(), 1u);
    // The split and the transfer still have to cope with sums that were not averaged.
    SplitFacades(g, 0.5f, 0.5f, g);
    Project p;
    TransferToProject(g, p);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(p.Qe_Wall(i, 0), 0);
        EXPECT_TRUE(std::isfinite(p.Qe_Wall(i, 1)) && std::isfinite(p.Qe_Wall(i, 2)));
    }
    for (float v : {p.Qe_Roof(0), p.Qe_Roof(2), p.Qe_Floor(0), p.Qe_VOLYM, p.Qe_Totalyta, p.Qe_Base(2)})
        EXPECT_EQ(v, 0);
}

TEST(DrawingSums, FacadeRevisionValuesAreHeldThroughClearAndCopy) {
    WallClass w;
    w.WallArea = 12;
    w.WindowIndCur = 0.4f;
    w.Revisions.WallUvalRev = 1;
    w.Revisions.WindowShadePropRev[3] = 0.7f;
    // A copy taken before clearing, to compare with after both the clear and the copy.
    const WallClass::Revision held = w.Revisions;
    ClearFacade(w);
    EXPECT_EQ(w.WallArea, 0);
    EXPECT_EQ(w.WindowIndCur, 0);
    EXPECT_EQ(w.Revisions, held);
    WallClass from;
    from.WallUval = 0.3f;
    from.WindowShadeProp[2] = 0.5f;
    // Set only in the source, so that copying it across by mistake would make the last comparison
    // fail.
    from.Revisions.WallAreaRev = 1;
    CopyFacadeFrom(w, from);
    EXPECT_FLOAT_EQ(w.WallUval, 0.3f);
    EXPECT_FLOAT_EQ(w.WindowShadeProp[2], 0.5f);
    EXPECT_EQ(w.Revisions, held);
}

TEST(DrawingSums, CopyKeepsIdentityTicksAndWallShading) {
    GraphResultClass from, g;
    from.Name = "beräknat";
    from.MyNr = 3;
    from.Volume = 1800;
    from.RoofWindowUval = 1.1f;
    from.Fasade[2].WindowIndCur = 0.5f;
    from.RevideratData[4] = 1;
    from.WindowOutshadeP[1][0] = 0.3f;
    from.RoofWindowOutshadeP = {1, 2, 3, 4, 5, 6};
    g.Name = "reviderat";
    // Source and target have different ticks set, so both a copied tick and a lost tick are
    // noticed.
    g.RevideratData[7] = 1;
    g.WindowOutshadeP[1][0] = 0.9f;
    g.RoofWindowOutshadeP[5] = 60;
    CopySumsFrom(g, from);
    EXPECT_FLOAT_EQ(g.Volume, 1800);
    EXPECT_FLOAT_EQ(g.RoofWindowUval, 1.1f);
    EXPECT_FLOAT_EQ(g.Fasade[2].WindowIndCur, 0.5f);
    EXPECT_EQ(g.Name, "reviderat");
    EXPECT_EQ(g.MyNr, 0);
    EXPECT_EQ(g.RevideratData[7], 1);
    EXPECT_EQ(g.RevideratData[4], 0);
    EXPECT_FLOAT_EQ(g.WindowOutshadeP[1][0], 0.9f);
    // The first four values come from the source. The last two stay the target's own: 0 was there
    // by default and 60 was set above, in place of the source's 5 and 6.
    EXPECT_EQ(g.RoofWindowOutshadeP, (std::array<float, 6>{1, 2, 3, 4, 0, 60}));
}

TEST(DrawingSums, BodyHorizontalValues) {
    QELArchFile d;
    d.CubeNr = 1;
    d.Cube.resize(2);
    d.Cube[1].Height = 10;
    d.Cube[1].NrFloor = 3;
    d.Cube[1].heavyness = 0;
    GraphResultClass g;
    // The last two arguments are plan area and height of the slice. Volume is 100 × 10, and user
    // area is plan × storeys × slice height / body height = 100 × 3 × 10 / 10.
    EXPECT_TRUE(SetBodyHorizontal(d, g, 1, 100, 10).empty());
    EXPECT_FLOAT_EQ(g.Volume, 1000);
    EXPECT_FLOAT_EQ(g.UserArea, 300);
    EXPECT_FLOAT_EQ(g.NrFloor, 3);
    EXPECT_FLOAT_EQ(g.FloorArea, 100);
    EXPECT_FLOAT_EQ(g.IndoorHeavy, 2000000);

    // Half the body's height holds half its storeys.
    SetBodyHorizontal(d, g, 1, 100, 5);
    // 100 × 3 × 5 / 10 = 150.
    EXPECT_FLOAT_EQ(g.UserArea, 150);

    // The body's height is the divisor for the storeys. At 0 the storeys and the user area become
    // 0 and one message is returned.
    d.Cube[1].Height = 0;
    EXPECT_EQ(SetBodyHorizontal(d, g, 1, 100, 10).size(), 1u);
    EXPECT_FLOAT_EQ(g.NrFloor, 0);
    EXPECT_FLOAT_EQ(g.UserArea, 0);
    // The vector has two elements, so body 1 is the last one and index 2 throws.
    EXPECT_THROW(SetBodyHorizontal(d, g, 2, 100, 10), vb::SubscriptOutOfRange);
}

TEST(DrawingSums, TransferWritesTheCalculationInput) {
    GraphResultClass g = wallTotal();
    SplitFacades(g, 0.6f, 0.4f, g);
    // 0.5 is the lowest shade here that switches the project's flag on; 0.49 on the next item
    // leaves it off.
    g.Fasade[2].WindowShade = 0.5f;
    g.Fasade[3].WindowShade = 0.49f;
    g.WindowOutshadeP[1] = {0.5f, 0.6f, 0.7f, 0.8f, 12, 22};
    g.RoofArea = 120.4567f;
    g.RoofUVal = 0.13f;
    g.RoofWindowArea = 0.01f;
    g.FloorArea = 100;
    g.NrFloor = 3;
    g.UserArea = 300;
    g.Volume = 1000;
    g.BaseTemp = 8;
    g.WallLeakage1 = 0.5f;
    g.WallLeakage2 = 0.6f;
    g.IndoorHeavy = 500000;

    Project p;
    p.Qe_Roof(4) = 77; // roof windows below 0.01 m² leave their details alone
    // Set beforehand to show that the transfer leaves this base value as it is, while it resets
    // the building angle below to 0.
    p.Qe_Base(1) = 9;
    p.Omgivning.ByggnadsVinkel = 30;
    TransferToProject(g, p);
    EXPECT_FLOAT_EQ(p.Qe_Wall(0, 0), 30); // south
    EXPECT_FLOAT_EQ(p.Qe_Wall(1, 0), 20); // east
    EXPECT_FLOAT_EQ(p.Qe_Wall(2, 0), 20); // west
    EXPECT_FLOAT_EQ(p.Qe_Wall(3, 0), 30); // north
    EXPECT_FLOAT_EQ(p.Qe_Wall(0, 2), 0.25f);
    EXPECT_FLOAT_EQ(p.Qe_Window(0, 0), 5);
    EXPECT_FLOAT_EQ(p.Qe_Window(0, 2), 1.5f);
    EXPECT_EQ(p.Bl_Wall(0), 4);
    EXPECT_EQ(p.Bl_Window(3), 4);
    EXPECT_EQ(p.Bl_Avskuggning(1), 1);
    EXPECT_EQ(p.Bl_Avskuggning(2), 0);
    // Shading keeps the item's number as its first index, unlike walls and windows, which are
    // moved down by one.
    EXPECT_FLOAT_EQ(p.Qe_ShadeFaktorDir(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(p.Qe_ShadeFaktorDiff(1, 0), 0.6f);
    EXPECT_FLOAT_EQ(p.Qe_ShadeFaktorDir(1, 1), 0.7f);
    EXPECT_FLOAT_EQ(p.Qe_ShadeOnTemp(1, 1), 22);
    EXPECT_FLOAT_EQ(p.Qe_PortArea(0), 0);
    EXPECT_EQ(p.Qe_PortFlag(3), 1);
    EXPECT_FLOAT_EQ(p.Qe_Roof(0), 120); // cut to three significant digits
    EXPECT_FLOAT_EQ(p.Qe_Roof(3), 0);
    EXPECT_FLOAT_EQ(p.Qe_Roof(4), 77);
    EXPECT_FLOAT_EQ(p.Qe_Floor(0), 100);
    EXPECT_FLOAT_EQ(p.Qe_Floor(3), 3);
    EXPECT_FLOAT_EQ(p.Qe_Totalyta, 300);
    EXPECT_FLOAT_EQ(p.Qe_VOLYM, 1000);
    // Taken from the floor area, as no base area was given in these sums.
    EXPECT_FLOAT_EQ(p.Qe_Base(0), 100);
    EXPECT_FLOAT_EQ(p.Qe_Base(1), 9);
    EXPECT_FLOAT_EQ(p.Qe_Base(3), 8);
    EXPECT_FLOAT_EQ(p.Omgivning.ByggnadsVinkel, 0);
    // 100 × (0.6 / 0.5 - 1) / sqrt(20) = 20 / 4.472.
    EXPECT_NEAR(p.Qe_Leakfakt, 4.472f, 1e-3);
    EXPECT_FLOAT_EQ(p.Lv_MaxStoreEffekt, 500000);

    g.RoofWindowArea = 0.02f;
    g.WallLeakage1 = 0.01f;
    TransferToProject(g, p);
    EXPECT_FLOAT_EQ(p.Qe_Roof(3), 0.02f);
    EXPECT_FLOAT_EQ(p.Qe_Roof(7), 1);
    // At a first leakage of 0.01 the factor is set to 0, although 0.6 / 0.01 would give more than
    // 1300.
    EXPECT_FLOAT_EQ(p.Qe_Leakfakt, 0);
}

// The calculation reads nothing but the project's input, so a drawing whose transfer gives the same input
// as the building typed in by hand calculates the same.
// The values cut to three significant digits: binary noise just below a value, or the double product of
// the cut, takes no digit off it; a value with more digits is cut down (away from zero when negative).
TEST(DrawingSums, TheTransferCutsToThreeDigitsWithoutLosingOneToNoise) {
    struct Case {
        std::string name;
        float value, written;
    };
    // Floats often lie just under the decimal they were written as: 1.15f is about 1.14999998, and
    // a plain cut would make it 1.14. Rounding to nearest would not do either, since 2517.3 has to
    // become 2510 and not 2520. Zero is a case of its own, as it has no leading digit to count
    // from.
    const std::vector<Case> cases{
        {"2520 below by noise", 2519.9998f, 2520},
        {"840 below by noise", 839.99994f, 840},
        {"more digits", 2517.3f, 2510},
        {"1.15", 1.15f, 1.15f},
        {"0.13", 0.13f, 0.13f},
        {"negative, more digits", -1234.5f, -1240},
        {"negative, three digits", -2.55f, -2.55f},
        {"small", 0.0012345f, 0.00123f},
        {"zero", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GraphResultClass g;
        ClearSums(g);
        // One value feeds six sums but is read back in seven places, because the floor area is
        // written both as floor and as base area.
        g.Volume = g.UserArea = g.FloorArea = g.RoofArea = g.BaseUval = g.BaseTemp = c.value;
        Project p;
        TransferToProject(g, p);
        for (float v : {p.Qe_VOLYM, p.Qe_Totalyta, p.Qe_Floor(0), p.Qe_Base(0), p.Qe_Roof(0), p.Qe_Base(2),
                        p.Qe_Base(3)})
            EXPECT_FLOAT_EQ(v, c.written);
    }
}

TEST(DrawingSums, TransferEqualsTheSameBuildingTypedByHand) {
    GraphResultClass g;
    ClearSums(g);
    // Item 0 is unused, so the areas line up with the facade items 1 to 4.
    const float areas[] = {0, 40, 25, 25, 40};
    for (size_t k = 1; k <= 4; ++k) {
        g.Fasade[k].WallArea = areas[k];
        g.Fasade[k].WallHeavy = 0.02f;
        g.Fasade[k].WallUval = 0.25f;
        g.Fasade[k].WindowArea = 4;
        g.Fasade[k].WindowSolarfactor = 0.6f;
        g.Fasade[k].WindowUval = 1.2f;
        g.Fasade[k].WindowProp = 80;
    }
    g.RoofArea = 100;
    g.RoofHeavy = 0.02f;
    g.RoofUVal = 0.13f;
    g.FloorArea = 100;
    g.NrFloor = 3;
    g.UserArea = 300;
    g.Volume = 1000;
    g.BaseUval = 0.2f;
    g.BaseTemp = 8;
    g.WallLeakage1 = 0.5f;
    g.WallLeakage2 = 0.5f;
    g.IndoorHeavy = 500000;
    Project drawn;
    TransferToProject(g, drawn);

    Project hand;
    // Only the first three are written. The fourth keeps the project's default, and the transfer
    // must leave it there for the two projects to be equal.
    for (int i = 0; i <= 2; ++i)
        hand.Bl_Wall(i) = 4;
    for (int i = 0; i <= 3; ++i) {
        hand.Qe_Wall(i, 0) = areas[i + 1];
        hand.Qe_Wall(i, 1) = 0.02f;
        hand.Qe_Wall(i, 2) = 0.25f;
        hand.Bl_Window(i) = 4;
        hand.Qe_Window(i, 0) = 4;
        hand.Qe_Window(i, 1) = 0.6f;
        hand.Qe_Window(i, 2) = 1.2f;
        hand.Qe_Window(i, 3) = 80;
        hand.Qe_PortUVal(i) = 1;
        hand.Qe_PortFlag(i) = 1;
        hand.Qe_ShadeFaktorDir(i + 1, 0) = 1; // no shading: factors 1, 1, 0, 1 at 10 and 25 °C
        hand.Qe_ShadeFaktorDiff(i + 1, 0) = 1;
        hand.Qe_ShadeFaktorDiff(i + 1, 1) = 1;
        hand.Qe_ShadeOnTemp(i + 1, 0) = 10;
        hand.Qe_ShadeOnTemp(i + 1, 1) = 25;
    }
    hand.Qe_ShadeFaktorDir(0, 0) = 1;
    hand.Qe_ShadeFaktorDiff(0, 0) = 1;
    hand.Qe_ShadeFaktorDiff(0, 1) = 1;
    hand.Qe_ShadeOnTemp(0, 0) = 10;
    hand.Qe_ShadeOnTemp(0, 1) = 25;
    hand.Qe_Roof(0) = 100;
    hand.Qe_Roof(1) = 0.02f;
    hand.Qe_Roof(2) = 0.13f;
    hand.Qe_Floor(0) = 100;
    hand.Qe_Floor(3) = 3;
    hand.Qe_Totalyta = 300;
    hand.Qe_VOLYM = 1000;
    hand.Qe_Base(0) = 100;
    hand.Qe_Base(2) = 0.2f;
    hand.Qe_Base(3) = 8;
    // Equal leakages make the ratio 1 and the leakage factor 0, so no factor is typed in here.
    hand.Qe_Leaking = 0.5f;
    hand.Qe_Leaking2 = 0.5f;
    hand.Lv_MaxStoreEffekt = 500000;
    // Compares the projects as wholes, so a field that the transfer writes and the hand input
    // lacks fails the test too.
    EXPECT_TRUE(drawn == hand);
}

} // namespace
