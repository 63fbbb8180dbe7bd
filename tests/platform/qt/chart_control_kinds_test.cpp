/*
 * Fills chart models, lets the chart control draw them and checks the Qt Charts objects and
 * pictures that come out. A test changes the model first and then calls Refresh, which carries the
 * changes over to the shown chart; series, axes and legend are fetched again after that. Colours
 * are judged by counting pixels, places by exact numbers converted from twips at 15 to a pixel,
 * and selection by emitting Qt's click signals by hand. The last test starts from a report graph
 * instead and lets drawReportChart set up the control.
 */
#include "platform/qt/chart_control.h"
#include "platform/qt/report_chart_drawing.h"
#include "support/qt_shown_chart.h"
#include "support/test_env.h"

#include <QAbstractAxis>
#include <QAreaSeries>
#include <QBarSeries>
#include <QChart>
#include <QFile>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using qel::ChartType;

// Three categories of two series: red and blue, values by hand.
void fillThree(qel::ChartModel &m) {
    qel::ChartDataArray a;
    // Row 0 and column 0 hold the labels, so three by two values use the indices 0 to 3 and 0 to
    // 2. Columns are the series and rows the categories.
    a.ReDim(3, 2);
    a.at(0, 1) = std::string("Heating");
    a.at(0, 2) = std::string("Cooling");
    a.at(1, 0) = std::string("House A");
    a.at(2, 0) = std::string("House B");
    a.at(3, 0) = std::string("House C");
    const double values[3][2] = {{30, 10}, {20, 25}, {40, 5}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            a.at(r, c) = values[r - 1][c - 1];
    m.setChartData(a);
    // Series are numbered from 1, like the data columns they stand for, so the colours are given
    // once the data is in place.
    m.series(1).fillColor = {255, 0, 0};
    m.series(2).fillColor = {0, 0, 255};
    m.showLegend = true;
}

int countPixels(const QImage &image, const std::function<bool(QColor)> &match) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y)))
                ++n;
    return n;
}

// The limits are wide enough for shaded and smoothed edges but leave out white, black and greys,
// whose three parts are equal.
bool reddish(QColor c) {
    return c.red() > 120 && c.green() < 90 && c.blue() < 90;
}
bool bluish(QColor c) {
    return c.blue() > 120 && c.red() < 90 && c.green() < 90;
}

TEST(ChartControlKinds, EveryChartTypeDrawsItsSeries) {
    struct Case {
        ChartType type;
        QAbstractSeries::SeriesType first;
        int seriesCount;
    };
    using S = QAbstractSeries;
    // The count is of Qt series objects, not of data columns. One bar series holds both columns as
    // sets, lines, steps and areas take one object per column, and a combination is one bar series
    // and one line. Pies come one per category, so three, and XY turns its two columns into a
    // single line.
    const Case cases[] = {
        {ChartType::Bar3D, S::SeriesTypeBar, 1},         {ChartType::Bar2D, S::SeriesTypeBar, 1},
        {ChartType::Line3D, S::SeriesTypeLine, 2},       {ChartType::Line2D, S::SeriesTypeLine, 2},
        {ChartType::Area3D, S::SeriesTypeArea, 2},       {ChartType::Area2D, S::SeriesTypeArea, 2},
        {ChartType::Step3D, S::SeriesTypeLine, 2},       {ChartType::Step2D, S::SeriesTypeLine, 2},
        {ChartType::Combination3D, S::SeriesTypeBar, 2}, {ChartType::Combination2D, S::SeriesTypeBar, 2},
        {ChartType::Pie2D, S::SeriesTypePie, 3},         {ChartType::XY2D, S::SeriesTypeLine, 1}};
    for (const Case &c : cases) {
        // A new control for each type, so that nothing drawn for the type before can satisfy the
        // checks.
        plat::ChartControl control;
        fillThree(control.model());
        control.model().chartType = c.type;
        control.Refresh();
        const auto series = qeltest::shownChart(control)->series();
        ASSERT_EQ(series.size(), c.seriesCount) << static_cast<int>(c.type);
        EXPECT_EQ(series.first()->type(), c.first) << static_cast<int>(c.type);
        const QImage image = control.picture(QSize(480, 320));
        EXPECT_GT(countPixels(image, reddish), 40) << static_cast<int>(c.type);
        if (c.type != ChartType::XY2D) {
            // XY takes the two columns as one series' X and Y
            EXPECT_GT(countPixels(image, bluish), 15) << static_cast<int>(c.type);
        }
    }
}

TEST(ChartControlKinds, StepsAndStackedAreasFollowTheValues) {
    plat::ChartControl control;
    fillThree(control.model());
    control.model().chartType = ChartType::Step2D;
    control.Refresh();
    auto *step = qobject_cast<QLineSeries *>(qeltest::shownChart(control)->series().first());
    ASSERT_NE(step, nullptr);
    // Each category gives two points, half a unit to either side of its position, so three
    // categories make six. House B stands at position 1 with the value 20 and covers 0.5 to 1.5,
    // which are points 2 and 3.
    ASSERT_EQ(step->count(), 6);
    EXPECT_EQ(step->at(2), QPointF(0.5, 20));
    EXPECT_EQ(step->at(3), QPointF(1.5, 20));

    control.model().chartType = ChartType::Area2D;
    control.model().stacking = true;
    control.Refresh();
    auto *upper = qobject_cast<QAreaSeries *>(qeltest::shownChart(control)->series()[1]);
    ASSERT_NE(upper, nullptr);
    // Cooling stands on heating: 20 + 25 at House B.
    EXPECT_EQ(upper->upperSeries()->at(1), QPointF(1, 45));
    // The lower edge of the second area is the first series' value, 20 at House B; without
    // stacking it would not start there.
    EXPECT_EQ(upper->lowerSeries()->at(1), QPointF(1, 20));
}

TEST(ChartControlKinds, PieAndXYPicturesAsPng) {
    const qeltest::TempDir folder;
    const std::filesystem::path &shots = folder.path();

    plat::ChartControl pie;
    fillThree(pie.model());
    pie.model().chartType = ChartType::Pie2D;
    pie.model().title = "Energy by house";
    pie.Refresh();
    const QString pieFile = QString::fromStdString((shots / "ChartControl_Pie.png").string());
    ASSERT_TRUE(pie.savePng(pieFile, QSize(600, 300)));
    // The picture is read back from the file, so the size check covers what was written and not
    // just what was asked for.
    QImage piePicture(pieFile);
    ASSERT_EQ(piePicture.size(), QSize(600, 300));
    qeltest::keepFile(shots / "ChartControl_Pie.png", "ChartControl_Pie.png");
    // House A's pie: heating 30 of 40 is three times cooling's slice.
    const auto *first = qobject_cast<QPieSeries *>(qeltest::shownChart(pie)->series().first());
    ASSERT_NE(first, nullptr);
    // Qt gives a slice's share as a fraction from 0 to 1, here 30 / 40.
    EXPECT_DOUBLE_EQ(first->slices()[0]->percentage(), 0.75);
    const int red = countPixels(piePicture, reddish);
    const int blue = countPixels(piePicture, bluish);
    EXPECT_GT(red, blue); // heating is 90 of 130 over the three pies
    EXPECT_GT(blue, 100);

    plat::ChartControl xy;
    qel::ChartDataArray a;
    a.ReDim(4, 2);
    a.at(0, 1) = std::string("Outdoor temperature");
    a.at(0, 2) = std::string("Load");
    // The first number of a pair goes into column 1 and becomes X, the second into column 2 and
    // becomes Y.
    const double points[4][2] = {{-20, 80}, {-10, 60}, {0, 40}, {10, 20}};
    for (int r = 1; r <= 4; ++r) {
        a.at(r, 1) = points[r - 1][0];
        a.at(r, 2) = points[r - 1][1];
    }
    xy.model().setChartData(a);
    xy.model().chartType = ChartType::XY2D;
    // Colouring series 1 colours the one line drawn from both columns. The pixel count further
    // down looks for this green.
    xy.model().series(1).fillColor = {0, 160, 0};
    xy.model().showLegend = true;
    xy.Refresh();
    const QString xyFile = QString::fromStdString((shots / "ChartControl_XY.png").string());
    ASSERT_TRUE(xy.savePng(xyFile, QSize(500, 350)));
    QImage xyPicture(xyFile);
    qeltest::keepFile(shots / "ChartControl_XY.png", "ChartControl_XY.png");
    ASSERT_FALSE(xyPicture.isNull());
    auto *line = qobject_cast<QLineSeries *>(qeltest::shownChart(xy)->series().first());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 4);
    EXPECT_EQ(line->at(0), QPointF(-20, 80));
    auto *xAxis = qobject_cast<QValueAxis *>(qeltest::shownChart(xy)->axes(Qt::Horizontal).first());
    ASSERT_NE(xAxis, nullptr);
    // An automatic axis may be rounded outwards, so the checks ask only that the data fits within
    // it.
    EXPECT_LE(xAxis->min(), -20);
    EXPECT_GE(xAxis->max(), 10);
    auto *yAxis = qobject_cast<QValueAxis *>(qeltest::shownChart(xy)->axes(Qt::Vertical).first());
    EXPECT_LE(yAxis->min(), 20);
    EXPECT_GE(yAxis->max(), 80);
    EXPECT_LT(yAxis->max(), 200); // the X values do not widen the Y axis
    EXPECT_GT(
        countPixels(xyPicture, [](QColor c) { return c.green() > 120 && c.red() < 60 && c.blue() < 60; }),
        50);

    // A file that cannot be created makes savePng return false instead of throwing.
    EXPECT_FALSE(xy.savePng("/nonexistent-folder/x.png", QSize(10, 10)));
}

TEST(ChartControlKinds, AxesPlotRectangleAndLabels) {
    plat::ChartControl control;
    fillThree(control.model());
    qel::ChartModel &m = control.model();
    m.secondAxisHidden = false;
    m.secondValueScale = {false, 10, 0, 5, 1};
    m.categoryLabels.orientation = 3;
    // The third and fourth values are the style and the effects: the checks below expect bold for
    // 1 and underline for 512. The legend test uses 2 for italic and 256 for strikeout.
    m.categoryLabels.font = {"DejaVu Sans", 13, 1, 512, {0, 0, 0}};
    m.plotRectAuto = false;
    m.plotRect = {1500, 750, 6000, 3750}; // twips from the bottom left: 100..400 by 50..250 in pixels
    // The size has to be set before the refresh, because places are given from the bottom edge and
    // turning them over needs the control's height.
    control.resize(500, 300);
    control.Refresh();
    QChart *chart = qeltest::shownChart(control);
    const auto right = chart->axes(Qt::Vertical);
    ASSERT_EQ(right.size(), 2);
    auto *second = qobject_cast<QValueAxis *>(right[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->max(), 10);
    // Five divisions from 0 to 10 need six ticks, as both ends count.
    EXPECT_EQ(second->tickCount(), 6);
    QAbstractAxis *categories = chart->axes(Qt::Horizontal).first();
    EXPECT_EQ(categories->labelsAngle(), 90);
    EXPECT_TRUE(categories->labelsFont().bold());
    EXPECT_TRUE(categories->labelsFont().underline());
    EXPECT_EQ(categories->labelsFont().pointSizeF(), 13);
    // The top edge lies 3750 / 15 = 250 pixels above the bottom, so at 300 - 250 = 50 from the
    // top. The width is 400 - 100 and the height 250 - 50.
    EXPECT_EQ(chart->plotArea(), QRectF(100, 50, 300, 200));
}

TEST(ChartControlKinds, LegendStyleAndPlaceOfItsOwn) {
    plat::ChartControl control;
    fillThree(control.model());
    qel::ChartModel &m = control.model();
    // With this location the legend is taken out of the chart's layout and put at its own
    // rectangle; the locations tried further down choose a side of the chart instead.
    m.legendLocation = 8;
    m.legend.rect = {0, 0, 3000, 1500}; // 200 by 100 pixels at the bottom left
    m.legend.font = {"DejaVu Sans", 11, 2, 256, {0, 128, 0}};
    m.legend.filled = true;
    m.legend.fillColor = {255, 255, 0};
    control.resize(400, 300);
    control.Refresh();
    QLegend *legend = qeltest::shownChart(control)->legend();
    EXPECT_TRUE(legend->isVisible());
    EXPECT_FALSE(legend->isAttachedToChart());
    // The rectangle reaches 1500 / 15 = 100 pixels up from the bottom of a control 300 high, so
    // its top is at 200.
    EXPECT_EQ(legend->geometry(), QRectF(0, 200, 200, 100));
    EXPECT_TRUE(legend->font().italic());
    EXPECT_TRUE(legend->font().strikeOut());
    EXPECT_EQ(legend->labelColor(), QColor(0, 128, 0));
    EXPECT_EQ(legend->brush().color(), QColor(255, 255, 0));

    struct Place {
        int location;
        Qt::Alignment alignment;
    };
    const Place places[] = {{0, Qt::AlignTop},   {1, Qt::AlignTop},    {3, Qt::AlignLeft},
                            {4, Qt::AlignRight}, {6, Qt::AlignBottom}, {7, Qt::AlignBottom}};
    for (const Place &p : places) {
        m.legendLocation = p.location;
        // The same control goes on from the legend's own rectangle, so each refresh has to set the
        // alignment anew.
        control.Refresh();
        EXPECT_EQ(qeltest::shownChart(control)->legend()->alignment(), p.alignment) << p.location;
    }
}

TEST(ChartControlKinds, SelectionOfSlicesAndLinePoints) {
    plat::ChartControl control;
    fillThree(control.model());
    control.model().chartType = ChartType::Pie2D;
    control.Refresh();
    int series = 0, point = 0, legendSeries = 0;
    control.onDataPointSelected = [&](int s, int p) {
        series = s;
        point = p;
    };
    control.onSeriesSelected = [&](int s) { legendSeries = s; };
    auto *second = qobject_cast<QPieSeries *>(qeltest::shownChart(control)->series()[1]);
    ASSERT_NE(second, nullptr);
    // A pie stands for a category and a slice for a series, so the series comes from the slice and
    // the point from the pie, the other way round than the order of Qt's objects suggests. Both
    // are passed on counted from 1.
    emit second->clicked(second->slices()[1]);
    EXPECT_EQ(series, 2);
    EXPECT_EQ(point, 2);

    control.model().chartType = ChartType::Combination2D;
    control.Refresh();
    const auto all = qeltest::shownChart(control)->series();
    ASSERT_EQ(all.size(), 2);
    auto *line = qobject_cast<QLineSeries *>(all[1]);
    ASSERT_NE(line, nullptr);
    // A click on a line reports a position and not a point. The nearest category to x = 2.1 is
    // position 2, which is point 3 when counted from 1.
    emit line->clicked(QPointF(2.1, 5));
    EXPECT_EQ(series, 2);
    EXPECT_EQ(point, 3);
    const auto markers = qeltest::shownChart(control)->legend()->markers(line);
    ASSERT_EQ(markers.size(), 1);
    // A click on a legend marker selects the whole series, so it arrives through onSeriesSelected
    // and not as a data point.
    emit markers[0]->clicked();
    EXPECT_EQ(legendSeries, 2);
}

TEST(ChartControlKinds, DefaultsAndPlacementInTwips) {
    plat::ChartControl control;
    fillThree(control.model());
    control.model().chartType = ChartType::Pie2D;
    control.ToDefaults();
    // The defaults drop the data along with the chart type, so a caller has to fill the model
    // again afterwards.
    EXPECT_EQ(control.model().rowCount(), 0);
    EXPECT_EQ(control.model().chartType, qel::ChartModel{}.chartType);
    control.setPlacement(150, 300, 9000, 6000);
    // Left, top, width and height are each divided by 15: 150 gives 10, 300 gives 20, 9000 gives
    // 600 and 6000 gives 400.
    EXPECT_EQ(control.geometry(), QRect(10, 20, 600, 400));
}

TEST(ChartControlKinds, AReportChartDrawnOnTheControl) {
    qel::reports::Graph g;
    g.setSerieCount(2);
    g.setFileCount(2);
    g.SetVariablelistData(1, "Heat");
    g.SetVariablelistData(2, "Cool");
    // Files count from 0 here and in SetVariableValue, while variables count from 1. The
    // references set in the loop below count both from 1.
    g.SetFilelistData(0, "a.QEL");
    g.SetFilelistData(1, "b.QEL");
    // Variable first, then file; the values are handed over as text and come out as numbers in the
    // slices.
    g.SetVariableValue(1, 0, "30");
    g.SetVariableValue(1, 1, "10");
    g.SetVariableValue(2, 0, "5");
    g.SetVariableValue(2, 1, "25");
    g.SerieRefText(1) = "Heat";
    g.SerieRefText(2) = "Cool";
    for (int f = 1; f <= 2; ++f) {
        g.FileRefIndex(f) = f;
        g.FileInfoIndex(f) = 2;
    }
    g.GraphType = 10;
    g.LegendName = "Standard";
    g.SetSize(0, 0, 7500, 4500);
    qel::reports::Legends legends;
    qel::RecordingPrompt prompt;
    plat::ChartControl control;
    plat::drawReportChart(control, g, legends, prompt);
    // The prompt records messages instead of showing them, so an empty list means that drawing had
    // nothing to report.
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(control.size(), QSize(500, 300));
    // One pie per file. The first is a.QEL with its heat of 30 and its cool of 5.
    ASSERT_EQ(qeltest::shownChart(control)->series().size(), 2);
    auto *pie = qobject_cast<QPieSeries *>(qeltest::shownChart(control)->series().first());
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->slices()[0]->label(), ""); // no title chosen for the series
    EXPECT_EQ(pie->slices()[0]->value(), 30);
    EXPECT_EQ(pie->slices()[1]->value(), 5);
    // Red is in the lowest byte, so 255 is pure red and 65280, which is 0x00FF00, pure green, in
    // the order of the series.
    EXPECT_EQ(plat::shownSeriesColors(control), (std::vector<std::int32_t>{255, 65280}));
    EXPECT_EQ(qeltest::shownChart(control)->legend()->alignment(), Qt::AlignBottom);
    const qeltest::TempDir shots;
    EXPECT_TRUE(
        control.savePng(QString::fromStdString((shots / "ReportChart_Pie.png").string()), control.size()));
    qeltest::keepFile(shots / "ReportChart_Pie.png", "ReportChart_Pie.png");
}

} // namespace
