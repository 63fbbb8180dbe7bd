#include "climate/climate_statistics.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using namespace qel::climstats;

// Puts day hours into series 1, day part 1, and night hours into day part 2.
struct Table {
    TempLevelTable t{};
    Table &day(int c, int h) {
        t(1)(1)(c) = static_cast<std::int16_t>(h);
        return *this;
    }
    Table &night(int c, int h) {
        t(2)(1)(c) = static_cast<std::int16_t>(h);
        return *this;
    }
};

TEST(HourHistogram, TargetsRoundHalfToEven) {
    struct Case {
        int total;
        int h1, h2, h04;
    };
    for (const Case &c : {Case{8760, 88, 175, 35}, Case{150, 2, 3, 1}, Case{250, 2, 5, 1}}) {
        Table t;
        t.day(0, c.total);
        const auto h = hourHistogram(t.t);
        EXPECT_EQ(h.totalHours, c.total);
        EXPECT_EQ(h.hours1Pct, c.h1) << c.total;
        EXPECT_EQ(h.hours2Pct, c.h2) << c.total;
        EXPECT_EQ(h.hours04Pct, c.h04) << c.total;
    }
}

TEST(HourHistogram, MeanWeighsDayAndNightHours) {
    Table t;
    t.day(10, 30).night(-10, 10); // 5 °C and -5 °C
    EXPECT_DOUBLE_EQ(hourHistogram(t.t).meanTemp, (30 * 5.0 - 10 * 5.0) / 40);
}

TEST(Exceedance, ColdAndWarmSidesOnAHandMadeHistogram) {
    // 250 hours: targets 0.4 % = 1 h, 1 % = 2 h, 2 % = 5 h.
    Table t;
    t.day(-20, 1).day(-10, 3).day(0, 200).night(0, 42).day(10, 2).night(20, 2);
    const auto e = exceedanceTemperatures(hourHistogram(t.t));
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->cold04, -9.5f);               // met exactly: the class's upper edge
    EXPECT_FLOAT_EQ(e->cold1, -5.0f + 0.5f * 1 / 3); // interpolated inside class -10
    EXPECT_FLOAT_EQ(e->warm04, 9.0f + 0.5f * 1 / 2); // (k - 2)/2 plus the share
    EXPECT_FLOAT_EQ(e->warm1, 9.5f);                 // met exactly: (k - 1)/2
    EXPECT_FLOAT_EQ(e->warm2, -1.0f + 0.5f * 1 / 242);
}

TEST(Exceedance, NoHoursGiveNoFigures) {
    EXPECT_FALSE(exceedanceTemperatures(hourHistogram(TempLevelTable{})));
    EXPECT_DOUBLE_EQ(hourHistogram(TempLevelTable{}).meanTemp, 0.0);
}

TEST(DegreeHours, HeatingAndCoolingCountTheirClasses) {
    // Day: 10 h at 11 °C, 10 h at 11.5 °C, 30 h at 0 °C, 5 h at 20.5 °C; night: 50 h at 0 °C, 5 h at 25 °C.
    Table t;
    t.day(22, 10).day(23, 10).day(0, 30).day(41, 5).night(0, 50).night(50, 5);
    const float kD = 3650.0f / 55;
    const float kN = 5110.0f / 55;
    struct Case {
        float tin, ts;
        bool cooling;
        float day, night;
    };
    const Case cases[] = {
        // 11 °C counts, 11.5 °C does not.
        {20, 11, false, kD * (9 * 10 + 20 * 30), kN * (20 * 50)},
        // Limit above the indoor temperature: the indoor temperature rules.
        {20, 25, false, kD * (9 * 10 + 8.5f * 10 + 20 * 30), kN * (20 * 50)},
        // Cooling counts from 20.5 °C up.
        {20, 11, true, kD * (0.5f * 5), kN * (5 * 5)},
    };
    for (const Case &c : cases) {
        const auto g = degreeHours(t.t, c.tin, c.ts, c.cooling);
        ASSERT_TRUE(g);
        EXPECT_NEAR(g->day, c.day, 0.01) << c.tin << " " << c.ts << " " << c.cooling;
        EXPECT_NEAR(g->night, c.night, 0.01) << c.tin << " " << c.ts << " " << c.cooling;
    }
}

TEST(DegreeHours, ADayPartWithoutHoursGivesNothing) {
    Table t;
    t.day(0, 10);
    EXPECT_FALSE(degreeHours(t.t, 20, 11, false));
    Table n;
    n.night(0, 10);
    EXPECT_FALSE(degreeHours(n.t, 20, 11, false));
}

} // namespace
