/*
 * Checks the axis limits, grid step, class lookup, table columns and curve points of the day
 * course chart. FakeCourse stands in for the run: it answers 20 °C for each column and class not
 * set in its map, so a test states only the temperatures that matter. Temperatures become classes
 * at two per degree, and the classes used run from -100 to 100.
 */
#include "results/day_course_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace qel {
namespace {

class FakeCourse : public DayCourseSource {
public:
    std::map<std::pair<int, int>, float> indoor;
    float indoorTemp(int column, int c) const override {
        auto it = indoor.find({column, c});
        return it == indoor.end() ? 20.0f : it->second;
    }
    // Class i covers i/2 - 0.25 .. i/2 + 0.25 °C.
    float tempOfClass(int column, int c) const override { return c / 2.0f + (column == 1 ? 0.25f : -0.25f); }
};

TEST(DayCourseAxis, DefaultsReachTheNextTens) {
    struct Case {
        float lowest, highest, min, max;
    };
    // The lower limit goes down to a whole ten and then ten further (14.2 to 10 to 0, -3.2 to -10
    // to -20). The upper goes to the next ten strictly above, so 30 becomes 40.
    const Case cases[] = {{14.2f, 25.5f, 0, 30}, {-3.2f, 21, -20, 30}, {20, 30, 10, 40}};
    for (const Case &c : cases) {
        FakeCourse f;
        // Weekday: lower limits in column 2, upper in column 4; classes -4..4 occur.
        f.indoor[{2, -3}] = c.lowest;
        f.indoor[{4, 3}] = c.highest;
        f.indoor[{2, 50}] = -40; // outside the classes that occur
        const DayCourseAxis a = DayCourseAxisDefaults(f, 1, -4, 4);
        EXPECT_FLOAT_EQ(a.min, c.min) << c.lowest;
        EXPECT_FLOAT_EQ(a.max, c.max) << c.highest;
    }
}

TEST(DayCourseAxis, NoRangeFallsBackToTenToThirty) {
    FakeCourse f;
    const DayCourseAxis none = DayCourseAxisDefaults(f, 1, 5, 4); // no class occurs
    EXPECT_FLOAT_EQ(none.min, 10);
    EXPECT_FLOAT_EQ(none.max, 30);
    // Rounding would give 40 as minimum and 20 as maximum, so the crossed range is dropped for the
    // fixed one.
    f.indoor[{2, 0}] = 50; // lower limit above the upper one
    f.indoor[{4, 0}] = 10;
    const DayCourseAxis crossed = DayCourseAxisDefaults(f, 1, 0, 0);
    EXPECT_FLOAT_EQ(crossed.min, 10);
    EXPECT_FLOAT_EQ(crossed.max, 30);
}

TEST(DayCourseAxis, GridStepBySpan) {
    // Spans of 15, 20, 30 and 40: the step goes from 1 to 5 between 15 and 20, and to 10 between
    // 30 and 40.
    EXPECT_EQ(DayCourseGridStep(30, 15), 1);
    EXPECT_EQ(DayCourseGridStep(30, 10), 5);
    EXPECT_EQ(DayCourseGridStep(40, 10), 5);
    EXPECT_EQ(DayCourseGridStep(40, 0), 10);
}

TEST(DayCourseAxis, ClassOfARealTemperature) {
    FakeCourse f;
    EXPECT_EQ(DayCourseClassOf(f, 0), 0);
    // Class 2 covers 0.75 to 1.25 °C.
    EXPECT_EQ(DayCourseClassOf(f, 1.1f), 2);
    EXPECT_EQ(DayCourseClassOf(f, -60), -100); // below every class: the last search
    EXPECT_FALSE(DayCourseClassOf(f, 60).has_value());
}

TEST(DayCourseAxis, SteppedClassesStayInTheTable) {
    const std::vector<int> normal = DayCourseStepClasses(25, 35);
    ASSERT_EQ(normal.size(), 21u);
    EXPECT_EQ(normal.front(), 50);
    EXPECT_EQ(normal.back(), 70);
    EXPECT_TRUE(DayCourseStepClasses(35, 25).empty());
    // 45 to 60 °C would be classes 90 to 120; those above 100 are cut off, leaving 11.
    const std::vector<int> high = DayCourseStepClasses(45, 60);
    ASSERT_EQ(high.size(), 11u);
    EXPECT_EQ(high.back(), 100);
    const std::vector<int> low = DayCourseStepClasses(-65, -45);
    ASSERT_EQ(low.size(), 11u);
    EXPECT_EQ(low.front(), -100);
    EXPECT_EQ(low.back(), -90);
}

TEST(DayCourseAxis, PeriodColumns) {
    struct Case {
        float x0;
        int period, column;
    };
    // The column depends on both values: period 2 gives 1 from 0, 3 from 10 and 0 from 24.
    const Case cases[] = {{0, 1, 0},  {0, 2, 1},  {0, 4, 3},  {5, 3, 1},  {10, 1, 2},
                          {10, 3, 2}, {10, 2, 3}, {10, 4, 3}, {15, 1, 3}, {24, 2, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(DayCourseColumn(c.x0, c.period), c.column) << c.x0 << " " << c.period;
}

TEST(DayCourseAxis, CurveHalvesTheDistanceOverOneHalfLife) {
    const float lx = 4;
    // The rate ln 2 / 4 halves the gap of 5 K in 4 hours, so the last of the points is 25 - 2.5;
    // halfway there the gap is 5 / √2.
    const auto p = DayCourseCurve(10, lx, 20, 25, std::log(2.0f) / lx);
    EXPECT_FLOAT_EQ(p[0].first, 10);
    EXPECT_FLOAT_EQ(p[0].second, 20);
    EXPECT_FLOAT_EQ(p[10].first, 14);
    EXPECT_NEAR(p[10].second, 22.5f, 1e-5);
    EXPECT_NEAR(p[5].second, 25 - 5 / std::sqrt(2.0f), 1e-5);
}

} // namespace
} // namespace qel
