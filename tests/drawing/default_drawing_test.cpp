// The drawing built from the table input of a project.
#include "drawing/default_drawing.h"

#include "project/project_model.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using namespace qel::drawing;

// Walls of 30 and 20 m² (north-south and east-west) with 6 and 4 m² of windows, 24 m² of floor on two
// storeys; one wall and one window construction.
Project tableInput() {
    // The wall areas include their windows, and the window share is the same in each direction: 6
    // / 30 and 4 / 20 are both 0.2. Tests change single fields of this project to reach the other
    // cases.
    Project p;
    p.Bl_Wall(0) = 2;
    p.Bl_Wall(2) = 1;
    p.Bl_Window(1) = 1;
    for (int dir = 0; dir < 4; ++dir) {
        p.Qe_Wall(dir, 0) = dir == 0 || dir == 3 ? 30 : 20;
        p.Qe_Wall(dir, 1) = 0.05f; // light
        p.Qe_Wall(dir, 2) = 0.3f;
        p.Qe_Window(dir, 0) = dir == 0 || dir == 3 ? 6 : 4;
        p.Qe_Window(dir, 1) = 0.5f;
        p.Qe_Window(dir, 2) = 1.2f;
        p.Qe_Window(dir, 3) = 25;
    }
    p.Qe_Floor(0) = 24;
    p.Qe_Floor(3) = 2;
    p.Qe_Roof(2) = 0.13f;
    p.Qe_Base(2) = 0.2f;
    p.Qe_Base(3) = 8;
    p.Qe_Leaking = 0.5f;
    p.Qe_Leaking2 = 0.6f;
    p.Lv_InternalShade = 0.6f;
    return p;
}

// The names come from the language texts of the program state.
class DefaultDrawing : public ::testing::Test {
    ScopedProgramState state_;
};

TEST_F(DefaultDrawing, BodyFromWallAndFloorAreas) {
    Project p = tableInput();
    QELArchFile d;
    EXPECT_TRUE(BuildDefaultDrawing(d, p, programServices()).empty());
    EXPECT_EQ(p.DrawingInUse, 1);
    ASSERT_EQ(d.CubeNr, 1);
    const CubeClass &b = d.Cube[1];
    // The sides follow from the height: 30 / 5 = 6 and 20 / 5 = 4, which gives back the 24 m² of
    // floor.
    EXPECT_FLOAT_EQ(b.Height, 5); // sqrt(30 × 20 / 24)
    EXPECT_FLOAT_EQ(b.XL, 6);
    EXPECT_FLOAT_EQ(b.YL, 4);
    EXPECT_FLOAT_EQ(b.Xo, 6);
    EXPECT_FLOAT_EQ(b.Yo, 4);
    EXPECT_FLOAT_EQ(d.Leakage[1].Data2, 0.6f);
    EXPECT_FLOAT_EQ(d.FasadeDataList[2].Temp, 8);
}

TEST_F(DefaultDrawing, OneWallAndOneWindowConstruction) {
    Project p = tableInput();
    QELArchFile d;
    // Whatever the drawing held before goes.
    d.ConstructNr = 9;
    // The lists start longer than the result, so the sizes checked below show that they are cut
    // down and not just overwritten. Each ends one longer than its count, because slot 0 is
    // unused.
    d.Construct.resize(10);
    d.CubeNr = 3;
    d.Cube.resize(4);
    BuildDefaultDrawing(d, p, programServices());
    // Two constructions come before those of the table input, so the wall is number 3 and the
    // window number 4.
    EXPECT_EQ(d.ConstructNr, 4);
    EXPECT_EQ(d.Construct.size(), 5u);
    EXPECT_EQ(d.Cube.size(), 2u);
    EXPECT_EQ(d.FasadeDataNr, 4);
    EXPECT_EQ(d.Construct[3].MenuType, 1);
    EXPECT_EQ(d.Construct[3].heavyness, 0);
    EXPECT_EQ(d.Construct[4].MenuType, 3);
    // The table holds the glass part in percent: 25 becomes 0.25. The shade factor 0.6 is rounded
    // to the whole number 1.
    EXPECT_FLOAT_EQ(d.Construct[4].GlasPart, 0.25f);
    EXPECT_EQ(d.Construct[4].InternalShades, 1);
    for (int t = 3; t <= 4; ++t) {
        const FasadeData &f = d.FasadeDataList[static_cast<size_t>(t)];
        ASSERT_EQ(f.Parts.size(), 2u);
        EXPECT_EQ(f.Parts[0].ConstructRef, 3);
        EXPECT_EQ(f.Parts[1].ConstructRef, 4);
    }
    // South: 24 of 30 m² wall, 6 m² window.
    EXPECT_FLOAT_EQ(d.FasadeDataList[3].Parts[0].ConstructPart, 0.8f);
    EXPECT_FLOAT_EQ(d.FasadeDataList[3].Parts[1].ConstructPart, 0.2f);

    // Rounding a half upwards would give 1 here. The second build on the same drawing must also
    // replace the 1 stored by the first.
    p.Lv_InternalShade = 0.5f; // halves to the even number
    BuildDefaultDrawing(d, p, programServices());
    EXPECT_EQ(d.Construct[4].InternalShades, 0);
}

TEST_F(DefaultDrawing, PerDirectionLayout) {
    Project p = tableInput();
    p.Bl_Wall(0) = 4;
    p.Bl_Wall(2) = 4;
    p.Bl_Window(2) = 2;
    QELArchFile d;
    BuildDefaultDrawing(d, p, programServices());
    EXPECT_EQ(d.FasadeDataNr, 6);
    // Two constructions first, then a wall for each direction (3 to 6) and two windows (7 and 8).
    EXPECT_EQ(d.ConstructNr, 2 + 4 + 2);
    // Directions 0 and 3 share window 7, and 1 and 2 share window 8, the same pairs that have
    // equal areas in the input.
    const int windowMap[] = {7, 8, 8, 7};
    for (int dir = 0; dir < 4; ++dir) {
        const FasadeData &f = d.FasadeDataList[static_cast<size_t>(3 + dir)];
        EXPECT_EQ(f.Parts[0].ConstructRef, 3 + dir);
        EXPECT_EQ(f.Parts[1].ConstructRef, windowMap[dir]);
    }
    // ((20 + 20) × (30 + 30) / 4) / 24 = 25.
    EXPECT_FLOAT_EQ(d.Cube[1].Height, 5);
    // The mean of the two 30 m² walls divided by the height: 30 / 5 = 6.
    EXPECT_FLOAT_EQ(d.Cube[1].XL, 6);
}

TEST_F(DefaultDrawing, DegenerateInputKeepsTheDefaults) {
    const CubeClass defaults;
    struct Case {
        const char *what;
        float floors, floorArea, wallArea;
        size_t messages;
    };
    // Missing storeys keep the default body silently, while a missing floor or wall area is also
    // reported. Each case spoils one input and leaves the others valid.
    const Case cases[] = {
        {"no storeys", 0, 24, 30, 0},
        {"no floor area", 2, 0, 30, 1},
        {"no walls", 2, 24, 0, 3}, // the body and the two wall facade types
    };
    for (const Case &c : cases) {
        Project p = tableInput();
        p.Qe_Floor(3) = c.floors;
        p.Qe_Floor(0) = c.floorArea;
        for (int dir = 0; dir < 4; ++dir)
            p.Qe_Wall(dir, 0) = c.wallArea;
        // A new drawing for each case, so that no size from an earlier one can pass for a default.
        QELArchFile d;
        EXPECT_EQ(BuildDefaultDrawing(d, p, programServices()).size(), c.messages) << c.what;
        EXPECT_FLOAT_EQ(d.Cube[1].Height, defaults.Height) << c.what;
        EXPECT_FLOAT_EQ(d.Cube[1].XL, defaults.XL) << c.what;
        // Without walls a window share would be 6 / 0. Such a value must not reach the drawing,
        // whichever input is missing.
        for (const FasadeData &f : d.FasadeDataList)
            for (const auto &part : f.Parts)
                EXPECT_TRUE(std::isfinite(part.ConstructPart)) << c.what;
    }
}

} // namespace
