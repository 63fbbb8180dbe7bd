// The plan picture's layout, scale, grid, north arrow and the printed list of the drawing, without a window.
#include "drawing/plan_view.h"

#include "common/recording_canvas.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using namespace qel::drawing;

// Cases give the area, the plot's width and length, the mode and the expected lot. In fit mode the
// tighter direction sets the scale and the rest is split evenly: 10 x 10 in 1000 x 500 gets 500 /
// 10 = 50 units per metre of plot, so 500 x 500, and left is 20 + (1000 - 500) / 2 = 270. In fill
// mode the lot takes the whole area and the surplus is left to scrolling.
TEST(LotLayoutTest, FitModeKeepsTheProportionsAndFillModeScrollsWhatDoesNotFit) {
    struct Case {
        // Direction 0 scrolls along the length and 1 along the width; scrollValue is the part of
        // the plot, in its own units, that does not fit. A 10 x 20 plot in a square area shows 10
        // of its 20 and leaves 10.
        PlotRect area;
        float width, length;
        bool fill;
        PlotRect lot;
        int direction;
        float scrollValue;
    };
    const Case cases[] = {
        // A plot as proportioned as the area fills it exactly.
        {{20, 315, 7000, 3500}, 100, 50, false, {20, 315, 7000, 3500}, 0, 0},
        {{20, 315, 7000, 3500}, 100, 50, true, {20, 315, 7000, 3500}, 1, 0},
        // Relatively longer than the area is high: full height, centred across.
        {{20, 315, 1000, 500}, 10, 10, false, {270, 315, 500, 500}, 0, 0},
        // Relatively wider: full width, centred up and down.
        {{20, 315, 1000, 1000}, 20, 10, false, {20, 565, 1000, 500}, 0, 0},
        // Twice as long as the area allows: half the length scrolls.
        {{20, 315, 1000, 1000}, 10, 20, true, {20, 315, 1000, 1000}, 0, 10},
        // Twice as wide: half the width scrolls.
        {{20, 315, 1000, 1000}, 20, 10, true, {20, 315, 1000, 1000}, 1, 10},
    };
    for (const Case &c : cases) {
        const LotLayout l = LayOutLot(c.area, c.width, c.length, c.fill);
        const std::string at =
            std::to_string(c.width) + "x" + std::to_string(c.length) + (c.fill ? " fill" : "");
        // HBK is length over width, so the 100 x 50 plot gives 0.5 whichever mode is chosen.
        EXPECT_FLOAT_EQ(l.HBK, c.length / c.width) << at;
        EXPECT_DOUBLE_EQ(l.lot.left, c.lot.left) << at;
        EXPECT_DOUBLE_EQ(l.lot.top, c.lot.top) << at;
        EXPECT_DOUBLE_EQ(l.lot.width, c.lot.width) << at;
        EXPECT_DOUBLE_EQ(l.lot.height, c.lot.height) << at;
        // The scroll figures count in fill mode only; the zeros in the fit cases are fillers and
        // are not compared.
        if (c.fill) {
            EXPECT_EQ(l.ScrollDirectionX, c.direction) << at;
            EXPECT_NEAR(l.ScrollValue, c.scrollValue, 1e-4) << at;
            // The scroll bar works in whole steps, so its maximum must be exactly 10 even where
            // ScrollValue is merely close to 10.
            EXPECT_EQ(l.scrollMax, static_cast<int>(c.scrollValue)) << at;
        }
    }
}

// With width 0 the ratio length / width has no value. The lot then keeps the area's full width of
// 700, and fill mode leaves nothing to scroll although the length is 40.
TEST(LotLayoutTest, AnEmptyPlotTakesTheWholeAreaWithoutDividingByZero) {
    const LotLayout l = LayOutLot({8, 62, 700, 400}, 0, 40, true);
    EXPECT_DOUBLE_EQ(l.lot.width, 700);
    EXPECT_EQ(l.scrollMax, 0);
}

// In fit mode the margin is 2 % of the plot on both sides: 40 wide gives -0.8 to 40.8, and 30 long
// gives -0.6 to 30.6. Top is larger than bottom because y grows upward on the plan.
TEST(PlanScaleTest, MarginsAndTheVisiblePartOfAScrolledPlot) {
    struct Case {
        float width, length;
        bool fill;
        int direction, max, value;
        PlanScale want;
    };
    // When filling, the margin along the scrolled direction is 2 % of the far visible end. A
    // length of 50 with max 20 shows 30; at value 20 that is 20 to 50, with margin 1, so 19 to 51.
    // At value 0 it is 0 to 30 with margin 0.6. Across the scroll, both edges shift the same way
    // by 2 %, as 0.2 to 10.2.
    const Case cases[] = {
        {40, 30, false, 0, 0, 0, {-0.8, 30.6, 40.8, -0.6, 0, 0, 40, 30}},
        {10, 50, true, 0, 20, 0, {0.2, 30.6, 10.2, -0.6, 0, 0, 10, 30}},
        {10, 50, true, 0, 20, 20, {0.2, 51, 10.2, 19, 0, 20, 10, 50}},
        {50, 10, true, 1, 20, 5, {5 - 0.7, 10.2, 35.7, 0.2, 5, 0, 35, 10}},
    };
    for (const Case &c : cases) {
        const PlanScale s = ScaleOfPlan(c.width, c.length, c.fill, c.direction, c.max, c.value);
        const std::string at = std::to_string(c.width) + " v" + std::to_string(c.value);
        EXPECT_NEAR(s.left, c.want.left, 1e-9) << at;
        EXPECT_NEAR(s.top, c.want.top, 1e-9) << at;
        EXPECT_NEAR(s.right, c.want.right, 1e-9) << at;
        EXPECT_NEAR(s.bottom, c.want.bottom, 1e-9) << at;
        EXPECT_NEAR(s.visibleY1, c.want.visibleY1, 1e-9) << at;
        EXPECT_NEAR(s.visibleX1, c.want.visibleX1, 1e-9) << at;
        EXPECT_NEAR(s.visibleX2, c.want.visibleX2, 1e-9) << at;
        EXPECT_NEAR(s.visibleY2, c.want.visibleY2, 1e-9) << at;
    }
}

// The vertical grid lines (x, width) in drawing order; the border comes first when there is one.
std::vector<std::pair<double, int>> verticals(const RecordingCanvas &c) {
    std::vector<std::pair<double, int>> out;
    // A line's args are x1, y1, x2, y2: equal x with different y picks the verticals and leaves
    // out the horizontals.
    for (const CanvasCall &call : c.calls())
        if (call.op == "line" && call.args[0] == call.args[2] && call.args[1] != call.args[3])
            out.emplace_back(call.args[0], call.drawWidth);
    return out;
}

TEST(GuideGridTest, EveryThickThLineAfterTheFirstIsThickAndANegativeSettingDrawsNone) {
    struct Case {
        int thick;
        std::vector<std::pair<double, int>> want;
    };
    // Lines fall at 0, 5, 10, 15 and 20. Setting 2 thickens the second and fourth after the first,
    // at 10 and 20; setting 0 thickens just the one at 0; a negative setting also drops the
    // border, so the list is one entry shorter.
    const Case cases[] = {
        {2, {{0, 3}, {0, 1}, {5, 1}, {10, 3}, {15, 1}, {20, 3}}},
        {0, {{0, 3}, {0, 3}, {5, 1}, {10, 1}, {15, 1}, {20, 1}}},
        {-1, {{0, 1}, {5, 1}, {10, 1}, {15, 1}, {20, 1}}},
    };
    for (const Case &c : cases) {
        RecordingCanvas canvas(400, 400);
        canvas.scale(0, 20, 20, 0);
        DrawStodLinjer(canvas, 0, 20, 0, 20, 5, c.thick);
        EXPECT_EQ(verticals(canvas), c.want) << "thick " << c.thick;
        // The colour check covers the horizontals too, which verticals() leaves out.
        for (const CanvasCall &call : canvas.calls())
            EXPECT_EQ(call.color, 0xE0E0E0u);
        // The pen must be back at width 1, or whatever is drawn after the grid would inherit the
        // thick line.
        EXPECT_EQ(canvas.drawWidth(), 1);
    }
}

// 0.4 rounds to a step of 0, which would never move on from the first line; the border is left out
// as well.
TEST(GuideGridTest, AStepThatRoundsToNothingDrawsNoGrid) {
    RecordingCanvas canvas(400, 400);
    canvas.scale(0, 20, 20, 0);
    DrawStodLinjer(canvas, 0, 20, 0, 20, 0.4f, 2);
    EXPECT_TRUE(canvas.calls().empty());
}

TEST(NorthArrowTest, TheHeadPointsUpAndTheLetterStandsBesideIt) {
    RecordingCanvas canvas(400, 400);
    canvas.scale(0, 100, 100, 0);
    DrawNorthArrow(canvas, 10, 90, 10, 0);
    std::vector<std::vector<double>> lines;
    std::string letter;
    double letterBottom = 0;
    for (const CanvasCall &call : canvas.calls()) {
        if (call.op == "line")
            lines.push_back(call.args);
        // The comma joins both assignments under the one if. The text's y is its top edge, so with
        // y growing upward its bottom lies one text height lower.
        if (call.op == "text")
            letter = call.text, letterBottom = call.args[1] - canvas.textHeight("N");
    }
    // On the plan y grows upward: the letter stands above the tip at 94, not over the shaft.
    EXPECT_GT(letterBottom, 94);
    // Stops the test here if lines are missing, since the checks below index up to lines[6].
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], (std::vector<double>{9, 90, 10, 94}));     // head, left
    EXPECT_EQ(lines[1], (std::vector<double>{11, 90, 10, 94}));    // head, right
    EXPECT_EQ(lines[6], (std::vector<double>{10.5, 85, 9.5, 85})); // foot of the shaft
    EXPECT_EQ(letter, "N");
    EXPECT_DOUBLE_EQ(canvas.fontSize(), 20);
}

class PlanDrawingTest : public ::testing::Test {
protected:
    qeltest::ScriptedPrompt prompt;
    QELArchFile drawing;
    qel::UnattendedServices unattended;
    // Built from the members above, which are initialised in declaration order, so it has to stay
    // last.
    DrawingWorkspace ws{drawing, Services(unattended.texts, unattended.control, prompt)};
};

TEST_F(PlanDrawingTest, TheTurningCentreIsTheMeanOfThePointsOrTheOriginWithoutThem) {
    drawing.Lot_Width = 40, drawing.Lot_Length = 30;
    // Stale values, so that the zeros after the first drawing prove that DrawPlan resets the
    // centre when there are no points.
    ws.GraphCenterX = 7, ws.GraphCenterY = 50;
    RecordingCanvas lot(400, 300);
    DrawPlan(lot, nullptr, ws, {});
    EXPECT_FLOAT_EQ(ws.GraphCenterX, 0);
    EXPECT_FLOAT_EQ(ws.GraphCenterY, 0);
    ws.AddNewPunktI(2, 4);
    ws.AddNewPunktI(6, 10);
    DrawPlan(lot, nullptr, ws, {});
    // The mean of (2, 4) and (6, 10) is (4, 7); the second drawing must replace the origin set by
    // the first.
    EXPECT_FLOAT_EQ(ws.GraphCenterX, 4);
    EXPECT_FLOAT_EQ(ws.GraphCenterY, 7);
    // The fit-mode scale with its 2 % margin.
    EXPECT_DOUBLE_EQ(lot.scaleLeft(), -0.8);
    EXPECT_DOUBLE_EQ(lot.scaleTop(), 30.6);
}

TEST_F(PlanDrawingTest, FillModeFramesTheVisiblePartOnTheOverview) {
    drawing.Lot_Width = 10, drawing.Lot_Length = 50;
    RecordingCanvas lot(400, 300), overview(20, 100);
    PlanState state;
    // The state is set by hand: 50 long less 20 of scroll leaves 30 visible, and value 5 places
    // that from 5 to 35.
    state.fill = true, state.scrollDirectionX = 0, state.scrollMax = 20, state.scrollValue = 5;
    DrawPlan(lot, &overview, ws, state);
    const auto &calls = overview.calls();
    ASSERT_FALSE(calls.empty());
    // The frame has to be the last call, so that nothing else on the overview is drawn over it.
    const CanvasCall &frame = calls.back();
    EXPECT_EQ(frame.op, "box");
    EXPECT_EQ(frame.color, 255u);
    EXPECT_EQ(frame.args, (std::vector<double>{0, 5, 10, 35}));
}

TEST_F(PlanDrawingTest, TheDragOutlineIsDashedThroughTheFourCornersWithARedRingAtItsCentre) {
    // Entry 0 is the centre and 1 to 4 are the corners in turn. The loop stores them one place up,
    // because DrawX and DrawY are used from index 1 here.
    const float xs[] = {5, 1, 9, 9, 1}, ys[] = {5, 9, 9, 1, 1};
    for (int i = 0; i <= 4; ++i)
        ws.DrawX[static_cast<size_t>(i + 1)] = xs[i], ws.DrawY[static_cast<size_t>(i + 1)] = ys[i];
    RecordingCanvas lot(100, 100);
    lot.scale(0, 10, 10, 0);
    DrawOutline(lot, ws);
    const auto &calls = lot.calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, "circle");
    EXPECT_EQ(calls[0].color, 255u);
    EXPECT_EQ(calls[0].args, (std::vector<double>{5, 5, 0.3}));
    EXPECT_EQ(calls[4].args, (std::vector<double>{1, 1, 1, 9})) << "closes from corner 4 back to 1";
    // Starts at 1 to pass over the ring; the four sides alone must be dashed.
    for (size_t i = 1; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].drawStyle, DrawStyle::Dash);
}

// The rows each page of a list of lineCount lines prints: y in cm and text.
std::vector<std::vector<std::pair<double, std::string>>> printList(int lineCount) {
    std::vector<std::string> lines;
    for (int i = 0; i < lineCount; ++i)
        lines.push_back("line " + std::to_string(i));
    std::vector<std::vector<std::pair<double, std::string>>> pages;
    for (int k = 0; k < DrawingListPages(lineCount); ++k) {
        RecordingCanvas page(2000, 3000, 254);
        PrintDrawingListPage(page, lines, lineCount, k);
        // The reference stays valid because pages does not grow again until the next round; a page
        // without text still gets its empty list.
        auto &rows = pages.emplace_back();
        for (const CanvasCall &call : page.calls())
            if (call.op == "text")
                rows.emplace_back(call.args[1], call.text);
    }
    return pages;
}

TEST(DrawingListPrintTest, FortyLinesAPageAndTheTitleOfSeveralPagesCountsThem) {
    const auto one = printList(40);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(DrawingListTitle("Building input by drawing", 40, "sidor"), "Building input by drawing");
    ASSERT_EQ(one[0].size(), 40u);
    // Rows stand 0.4 cm apart from 7.4, so the fortieth is at 7.4 + 39 * 0.4 = 23.
    EXPECT_NEAR(one[0].front().first, 7.4, 1e-9);
    EXPECT_EQ(one[0].front().second, "line 0");
    EXPECT_NEAR(one[0].back().first, 23, 1e-9);

    const auto two = printList(41);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(DrawingListTitle("Building input by drawing", 41, "sidor"),
              "Building input by drawing, 2 sidor");
    EXPECT_EQ(two[0].size(), 40u);
    ASSERT_EQ(two[1].size(), 1u);
    EXPECT_EQ(two[1][0], (std::pair<double, std::string>{7 + 0.4, "line 40"}));
    EXPECT_EQ(DrawingListPages(81), 3);
    // An empty list still makes one page, while 81 lines need 40 + 40 + 1.
    EXPECT_EQ(DrawingListPages(0), 1);
}

} // namespace
