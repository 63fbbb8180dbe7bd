// An outline polygon's edges and its wall sums over one height interval.
#include "drawing/outline_polygon.h"

#include "drawing/facade_types.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using namespace qel::drawing;

TEST(OutlinePolygon, EdgesAndTheirExtent) {
    qeltest::ScriptedPrompt prompt;
    QELArchFile d;
    qel::UnattendedServices unattended;
    DrawingWorkspace ws{d, Services(unattended.texts, unattended.control, prompt)};
    Polynomclass poly;
    poly.setPunktNr(3);
    const float pts[3][2] = {{1, 2}, {5, 2}, {3, 7}};
    for (int k = 1; k <= 3; ++k)
        poly.setPunkt(k, static_cast<float>(ws.AddNewPunktI(pts[k - 1][0], pts[k - 1][1])));
    SegmentTable seg(2, 20);
    seg.at(0, 0, 1) = seg.at(0, 0, 2) = 1000;
    seg.at(0, 0, 3) = seg.at(0, 0, 4) = -1000;
    EXPECT_EQ(poly.Draw(ws, 1, 10, seg), 12);
    const float expected[3][4] = {{1, 2, 5, 2}, {5, 2, 3, 7}, {3, 7, 1, 2}};
    for (int place = 10; place <= 12; ++place)
        for (int c = 1; c <= 4; ++c)
            EXPECT_FLOAT_EQ(seg.at(1, place, c), expected[place - 10][c - 1]) << place << "," << c;
    EXPECT_FLOAT_EQ(seg.at(0, 0, 1), 1);
    EXPECT_FLOAT_EQ(seg.at(0, 0, 2), 2);
    EXPECT_FLOAT_EQ(seg.at(0, 0, 3), 5);
    EXPECT_FLOAT_EQ(seg.at(0, 0, 4), 7);
    EXPECT_THROW(poly.Draw(ws, 3, 10, seg), vb::SubscriptOutOfRange);
}

class PolygonSums : public ::testing::Test {
protected:
    PolygonSums() {
        prompt.okBoxesAnswerThemselves();
        // One construction of U 0.5 as a plain wall, one window construction; two facade types.
        d.ConstructNr = 2;
        d.Construct.resize(3);
        d.Construct[1].Uval = 0.5f;
        d.Construct[2].Uval = 1.5f;
        d.Construct[2].GlasPart = 0.8f;
        d.Construct[2].SolarFactor = 0.6f;
        d.FasadeDataNr = 2;
        d.FasadeDataList.resize(3);
        d.FasadeDataList[1].Parts = {{1, 0, 0}};            // the whole area plain wall
        d.FasadeDataList[2].Parts = {{2, 2, 2}, {1, 0, 0}}; // 2 m² of window, the rest wall
        d.CubeNr = 1;
        d.Cube.resize(2);
        d.Cube[1].FasadDataRef = {1, 5, 6, 1, 2, 1};
        ws.Heigths = {0, 3, 7};
        ws.CalcMyBuilding();
        poly.setStreckNr(4);
        for (int k = 1; k <= 4; ++k)
            poly.setStreck(k, k);
    }
    qeltest::ScriptedPrompt prompt;
    QELArchFile d;
    qel::UnattendedServices unattended;
    DrawingWorkspace ws{d, Services(unattended.texts, unattended.control, prompt)};
    Polynomclass poly;
};

TEST_F(PolygonSums, WallSumsOfOneHeightInterval) {
    SurroundingSums s;
    ASSERT_TRUE(poly.CalcSurrounding(ws, 2, s));
    // Four 10 m sides over the interval from 3 to 7 m; sides 2 and 4 carry 2 m² of window each.
    EXPECT_FLOAT_EQ(s.wallArea, 160);
    const float wall = AverageUValue(d, d.FasadeDataList[1], 40);
    const float windowed = AverageUValue(d, d.FasadeDataList[2], 40);
    EXPECT_FLOAT_EQ(s.uArea, 80 * wall + 80 * windowed);
    EXPECT_FLOAT_EQ(s.windowU, 1.5f);
    EXPECT_FLOAT_EQ(s.glassPart, 0.8f);
    EXPECT_FLOAT_EQ(s.solarFactor, 1); // plain glass area: every glazed part counts with factor 1
}

TEST_F(PolygonSums, CircularSideReferenceSumsNothing) {
    d.Cube[1].FasadDataRef = {1, 2, 3, 4, 1, 2};
    SurroundingSums s;
    s.wallArea = 99;
    EXPECT_FALSE(poly.CalcSurrounding(ws, 1, s));
    EXPECT_FLOAT_EQ(s.wallArea, 99);
    EXPECT_EQ(prompt.asked().back().text, "There is a circel ref in Buildingpart 1");
}

} // namespace
