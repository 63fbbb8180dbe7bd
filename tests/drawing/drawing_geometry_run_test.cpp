// The geometry run on small drawings whose areas are worked out by hand: levels, floor, roof and base
// areas, the outline's wall area, the exposed length per direction and the windows that follow from it.
#include "drawing/drawing_geometry_run.h"

#include "common/recording_canvas.h"
#include "drawing/drawing_file.h"
#include "drawing/drawing_sums.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;
using qeltest::ScriptedPrompt;

struct Body {
    float xo, yo, xl, yl, base, top;
    std::int16_t floors = 1;
    float angle = 0; // degrees
};

// Walls of U 0.3 with a fifth of glass (U 1.2, solar factor 0.6), a roof of U 0.15, a base of U 0.2.
// The class default references give the roof type 1, sides 1 and 3 type 3, sides 2 and 4 type 4, the base
// type 2.
QELArchFile drawingOf(const std::vector<Body> &bodies) {
    QELArchFile d;
    d.LeakageNr = 1;
    d.Leakage.resize(2);
    d.Leakage[1].Data1 = 0.3f;
    d.Leakage[1].Data2 = 0.4f;
    d.ConstructNr = 4;
    d.Construct.resize(5);
    const float u[] = {0, 0.3f, 0.15f, 0.2f, 1.2f};
    for (int c = 1; c <= 4; ++c) {
        d.Construct[static_cast<size_t>(c)].Uval = u[c];
        d.Construct[static_cast<size_t>(c)].heavyness = 1;
    }
    d.Construct[1].MenuType = 1;
    d.Construct[4].GlasPart = 1;
    d.Construct[4].SolarFactor = 0.6f;
    d.FasadeDataNr = 4;
    d.FasadeDataList.resize(5);
    d.FasadeDataList[1].Parts = {{2, 0, 0}};
    d.FasadeDataList[2].Parts = {{3, 0, 0}};
    d.FasadeDataList[2].MenuType = 2;
    d.FasadeDataList[2].Temp = 8;
    for (size_t wall : {3u, 4u})
        d.FasadeDataList[wall].Parts = {{4, 1, 0.2f}, {1, 0, 0}};
    d.CubeNr = static_cast<std::int16_t>(bodies.size());
    d.Cube.resize(bodies.size() + 1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        CubeClass &c = d.Cube[i + 1];
        c.MyNr = static_cast<std::int16_t>(i + 1);
        c.Xo = bodies[i].xo, c.Yo = bodies[i].yo, c.XL = bodies[i].xl, c.YL = bodies[i].yl;
        c.Baselevel = bodies[i].base;
        c.Height = bodies[i].top;
        c.NrFloor = bodies[i].floors;
        c.Angle = bodies[i].angle;
    }
    return d;
}

// What one run gives, in the figures the tests compare.
struct Figures {
    std::vector<float> levels;
    float floor = 0, roof = 0, base = 0, wall = 0, volume = 0, userArea = 0, nrFloor = 0;
    std::array<float, 5> exposed{}; // per editor direction 1..4, all levels, m
    std::array<float, 5> windows{}; // per editor direction 1..4, m²
};

Figures run(QELArchFile &d, ScriptedPrompt &prompt) {
    qel::UnattendedServices unattended;
    DrawingWorkspace ws{d, qel::Services(unattended.texts, unattended.control, prompt)};
    GeometryRun r{ws};
    Figures f;
    EXPECT_TRUE(r.Calc());
    f.levels = ws.Heigths;
    f.floor = r.Results.FloorArea;
    f.roof = r.Results.RoofArea;
    f.base = r.Results.BaseArea;
    f.wall = r.Results.WallArea;
    f.volume = r.Results.Volume;
    f.userArea = r.Results.UserArea;
    f.nrFloor = r.Results.NrFloor;
    for (int k = 1; k <= 4; ++k) {
        for (int t = 1; t <= ws.HeigthNr(); ++t)
            for (int i = 1; i <= ws.StreckNr; ++i)
                f.exposed[static_cast<size_t>(k)] += ws.Streck(i).ExposedArea(k, t);
        f.windows[static_cast<size_t>(k)] =
            r.Results.Fasade[static_cast<size_t>(FacadeItemOfEditorDirection(k))].WindowArea;
    }
    return f;
}

struct Case {
    std::string name;
    std::vector<Body> bodies;
    std::vector<float> levels;
    float floor, roof, base, wall, volume;
    std::array<float, 4> exposed; // directions 1..4: facing +y, +x, -y, -x
};

// Every body lies on the 0.1 m grid with its sides along the axes; areas in m², lengths in m.
const std::vector<Case> &cases() {
    static const std::vector<Case> all{
        // 20 x 10 m, 3 m high: plan 200, perimeter 60.
        {"one body", {{20, 20, 20, 10, 0, 3}}, {0, 3}, 200, 200, 200, 180, 600, {20, 10, 20, 10}},
        // Two 10 m squares side by side: the shared wall is inside and counts for no direction.
        {"two bodies sharing a wall",
         {{15, 20, 10, 10, 0, 3}, {25, 20, 10, 10, 0, 3}},
         {0, 3},
         200,
         200,
         200,
         180,
         600,
         {20, 10, 20, 10}},
        // Two 10 m squares overlapping by a 5 m square: 175 in plan, perimeter 60.
        {"corner overlap",
         {{15, 15, 10, 10, 0, 3}, {20, 20, 10, 10, 0, 3}},
         {0, 3},
         175,
         175,
         175,
         180,
         525,
         {15, 15, 15, 15}},
        // Three 10 m squares in an L: 300 in plan, perimeter 80.
        {"an L of three",
         {{15, 15, 10, 10, 0, 3}, {25, 15, 10, 10, 0, 3}, {15, 25, 10, 10, 0, 3}},
         {0, 3},
         300,
         300,
         300,
         240,
         900,
         {20, 20, 20, 20}},
        // A fourth square over the inner corner of the L: it adds only the 25 m² outside the other three,
        // whose parts in it make an L of 75 m²; the outline is 80 m.
        {"an L-shaped overlap",
         {{15, 15, 10, 10, 0, 3}, {15, 25, 10, 10, 0, 3}, {25, 15, 10, 10, 0, 3}, {20, 20, 10, 10, 0, 3}},
         {0, 3},
         325,
         325,
         325,
         240,
         975,
         {20, 20, 20, 20}},
        // A 4 m square from 3 m to 6 m on a 20 x 10 m body: the lower body's roof loses the footprint, the
        // floor of the lowest level is the lower body's, and the walls are 60 x 3 + 16 x 3. The upper body
        // stands on no ground of the lowest level, so its base counts in full (216).
        {"a body on a roof",
         {{20, 20, 20, 10, 0, 3}, {15, 20, 4, 4, 3, 6}},
         {0, 3, 6},
         200,
         200,
         216,
         228,
         648,
         {24, 14, 24, 14}},
        // Body 2 is wholly below ground (-3..0) under body 1: the lowest level is body 2's alone.
        {"a body below ground",
         {{20, 20, 20, 10, 0, 3}, {20, 20, 16, 8, -3, 0}},
         {-3, 0, 3},
         128,
         200,
         328,
         324,
         984,
         {36, 18, 36, 18}},
    };
    return all;
}

TEST(GeometryRun, SmallDrawingsGiveTheAreasWorkedOutByHand) {
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt prompt;
        QELArchFile d = drawingOf(c.bodies);
        const Figures f = run(d, prompt);
        EXPECT_EQ(f.levels, c.levels);
        EXPECT_NEAR(f.floor, c.floor, 0.01);
        EXPECT_NEAR(f.roof, c.roof, 0.01);
        EXPECT_NEAR(f.base, c.base, 0.01);
        EXPECT_NEAR(f.wall, c.wall, 0.01);
        EXPECT_NEAR(f.volume, c.volume, 0.01);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(f.exposed[static_cast<size_t>(k)], c.exposed[static_cast<size_t>(k - 1)], 0.01) << k;
            // A fifth of every exposed wall is glass; a 3 m storey everywhere here.
            EXPECT_NEAR(f.windows[static_cast<size_t>(k)], 0.2f * 3 * c.exposed[static_cast<size_t>(k - 1)],
                        0.01)
                << k;
        }
        EXPECT_TRUE(prompt.asked().empty());
    }
}

TEST(GeometryRun, TheSameDrawingReadBackFromItsFileGivesTheSameFigures) {
    qeltest::TempDir dir;
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt prompt;
        QELArchFile d = drawingOf(c.bodies);
        const auto path = dir / "drawing.bin";
        ASSERT_TRUE(SaveDrawingFile(path, d).ok);
        QELArchFile read;
        ASSERT_TRUE(OpenDrawingFile(path, read).ok);
        const Figures before = run(d, prompt), after = run(read, prompt);
        EXPECT_EQ(after.levels, before.levels);
        EXPECT_FLOAT_EQ(after.floor, before.floor);
        EXPECT_FLOAT_EQ(after.roof, before.roof);
        EXPECT_FLOAT_EQ(after.base, before.base);
        EXPECT_FLOAT_EQ(after.wall, before.wall);
        EXPECT_FLOAT_EQ(after.volume, before.volume);
        EXPECT_EQ(after.exposed, before.exposed);
    }
}

// Storeys: a single level takes the body's storeys; several levels divide the summed usable area by the
// lowest floor. The body on the roof (3..6 m, one storey) counts 1 x 3 / 6 storeys by its absolute top.
TEST(GeometryRun, StoreysAndUsableArea) {
    ScriptedPrompt prompt;
    QELArchFile one = drawingOf({{20, 20, 20, 10, 0, 9, 3}});
    const Figures a = run(one, prompt);
    EXPECT_FLOAT_EQ(a.nrFloor, 3);
    EXPECT_FLOAT_EQ(a.userArea, 600);
    QELArchFile two = drawingOf({{20, 20, 20, 10, 0, 3}, {15, 20, 4, 4, 3, 6}});
    const Figures b = run(two, prompt);
    EXPECT_FLOAT_EQ(b.userArea, 200 + 8);
    EXPECT_FLOAT_EQ(b.nrFloor, 208.0f / 200);
}

// The run leaves the lowest level's outline on the plan: its edges 5 pixels wide, once each, and nothing of
// the levels above; the plan's pen is as it was afterwards.
TEST(GeometryRun, TheLowestLevelsOutlineIsDrawnOnThePlan) {
    struct OutlineCase {
        std::string name;
        std::vector<Body> bodies;
        size_t edges;
        float perimeter; // m
    };
    const std::vector<OutlineCase> outlineCases{
        {"corner overlap", {{15, 15, 10, 10, 0, 3}, {20, 20, 10, 10, 0, 3}}, 8, 60},
        {"a body on a roof", {{20, 20, 20, 10, 0, 3}, {15, 20, 4, 4, 3, 6}}, 4, 60},
        {"two bodies apart", {{10, 10, 4, 4, 0, 3}, {30, 10, 4, 2, 0, 3}}, 8, 28},
    };
    for (const OutlineCase &c : outlineCases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt prompt;
        QELArchFile d = drawingOf(c.bodies);
        qel::UnattendedServices unattended;
        DrawingWorkspace ws{d, qel::Services(unattended.texts, unattended.control, prompt)};
        GeometryRun r{ws};
        ASSERT_TRUE(r.Calc());
        RecordingCanvas plan(400, 400);
        plan.scale(0, 50, 50, 0);
        plan.setDrawWidth(2);
        DrawRunOutline(plan, r);
        float perimeter = 0;
        size_t edges = 0;
        for (const CanvasCall &call : plan.calls()) {
            EXPECT_EQ(call.op, "line");
            EXPECT_EQ(call.drawWidth, 5);
            const double length = std::hypot(call.args[2] - call.args[0], call.args[3] - call.args[1]);
            perimeter += static_cast<float>(length);
            edges += length > 0 ? 1 : 0;
        }
        EXPECT_EQ(edges, c.edges);
        EXPECT_NEAR(perimeter, c.perimeter, 0.01);
        EXPECT_EQ(plan.drawWidth(), 2);
    }
    // Before any run there is nothing to draw.
    ScriptedPrompt prompt;
    QELArchFile d = drawingOf({{20, 20, 20, 10, 0, 3}});
    qel::UnattendedServices unattended;
    DrawingWorkspace ws{d, qel::Services(unattended.texts, unattended.control, prompt)};
    GeometryRun r{ws};
    RecordingCanvas plan(400, 400);
    DrawRunOutline(plan, r);
    EXPECT_TRUE(plan.calls().empty());
}

// A body turned in the plan keeps its windows: a fifth of the 20 x 10 m body's walls, 60 m round and 9 m
// high, is 108 m² of glass at every angle, and as the body is symmetric about its centre each facade has
// as much glass as the one opposite. A facade facing along y gets the glass of the long wall in front by
// cos² of the angle and of the short one by sin², one facing along x the other way round. The corners lie
// on the 0.1 m grid, which moves them by a few centimetres.
TEST(GeometryRun, ATurnedBodyKeepsAllItsWindows) {
    for (int angle = -90; angle <= 90; angle += 15) {
        SCOPED_TRACE(angle);
        ScriptedPrompt prompt;
        QELArchFile d = drawingOf({{20, 20, 20, 10, 0, 9, 1, static_cast<float>(angle)}});
        const Figures f = run(d, prompt);
        const float total = f.windows[1] + f.windows[2] + f.windows[3] + f.windows[4];
        EXPECT_NEAR(total, 0.2f * 9 * 60, 0.3);
        EXPECT_NEAR(f.windows[1], f.windows[3], 0.05);
        EXPECT_NEAR(f.windows[2], f.windows[4], 0.05);
        const double c2 = std::pow(std::cos(angle * M_PI / 180), 2), s2 = 1 - c2;
        EXPECT_NEAR(f.windows[1], 0.2 * 9 * (20 * c2 + 10 * s2), 0.3);
        EXPECT_NEAR(f.windows[2], 0.2 * 9 * (20 * s2 + 10 * c2), 0.3);
        EXPECT_TRUE(prompt.asked().empty());
    }
}

// 300 bodies of 4 x 4 m in a block of 20 by 15, every inner wall shared: 4800 m² of plan and an
// outline of 2 x (80 + 60) m.
TEST(GeometryRun, ABlockOfThreeHundredBodiesRunsThrough) {
    std::vector<Body> bodies;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j)
            bodies.push_back(
                {12 + 4.0f * static_cast<float>(i), 12 + 4.0f * static_cast<float>(j), 4, 4, 0, 3});
    ScriptedPrompt prompt;
    QELArchFile d = drawingOf(bodies);
    const Figures f = run(d, prompt);
    EXPECT_NEAR(f.floor, 4800, 0.5);
    EXPECT_NEAR(f.roof, 4800, 0.5);
    EXPECT_NEAR(f.wall, 280 * 3, 0.5);
    EXPECT_NEAR(f.exposed[1], 80, 0.01);
    EXPECT_NEAR(f.exposed[2], 60, 0.01);
    EXPECT_TRUE(prompt.asked().empty());
}

} // namespace
