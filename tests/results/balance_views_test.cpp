/*
 * Checks the fixed rules behind the four balance windows: colours, item texts, series styles, row
 * labels, and the buttons that lead from one window to another. None of it needs a calculated
 * result; each call maps a few numbers or enum values to an answer. One item numbering runs
 * through the text, side and styling lookups: gains up to 7, losses from 8 to 17, then storage 18
 * and imbalance 19. The button cases cover two separate steps, which window a button opens and
 * where the buttons stand.
 */
#include "platform/vb.h"
#include "results/balance_views.h"

#include <gtest/gtest.h>

using namespace qel;

namespace {

TEST(BalanceViews, ColoritSplitsTheColourNumber) {
    // Red is the lowest byte, as in a Visual Basic colour number: 0x404080 gives red 0x80 = 128,
    // then green and blue 0x40 = 64. Reading it as RRGGBB would swap red and blue.
    EXPECT_EQ(Colorit(0x404080), (ChartColor{128, 64, 64}));
    EXPECT_EQ(Colorit(0x0080FF), (ChartColor{255, 128, 0}));
}

TEST(BalanceViews, ItemsHaveTheirTextsAndSides) {
    EXPECT_EQ(BalanceItemText(1), "Radiatorvärme");
    EXPECT_EQ(BalanceItemText(15), "Transmission Bottenplatta");
    EXPECT_EQ(BalanceItemText(18), "Lagring");
    EXPECT_EQ(BalanceItemText(19), "Obalans");
    // A number past the last item gives an empty text, unlike the series lookup, which throws for
    // a series its window lacks.
    EXPECT_EQ(BalanceItemText(20), "");
    EXPECT_EQ(BalanceItemSide(7), BalanceSide::Gain);
    EXPECT_EQ(BalanceItemSide(8), BalanceSide::Loss);
    EXPECT_EQ(BalanceItemSide(17), BalanceSide::Loss);
    EXPECT_EQ(BalanceItemSide(18), BalanceSide::Storage);
    EXPECT_EQ(BalanceItemSide(19), BalanceSide::Imbalance);
}

TEST(BalanceViews, YearAndMonthStyleEighteenSeriesDayAndTempNineteen) {
    EXPECT_EQ(BalanceSeriesCount(BalanceWindow::Year), 18);
    EXPECT_EQ(BalanceSeriesCount(BalanceWindow::Month), 18);
    EXPECT_EQ(BalanceSeriesCount(BalanceWindow::Day), 19);
    EXPECT_EQ(BalanceSeriesCount(BalanceWindow::Temp), 19);
    // Series 19 is the imbalance, which the year and month windows do not draw, so asking for its
    // look there is an error and not a default style.
    EXPECT_THROW(BalanceSeriesLook(BalanceWindow::Month, 19), vb::SubscriptOutOfRange);
    ChartModel chart;
    StyleBalanceChart(chart, BalanceWindow::Temp);
    // The chart starts out empty; styling alone gives it its 19 columns, before any data is set.
    EXPECT_EQ(chart.columnCount(), 19);
    EXPECT_TRUE(chart.stacking);
    EXPECT_TRUE(chart.showLegend);
    EXPECT_TRUE(chart.valueScale.Auto);
    EXPECT_NE(chart.legendLocation, 1) << "the legend of 18 or 19 items stands beside the bars, not above";
}

TEST(BalanceViews, SeriesLooksFollowTheStylingTable) {
    struct Case {
        BalanceWindow w;
        int series;
        BrushStyle style;
        int pattern;
        ChartColor fill;
        ChartColor edge;
    };
    const ChartColor black{0, 0, 0};
    const Case cases[] = {
        {BalanceWindow::Year, 1, BrushStyle::Pattern, 13, {255, 0, 0}, black},
        {BalanceWindow::Year, 4, BrushStyle::Solid, 11, {128, 64, 64}, black},
        {BalanceWindow::Month, 10, BrushStyle::Solid, 13, {0, 0, 255}, black},
        {BalanceWindow::Temp, 13, BrushStyle::Pattern, 12, {192, 192, 192}, black},
        {BalanceWindow::Year, 18, BrushStyle::Pattern, 14, {0, 0, 0}, black},
        {BalanceWindow::Temp, 19, BrushStyle::Pattern, 14, {255, 0, 255}, {255, 0, 255}},
        // The day window's own rows; its other rows are the common ones.
        {BalanceWindow::Day, 1, BrushStyle::Solid, 13, {192, 0, 0}, black},
        {BalanceWindow::Day, 2, BrushStyle::Solid, 14, {255, 128, 0}, black},
        {BalanceWindow::Day, 8, BrushStyle::Solid, 13, {0, 255, 255}, black},
        {BalanceWindow::Day, 9, BrushStyle::Solid, 14, {128, 128, 255}, black},
        {BalanceWindow::Day, 3, BrushStyle::Solid, 11, {255, 255, 0}, black},
        {BalanceWindow::Day, 19, BrushStyle::Pattern, 14, {255, 0, 255}, {255, 0, 255}},
    };
    // The trace names only the series, so a failure in series 1 or 19 needs the compared values to
    // tell which window it came from.
    for (const Case &c : cases) {
        const SeriesLook look = BalanceSeriesLook(c.w, c.series);
        SCOPED_TRACE(c.series);
        EXPECT_EQ(look.brushStyle, c.style);
        EXPECT_EQ(look.pattern, c.pattern);
        EXPECT_EQ(look.fillColor, c.fill);
        // The pattern lines and the bar's edge share one colour: black, except for the imbalance,
        // which is magenta throughout.
        EXPECT_EQ(look.patternColor, c.edge);
        EXPECT_EQ(look.edgeColor, c.edge);
    }
}

TEST(BalanceViews, RowCodesSelectTheirLabelArrays) {
    // Codes 1 to 7 map to themselves. Code 8 is storage, array 18, which shifts the losses by one:
    // 9 gives 8 and 18 gives 17. Unknown codes such as 21 and -1 fall back to array 1.
    const std::pair<int, int> cases[] = {{0, 0},   {1, 1},   {7, 7},   {8, 18}, {9, 8},
                                         {18, 17}, {19, 21}, {20, 19}, {21, 1}, {-1, 1}};
    for (auto [code, array] : cases)
        EXPECT_EQ(SelectTextArray(code), array) << code;
    // This undoes SelectTextArray: 18 gives code 8, which selects array 18 again, and 21 goes
    // through 19 the same way. 20 has no code, and its -1 would select array 1.
    EXPECT_EQ(BalanceRowCodeOf(18), 8);
    EXPECT_EQ(BalanceRowCodeOf(21), 19);
    EXPECT_EQ(BalanceRowCodeOf(20), -1);
}

TEST(BalanceViews, OnlyYearToTempDoesNotWait) {
    using W = BalanceWindow;
    using B = BalanceButton;
    const W windows[] = {W::Year, W::Month, W::Day, W::Temp};
    const B buttons[] = {B::Year, B::Month, B::Day, B::Temp};
    int switches = 0;
    for (W from : windows)
        for (B b : buttons) {
            const auto s = BalanceSwitchOf(from, b);
            const bool own = (from == W::Year && b == B::Year) || (from == W::Month && b == B::Month) ||
                             (from == W::Day && b == B::Day) || (from == W::Temp && b == B::Temp);
            // A window's own button gives an empty optional. The assertion stops the test at a
            // mismatch, before the value is read.
            ASSERT_EQ(s.has_value(), !own);
            if (!s)
                continue;
            ++switches;
            EXPECT_EQ(s->modal, !(from == W::Year && b == B::Temp));
        }
    // Four windows with four buttons each, less the four own buttons: 16 - 4.
    EXPECT_EQ(switches, 12);
    EXPECT_EQ(BalanceSwitchOf(W::Day, B::Temp)->target, W::Temp);
    EXPECT_EQ(BalanceSwitchOf(W::Month, B::Year)->target, W::Year);
}

TEST(BalanceViews, SwitchButtonsShareTheLabelWidth) {
    // Everything starts out visible, so each hidden button below must have been hidden by the
    // layout. The designed positions also differ from the computed ones, which would reveal a
    // value merely carried over.
    SwitchButtonLayout designed;
    designed.labelVisible = true;
    designed.first = {true, 12360, 900};
    designed.second = {true, 13300, 900};
    designed.day = {true, 14200, 900};
    // No statistics file, no detailed temperatures: nothing of it shows in the year window.
    SwitchButtonLayout l = BalanceSwitchLayout(BalanceWindow::Year, 0, false, 12360, 2895, designed);
    EXPECT_FALSE(l.labelVisible);
    EXPECT_FALSE(l.first.visible);
    EXPECT_FALSE(l.second.visible);
    EXPECT_FALSE(l.day.visible);
    // Statistics only: halves.
    l = BalanceSwitchLayout(BalanceWindow::Year, 1, false, 12360, 2896, designed);
    EXPECT_TRUE(l.first.visible && l.second.visible && !l.day.visible);
    EXPECT_EQ(l.first.width, 1448);
    EXPECT_EQ(l.second.left, 12360 + 1448);
    // Both: thirds.
    l = BalanceSwitchLayout(BalanceWindow::Month, 1, true, 12360, 2895, designed);
    EXPECT_EQ(l.first.width, 965);
    EXPECT_EQ(l.second.left, 12360 + 965);
    EXPECT_EQ(l.day.left, 12360 + 2 * 965);
    EXPECT_TRUE(l.day.visible);
    // Detailed temperatures without statistics: the day button stands alone in the third place.
    l = BalanceSwitchLayout(BalanceWindow::Year, 0, true, 12360, 2895, designed);
    EXPECT_FALSE(l.second.visible);
    EXPECT_TRUE(l.day.visible);
    // The button does not move up into the free second place: 12360 + 1930 = 14290, as if all
    // three were shown.
    EXPECT_EQ(l.day.left, 12360 + 2 * 965);
    // The temperature window keeps its year button; a hidden month button keeps its place.
    l = BalanceSwitchLayout(BalanceWindow::Temp, 0, true, 12360, 2895, designed);
    EXPECT_TRUE(l.first.visible);
    EXPECT_FALSE(l.second.visible);
    // The position is computed for a hidden button too, so the places do not depend on which
    // buttons are visible.
    EXPECT_EQ(l.second.left, 12360 + 965);
}

} // namespace
