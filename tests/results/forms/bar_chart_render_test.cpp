/*
 * Renders a stacked energy bar chart from two stored result columns without a display and checks
 * it at two levels. DrawEnergy fills the control's model from the columns and settings, and
 * Refresh comes before the Qt series, bar sets and value axis are read. The same control is then
 * painted to an image, where counts of exact colours show that the fills reach the picture.
 */
#include "../chart_test_support.h"
#include "platform/qt/chart_control.h"
#include "results/chart_bars.h"
#include "support/qt_shown_chart.h"

#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

using qel::charttest::ColumnValues;

// Counts exact matches only, so pixels blended at an edge or under a line are left out and callers
// compare with a lower bound.
int pixelsOf(const QImage &image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

// The detailed energy chart of two stored columns, one of them cooled, drawn by the control offscreen.
TEST(BarChartRender, DetailedEnergyChartDrawsEverySeriesWithItsLook) {
    qel::StoredResultColumns columns;
    ColumnValues v;
    v.factor = 1;
    qel::charttest::storeColumn(columns, 1, "Base", v);
    v.factor = 2.5f;
    qel::charttest::storeColumn(columns, 2, "Variant", v);
    qel::BarChartSettings settings;
    settings.window.StaplesPropNrOfCol = 2;
    settings.window.StaplesPropESortText = "Wh/m²";
    settings.StaplesPropShowInternalElec = 1;
    qel::ChartDataArray data;

    plat::ChartControl control;
    qel::DrawEnergy(control.model(), data, columns, settings, qel::charttest::NumberedTexts{}, 1, 0);
    control.Refresh();

    // value(0) gives null for an empty list and the cast gives null for another series type, so
    // the assertion below covers both.
    auto *bars = qobject_cast<QStackedBarSeries *>(qeltest::shownChart(control)->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 7);
    EXPECT_EQ(bars->barSets()[5]->label(), "T7016");
    EXPECT_EQ(bars->barSets()[6]->at(0), 400.0);
    EXPECT_EQ(bars->barSets()[0]->at(1), 160.0);
    auto *axis = qobject_cast<QValueAxis *>(qeltest::shownChart(control)->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->titleText(), "T7024 [Wh/m²]");
    // The parts add up to 2320, which the axis must reach.
    EXPECT_GE(axis->max(), 1000 + 400 + 760 + 80 + 50 + 30) << "the highest stacked bar fits";

    const QImage image = control.picture(QSize(640, 480));
    EXPECT_GT(pixelsOf(image, QColor(255, 128, 128)), 500) << "heating: light red under its hatch";
    EXPECT_GT(pixelsOf(image, QColor(128, 128, 255)), 100) << "cooling: light blue";
    EXPECT_GT(pixelsOf(image, QColor(128, 255, 128)), 500) << "electricity: light green";
}

} // namespace
