/*
 * Checks the geometry of the results window, in twips, as Form_Resize computes it from the
 * window's sizes and modes. Most tests start from one standard window, change a few inputs and
 * compare the rectangles with values worked out by hand. The layout mode divides the width between
 * figure panel and chart, and the view buttons decide where both begin. The last test goes through
 * the window state, which chooses the layout mode itself before it lays out the window and keeps
 * the results.
 */
#include "results/results_window_layout.h"

#include "results/results_window_state.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

// A window of 15000 x 9000 twips with a client area of 14880 x 8600 and view buttons 400 high.
ResultsLayoutInputs window(std::int16_t mode, std::int32_t G = 1) {
    // Outer and inner sizes differ on purpose, so a rectangle computed from the wrong one shows:
    // the chart uses the client area, the view buttons and duration diagrams the outer size.
    ResultsLayoutInputs in;
    in.outerWidth = 15000;
    in.outerHeight = 9000;
    in.innerWidth = 14880;
    in.innerHeight = 8600;
    in.viewButtonHeight = 400;
    in.layoutMode = mode;
    in.Precentation_Mode_G = G;
    in.ProgramYear = 2012;
    return in;
}

void expectRect(const TwipRect &actual, const TwipRect &expected, const std::string &what) {
    // The tolerance takes up the rounding of fractions such as 10/24.
    EXPECT_NEAR(actual.left, expected.left, 0.01) << what;
    EXPECT_NEAR(actual.top, expected.top, 0.01) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

TEST(ResultsWindowLayout, TheFigurePanelAndTheChartShareTheWidthByMode) {
    struct Case {
        std::int16_t mode;
        std::optional<TwipRect> panel, chart;
        std::optional<float> supplyWidth, supplyHeight;
        float diagramLeft;
    };
    // Panels begin at 45 + 400 + 45 = 490, below the buttons, which leaves 8600 - 490 = 8110 of
    // height. In mode 1 the chart begins at 45 + 5730 + 45 = 5820 and gets the remaining 9060. An
    // empty optional means that the layout gives no new value for that control.
    const Case cases[] = {
        {0, std::nullopt, TwipRect{0, 490, 14880, 8110}, 0.0f, std::nullopt, 0},
        {1, TwipRect{45, 490, 5730, 8110}, TwipRect{5820, 490, 9060, 8110}, 5730.0f, std::nullopt, 5820},
        {4, TwipRect{45, 490, 5730, 8110}, TwipRect{5820, 490, 9060, 8110}, 5730.0f, std::nullopt, 5820},
        // The energy supply alone: the whole client height, and the chart keeps its place.
        {5, TwipRect{45, 490, 14880, 8600}, std::nullopt, 14880.0f, 8600.0f, 0},
        {6, TwipRect{45, 490, 12250, 8110}, TwipRect{12340, 490, 2540, 8110}, 12250.0f, 8110.0f, 12340},
        {7, std::nullopt, TwipRect{0, 490, 14880, 8110}, 0.0f, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        const ResultsLayout l = Form_Resize(window(c.mode));
        const std::string what = "mode " + std::to_string(c.mode);
        EXPECT_EQ(l.figurePanel.has_value(), c.panel.has_value()) << what;
        if (c.panel && l.figurePanel)
            expectRect(*l.figurePanel, *c.panel, what);
        EXPECT_EQ(l.figurePanelVisible, c.panel.has_value()) << what;
        EXPECT_EQ(l.chartHolder.has_value(), c.chart.has_value()) << what;
        if (c.chart && l.chartHolder)
            expectRect(*l.chartHolder, *c.chart, what);
        // Width and height are separate: modes 0 and 7 set the width to 0 but give no height.
        EXPECT_EQ(l.supplyWidth, c.supplyWidth) << what;
        EXPECT_EQ(l.supplyHeight, c.supplyHeight) << what;
        EXPECT_EQ(l.diagramLeft, c.diagramLeft) << what;
        EXPECT_EQ(l.durationDiagrams[0].left, 222000) << "out of sight outside the duration view";
    }
}

TEST(ResultsWindowLayout, NoSizeIsNegative) {
    ResultsLayoutInputs in = window(1);
    in.innerWidth = 3000;
    in.innerHeight = 300;
    const ResultsLayout l = Form_Resize(in);
    // The chart would begin at 5820, beyond the client width of 3000, so its left edge is held at
    // 3000 and its width at 0. The height, 300 - 490, also becomes 0.
    expectRect(*l.chartHolder, {3000, 490, 0, 0}, "narrow and low");
    EXPECT_EQ(l.figurePanel->height, 0);

    in = window(3, 3);
    // 500 - 490 - 45 is negative and must come out as 0 for both diagrams.
    in.outerHeight = 500; // below the diagrams' top + 45
    const ResultsLayout low = Form_Resize(in);
    EXPECT_EQ(low.durationDiagrams[0].height, 0);
    EXPECT_EQ(low.durationDiagrams[1].height, 0);
}

TEST(ResultsWindowLayout, ViewButtonsShareTheWidthAndSetThePanelsTop) {
    struct Case {
        float outerWidth;
        bool showButton;
        float width, top;
    };
    // Four buttons with gaps of 45 share the outer width: (15000 - 180) / 4 = 3705. At 150 this
    // would be negative, and the width falls back to 180. Hidden buttons keep their width, but the
    // panels move up to 0.
    const Case cases[] = {{15000, true, 3705, 490}, {150, true, 180, 490}, {15000, false, 3705, 0}};
    for (const Case &c : cases) {
        ResultsLayoutInputs in = window(1);
        in.outerWidth = c.outerWidth;
        in.ShowButton = c.showButton;
        const ResultsLayout l = Form_Resize(in);
        EXPECT_EQ(l.MyWitdhF, c.width);
        EXPECT_EQ(l.MyTopF, c.top);
        for (int i = 0; i < 4; ++i)
            expectRect(l.viewButtons[static_cast<size_t>(i)], {45 + i * (c.width + 45), 45, c.width, 400},
                       "button " + std::to_string(i));
        EXPECT_EQ(l.figurePanel->top, c.top);
    }
}

TEST(ResultsWindowLayout, DurationDiagramsStandStackedBesideTheFiguresOrSideBySide) {
    // Beside the figure panel: 10/24 above, 14/24 below, a gap of 45.
    const ResultsLayout stacked = Form_Resize(window(3, 3));
    // The diagrams take their height from the outer window, not from the client area.
    const float h = 9000 - 490 - 45;
    expectRect(stacked.durationDiagrams[0], {5820, 490, 9090, h * 10 / 24}, "upper");
    expectRect(stacked.durationDiagrams[1], {5820, 490 + h * 10 / 24 + 45, 9090, h * 14 / 24}, "lower");

    ResultsLayoutInputs in = window(0, 3);
    // Without the figure panel the diagrams divide the width and not the height, by the same 10 to
    // 14.
    in.figurePanelVisible = false;
    const ResultsLayout sideBySide = Form_Resize(in);
    const float w = 15000 - 135;
    expectRect(sideBySide.durationDiagrams[0], {0, 490, w * 10 / 24, h}, "left");
    expectRect(sideBySide.durationDiagrams[1], {w * 10 / 24 + 45, 490, w * 14 / 24, h}, "right");
}

TEST(ResultsWindowLayout, TheDurationDropDownHangsUnderItsButton) {
    ResultsLayoutInputs in = window(1);
    const ResultsLayout bare = Form_Resize(in);
    // The left edge is that of the third button: 45 + 2 * (3705 + 45) = 7545.
    expectRect(bare.durationDropDown, {2 * 3705 + 135, 45, 3705, 2700}, "drop-down");
    EXPECT_FALSE(bare.holidayKindsShown);
    EXPECT_EQ(bare.weekdayKinds[4].width, 3705);

    in.WeekdayHolidaySplit = true;
    in.ProgramYear = 2010;
    const ResultsLayout split = Form_Resize(in);
    EXPECT_EQ(split.durationDropDown.height, 2175);
    EXPECT_TRUE(split.holidayKindsShown);
    // With the split, weekday and holiday kinds stand next to each other, each in half the
    // button's width.
    EXPECT_EQ(split.weekdayKinds[0].width, 3705.0f / 2);
    EXPECT_EQ(split.holidayKinds[0].left, 3705.0f / 2);
}

TEST(ResultsWindowLayout, TheClimateLineStandsUnderTheEnergyTable) {
    ResultsLayoutInputs in = window(2);
    in.energyTableHeight = 7155;
    in.climateName = "Stockholm";
    const ResultsLayout l = Form_Resize(in);
    ASSERT_TRUE(l.siteLabel);
    // The line starts 10 below the table's end: 1440 + 7155 + 10 = 8605.
    expectRect(*l.siteLabel, {2, 1440 + 7155 + 10, 5726, 0}, "climate line");
    EXPECT_EQ(l.siteCaption, "Klimatfil\rStockholm");
    EXPECT_FALSE(Form_Resize(window(0)).siteLabel) << "no panel, no line";
}

TEST(ResultsWindowLayout, TheWindowDerivesItsLayoutModeOnlyWhileItHasNone) {
    struct NoTexts : UserTexts {
        std::string Strings(std::int16_t) const override { return {}; }
    } texts;
    ResultsWindowState state(texts);
    ResultsWindowSettings s;
    s.Precentation_Mode_G = 3;
    s.Precentation_Mode_D = 2;
    // The inputs say mode 0, but the state puts its derived mode 4 in place of it, which the
    // diagram's left edge of 5820 confirms.
    const ResultsLayout l = state.Resize(window(0), s);
    EXPECT_EQ(state.myPrecentation_Mode_D, 4);
    EXPECT_EQ(l.diagramLeft, 5820);
    EXPECT_EQ(state.MyTopF, 490);
    EXPECT_EQ(state.MyWitdhF, 3705);
    s.Precentation_Mode_D = 0;
    // The settings now differ, yet the mode derived by the first call is kept, because the state
    // derives one only while it has none.
    state.Resize(window(0), s);
    EXPECT_EQ(state.myPrecentation_Mode_D, 4) << "a derived mode stays until the figures refresh";
}

} // namespace
} // namespace qel
