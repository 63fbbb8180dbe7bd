// The day-part averages as the calculation reads them, against hand-worked cases: levels holding across
// 08:00 and 18:00, switch points exactly at the splits and at the ends of the day, fan states that must
// match exactly, and schedules without switch points.
#include "loads/shema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using qel::Shema;

struct Row {
    float time;
    float level;
};

// The rows must include row 0 and the end row. Ntal counts just the switch points between them, so
// four rows give 2 and two rows give 0.
Shema schedule(const std::vector<Row> &rows) {
    Shema s;
    for (size_t i = 0; i < rows.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = rows[i].time;
        s.Mat(static_cast<int>(i), 1) = rows[i].level;
    }
    s.Ntal = static_cast<std::int16_t>(rows.size() - 2);
    return s;
}

// Index 0 is the whole day, 1 the day part from 08:00 to 18:00 and 2 the night, which is the rest
// of the day.
struct Extremes {
    float max0, max1, max2, min0, min1, min2;
};

struct LoadCase {
    const char *what;
    std::vector<Row> rows; // row 0 .. end row
    double day, night;
    std::optional<Extremes> extremes;
};

// A level is weighted by the minutes it holds in each part, out of 600 by day and 840 at night.
// With level 1 from 07:00 to 19:00 the day part is covered in full, while the night gets one hour
// at either end: 120 / 840.
TEST(ShemaAverages, LoadSchedules) {
    const LoadCase cases[] = {
        {"no switch points: the one level, also as every extreme",
         {{0, 3}, {1440, 3}},
         3,
         3,
         Extremes{3, 3, 3, 3, 3, 3}},
        {"office hours", {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}}, 1, 0, Extremes{1, 1, 0, 0, 1, 0}},
        {"07:00 to 19:00 split at both ends of the day part",
         {{0, 0}, {420, 1}, {1140, 0}, {1440, 0}},
         1,
         120.0 / 840,
         Extremes{1, 1, 1, 0, 1, 0}},
        {"a switch inside the day part",
         {{0, 2}, {600, 4}, {1440, 4}},
         (2 * 120 + 4 * 480) / 600.0,
         (2 * 480 + 4 * 360) / 840.0,
         Extremes{4, 4, 4, 2, 2, 2}},
        {"a switch at 480 gives its level to the whole day part; the level before counts at night only",
         {{0, 3}, {480, 1}, {1440, 1}},
         1,
         (3 * 480 + 1 * 360) / 840.0,
         Extremes{3, 1, 3, 1, 1, 1}},
        {"a switch at 1080 counts at night only",
         {{0, 1}, {1080, 5}, {1440, 5}},
         1,
         (480 + 5 * 360) / 840.0,
         Extremes{5, 1, 5, 1, 1, 1}},
        {"a switch at 0: row 0 holds no minutes but is a night extreme",
         {{0, 5}, {0, 2}, {1440, 2}},
         2,
         2,
         Extremes{5, 2, 5, 2, 2, 2}},
        {"a switch at 1440: no minutes, but a night extreme",
         {{0, 2}, {1440, 7}, {1440, 7}},
         2,
         2,
         Extremes{7, 2, 7, 2, 2, 2}},
    };
    for (const LoadCase &c : cases) {
        Shema s = schedule(c.rows);
        s.CalcAver();
        EXPECT_NEAR(s.Avg(1), c.day, 1e-6) << c.what;
        EXPECT_NEAR(s.Avg(2), c.night, 1e-6) << c.what;
        // Row -1 takes row 0's level when there is at least one switch point. Without any it keeps
        // the 0 of a new schedule.
        EXPECT_EQ(s.Mat(-1, 1), s.Ntal ? c.rows[0].level : 0) << c.what;
        if (const auto &e = c.extremes) {
            // Extremes are levels taken over as they stand, so they are compared exactly; the
            // averages come from divisions and get a tolerance.
            EXPECT_EQ(s.max(0), e->max0) << c.what;
            EXPECT_EQ(s.max(1), e->max1) << c.what;
            EXPECT_EQ(s.max(2), e->max2) << c.what;
            EXPECT_EQ(s.min(0), e->min0) << c.what;
            EXPECT_EQ(s.min(1), e->min1) << c.what;
            EXPECT_EQ(s.min(2), e->min2) << c.what;
        }
    }
}

struct FanCase {
    const char *what;
    std::vector<Row> rows;
    double day, night;
};

TEST(ShemaAverages, FanSchedules) {
    // Flows: full speed 2, half speed 1, hygiene flow 0.5 by day and 0.25 at night.
    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    // The level picks a flow instead of being averaged itself: 1 takes VagHel, 0.5 takes VagHalv
    // and 0 the hygiene flow of the day part. Half speed until 10:00 and full speed after it gives
    // (1 × 120 + 2 × 480) / 600 = 1.8 by day. Minutes at another level still count in the 600 or
    // 840 but bring no flow.
    const FanCase cases[] = {
        {"full speed in office hours", {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}}, 2, 0.25},
        {"half speed until 10:00 then full speed",
         {{0, 0.5f}, {600, 1}, {1440, 1}},
         (1 * 120 + 2 * 480) / 600.0,
         (1 * 480 + 2 * 360) / 840.0},
        {"a level that is no fan state adds nothing", {{0, 0}, {480, 0.7f}, {1080, 0}, {1440, 0}}, 0, 0.25},
        {"full speed must be exactly 1", {{0, 0}, {480, justBelowOne}, {1080, 0}, {1440, 0}}, 0, 0.25},
        {"switches at 0 and 1440 add no minutes", {{0, 1}, {0, 0.5f}, {1440, 1}, {1440, 1}}, 1, 1},
        {"no switch points, full speed", {{0, 1}, {1440, 1}}, 2, 2},
        {"no switch points, half speed", {{0, 0.5f}, {1440, 0.5f}}, 1, 1},
        {"no switch points, fan off: the hygiene flow, as with switch points, never full speed",
         {{0, 0}, {1440, 0}},
         0.5,
         0.25},
        {"the same with one switch point at the same level", {{0, 0}, {720, 0}, {1440, 0}}, 0.5, 0.25},
        {"no switch points, no fan state", {{0, 0.7f}, {1440, 0.7f}}, 0, 0},
    };
    for (const FanCase &c : cases) {
        Shema s = schedule(c.rows);
        s.Vag = qel::True;
        s.VagHel = 2;
        s.VagHalv = 1;
        s.VagHygDag = 0.5f;
        s.VagHygNatt = 0.25f;
        // 42 matches no level in the cases, so any write to this extreme by CalcAverFan would
        // show.
        s.max(1) = 42; // the fan averages leave the extremes alone
        s.CalcAverFan();
        EXPECT_NEAR(s.Avg(1), c.day, 1e-6) << c.what;
        EXPECT_NEAR(s.Avg(2), c.night, 1e-6) << c.what;
        EXPECT_EQ(s.max(1), 42) << c.what;
    }
}

TEST(ShemaAverages, FanThatStandsStillWithoutHygieneFlowAveragesZero) {
    // The hygiene flows keep their initial values, while full and half speed get flows above zero,
    // so a fan at level 0 that was taken for a running one would give an average other than 0.
    Shema off = schedule({{0, 0}, {1440, 0}});
    off.Vag = qel::True;
    off.VagHel = 3;
    off.VagHalv = 1.5f;
    off.CalcAverFan();
    EXPECT_EQ(off.Avg(1), 0);
    EXPECT_EQ(off.Avg(2), 0);
}

} // namespace
