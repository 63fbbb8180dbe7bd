// A building drawn as one body, summed from its outline and facade types and transferred into a project,
// calculates as the same building typed in by hand.
#include "drawing/drawing_sums.h"
#include "drawing/facade_types.h"
#include "drawing/outline_polygon.h"
#include "engine/run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;
using namespace qel::drawing;

// A 20 m (east-west) by 10 m body, 9 m high with 3 storeys: walls of U 0.3, roof U 0.15, base slab U 0.2
// over ground at 8 °C, one leakage description of 0.3 and 0.4 air changes an hour.
QELArchFile drawnBuilding() {
    QELArchFile d;
    d.LeakageNr = 1;
    d.Leakage.resize(2);
    d.Leakage[1].Data1 = 0.3f;
    d.Leakage[1].Data2 = 0.4f;
    d.ConstructNr = 3;
    d.Construct.resize(4);
    const float u[] = {0, 0.3f, 0.15f, 0.2f};
    for (int c = 1; c <= 3; ++c) {
        d.Construct[static_cast<size_t>(c)].Uval = u[c];
        d.Construct[static_cast<size_t>(c)].heavyness = 1;
    }
    d.Construct[1].MenuType = 1; // a wall, with leakage description 1
    d.FasadeDataNr = 3;
    d.FasadeDataList.resize(4);
    for (int f = 1; f <= 3; ++f)
        d.FasadeDataList[static_cast<size_t>(f)].Parts = {{static_cast<std::int16_t>(f), 0, 0}};
    d.FasadeDataList[3].MenuType = 2;
    d.FasadeDataList[3].Temp = 8;
    d.CubeNr = 1;
    d.Cube.resize(2);
    CubeClass &b = d.Cube[1];
    b.XL = 20;
    b.YL = 10;
    b.Height = 9;
    b.NrFloor = 3;
    b.FasadDataRef = {2, 5, 5, 1, 2, 3}; // roof type 2, walls type 1, base type 3
    return d;
}

// The drawing's sums as the editor forms them: walls from the outline over the one height interval,
// storeys and volume from the body, roof and base from their facade types, then averaged and split.
GraphResultClass sumsOf(QELArchFile &d) {
    qeltest::ScriptedPrompt prompt;
    qel::UnattendedServices unattended;
    DrawingWorkspace ws{d, Services(unattended.texts, unattended.control, prompt)};
    ws.Heigths = {0, d.Cube[1].Height};
    ws.CalcMyBuilding();
    Polynomclass outline;
    outline.setStreckNr(4);
    for (int k = 1; k <= 4; ++k)
        outline.setStreck(k, static_cast<float>(k));
    SurroundingSums walls;
    EXPECT_TRUE(outline.CalcSurrounding(ws, 1, walls));
    const BodyGeometry &g = ws.Body(1);
    const float plan = (g.MaxX - g.MinX) * (g.MaxY - g.MinY);

    GraphResultClass s;
    ClearSums(s);
    EXPECT_TRUE(SetBodyHorizontal(d, s, 1, plan, ws.Heigth_interval(1)).empty());
    s.WallArea = walls.wallArea;
    s.WallUval = walls.uArea;
    s.WallHeavy = walls.heavyArea;
    s.WallLeakage1 = walls.leakage1Area;
    s.WallLeakage2 = walls.leakage2Area;
    ZeroRoof(s);
    ZeroBase(s);
    AddRoofData(d, d.FasadeDataList[static_cast<size_t>(d.Cube[1].FasadDataRef[0])], s, plan);
    AddBaseData(d, d.FasadeDataList[static_cast<size_t>(d.Cube[1].FasadDataRef[5])], s, plan);
    EXPECT_TRUE(AverageTotal(s).empty());
    const auto [xa, ya] = ws.ExtentShares();
    SplitFacades(s, xa, ya, s);
    return s;
}

// The same building typed into the envelope input.
void typeByHand(Project &p) {
    const float wallArea[] = {180, 90, 90, 180}; // south, east, west, north
    for (int i = 0; i <= 2; ++i)
        p.Bl_Wall(i) = 4;
    for (int i = 0; i <= 3; ++i) {
        p.Qe_Wall(i, 0) = wallArea[i];
        p.Qe_Wall(i, 1) = 0.02f;
        p.Qe_Wall(i, 2) = 0.3f;
        p.Bl_Window(i) = 4;
        p.Qe_Window(i, 0) = 0;
        p.Qe_Window(i, 1) = 1;
        p.Qe_Window(i, 2) = 1;
        p.Qe_Window(i, 3) = 100;
        p.Qe_Window(i, 4) = 0;
        p.Bl_Avskuggning(i) = 0;
        for (int k = 0; k <= 1; ++k) {
            p.Qe_ShadeFaktorDir(i + 1, k) = 0;
            p.Qe_ShadeFaktorDiff(i + 1, k) = 0;
            p.Qe_ShadeOnTemp(i + 1, k) = 0;
        }
        p.Qe_PortArea(i) = 0;
        p.Qe_PortUVal(i) = 1;
        p.Qe_PortFlag(i) = 1;
    }
    p.Qe_Roof(0) = 200;
    p.Qe_Roof(1) = 0.02f;
    p.Qe_Roof(2) = 0.15f;
    p.Qe_Roof(3) = 0;
    p.Qe_ShadeFaktorDir(0, 0) = 1;
    p.Qe_ShadeFaktorDiff(0, 0) = 1;
    p.Qe_ShadeFaktorDir(0, 1) = 0;
    p.Qe_ShadeFaktorDiff(0, 1) = 1;
    p.Qe_ShadeOnTemp(0, 0) = 10;
    p.Qe_ShadeOnTemp(0, 1) = 25;
    p.Qe_Floor(0) = 200;
    p.Qe_Floor(3) = 3;
    p.Qe_Totalyta = 600;
    p.Qe_VOLYM = 1800;
    p.Qe_Base(0) = 200;
    p.Qe_Base(2) = 0.2f;
    p.Qe_Base(3) = 8;
    p.Omgivning.ByggnadsVinkel = 0;
    p.Qe_Leaking = 0.3f;
    p.Qe_Leaking2 = 0.4f;
    p.Qe_Leakfakt = static_cast<float>(100 * (0.4f / 0.3f - 1) / std::sqrt(20.0));
    p.Lv_InternalShade = 0;
    p.Lv_MaxStoreEffekt = 500000;
}

std::array<float, 3> yearlyHeat(Project &input) {
    qeltest::DefaultProjectRun f(0);
    *f.project = input;
    const RunOutcome out = f.run();
    EXPECT_EQ(out.status, RunStatus::Completed) << out.failedStep;
    FysikalClass &heat = f.store.Resultat().BuildingHeat();
    return {heat.Ene(0), heat.Ene(1), heat.Ene(2)};
}

TEST(DrawingTransfer, ADrawnBuildingCalculatesAsTheSameBuildingTypedByHand) {
    QELArchFile d = drawnBuilding();
    const GraphResultClass s = sumsOf(d);
    EXPECT_FLOAT_EQ(s.Fasade[1].WallArea, 180); // south and north take the 20 m sides
    EXPECT_FLOAT_EQ(s.Fasade[2].WallArea, 90);
    EXPECT_FLOAT_EQ(s.Fasade[1].WallUval, 0.3f);
    EXPECT_FLOAT_EQ(s.Volume, 1800);
    EXPECT_FLOAT_EQ(s.UserArea, 600);

    Project drawn, hand;
    {
        qeltest::DefaultProjectRun base(0);
        drawn = *base.project;
        hand = *base.project;
    }
    TransferToProject(s, drawn);
    typeByHand(hand);
    EXPECT_TRUE(drawn == hand);

    const auto fromDrawing = yearlyHeat(drawn);
    const auto byHand = yearlyHeat(hand);
    EXPECT_GT(byHand[0], 0);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(fromDrawing[k], byHand[k]) << k;
}

} // namespace
