/*
 * Feeds one small hand-made grid of labels and numbers into the chart model and reads back counts,
 * labels, values and the drawn value axis. Row 0 and column 0 of the grid hold the labels, so bars
 * and series count from 1. The expected axis limits are worked out by hand from the numbers in
 * sampleArray, so changing a value there means working out those limits again.
 */
#include "common/chart_model.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

#include <string>

namespace qel {
namespace {

// Two bars, "a" and "b", of three series; b's second value is a text cell.
ChartDataArray sampleArray() {
    ChartDataArray a;
    a.ReDim(2, 3);
    a.at(0, 1) = std::string("s1");
    a.at(0, 2) = std::string("s2");
    a.at(0, 3) = std::string("s3");
    a.at(1, 0) = std::string("a");
    a.at(2, 0) = std::string("b");
    a.at(1, 1) = 1.5;
    a.at(1, 2) = -2.0;
    a.at(1, 3) = 4.0;
    a.at(2, 1) = 3.0;
    a.at(2, 2) = std::string("7.25 kWh");
    // Cell (2, 3) is never set, and the label test relies on that to see an empty cell read as 0.
    return a;
}

TEST(ChartDataArray, ReDimEmptiesAndChecksItsBounds) {
    ChartDataArray a = sampleArray();
    EXPECT_FALSE(a.allEmpty());
    // The bounds are the last valid indices, not sizes: rows 0 to 4 and columns 0 to 6, so 5 and 7
    // are the first ones refused.
    a.ReDim(4, 6);
    EXPECT_TRUE(a.allEmpty());
    EXPECT_EQ(a.lastRow(), 4);
    EXPECT_EQ(a.lastColumn(), 6);
    EXPECT_THROW(a.at(5, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(a.at(0, 7), vb::SubscriptOutOfRange);
    EXPECT_THROW(a.at(-1, 0), vb::SubscriptOutOfRange);
}

TEST(ChartModel, ChartDataGivesLabelsFromRowAndColumnZero) {
    ChartModel m;
    m.setChartData(sampleArray());
    ASSERT_EQ(m.rowCount(), 2);
    ASSERT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.rowLabel(1), "a");
    EXPECT_EQ(m.rowLabel(2), "b");
    EXPECT_EQ(m.columnLabel(3), "s3");
    EXPECT_EQ(m.data(1, 2), -2.0);
    EXPECT_EQ(m.data(2, 2), 7.25) << "a text cell charts as its leading number";
    EXPECT_EQ(m.data(2, 3), 0.0) << "an empty cell charts as 0";
    EXPECT_THROW(m.data(3, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW(m.columnLabel(0), vb::SubscriptOutOfRange);
}

TEST(ChartModel, FewerSeriesDropTheLastAndMoreComeBackEmpty) {
    ChartModel m;
    m.setChartData(sampleArray());
    // Marks the look of series 3, so that the comparison with SeriesLook{} below shows whether the
    // dropped series came back with its old look.
    m.series(3).pattern = 13;
    m.setColumnCount(2);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_THROW(m.series(3), vb::SubscriptOutOfRange);
    m.setColumnCount(3);
    EXPECT_EQ(m.data(1, 3), 0.0);
    EXPECT_EQ(m.columnLabel(3), "");
    EXPECT_EQ(m.series(3), SeriesLook{});
    EXPECT_EQ(m.data(1, 1), 1.5) << "the kept series keep their values";
    m.setRowCount(3);
    EXPECT_EQ(m.data(3, 2), 0.0);
}

TEST(ChartModel, DrawnScaleIsTheFixedOneOrARoundOneHoldingEveryBar) {
    ChartModel m;
    m.setChartData(sampleArray());
    m.valueScale = {false, 10, -5, 3, 2};
    EXPECT_EQ(m.drawnScale(), m.valueScale);

    struct Case {
        const char *what;
        bool stacking;
        ChartType type;
        double min, max;
        int major;
    } cases[] = {
        // stacked: bar a reaches 5.5 up and 2 down, bar b 10.25 up; steps of 5
        {"stacked bars", true, ChartType::Bar2D, -5, 15, 4},
        // side by side: -2 to 7.25; steps of 2
        {"side-by-side bars", false, ChartType::Bar2D, -2, 8, 5},
        // lines need not include zero: -2 to 7.25 as well here
        {"lines", false, ChartType::Line2D, -2, 8, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The fixed scale set above is still in the model, so automatic scaling must be switched
        // on before each case.
        m.valueScale.Auto = true;
        m.stacking = c.stacking;
        m.chartType = c.type;
        const ValueScale s = m.drawnScale();
        EXPECT_TRUE(s.Auto);
        EXPECT_DOUBLE_EQ(s.Minimum, c.min);
        EXPECT_DOUBLE_EQ(s.Maximum, c.max);
        // MajorDivision is the number of steps, not their size: -5 to 15 in steps of 5 gives 4,
        // and -2 to 8 in steps of 2 gives 5.
        EXPECT_EQ(s.MajorDivision, c.major);
    }
}

TEST(ChartModel, DrawnScaleOfAnEmptyOrFlatChartIsStillARange) {
    ChartModel m;
    EXPECT_GT(m.drawnScale().Maximum, m.drawnScale().Minimum);
    ChartDataArray a;
    a.ReDim(1, 1);
    a.at(1, 1) = 100.0;
    m.chartType = ChartType::Line2D;
    m.setChartData(a);
    const ValueScale s = m.drawnScale();
    // A line chart need not include zero, so the single value 100 is both the lowest and the
    // highest. The range has to be widened upwards, while the minimum may stay at 100.
    EXPECT_LE(s.Minimum, 100);
    EXPECT_GT(s.Maximum, 100);
    EXPECT_GE(s.MajorDivision, 1);
}

} // namespace
} // namespace qel
