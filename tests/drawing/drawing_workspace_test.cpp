// The editor's working geometry: points merged on the grid and shared through owner lists, lines split
// where they cross, bodies registering corners, handles and outline, and the facade type of a side.
#include "drawing/drawing_workspace.h"

#include "common/recording_canvas.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace qel;
using namespace qel::drawing;
using qeltest::ScriptedPrompt;

class Workspace : public ::testing::Test {
protected:
    Workspace() { prompt.okBoxesAnswerThemselves(); }

    // A line between two new points, owned by a facade of its own.
    int lineOf(float x1, float y1, float x2, float y2) {
        const int p1 = ws.AddNewPunktI(x1, y1);
        const int p2 = ws.AddNewPunktI(x2, y2);
        return ws.AddNewLine(++facades, p1, p2);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto &q : prompt.asked())
            texts.push_back(q.text);
        return texts;
    }

    ScriptedPrompt prompt;
    QELArchFile d;
    qel::UnattendedServices unattended;
    DrawingWorkspace ws{d, qel::Services(unattended.texts, unattended.control, prompt)};
    int facades = 0;
};

// Corners, handles and extent of a body as registered in the editor, worked out by hand: at 0° the
// (1,1)-(2,1) side lies on +Y; at 90° it has turned onto +X.
TEST_F(Workspace, BodyCornersAndHandlesByHand) {
    struct Case {
        float xl, yl, angle;
        std::array<std::pair<float, float>, 4> corners; // (1,1) (2,1) (2,2) (1,2)
        std::array<std::pair<float, float>, 4> mids;    // (1,1) (2,1) (2,2) (1,2)
    };
    const std::vector<Case> cases{
        {10, 10, 0, {{{5, 15}, {15, 15}, {15, 5}, {5, 5}}}, {{{10, 15}, {5, 10}, {10, 5}, {15, 10}}}},
        {10, 10, 90, {{{15, 15}, {15, 5}, {5, 5}, {5, 15}}}, {{{15, 10}, {10, 15}, {5, 10}, {10, 5}}}},
        {20, 10, 90, {{{15, 20}, {15, 0}, {5, 0}, {5, 20}}}, {{{15, 10}, {10, 20}, {5, 10}, {10, 0}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.xl) + " x " + std::to_string(c.yl) + " at " + std::to_string(c.angle));
        QELArchFile drawing;
        qel::UnattendedServices unattended;
        DrawingWorkspace w{drawing, qel::Services(unattended.texts, unattended.control, prompt)};
        drawing.CubeNr = 1;
        drawing.Cube.resize(2);
        drawing.Cube[1].XL = c.xl;
        drawing.Cube[1].YL = c.yl;
        drawing.Cube[1].Angle = c.angle;
        w.SetPunktsAndLines(1);
        for (int k = 1; k <= 4; ++k) {
            const PointClass &corner = w.Punkt(w.Body(1).Corner[static_cast<size_t>(k)]);
            EXPECT_FLOAT_EQ(corner.X, c.corners[static_cast<size_t>(k - 1)].first) << "corner " << k;
            EXPECT_FLOAT_EQ(corner.Y, c.corners[static_cast<size_t>(k - 1)].second) << "corner " << k;
            const PointClass &mid = w.Punkt(w.MittPunkt(1, k));
            EXPECT_FLOAT_EQ(mid.X, c.mids[static_cast<size_t>(k - 1)].first) << "mid " << k;
            EXPECT_FLOAT_EQ(mid.Y, c.mids[static_cast<size_t>(k - 1)].second) << "mid " << k;
        }
        EXPECT_FLOAT_EQ(w.Body(1).Radie, std::sqrt(c.xl * c.xl + c.yl * c.yl) / 2);
        EXPECT_TRUE(w.InSideMe(1, 10, 10)); // the centre, however the body is turned
        EXPECT_TRUE(w.InSideMe(1, 14, 6));
        EXPECT_FLOAT_EQ(w.Body(1).MinX, 5);
        EXPECT_FLOAT_EQ(w.Body(1).MaxX, 15);
        // Centre, four mid points and four corners; one facade with one line per side.
        EXPECT_EQ(w.PunktNr, 9);
        EXPECT_EQ(w.FasadeNr, 4);
        EXPECT_EQ(w.StreckNr, 4);
        for (int k = 1; k <= 4; ++k) {
            const BodyFacade &f = w.Fasade(w.Body(1).LineRef[static_cast<size_t>(k)]);
            EXPECT_EQ(f.FasadDataPointer, k);
            EXPECT_EQ(f.Owner, 1);
            const LineClass &l = w.Streck(f.line(1));
            EXPECT_EQ(l.P1, w.Body(1).Corner[static_cast<size_t>(k)]);
            EXPECT_EQ(l.P2, w.Body(1).Corner[static_cast<size_t>(k % 4 + 1)]);
        }
    }
}

// Two crossing lines are split at one point that both then own; lines that only touch or lie apart stay.
TEST_F(Workspace, CrossingLinesShareTheirCrossingPoint) {
    struct Case {
        const char *what;
        std::array<float, 4> a, b;
        int result;
        int lines;                     // after the split
        std::pair<float, float> cross; // where the shared point lies, when there is one
    };
    const std::vector<Case> cases{
        {"horizontal and vertical", {0, 2, 4, 2}, {2, 0, 2, 4}, 1, 4, {2, 2}},
        {"vertical and sloped", {2, 0, 2, 4}, {0, 0, 4, 4}, 1, 4, {2, 2}},
        {"two sloped", {0, 0, 4, 4}, {0, 4, 4, 0}, 1, 4, {2, 2}},
        {"horizontal and sloped", {0, 1, 6, 1}, {1, 0, 3, 4}, 1, 4, {1.5f, 1}},
        {"sloped ends on the vertical", {2, 0, 2, 4}, {0, 0, 2, 2}, 1, 3, {2, 2}},
        {"verticals overlapping", {1, 0, 1, 4}, {1.04f, 2, 1.04f, 6}, 1, 3, {1, 2}},
        {"verticals only touching", {1, 0, 1, 4}, {1.04f, 4, 1.04f, 6}, 0, 2, {0, 0}},
        {"parallel sloped apart", {0, 0, 4, 4}, {0, 1, 3, 4}, 0, 2, {0, 0}},
        {"horizontal misses vertical", {0, 2, 4, 2}, {5, 0, 5, 4}, 0, 2, {0, 0}},
        {"horizontals overlapping", {0, 2, 6, 2}, {3, 2, 9, 2}, 1, 4, {3, 2}},
        {"horizontals overlapping, other first", {3, 2, 9, 2}, {0, 2, 6, 2}, 1, 4, {6, 2}},
        {"sloped on one line", {0, 0, 4, 4}, {2, 2, 6, 6}, 1, 4, {2, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QELArchFile drawing;
        qel::UnattendedServices unattended;
        DrawingWorkspace w{drawing, qel::Services(unattended.texts, unattended.control, prompt)};
        const auto line = [&w](const std::array<float, 4> &e, int facade) {
            return w.AddNewLine(facade, w.AddNewPunktI(e[0], e[1]), w.AddNewPunktI(e[2], e[3]));
        };
        const int a = line(c.a, 1), b = line(c.b, 2);
        EXPECT_EQ(w.LineSherPoints(a, b), c.result);
        EXPECT_EQ(w.StreckNr, c.lines);
        if (c.result == 0)
            continue;
        const int p = w.ExsistPunkt(c.cross.first, c.cross.second);
        ASSERT_GT(p, 0);
        // Every line through the crossing ends there now, and the point lists exactly those lines.
        int ending = 0;
        for (int i = 1; i <= w.StreckNr; ++i)
            ending += w.Streck(i).HaveAPoint(p) != 0 ? 1 : 0;
        EXPECT_EQ(w.Punkt(p).LineOwnerNr, ending);
        EXPECT_GE(ending, 2);
    }
}

TEST_F(Workspace, SplittingALineKeepsItsOwnerAndMovesTheFarEnd) {
    const int l = lineOf(0, 0, 4, 0);
    const int p2 = ws.Streck(l).P2;
    ws.SplitMeInTwoLineXY(l, 2, 0);
    ASSERT_EQ(ws.StreckNr, 2);
    const LineClass &first = ws.Streck(l), &rest = ws.Streck(2);
    EXPECT_FLOAT_EQ(first.Xmax, 2);
    EXPECT_FLOAT_EQ(first.Length, 2);
    EXPECT_EQ(rest.P1, first.P2);
    EXPECT_EQ(rest.P2, p2);
    EXPECT_EQ(rest.Owner(), first.Owner());
    EXPECT_EQ(ws.Punkt(p2).LineOwnerNr, 1);
    EXPECT_EQ(ws.Punkt(p2).LineOwner[1], 2);
    // At one of its own ends the line is already an owner of the point: a warning, and no split.
    prompt.answer(MsgResult::Retry);
    ws.SplitMeInTwoLineP(l, first.P1);
    EXPECT_EQ(ws.StreckNr, 2);
    EXPECT_EQ(prompt.asked().back().buttons, MsgButtons::RetryCancel);
}

TEST_F(Workspace, PointsMergeWithinTheGridAndReuseFreeSlots) {
    EXPECT_EQ(ws.AddNewPunktI(1.03f, 2.01f), 1);
    EXPECT_FLOAT_EQ(ws.Punkt(1).X, 1.03f); // the first point is taken as given
    EXPECT_EQ(ws.AddNewPunktI(1.08f, 2.01f), 1);
    EXPECT_EQ(ws.AddNewPunktI(1.13f, 2.01f), 2); // 0.1 away is another point, put on the grid
    EXPECT_FLOAT_EQ(ws.Punkt(2).X, 1.1f);
    EXPECT_FLOAT_EQ(ws.Punkt(2).Y, 2.0f);
    EXPECT_EQ(ws.AddNewPunktI(9, 9), 3);
    ws.AddCubeOwner(2, 7);
    EXPECT_TRUE(ws.Punkt(2).CubeRemove(7));
    EXPECT_TRUE(ws.Punkt(2).free);
    // A free point is no merge target, but its slot is the first reused, owner lists untouched.
    EXPECT_EQ(ws.AddNewPunktI(50, 50), 2);
    EXPECT_EQ(ws.PunktNr, 3);
    EXPECT_FALSE(ws.Punkt(2).free);
    EXPECT_EQ(ws.Punkt(2).Owner[1], 7);
    EXPECT_EQ(ws.ExsistPunkt(9.05f, 9.05f), 3);
    EXPECT_EQ(ws.ExsistPunkt(9, 9.15f), 0);
}

TEST_F(Workspace, OwnerLists) {
    struct Case {
        std::vector<std::int16_t> owners;
        int remove;
        bool result;
        std::vector<std::int16_t> left;
    };
    const std::vector<Case> cubeCases{
        {{4}, 4, true, {}}, {{3, 5}, 3, true, {5}}, {{3, 5}, 9, true, {3, 5}}, {{}, 1, false, {}}};
    for (const Case &c : cubeCases) {
        PointClass p;
        for (std::int16_t o : c.owners)
            p.Owner[static_cast<size_t>(++p.OwnerNr)] = o;
        EXPECT_EQ(p.CubeRemove(c.remove), c.result);
        ASSERT_EQ(p.OwnerNr, static_cast<int>(c.left.size()));
        for (size_t i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(p.Owner[i + 1], c.left[i]);
        EXPECT_EQ(p.free, c.owners.size() == 1 && c.left.empty());
    }
    PointClass lines;
    lines.LineOwnerNr = 2;
    lines.LineOwner[1] = 3;
    lines.LineOwner[2] = 5;
    EXPECT_FALSE(lines.RemoveLineOwner(9));
    EXPECT_EQ(lines.LineOwnerNr, 2);
    PointClass one;
    one.OwnerNr = 1;
    one.Owner[1] = 4;
    EXPECT_TRUE(one.DelOwner(4));
    EXPECT_EQ(one.Owner[1], 0);
    EXPECT_FALSE(one.free);
}

TEST_F(Workspace, DuplicateOwnersWarn) {
    const int p = ws.AddNewPunktI(0, 0);
    ws.AddCubeOwner(p, 5);
    ws.AddCubeOwner(p, 5);
    EXPECT_EQ(ws.Punkt(p).OwnerNr, 2); // a duplicate body owner is kept, after a note for the developer
    EXPECT_EQ(ws.InternalLog.size(), 1u);
    EXPECT_TRUE(messages().empty());
    ws.AddLineOwner(p, 7);
    prompt.answer(MsgResult::Retry).answer(MsgResult::Cancel);
    ws.AddLineOwner(p, 7);
    EXPECT_EQ(ws.Katastrof, 0);
    ws.AddLineOwner(p, 7);
    EXPECT_EQ(ws.Katastrof, 1); // Cancel stops a splitting pass
    EXPECT_EQ(ws.Punkt(p).LineOwnerNr, 1);
    EXPECT_EQ(prompt.asked().back().title, "Warning");
    EXPECT_EQ(prompt.asked().back().buttons, MsgButtons::RetryCancel);
}

TEST_F(Workspace, LineCacheClassAndInterpolation) {
    const int l = lineOf(5, 1, 2, 1);
    const LineClass &line = ws.Streck(l);
    EXPECT_FLOAT_EQ(line.Xmax, 5);
    EXPECT_EQ(line.XmaxP, line.P1);
    EXPECT_EQ(line.YmaxP, line.P1); // equal coordinates: P1 at the maximum
    EXPECT_EQ(line.YminP, line.P2);
    EXPECT_FLOAT_EQ(line.Xcenter, 3.5f);
    EXPECT_FLOAT_EQ(line.Length, 3);
    EXPECT_EQ(ws.AddNewLine(1, line.P1, line.P1), 0);
    EXPECT_EQ(ws.StreckNr, 1);

    struct Style {
        std::array<float, 4> e;
        int style;
    };
    for (const Style &s : std::vector<Style>{{{0, 10, 0, 13}, 1}, {{20, 0, 23, 0}, 2}, {{30, 0, 33, 4}, 0}}) {
        EXPECT_EQ(ws.LineStyle(lineOf(s.e[0], s.e[1], s.e[2], s.e[3])), s.style);
    }
    const int sloped = lineOf(40, 40, 42, 44);
    EXPECT_FLOAT_EQ(ws.Xv(sloped, 41), 40.5f);
    EXPECT_FLOAT_EQ(ws.Xv(sloped, 45), 42);
    EXPECT_FLOAT_EQ(ws.Xv(sloped, 39), 40);
    EXPECT_FLOAT_EQ(ws.Yv(sloped, 41), 42);
    EXPECT_FLOAT_EQ(*ws.Streck(sloped).Vinkelfak(2), std::sqrt(20.0f) / 4);
    EXPECT_FALSE(ws.Streck(sloped).Vinkelfak(5).has_value());
}

TEST_F(Workspace, ALineShrunkToAPointIsANoteForTheDeveloperNotAMessage) {
    const int l = lineOf(0, 0, 4, 0);
    ws.Punkt(ws.Streck(l).P2).X = 0;
    EXPECT_EQ(ws.LineStyle(l), -99);
    ASSERT_EQ(ws.InternalLog.size(), 1u);
    EXPECT_EQ(ws.InternalLog[0], "It seems that Line(" + std::to_string(l) + ") is a point (Warning)");
    EXPECT_TRUE(messages().empty());
}

TEST_F(Workspace, ReleasingALineOfAnotherOwnerIsRefused) {
    const int l = ws.AddNewLine(7, ws.AddNewPunktI(0, 0), ws.AddNewPunktI(4, 0)); // line 1 of facade 7
    const int owner = ws.Streck(l).Owner();
    EXPECT_FALSE(ws.RemoveLine(l, owner + 1));
    ASSERT_FALSE(ws.InternalLog.empty());
    EXPECT_EQ(ws.InternalLog.back(), "cant remove another Line myid=" + std::to_string(owner) +
                                            " demand from " + std::to_string(owner + 1));
    EXPECT_TRUE(messages().empty()) << "a note for the developer, not a message to the user";
    EXPECT_TRUE(ws.RemoveLine(l, owner));
    EXPECT_TRUE(ws.Streck(l).free);
    EXPECT_EQ(ws.Streck(l).Owner(), 0);
    // Its end points no longer list it; without other owners they are free for new points.
    for (int p : {ws.Streck(l).P1, ws.Streck(l).P2}) {
        EXPECT_EQ(ws.Punkt(p).LineOwnerNr, 0);
        EXPECT_TRUE(ws.Punkt(p).free);
    }
}

// The tables' own faults reach the developer's log and never the user, and the log keeps only the latest.
TEST_F(Workspace, BookkeepingFaultsGoToTheLogNotTheUser) {
    const int l = lineOf(0, 0, 4, 0);
    const int other = lineOf(0, 2, 4, 2);
    // The line's end point moved onto its other end: the line has become a point, and no line style
    // can share points with it.
    ws.Punkt(ws.Streck(l).P2).X = 0;
    ws.Set_myPrimValues(l);
    EXPECT_EQ(ws.LineSherPoints(l, other), 0);
    const std::string point = "It seems that Line(" + std::to_string(l) + ") is a point (Warning)";
    std::vector<std::string> expected{point, point, "Unhandebly error in LineSherPoints Me.Linestyle=-99"};
    EXPECT_EQ(ws.InternalLog, expected);
    // A line whose two ends are one point.
    const int same = lineOf(0, 6, 4, 6);
    ws.Streck(same).P2 = ws.Streck(same).P1;
    ws.Set_myPrimValues(same);
    expected.push_back("This line is a point! (Light Error)");
    EXPECT_EQ(ws.InternalLog, expected);
    EXPECT_TRUE(messages().empty());

    for (size_t i = 0; i < DrawingWorkspace::kInternalLogSize + 5; ++i)
        ws.RemoveLine(other, -1);
    EXPECT_EQ(ws.InternalLog.size(), DrawingWorkspace::kInternalLogSize);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Workspace, PointDistanceFromATablePoint) {
    struct Case {
        float px, py, x, y, distance;
    };
    for (const Case &c : std::vector<Case>{
             {0, 0, 3, 4, 5}, {1.5f, 2.5f, 1.5f, 2.5f, 0}, {10, 10, 7, 6, 5}, {2, 3, 2, 13.5f, 10.5f}}) {
        const int p = ws.AddNewPunktI(c.px, c.py);
        EXPECT_FLOAT_EQ(ws.PointDistanceP(c.x, c.y, p), c.distance) << c.px << " " << c.py;
    }
    EXPECT_THROW(ws.PointDistanceP(0, 0, kLastPlanEntry + 1), vb::SubscriptOutOfRange);
}

// Side slots name another side (1..4) or a facade type (number + 4); a chain is followed four steps.
TEST_F(Workspace, FacadeTypeOfASide) {
    d.CubeNr = 1;
    d.Cube.resize(2);
    const std::array<int, 5> defaults{0, 3, 4, 3, 4};
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(ws.WallFasad(1, slot), defaults[static_cast<size_t>(slot)]) << slot;
    d.Cube[1].FasadDataRef[3] = 12;
    EXPECT_EQ(ws.WallFasad(1, 3), 8);
    d.Cube[1].FasadDataRef = {1, 2, 3, 4, 1, 2};
    EXPECT_EQ(ws.WallFasad(1, 2), 1);
    EXPECT_EQ(messages().back(), "There is a circel ref in Buildingpart 2");
}

TEST_F(Workspace, BodiesRoundToTheResolution) {
    struct Case {
        float resolution, value, rounded;
    };
    for (const Case &c : std::vector<Case>{
             {0, 12.3456f, 12.345f}, {0, -0.0004f, -0.001f}, {0.5f, 12.3f, 12}, {0.5f, -0.2f, -0.5f}}) {
        d.Cube.resize(2);
        d.Cube[1].Xo = c.value;
        d.Cube[1].Angle = 33.37f;
        ws.Checkcube(1, c.resolution);
        EXPECT_FLOAT_EQ(d.Cube[1].Xo, c.rounded) << c.value;
        EXPECT_FLOAT_EQ(d.Cube[1].Angle, 33.3f);
    }
}

TEST_F(Workspace, InsideTestsAndPicking) {
    d.CubeNr = 2;
    d.Cube.resize(3);
    d.Cube[2].Xo = 30;
    d.Cube[2].Angle = 30;
    ws.CalcMyBuilding();
    // Strictly inside for lines and areas, the edge included for the vertical cuts.
    EXPECT_FALSE(ws.InSideMe(1, 15, 10));
    EXPECT_TRUE(ws.InSideMe(1, 14.9f, 10));
    EXPECT_FLOAT_EQ(ws.MaxY_forMyX(1, 15), 15);
    EXPECT_FLOAT_EQ(ws.MaxY_forMyX(1, 15.1f), -1);
    // The turned body: its top at its centre line is the corner sides' meeting, above the axis box's half.
    const float top = ws.MaxY_forMyX(2, 30);
    EXPECT_GT(top, 15);
    EXPECT_LT(top, ws.Body(2).MaxY + 0.001f);
    EXPECT_TRUE(ws.InSideMe(2, 30, 10));
    EXPECT_FALSE(ws.InSideMe(2, ws.Body(2).MaxX - 0.2f, ws.Body(2).MaxY - 0.2f));
    EXPECT_TRUE(ws.InSide(8, 8, 12, 8, 10, 12));
    EXPECT_FALSE(ws.InSide(15, 8, 15, 12, 15, 10)); // centroid on the edge
    ws.Body(1).MarkRadius = 6;
    EXPECT_EQ(ws.InFigControl(1, 1, 10, 14), 5); // near the centre and a mid point: the centre wins
    ws.Body(1).MarkRadius = 1;
    EXPECT_EQ(ws.InFigControl(1, 1, 10, 14.5f), 11);
    EXPECT_EQ(ws.InFigControl(1, 1, 12, 12), -1);
    EXPECT_EQ(ws.InFigControl(1, 1, 15.5f, 15.5f), 25);
    EXPECT_EQ(ws.InFigControl(1, 1, 16, 16), 0);
    EXPECT_EQ(d.Cube[1].RotateFromAct, 1);
}

TEST_F(Workspace, AdjacentBodiesShareCornerPoints) {
    d.CubeNr = 2;
    d.Cube.resize(3);
    d.Cube[2].Xo = 20;
    ws.CalcMyBuilding();
    EXPECT_EQ(ws.PunktNr, 9 + 9 - 3); // two corners and the mid point of the shared side
    const int shared = ws.ExsistPunkt(15, 15);
    EXPECT_EQ(ws.Punkt(shared).OwnerNr, 2);
    EXPECT_EQ(ws.Punkt(shared).LineOwnerNr, 4);
    EXPECT_EQ(ws.Levels.LevelNr, 2);
    EXPECT_EQ(ws.Levels.Exist(2, 1), -1);
}

TEST_F(Workspace, CopyOfABody) {
    d.CubeNr = 1;
    d.Cube.resize(2);
    d.Cube[1].Name = "Hus";
    d.Cube[1].FasadDataRef[0] = 9;
    ws.CopyTo(1, 4);
    ASSERT_GE(d.Cube.size(), 5u);
    EXPECT_EQ(d.Cube[4].Name, "Kopia av Hus");
    EXPECT_FLOAT_EQ(d.Cube[4].Xo, 11);
    EXPECT_FLOAT_EQ(d.Cube[4].Yo, 11);
    EXPECT_EQ(d.Cube[4].FasadDataRef[0], 9);
    EXPECT_EQ(d.CubeNr, 1);
    BodyValues v = ws.GetBodyValues(4);
    EXPECT_TRUE(ws.SameAsMe(4, v));
    v.YL += 1;
    EXPECT_FALSE(ws.SameAsMe(4, v));
}

TEST_F(Workspace, BodyFacades) {
    ws.FasadeNr = 4;
    const int p = ws.AddNewPunktI(0, 0), q = ws.AddNewPunktI(3, 0);
    EXPECT_EQ(ws.AddFacade(7, p, q), 5);
    const BodyFacade &f = ws.Fasade(5);
    EXPECT_EQ(f.Owner, 7);
    EXPECT_EQ(f.StreckNr, 1);
    EXPECT_EQ(ws.Streck(f.line(1)).Owner(), 5);
    EXPECT_EQ(ws.AddFacade(7, p, p), 6); // the line is refused, the facade still counts
    EXPECT_EQ(ws.Fasade(6).line(1), 0);
    EXPECT_EQ(ws.AddFacadeOfLine(1), 7);
    EXPECT_EQ(ws.Fasade(7).MyNr, 0);
    BodyFacade target;
    for (int i = 1; i <= 3; ++i)
        target.AddLine(100 + i);
    BodyFacade two;
    two.AddLine(1);
    two.AddLine(2);
    two.Copy(target);
    EXPECT_EQ(target.StreckNr, 2);
    EXPECT_EQ(target.line(2), 2);
    EXPECT_EQ(target.line(3), 103);
    EXPECT_THROW(target.line(1000), vb::SubscriptOutOfRange);
}

TEST_F(Workspace, ExtentSharesOfAnEmptyDrawingAreEven) {
    EXPECT_EQ(ws.ExtentShares(), std::make_pair(0.5f, 0.5f));
    lineOf(0, 0, 30, 0);
    lineOf(0, 0, 0, 10);
    const auto [xa, ya] = ws.ExtentShares();
    EXPECT_FLOAT_EQ(xa, 0.75f);
    EXPECT_FLOAT_EQ(ya, 0.25f);
}

// Two bodies side by side share a wall; their neighbour walls at both ends part at once and run outside
// each other, so the bodies only touch.
TEST_F(Workspace, TouchingBodiesShareAWallOnly) {
    d.CubeNr = 2;
    d.Cube.resize(3);
    d.Cube[2].Xo = 20;
    ws.CalcMyBuilding();
    const int mine = ws.Fasade(ws.Body(1).LineRef[2]).line(1);   // body 1's +X side
    const int theirs = ws.Fasade(ws.Body(2).LineRef[4]).line(1); // body 2's -X side
    ASSERT_TRUE(ws.Streck(mine).SameAs(ws.Streck(theirs)));
    EXPECT_EQ(ws.TypeOfSameLines(mine, theirs), 1);
    EXPECT_EQ(ws.OwningBody(theirs), 2);
    EXPECT_FALSE(ws.InsideCube(mine, 1)); // never inside its own body
}

// The selected body: sides in red, blue, silver and green, then its handles at the mark radius.
TEST_F(Workspace, DrawingABody) {
    d.CubeNr = 1;
    d.Cube.resize(2);
    d.Lot_Width = 100;
    d.Lot_Length = 100;
    ws.CalcMyBuilding();
    RecordingCanvas picture(500, 500);
    picture.scale(0, 100, 100, 0);
    ws.DrawRecs(1, picture, kBlack, true);
    std::vector<RgbColor> sides;
    int marks = 0;
    for (const CanvasCall &c : picture.calls()) {
        if (c.op == "line") {
            sides.push_back(c.color);
            EXPECT_EQ(c.drawWidth, 5);
        }
        if (c.op == "circle" && std::abs(c.args[2] - 10.0 / 15) < 1e-6)
            ++marks;
    }
    EXPECT_EQ(sides, (std::vector<RgbColor>{rgbColor(255, 0, 0), rgbColor(0, 0, 255), rgbColor(192, 192, 192),
                                            rgbColor(0, 192, 0)}));
    // Fifty twips: 50 × (100 + 100) / ((500 + 500) × 15 twips a pixel at 96 dpi).
    EXPECT_FLOAT_EQ(ws.Body(1).MarkRadius, 10.0f / 15);
    EXPECT_EQ(marks, 9); // centre, four corners (not turned), four mid points
}

TEST_F(Workspace, TurningCentreAndDirections) {
    ws.GraphCenterX = 7;
    ws.CenterGraphOnCube(0); // no bodies: the centre stays
    EXPECT_FLOAT_EQ(ws.GraphCenterX, 7);
    d.CubeNr = 2;
    d.Cube.resize(3);
    d.Cube[2].Xo = 30;
    d.Cube[2].Yo = 20;
    ws.CenterGraphOnCube(0);
    EXPECT_FLOAT_EQ(ws.GraphCenterX, 20);
    EXPECT_FLOAT_EQ(ws.GraphCenterY, 15);
    const int p = ws.AddNewPunktI(23, 19);
    EXPECT_NEAR(ws.DistanceFromGraphCenter(p), 0.927295f, 1e-5f);
    EXPECT_FLOAT_EQ(ws.PunktDistanceXY, 5);
    const int q = ws.AddNewPunktI(27, 15), r = ws.AddNewPunktI(23, 16);
    EXPECT_NEAR(ws.TriangleAreaOfPoints(p, q, r), 6, 1e-4); // base 3 up, 4 across: half of 12
}

} // namespace
