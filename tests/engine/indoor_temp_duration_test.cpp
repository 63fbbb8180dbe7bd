// The duration figures of the indoor-temperature windows, worked by hand from a few classes.
#include "engine/indoor_temp_duration.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qel;

// Three warm classes of the day and the night part: 60, 59 and 58 (30, 29.5 and 29 °C outdoors) with 10,
// 20 and 30 hours, a day total of 3650 and a night total of 5110 hours.
struct Tables {
    std::unique_ptr<ClimateStepState> climate = std::make_unique<ClimateStepState>();
    std::unique_ptr<DayTypeColumnClass<float>> freq = std::make_unique<DayTypeColumnClass<float>>();
    std::unique_ptr<ByDayPartClass<float>> solar = std::make_unique<ByDayPartClass<float>>();

    Tables() {
        ClimateStepState &k = *climate;
        const float hours[3] = {10, 20, 30};
        // Weekday indoor temperatures 27, 26, 25 °C; holiday 26.5, 25.5, 24.5 °C.
        const float weekday[3] = {27, 26, 25};
        const float holiday[3] = {26.5f, 25.5f, 24.5f};
        for (int p = 1; p <= 2; ++p) {
            for (int i = 0; i < 3; ++i) {
                const int c = 60 - i;
                k.MonthClassHours[p][c] = hours[i];
                k.ClimateHours[p][1][c] = static_cast<std::int16_t>(hours[i]);
                (*freq)[1][p == 1 ? -1 : -2][c] = weekday[i];
                (*freq)[2][p == 1 ? -1 : -2][c] = holiday[i];
                // Columns 1 and 2 hold hour counts, never read as temperatures.
                (*freq)[1][p][c] = 1000;
                (*solar)[p][c] = 2.0f * static_cast<float>(3 - i); // 6, 4, 2 W/m²
            }
            k.ClimateMaxTempDayPart[p] = 30;
            k.ClimateMinTempDayPart[p] = 29;
            k.ClimateMaxTempClass[p] = 30;
            k.ClimateMinTempClass[p] = 29;
            k.HourClassMax[p] = 60;
            k.HourClassMin[p] = 58;
            k.TempClassMax[p] = 60;
            k.TempClassMin[p] = 58;
        }
        k.ExtremeValues[1] = 3650;
        k.ExtremeValues[2] = 5110;
    }
    DurationTables view() const { return {*climate, *freq, *solar, 1}; }
};

TEST(IndoorTempDuration, WorkedExampleWithAndWithoutTheSplit) {
    Tables t;
    // Rows: 26 °C; 0 (an empty box: every hour); 30 °C (above every indoor temperature).
    const std::array<double, 5> levels{26, 0, 30, 27, 25.75};
    const DurationFigures split = DurationFiguresOf(t.view(), DurationValue::Indoor, levels, true, ".");
    EXPECT_TRUE(split.dayTypeColumns);
    // 26 °C is class 52: 30 weekday hours (27 and 26 °C), 10 holiday hours (26.5 °C).
    // Int(30 × 2607 / 3650 + 0.4) = 21, Int(10 × 1043 / 3650 + 0.4) = 3.
    EXPECT_EQ(split.dayWeekday[0], "21");
    EXPECT_EQ(split.dayHoliday[0], "3");
    EXPECT_EQ(split.day[0], "24");
    // Every hour: Int(60 × 2607 / 3650 + 0.4) = 43, Int(60 × 1043 / 3650 + 0.4) = 17; night
    // Int(60 × 3650 / 5110 + 0.4) = 43, Int(60 × 1460 / 5110 + 0.4) = 17.
    EXPECT_EQ(split.dayWeekday[1], "43");
    EXPECT_EQ(split.dayHoliday[1], "17");
    EXPECT_EQ(split.day[1], "60");
    EXPECT_EQ(split.nightWeekday[1], "43");
    EXPECT_EQ(split.nightHoliday[1], "17");
    // Night: Int(30 × 3650 / 5110 + 0.4) = 21 and Int(10 × 1460 / 5110 + 0.4) = 3.
    EXPECT_EQ(split.nightWeekday[0], "21");
    EXPECT_EQ(split.night[0], "24");
    EXPECT_EQ(split.day[2], "0");
    // 25.75 °C is class 52 as 26 is (halves to even).
    EXPECT_EQ(split.day[4], split.day[0]);
    // Highest and lowest of the day type shown: 27 and 25 °C.
    EXPECT_EQ(split.dayExtreme[0], "27");
    EXPECT_EQ(split.dayExtreme[1], "25");

    // Without the split only the weekday columns count: 30 hours, not the 40 the holiday columns of an
    // older run would add.
    const DurationFigures single = DurationFiguresOf(t.view(), DurationValue::Indoor, levels, false, ".");
    EXPECT_FALSE(single.dayTypeColumns);
    EXPECT_EQ(single.day[0], "30");
    EXPECT_EQ(single.day[1], "60");
    EXPECT_EQ(single.dayWeekday[0], "");

    // The damped outdoor temperature: 29.5 °C (class 59) has 30 hours, 30.5 °C none.
    const DurationFigures damped =
        DurationFiguresOf(t.view(), DurationValue::DampedOutdoor, {29.5, 30.5, 29.25, 29.75, 30}, true, ".");
    EXPECT_FALSE(damped.dayTypeColumns);
    EXPECT_EQ(damped.day[0], "30");
    EXPECT_EQ(damped.day[1], "0");
    EXPECT_EQ(damped.day[2], "60"); // 29.25 is class 58
    EXPECT_EQ(damped.day[3], "10"); // 29.75 is class 60
    EXPECT_EQ(damped.night[0], "30");
}

// Adding 0.4 before the integer part rounds up from six tenths only: a half is cut, three quarters rise.
TEST(IndoorTempDuration, YearHoursRoundUpFromSixTenths) {
    Tables t;
    t.climate->ExtremeValues[1] = 2000;
    const std::array<double, 5> levels{26, 0, 30, 27, 25.75};
    const DurationFigures f = DurationFiguresOf(t.view(), DurationValue::Indoor, levels, false, ".");
    EXPECT_EQ(f.day[0], "55");  // 30 × 3650 / 2000 = 54.75
    EXPECT_EQ(f.day[1], "109"); // 60 × 3650 / 2000 = 109.5
}

TEST(IndoorTempDuration, LevelsAreClassNumbersHalvesToEvenWithinTheTables) {
    EXPECT_EQ(LevelClass(25.25), 50);
    EXPECT_EQ(LevelClass(25.75), 52);
    EXPECT_EQ(LevelClass(25.3), 51);
    EXPECT_EQ(LevelClass(16383.75), 101);
    EXPECT_EQ(LevelClass(-1e9), -101);
    EXPECT_EQ(LevelClass(50.5), 101);
    EXPECT_EQ(LevelClass(-50.5), -101);
}

TEST(IndoorTempDuration, ExtremesAreCutToATenthAndAZeroTotalShowsADash) {
    Tables t;
    t.climate->ClimateMaxTempClass[1] = 23.47f;
    t.climate->ClimateMinTempClass[1] = -3.25f;
    t.climate->ExtremeValues[1] = 0;
    const DurationFigures f =
        DurationFiguresOf(t.view(), DurationValue::Outdoor, {25, 20, 15, 10, 5}, false, ",");
    EXPECT_EQ(f.dayExtreme[0], "23,4");
    EXPECT_EQ(f.dayExtreme[1], "-3,3");
    EXPECT_EQ(f.day[0], "-");
    EXPECT_EQ(f.night[0], "60"); // 25 °C is class 50: all three classes
}

TEST(IndoorTempDuration, SolarValueCountsDownToTheColdestClassThatReachesTheLevel) {
    Tables t;
    // Twice 6, 4 and 2 W/m² against the class numbers 4, 6, 8, 12 and 14 of the levels.
    const DurationFigures s = DurationFiguresOf(t.view(), DurationValue::Solar, {2, 3, 4, 6, 7}, false, ".");
    const std::array<std::string, 5> hours{"60", "30", "30", "10", "0"};
    EXPECT_EQ(s.day, hours);
    EXPECT_EQ(s.dayExtreme[0], "6");
    EXPECT_EQ(s.dayExtreme[1], "2");
}

TEST(IndoorTempDuration, SetHrCountsClassesStrictlyAboveTheLevel) {
    Tables t;
    // Class 60 (27 °C) is above 26; class 59 equals it and is left out.
    EXPECT_EQ(SetHr(t.view(), 1, 26.0f, 1, false, 0), 10);
    EXPECT_EQ(SetHr(t.view(), 1, 25.9f, 1, false, 0), 30);
    EXPECT_EQ(SetHr(t.view(), 2, 24.9f, 1, false, 0), 60);
    EXPECT_EQ(SetHr(t.view(), 1, 26.0f, 2, false, 0), 10); // holidays: only 26.5 °C lies above
    // With the split the weekday shows 5/7 and the holiday 2/7: 70 hours as 50 and 20.
    t.climate->MonthClassHours[1][60] = 70;
    t.climate->MonthClassHours[1][59] = 0;
    t.climate->MonthClassHours[1][58] = 0;
    (*t.freq)[2][-1][60] = 27;
    EXPECT_EQ(SetHr(t.view(), 1, 20.0f, 1, false, 0), 70);
    EXPECT_EQ(SetHr(t.view(), 1, 20.0f, 1, true, 0), 50);
    EXPECT_EQ(SetHr(t.view(), 1, 20.0f, 2, true, 1), 20);
    const HourReadout r = HourReadoutAt(t.view(), 5.0, 123.4, true, 0, ",");
    EXPECT_EQ(r.day, "50");
    EXPECT_EQ(r.night, "21"); // 27 and 26 °C above 25: 30 hours, 5/7 of them
    EXPECT_EQ(r.total, "71");
    EXPECT_EQ(r.temperature, "25,0");
    EXPECT_EQ(r.hours, "123");
}

TEST(IndoorTempDuration, BarScaleSteps) {
    struct Case {
        std::int32_t hours;
        BarScale scale;
    };
    const Case cases[] = {{1, {100, 10, 1}},         {100, {100, 10, 1}},       {101, {200, 20, 10}},
                          {200, {200, 20, 10}},      {201, {500, 100, 50}},     {501, {1000, 100, 50}},
                          {1001, {2000, 200, 100}},  {2001, {5000, 1000, 500}}, {5000, {5000, 1000, 500}},
                          {5001, {10000, 1000, 500}}};
    for (const Case &c : cases)
        EXPECT_EQ(BarScaleFor(c.hours), c.scale) << c.hours;
}

TEST(IndoorTempDuration, HundredBarsFrom20To29Point9) {
    Tables t;
    const IndoorHourBars b = IndoorHourBarsOf(t.view(), false, 0);
    ASSERT_EQ(b.count, 100);
    EXPECT_FLOAT_EQ(b.bars[0].T, 20);
    EXPECT_NEAR(b.bars[99].T, 29.9, 1e-3);
    // At 20 °C every class counts: 60 day and 60 night hours, the largest sum; the scale top is 200.
    EXPECT_EQ(b.maxHours, 120);
    EXPECT_EQ(b.scale, (BarScale{200, 20, 10}));
    EXPECT_EQ(b.bars[0].day, 60);
    EXPECT_EQ(b.bars[0].night, 60);
    // 26.5 °C: day 27 only (10 h), night the same.
    EXPECT_EQ(b.bars[65].day, 10);
}

} // namespace
