// Scales and look-ups of the air-flow views.
#include "hvac/air_flow_profile.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(AirFlowProfile, FlowScale) {
    struct Case {
        double top, scaledTop, step;
    };
    // The top rounds up to a 1 or a 5 times a power of ten, but from 100 upwards only to the
    // powers themselves: 0.5 stays 0.5 while 500 becomes 1000. The step is a fifth of a top that
    // starts with 5 and a tenth of the others.
    const Case cases[] = {{0.35, 0.5, 0.1}, {3, 5, 1},        {0.02, 0.05, 0.01},
                          {0.1, 0.1, 0.01}, {0.5, 0.5, 0.1},  {60, 100, 10},
                          {20, 50, 10},     {500, 1000, 100}, {2000, 10000, 1000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.top);
        const FlowScale s = flowScale(c.top);
        EXPECT_DOUBLE_EQ(s.top, c.scaledTop);
        EXPECT_DOUBLE_EQ(s.step, c.step);
    }
}

TEST(AirFlowProfile, TemperatureAxisEnclosesTheClasses) {
    struct Case {
        int min, max, first, last;
    };
    // Both ends move outwards to whole tens, and ends already on a ten stay. When both are -100
    // the last class becomes -90, so the axis keeps some width.
    const Case cases[] = {
        {-46, 62, -50, 70}, {-40, 60, -40, 60}, {-100, 100, -100, 100}, {-100, -100, -100, -90}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.min);
        const ClassRange r = profileClassRange(c.min, c.max);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

TEST(AirFlowProfile, TemperatureClasses) {
    struct Case {
        double celsius;
        int klass;
    };
    // Classes are half degrees, and ties go to the even class: 20.25 doubles to 40.5 and gives 40,
    // 20.75 doubles to 41.5 and gives 42.
    const Case cases[] = {{0, 0}, {20.25, 40}, {20.75, 42}, {-1, -2}, {50, 100}, {-50.2, -100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.celsius);
        // The result is optional, so it must be known to hold a value before the next line
        // dereferences it.
        ASSERT_TRUE(temperatureClass(c.celsius));
        EXPECT_EQ(*temperatureClass(c.celsius), c.klass);
    }
    // Classes end at -100 and 100; 50.5 would be 101. The value 1e300 fits no integer, so it must
    // be rejected before any conversion.
    for (double outside : {50.5, -51.0, 1e300}) {
        EXPECT_FALSE(temperatureClass(outside)) << outside;
    }
}

TEST(AirFlowProfile, AverageFlowGrid) {
    // Rows weekdays, holidays, mean; columns day part, night part, whole day.
    const AverageFlowCell expected[9] = {{1, 1}, {1, 2}, {1, 0}, {2, 1}, {2, 2},
                                         {2, 0}, {0, 1}, {0, 2}, {0, 0}};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(averageFlowCell(i).dayType, expected[i].dayType);
        EXPECT_EQ(averageFlowCell(i).part, expected[i].part);
    }
    // An index outside 0 to 8 still gives a cell: -3 shares the dayType of the first one and 42
    // the part of the last one.
    EXPECT_EQ(averageFlowCell(-3).dayType, 1);
    EXPECT_EQ(averageFlowCell(42).part, 0);
}

} // namespace
