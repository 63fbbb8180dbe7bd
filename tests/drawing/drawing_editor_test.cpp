// The editor's pointer handling without a window: handle hit tests, picking, moving, resizing with the
// throttle on an injected clock, rotating, the write-back at release, and the body commands.
#include "drawing/drawing_editor.h"

#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;
using qeltest::ScriptedPrompt;

class FakeServices : public EditorServices {
public:
    std::int64_t now = 0;
    int stamps = 0;
    std::int64_t nowMs() override { return now; }
    void stampChange() override { ++stamps; }
};

struct BodySpec {
    float xo, yo, xl, yl, angle;
};

class Editor : public ::testing::Test {
protected:
    Editor() { prompt.okBoxesAnswerThemselves(); }

    // Bodies as given, their points built, each with handle radius r.
    void build(const std::vector<BodySpec> &bodies, float r = 1) {
        d.CubeNr = static_cast<std::int16_t>(bodies.size());
        d.Cube.assign(bodies.size() + 1, CubeClass{});
        for (size_t i = 0; i < bodies.size(); ++i) {
            CubeClass &c = d.Cube[i + 1];
            c.MyNr = static_cast<std::int16_t>(i + 1);
            c.Name = "B" + std::to_string(i + 1);
            c.Xo = bodies[i].xo, c.Yo = bodies[i].yo, c.XL = bodies[i].xl, c.YL = bodies[i].yl;
            c.Angle = bodies[i].angle;
        }
        ed.Set_all_point_and_lines();
        for (int n = 1; n <= d.CubeNr; ++n)
            ws.Body(n).MarkRadius = r;
    }
    // A left drag from (x0, y0) to (x1, y1) on the picked body, the pointer first hovering at the start.
    void drag(float x0, float y0, float x1, float y1) {
        ed.move(0, x0, y0);
        ed.press(kLeftButton, 0, x0, y0);
        ed.move(kLeftButton, x1, y1);
    }
    // Selects body n by a left press on its centre and lifts the button.
    void pick(int n) {
        const CubeClass &c = d.Cube[static_cast<size_t>(n)];
        if (ed.GraphicMode == 5) { // a picked or applied body: this press returns to browsing
            ed.press(kLeftButton, 0, 2000, 2000);
            ed.release();
        }
        ed.press(kLeftButton, 0, c.Xo, c.Yo);
        ed.release();
        ASSERT_EQ(ed.ValdFigur, n);
    }

    ScopedProgramState state_;
    ScriptedPrompt prompt;
    FakeServices services;
    QELArchFile d;
    DrawingWorkspace ws{d, programServices(prompt)};
    DrawingEditor ed{ws, services};
};

TEST_F(Editor, HandleCodesFollowTheTestOrderWithStrictRadii) {
    build({{10, 10, 10, 10, 0}});
    pick(1);
    struct Case {
        float x, y;
        int code;
    };
    const Case cases[] = {
        {10, 10, kHandleCentre},   {10.99f, 10, kHandleCentre}, {11, 10, kHandleInterior},
        {10, 15.5f, kHandleNorth}, {15, 10.5f, kHandleEast},    {10, 5, kHandleSouth},
        {5.2f, 10, kHandleWest},   {10, 16, kHandleRotate},     {15.5f, 15.5f, kHandleRotate},
        {16, 16, kHandleNone},     {30, 30, kHandleNone},
    };
    for (const Case &c : cases) {
        ed.move(0, c.x, c.y);
        EXPECT_EQ(ed.ValdFigurControl, c.code) << c.x << ", " << c.y;
    }
}

TEST_F(Editor, PointerShapeFollowsTheQuadrantOfTheBody) {
    build({{10, 10, 10, 10, 90}});
    pick(1);
    EXPECT_EQ(ed.AngleQuadrant, 2);
    // Turned a quarter clockwise, the north side faces east.
    ed.move(0, 15.5f, 10);
    EXPECT_EQ(ed.ValdFigurControl, kHandleNorth);
    EXPECT_EQ(ed.MousePointer, kPointerWestEast);
    ed.move(0, 10, 10);
    EXPECT_EQ(ed.MousePointer, kPointerFourWay);
    ed.move(0, 10, 16);
    EXPECT_EQ(ed.MousePointer, kPointerNoDrop);

    struct Case {
        float angle;
        int quadrant;
    };
    for (const Case &c : {Case{315, 1}, Case{314.9f, 4}, Case{-45, 1}, Case{45, 2}, Case{450, 2},
                          Case{-270, 2}, Case{225, 4}, Case{224.9f, 3}}) {
        ed.PickAngle = c.angle;
        ed.CalcAngleMode();
        EXPECT_EQ(ed.AngleQuadrant, c.quadrant) << c.angle;
    }
}

TEST_F(Editor, PressPicksTheLowerNumberedBodyAndIncludesTheWidenedBounds) {
    build({{10, 10, 10, 10, 0}, {14, 10, 10, 10, 0}});
    EXPECT_EQ(ed.GetPointedObject(14, 10), 1);
    EXPECT_EQ(ed.GetPointedObject(4, 10), 1);
    EXPECT_EQ(ed.GetPointedObject(3.99f, 10), 0);
    EXPECT_EQ(ed.GetPointedObject(19.5f, 10), 2);

    // With Shift the nearest centre wins; a tie keeps the lower number.
    const PressOutcome tie = ed.press(kLeftButton, 1, 12, 40);
    EXPECT_EQ(ed.ValdFigur, 1);
    EXPECT_TRUE(tie.showPanel);
    ed.press(kLeftButton, 1, 13, 40);
    EXPECT_EQ(ed.ValdFigur, 2);
}

TEST_F(Editor, BrowsingPickingAndApplyingFollowTheStateTable) {
    build({{10, 10, 10, 10, 0}});
    // A right press on empty ground offers the list, on a body the panel.
    EXPECT_TRUE(ed.press(kRightButton, 0, 50, 50).showList);
    EXPECT_EQ(ed.GraphicMode, 0);
    EXPECT_TRUE(ed.press(kRightButton, 0, 10, 10).showPanel);
    EXPECT_EQ(ed.GraphicMode, 5);
    EXPECT_TRUE(ed.press(kRightButton, 0, 50, 50).showList);

    // A left press away from every handle drops the selection.
    pick(1);
    ed.press(kLeftButton, 0, 50, 50);
    EXPECT_EQ(ed.ValdFigur, 0);
    EXPECT_EQ(ed.GraphicMode, 0);

    // A press and release without moving keeps the body selected and changes nothing.
    pick(1);
    EXPECT_EQ(ed.GraphicMode, 5);
    EXPECT_EQ(services.stamps, 0);

    // Moved by the centre handle: stored on the grid, the selection ends, the project is stamped.
    drag(10, 10, 11.23f, 9.53f);
    ed.release();
    EXPECT_FLOAT_EQ(d.Cube[1].Xo, 11.2f);
    EXPECT_FLOAT_EQ(d.Cube[1].Yo, 9.5f);
    EXPECT_EQ(ed.ValdFigur, 0);
    EXPECT_EQ(ed.GraphicMode, 5);
    EXPECT_EQ(services.stamps, 1);
    EXPECT_FLOAT_EQ(ws.Punkt(ws.Body(1).CenterPunkt).X, 11.2f);

    // Applied: the next left press returns to browsing without picking, even on the body.
    ed.press(kLeftButton, 0, 11.2f, 9.5f);
    EXPECT_EQ(ed.GraphicMode, 0);
    EXPECT_EQ(ed.ValdFigur, 0);
}

TEST_F(Editor, ADragFromTheInteriorLeavesTheBodyAndTheStamp) {
    build({{10, 10, 10, 10, 0}});
    pick(1);
    drag(12, 12, 14, 13);
    ed.release();
    EXPECT_FLOAT_EQ(d.Cube[1].Xo, 10);
    EXPECT_FLOAT_EQ(d.Cube[1].Yo, 10);
    EXPECT_EQ(services.stamps, 0);
}

TEST_F(Editor, ResizeBySideHandleInEverySectorKeepsTheOppositeSide) {
    struct Case {
        const char *what;
        float angle;
        float hx, hy;   // where the handle is grabbed
        float tox, toy; // where it is let go
        float xo, yo, xl, yl;
    };
    const Case cases[] = {
        {"north up 2", 0, 10, 15, 10, 17, 10, 11, 10, 12},
        {"east right 1.5", 0, 15, 10, 16.5f, 10, 10.8f, 10, 11.5f, 10},
        {"west right 4", 0, 5, 10, 9, 10, 12, 10, 6, 10},
        {"east of a quarter turn down 3", 90, 10, 5, 10, 2, 10, 8.5f, 13, 10},
        {"the same at 450", 450, 10, 5, 10, 2, 10, 8.5f, 13, 10},
        {"the same at -270", -270, 10, 5, 10, 2, 10, 8.5f, 13, 10},
        // Across the opposite side: 0.2 m is left and the south side stays at 5.
        {"north across south", 0, 10, 15, 10, -6, 10, 5.1f, 10, 0.2f},
        {"west across east", 0, 5, 10, 30, 10, 14.9f, 10, 0.2f, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        build({{10, 10, 10, 10, c.angle}});
        services.now += 1000;
        pick(1);
        drag(c.hx, c.hy, c.tox, c.toy);
        ed.release();
        const CubeClass &b = d.Cube[1];
        EXPECT_NEAR(b.Xo, c.xo, 1e-4);
        EXPECT_NEAR(b.Yo, c.yo, 1e-4);
        EXPECT_NEAR(b.XL, c.xl, 1e-4);
        EXPECT_NEAR(b.YL, c.yl, 1e-4);
        EXPECT_FLOAT_EQ(b.Angle, c.angle);
    }
}

TEST_F(Editor, ResizeStepsAreThrottledAndMeasuredFromThePress) {
    build({{10, 10, 10, 10, 0}});
    pick(1);
    ed.move(0, 10, 15);
    ed.press(kLeftButton, 0, 10, 15);
    services.now = 5000;
    ed.move(kLeftButton, 10, 16); // applied
    EXPECT_FLOAT_EQ(ed.PickYL, 11);
    EXPECT_FLOAT_EQ(ed.DrawY(1), 16);
    services.now = 5299;
    ed.move(kLeftButton, 10, 18); // dropped
    EXPECT_FLOAT_EQ(ed.PickYL, 11);
    EXPECT_TRUE(ed.ResizeWaiting());
    EXPECT_FLOAT_EQ(ed.DrawY(-1), 16);
    services.now = 5300;
    ed.move(kLeftButton, 10, 17); // the throttle has run out: measured from the press
    EXPECT_FLOAT_EQ(ed.PickYL, 12);
    services.now = 5400;
    ed.move(kLeftButton, 10, 19); // dropped, and the release keeps the last applied step
    ed.release();
    EXPECT_FLOAT_EQ(d.Cube[1].YL, 12);
    EXPECT_FLOAT_EQ(d.Cube[1].Yo, 11);
}

TEST_F(Editor, RotationTurnsByWholeDegreesFromTheFirstStep) {
    build({{10, 10, 10, 10, 0}});
    pick(1);
    const auto at = [](double degreesClockwise) {
        const double a = -degreesClockwise * 3.14159265358979 / 180;
        return std::pair{static_cast<float>(10 + 7.5 * std::cos(a)),
                         static_cast<float>(10 + 7.5 * std::sin(a))};
    };
    ed.move(0, 17.5f, 10);
    ASSERT_EQ(ed.ValdFigurControl, kHandleRotate);
    ed.press(kLeftButton, 0, 17.5f, 10);
    ed.move(kLeftButton, 17.5f, 10); // records the start, turns nothing
    EXPECT_FLOAT_EQ(ed.PickAngle, 0);
    EXPECT_EQ(ed.TurnStarted, 1);
    auto [x, y] = at(30.6);
    ed.move(kLeftButton, x, y);
    EXPECT_FLOAT_EQ(ed.PickAngle, 30);
    // The outline turned about its fixed centre: corner 1 lies on the circle through the corners.
    EXPECT_NEAR(std::hypot(ed.DrawX(1) - 10, ed.DrawY(1) - 10), 7.07, 0.1);
    std::tie(x, y) = at(-0.4);
    ed.move(kLeftButton, x, y);
    EXPECT_FLOAT_EQ(ed.PickAngle, -1);
    ed.release();
    EXPECT_FLOAT_EQ(d.Cube[1].Angle, -1);
    EXPECT_FLOAT_EQ(d.Cube[1].Xo, 10);
    EXPECT_FLOAT_EQ(d.Cube[1].XL, 10);
}

TEST_F(Editor, TurningThePlanTurnsBodiesAboutTheCentreOfThePoints) {
    build({{0, 0, 10, 10, 0}, {20, 0, 10, 10, 0}});
    ed.TurnPlan(0, 90);
    EXPECT_NEAR(d.Cube[2].Xo, 10, 1e-3);
    EXPECT_NEAR(d.Cube[2].Yo, 10, 1e-3);
    EXPECT_NEAR(d.Cube[1].Xo, 10, 1e-3);
    EXPECT_NEAR(d.Cube[1].Yo, -10, 1e-3);
    EXPECT_FLOAT_EQ(d.Cube[1].Angle, -90);
    EXPECT_FLOAT_EQ(d.Cube[2].Angle, -90);
    EXPECT_EQ(services.stamps, 1);

    build({{10, 10, 10, 10, 0}});
    ed.TurnPlan(1, 5);
    EXPECT_FLOAT_EQ(d.Cube[1].Angle, 5);
    EXPECT_FLOAT_EQ(d.Cube[1].Xo, 10);
    EXPECT_FLOAT_EQ(d.Cube[1].Yo, 10);
}

TEST_F(Editor, AngleHelpersClipAndUseTheDrawingsPi) {
    EXPECT_EQ(ArcCos(1.00001), 0);
    EXPECT_EQ(ArcCos(-1), 3.1416);
    EXPECT_NEAR(ArcCos(0), 1.5707963267948966, 1e-12);
    EXPECT_NEAR(ArcCos(0.5), 3.14159265 / 3, 1e-8);
    EXPECT_DOUBLE_EQ(RadOf(180), 3.1416);
}

TEST_F(Editor, PointPreviewTurnsEveryPointTwoDegreesWithoutAMessage) {
    build({{10, 10, 10, 10, 0}});
    ws.GraphCenterX = 10, ws.GraphCenterY = 10;
    const int corner = ws.Body(1).Corner[2];
    const float before = std::atan2(ws.Punkt(corner).Y - 10, ws.Punkt(corner).X - 10);
    ed.TurnPointsPreview(nullptr);
    const float after = std::atan2(ws.Punkt(corner).Y - 10, ws.Punkt(corner).X - 10);
    EXPECT_NEAR(after - before, 2 * 3.14159265 / 180, 1e-3);
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(Editor, RemovingRenumbersAndANewBodyGetsDefaults) {
    build({{1, 1, 2, 2, 0}, {5, 5, 3, 3, 0}, {9, 9, 4, 4, 0}, {13, 13, 5, 5, 0}});
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(ed.RemoveBody(2));
    EXPECT_EQ(d.CubeNr, 4);
    EXPECT_EQ(services.stamps, 0);

    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(ed.RemoveBody(2));
    EXPECT_EQ(prompt.asked().back().buttons, MsgButtons::YesNo);
    EXPECT_NE(prompt.asked().back().text.find("2(B2"), std::string::npos);
    EXPECT_EQ(d.CubeNr, 3);
    const char *names[] = {"B1", "B3", "B4"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d.Cube[static_cast<size_t>(k)].Name, names[k - 1]);
        EXPECT_EQ(d.Cube[static_cast<size_t>(k)].MyNr, k);
    }
    EXPECT_EQ(ed.NewBody(), 4);
    CubeClass fresh;
    fresh.MyNr = 4;
    fresh.Name = d.Cube[4].Name;
    fresh.LineRefNr = d.Cube[4].LineRefNr; // the outline it registered
    EXPECT_EQ(d.Cube[4], fresh) << "the former last body is not carried into the new one";
    EXPECT_TRUE(fresh.Name.ends_with(" 4"));
    EXPECT_EQ(services.stamps, 2);
}

TEST_F(Editor, ANewBodyOrCopyPastTheLastSlotIsRefusedWithAMessage) {
    build({{10, 10, 10, 10, 0}});
    const int copy = ed.CopyBody(1);
    EXPECT_EQ(copy, 2);
    EXPECT_EQ(d.Cube[2].XL, 10);
    d.CubeNr = QELArchFile::kLastListItem;
    d.Cube.resize(QELArchFile::kLastListItem + 1);
    const size_t asked = prompt.asked().size();
    EXPECT_EQ(ed.NewBody(), 0);
    EXPECT_EQ(ed.CopyBody(1), 0);
    EXPECT_EQ(d.CubeNr, QELArchFile::kLastListItem);
    EXPECT_EQ(prompt.asked().size(), asked + 2);
}

TEST_F(Editor, PanelStaysInsideThePlan) {
    struct Case {
        float x, y, left, top;
    };
    for (const Case &c : {Case{10, 50, 10, 50}, Case{10, 5, 10, 30}, Case{95, 50, 80, 50}}) {
        const PanelPlace p = PlacePanel(c.x, c.y, 20, 20, 100);
        EXPECT_FLOAT_EQ(p.left, c.left);
        EXPECT_FLOAT_EQ(p.top, c.top);
    }
    EXPECT_FALSE(OutsidePanel(30, 50, 10, 50, 20, 20));
    EXPECT_TRUE(OutsidePanel(51, 50, 10, 50, 20, 20));
    EXPECT_TRUE(OutsidePanel(20, 9, 10, 50, 20, 20));
}

} // namespace
