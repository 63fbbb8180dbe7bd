#include "climate/site_duration.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using namespace qel::siteduration;

// Whole year: 60 h at -10 °C, 130 h at 0 °C, 10 h at 10 °C, 10 h at 20 °C (night only).
TempLevelTable handMade() {
    TempLevelTable t{};
    t(1)(1)(-20) = 10;
    t(2)(1)(-20) = 50;
    t(1)(1)(0) = 80;
    t(2)(1)(0) = 50;
    t(1)(1)(20) = 10;
    t(2)(1)(40) = 10;
    return t;
}

TEST(DurationTable, PercentModeOnAHandMadeTable) {
    const TempLevelTable t = handMade();
    ASSERT_FLOAT_EQ(totalHours(t, YearPart::Whole), 210);
    // 0 %: all accumulated, the mean; 100 % and 99 %: the coldest class holding hours; 50 %: between.
    const std::array<float, 6> percents{0, 100, 99, 50, 0, 0};
    const auto r = exceededTemperatures(t, YearPart::Whole, percents, 20, -10);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ((*r)[0], -1.4f); // (-600 + 100 + 200) / 210 = -1.43, one decimal
    EXPECT_FLOAT_EQ((*r)[1], -10);
    EXPECT_FLOAT_EQ((*r)[2], -10);
    // Accumulated up to class -1 (60 h, 0.286); class 0 brings 0.905: (-1 + (0.5 - 0.286) / 0.619) / 2.
    EXPECT_FLOAT_EQ((*r)[3], -0.3f);
    // Limited to the part's range.
    const auto limited = exceededTemperatures(t, YearPart::Whole, percents, 20, -5);
    EXPECT_FLOAT_EQ((*limited)[1], -5);
}

TEST(DurationTable, DayAndNightPartsAndAnEmptyPart) {
    const TempLevelTable t = handMade();
    EXPECT_FLOAT_EQ(totalHours(t, YearPart::Day), 100);
    EXPECT_FLOAT_EQ(totalHours(t, YearPart::Night), 110);
    const auto night = exceededTemperatures(t, YearPart::Night, {0, 0, 0, 0, 0, 0}, 20, -10);
    EXPECT_FLOAT_EQ((*night)[0], vb::Round((-500.0 + 200.0) / 110, 1));
    EXPECT_FALSE(exceededTemperatures(TempLevelTable{}, YearPart::Whole, {}, 0, 0));
}

TEST(DurationTable, TemperatureModeCountsAtOrBeyond) {
    const TempLevelTable t = handMade();
    // At or above for the first three, at or below for the last three; class 0 counts both ways.
    const auto r = hoursBeyond(t, YearPart::Whole, {10, 0, 60, 0, -10, -10.5f});
    EXPECT_EQ(r, (std::array<float, 6>{20, 150, 0, 190, 60, 0}));
    const auto a = hoursBeyond(t, YearPart::Day, {0.25f, -60, 25, 60, 0.25f, -0.25f});
    EXPECT_EQ(a, (std::array<float, 6>{90, 100, 0, 100, 90, 90})); // 0.25 and -0.25 round to class 0
}

TEST(DurationTable, HoursBesideAPercentInput) {
    EXPECT_NEAR(hoursOfShare(0.4f, 0, 8760), 35.04f, 1e-3);
    EXPECT_NEAR(hoursOfShare(99.6f, 5, 8760), 35.04f, 1e-2);
}

TEST(SiteDegreeHours, RangeAndTypes) {
    const TempLevelTable t = handMade();
    struct Case {
        float base, upper, lower;
        int type;
        float day, night;
    };
    const Case cases[] = {
        // Defaults: classes -100..34; the 20 °C night hours lie outside, and the scale uses the range only.
        {20, 17, -99, 0, 36.5f * 2000, 51.1f * 2500},
        {20, 17, -50, 0, 36.5f * 2000, 51.1f * 2500},
        {5, 17, -99, 1, 36.5f * 50, 0},
        {20, 17, -99, 2, -36.5f * 2000, -51.1f * 2500},
        {-20, 17, -99, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const auto g = rangeDegreeHours(t, c.base, c.upper, c.lower, c.type);
        ASSERT_TRUE(g);
        EXPECT_NEAR(g->day, c.day, 0.5) << c.base << " " << c.type;
        EXPECT_NEAR(g->night, c.night, 0.5) << c.base << " " << c.type;
    }
    EXPECT_FALSE(rangeDegreeHours(t, 20, -20, 17, 0)); // upper below lower: no hours
    EXPECT_FALSE(rangeDegreeHours(t, 20, 15, 12, 0));  // a range without night hours
}

} // namespace
