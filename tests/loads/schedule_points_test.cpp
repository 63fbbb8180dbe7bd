// The switch-point operations of the schedule editor against hand-made rows.
#include "loads/schedule_points.h"

#include "common/services.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qel::Shema;

// Equality is exact on both floats, so expected values have to be written as the same float, such
// as 3.2f.
struct Row {
    float time;
    float level;
    bool operator==(const Row &) const = default;
};

// Lets a failed comparison print readable rows. It has to stand in Row's namespace for the test
// library to find it.
std::ostream &operator<<(std::ostream &os, const Row &r) {
    return os << "(" << r.time << ", " << r.level << ")";
}

// The rows must include the midnight row and the end row, so at least two are needed: Ntal counts
// just those between them.
Shema schedule(const std::vector<Row> &rows) {
    Shema s;
    for (size_t i = 0; i < rows.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = rows[i].time;
        s.Mat(static_cast<int>(i), 1) = rows[i].level;
    }
    s.Ntal = static_cast<std::int16_t>(rows.size() - 2);
    return s;
}

// Rows 0 .. Ntal + 1.
std::vector<Row> rowsOf(const Shema &s) {
    std::vector<Row> rows;
    for (int i = 0; i <= s.Ntal + 1; ++i)
        rows.push_back({s.Mat(i, 0), s.Mat(i, 1)});
    return rows;
}

// Equal times are in order, and a point may lie exactly at 1440. Times below 0 or above 1440 count
// as out of order even when they rise.
TEST(SchedulePoints, OrderCheck) {
    EXPECT_TRUE(qel::switchTimesOutOfOrder(schedule({{0, 1}, {480, 1}, {420, 1}, {1440, 1}})));
    EXPECT_FALSE(qel::switchTimesOutOfOrder(schedule({{0, 1}, {420, 1}, {420, 2}, {1440, 1}})));
    EXPECT_FALSE(qel::switchTimesOutOfOrder(schedule({{0, 1}, {1440, 1}, {1440, 1}})));
    EXPECT_TRUE(qel::switchTimesOutOfOrder(schedule({{0, 1}, {1440.5f, 1}, {1440, 1}})));
    EXPECT_TRUE(qel::switchTimesOutOfOrder(schedule({{0, 1}, {-1, 1}, {1440, 1}})));
}

TEST(SchedulePoints, SortKeepsEqualTimesInOrderAndDropsPointsAtTheEnd) {
    // -5 is limited to 0 and stays a switch point after the midnight row. 1500 is limited to 1440,
    // where it becomes the end row, so its level 5 replaces 6 and Ntal drops from 5 to 4. The two
    // points at 480 keep their order.
    Shema s = schedule({{0, 1}, {600, 1}, {480, 2}, {480, 3}, {-5, 4}, {1500, 5}, {1440, 6}});
    qel::sortSwitchPoints(s);
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 1}, {0, 4}, {480, 2}, {480, 3}, {600, 1}, {1440, 5}}));
    EXPECT_EQ(s.Ntal, 4);

    // An untouched schedule has no switch points, just level 1 at 0 and at 1440.
    Shema none;
    qel::sortSwitchPoints(none);
    EXPECT_EQ(rowsOf(none), (std::vector<Row>{{0, 1}, {1440, 1}}));
}

TEST(SchedulePoints, StoringRenumbersOnYesAndStopsOnNo) {
    // The negative level is raised to 0 first. 480 comes after 600, so it becomes 601, and from
    // there on each point follows the last by a minute: even 900 becomes 602. The question is
    // asked once for the whole schedule.
    Shema yes = schedule({{0, 1}, {600, -2}, {480, 1}, {900, 1}, {1440, 1}});
    int asked = 0;
    ASSERT_TRUE(qel::prepareForStoring(yes, [&] {
        ++asked;
        return true;
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rowsOf(yes), (std::vector<Row>{{0, 1}, {600, 0}, {601, 1}, {602, 1}, {1440, 1}}));

    // Refusing stops the renumbering but does not undo the level correction, so the schedule may
    // have changed although the result is false.
    Shema no = schedule({{0, 1}, {600, -2}, {480, 1}, {900, 1}, {1440, 1}});
    EXPECT_FALSE(qel::prepareForStoring(no, [] { return false; }));
    EXPECT_EQ(no.Mat(1, 1), 0); // corrected before the question
    EXPECT_EQ(no.Mat(2, 0), 480);

    // A point renumbered after one at 24:00 lies at 24:00 too, and points at the end of the day are dropped.
    Shema late = schedule({{0, 1}, {300, 2}, {2000, 3}, {100, 4}, {1440, 1}});
    ASSERT_TRUE(qel::prepareForStoring(late, [] { return true; }));
    EXPECT_EQ(late.Ntal, 1);
    EXPECT_EQ(late.Mat(1, 0), 300);
    EXPECT_EQ(late.Mat(2, 0), 1440);
}

// Four sequences of an hour from 480 to 720, each 45 minutes at level 1 and 15 at level 0. Tests
// change single fields from here.
qel::PatternInput defaults() {
    qel::PatternInput p;
    p.start = 480;
    p.count = 4;
    p.part1 = 45;
    p.part2 = 15;
    p.level1 = 1;
    p.level2 = 0;
    return p;
}

TEST(SchedulePoints, PatternWithTheDefaults) {
    Shema s;
    s.Mat(0, 1) = 0.5f;
    // With no switch points, row 1 is the end row.
    s.Mat(1, 1) = 0.5f;
    ASSERT_TRUE(qel::applyPattern(s, defaults()));
    // Sequence k starts at 480 + 60 * k and adds two rows. The end row takes the last level, 0,
    // while midnight keeps 0.5.
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 0.5f},
                                           {480, 1},
                                           {525, 0},
                                           {540, 1},
                                           {585, 0},
                                           {600, 1},
                                           {645, 0},
                                           {660, 1},
                                           {705, 0},
                                           {1440, 0}}));
}

TEST(SchedulePoints, PatternIsCutAtMidnight) {
    Shema s = schedule({{0, 0}, {1440, 0}});
    qel::PatternInput p = defaults();
    p.start = 1380;
    p.count = 3;
    p.part1 = 40;
    p.part2 = 30;
    ASSERT_TRUE(qel::applyPattern(s, p));
    // The second sequence would start at 1380 + 70 = 1450, past the end of the day, so nothing of
    // it is written.
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 0}, {1380, 1}, {1420, 0}, {1440, 0}}));

    // A sequence that starts before midnight but switches after it gives only its first row.
    Shema t = schedule({{0, 0}, {1440, 0}});
    p.start = 1400;
    p.part1 = 60;
    ASSERT_TRUE(qel::applyPattern(t, p));
    // The switch would come at 1460. Part 1 therefore lasts to midnight, and the end row takes its
    // level 1, not the 0 of part 2.
    EXPECT_EQ(rowsOf(t), (std::vector<Row>{{0, 0}, {1400, 1}, {1440, 1}}));
}

TEST(SchedulePoints, PatternReplacesOrMergesThePointsInItsSpan) {
    const std::vector<Row> before = {{0, 0}, {500, 5}, {540, 7}, {570, 3}, {1440, 3}};
    // One sequence from 480 to 600 writes rows at 480 and 540. No row is written at 600 to bring
    // back the earlier level.
    qel::PatternInput p = defaults();
    p.count = 1;
    p.part1 = 60;
    p.part2 = 60;

    Shema replaced = schedule(before);
    ASSERT_TRUE(qel::applyPattern(replaced, p));
    // 500 and 540 lie inside the pattern and go; 570 lies after its last row and ends part 2 early.
    EXPECT_EQ(rowsOf(replaced), (std::vector<Row>{{0, 0}, {480, 1}, {540, 0}, {570, 3}, {1440, 3}}));

    Shema merged = schedule(before);
    // Merging keeps 500, which lies between the generated rows, where replacing removed it.
    p.mergeWithPoints = true;
    ASSERT_TRUE(qel::applyPattern(merged, p));
    // 540 gives way to the generated row at the same time; the end row takes the pattern's last level.
    EXPECT_EQ(rowsOf(merged), (std::vector<Row>{{0, 0}, {480, 1}, {500, 5}, {540, 0}, {570, 3}, {1440, 0}}));
}

TEST(SchedulePoints, PatternFromMidnightSetsTheMidnightLevel) {
    Shema s = schedule({{0, 5}, {1440, 5}});
    qel::PatternInput p = defaults();
    p.start = 0;
    p.count = 1;
    p.part1 = 60;
    p.part2 = 60;
    ASSERT_TRUE(qel::applyPattern(s, p));
    // A row at time 0 is not added as a switch point. Its level goes into the midnight row, 5
    // becoming 1, and just the row at 60 counts in Ntal.
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 1}, {60, 0}, {1440, 0}}));
}

TEST(SchedulePoints, PatternCountsOnlyWholeSequences) {
    qel::PatternInput p = defaults();
    p.count = 2.5;
    Shema s;
    ASSERT_TRUE(qel::applyPattern(s, p));
    // 2.5 is cut to 2 sequences of two rows each.
    EXPECT_EQ(s.Ntal, 4);

    // Zero and negative counts are refused before anything is written.
    for (double n : {0.0, -1.0}) {
        p.count = n;
        Shema unchanged;
        EXPECT_FALSE(qel::applyPattern(unchanged, p));
        EXPECT_EQ(rowsOf(unchanged), (std::vector<Row>{{0, 1}, {1440, 1}}));
    }
    // From midnight with no whole sequence nothing would remain: the schedule stays.
    p.count = 0.5;
    p.start = 0;
    Shema kept = schedule({{0, 2}, {600, 3}, {1440, 3}});
    EXPECT_FALSE(qel::applyPattern(kept, p));
    EXPECT_EQ(kept.Ntal, 1);
}

// One-minute parts from midnight would give 200 rows. The pattern stops after row 98, so row i
// lies at minute i with level 1 when i is even and 0 when odd. The existing point at 1000 gives
// way in both modes, and the end row takes the level of row 98, which is 1.
TEST(SchedulePoints, PatternStopsAtTheRowLimit) {
    qel::PatternInput p = defaults();
    p.start = 0;
    p.count = 100;
    p.part1 = 1;
    p.part2 = 1;
    for (bool merge : {false, true}) {
        Shema s = schedule({{0, 0}, {1000, 9}, {1440, 9}});
        p.mergeWithPoints = merge;
        ASSERT_TRUE(qel::applyPattern(s, p));
        ASSERT_EQ(s.Ntal, 98) << merge; // row 0, 98 switch points and the end row
        for (int i = 0; i <= 98; ++i)
            ASSERT_EQ(rowsOf(s)[static_cast<size_t>(i)], (Row{static_cast<float>(i), i % 2 ? 0.0f : 1.0f}));
        EXPECT_EQ(rowsOf(s).back(), (Row{1440, 1})) << merge;
    }
}

TEST(SchedulePoints, AddingAPoint) {
    Shema s;
    EXPECT_EQ(qel::addSwitchPoint(s, 720, 2), qel::AddPointResult::Added);
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 1}, {720, 2}, {1440, 1}}));
    // A time that already has a row changes that row's level instead of adding a second one. This
    // holds for the rows at 0 and 1440 as well.
    EXPECT_EQ(qel::addSwitchPoint(s, 720, 3), qel::AddPointResult::LevelChanged);
    EXPECT_EQ(qel::addSwitchPoint(s, 0, 4), qel::AddPointResult::LevelChanged);
    EXPECT_EQ(qel::addSwitchPoint(s, 1440, 5), qel::AddPointResult::LevelChanged);
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 4}, {720, 3}, {1440, 5}}));
    EXPECT_EQ(qel::addSwitchPoint(s, 900, 6), qel::AddPointResult::Added);
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 4}, {720, 3}, {900, 6}, {1440, 5}}));

    // Fills minutes 1 to 99. At the limit a new time is refused, but the level at an existing time
    // can still be changed, and the end row sits at index 100.
    Shema full;
    for (int i = 1; i <= qel::kMaxSwitchPoints; ++i)
        ASSERT_EQ(qel::addSwitchPoint(full, static_cast<float>(i), 2), qel::AddPointResult::Added);
    EXPECT_EQ(qel::addSwitchPoint(full, 500, 3), qel::AddPointResult::NoRoom);
    EXPECT_EQ(qel::addSwitchPoint(full, 50, 3), qel::AddPointResult::LevelChanged);
    EXPECT_EQ(full.Ntal, 99);
    EXPECT_EQ(full.Mat(100, 0), 1440);
}

TEST(SchedulePoints, AppendingAndDropping) {
    Shema s;
    s.Mat(0, 1) = 2;
    // The new point lies 30 minutes after the last row before the end and one level higher, 2 + 1
    // = 3. The end row, 1 by default, finishes at 2, the same as midnight.
    ASSERT_TRUE(qel::appendSwitchPoint(s));
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 2}, {30, 3}, {1440, 2}}));

    Shema fan = schedule({{0, 0}, {600, 1}, {1440, 0}});
    // With Vag set the new level switches between 0 and 1 instead of rising: after 1 at 600 come 0
    // at 630 and 1 at 660.
    fan.Vag = qel::True;
    ASSERT_TRUE(qel::appendSwitchPoint(fan));
    ASSERT_TRUE(qel::appendSwitchPoint(fan));
    EXPECT_EQ(rowsOf(fan), (std::vector<Row>{{0, 0}, {600, 1}, {630, 0}, {660, 1}, {1440, 0}}));

    // Not after the end of the day, and not beyond the rows.
    Shema late = schedule({{0, 0}, {1425, 1}, {1440, 1}});
    EXPECT_FALSE(qel::appendSwitchPoint(late));
    EXPECT_EQ(late.Ntal, 1);
    Shema full;
    for (int i = 1; i <= qel::kMaxSwitchPoints; ++i)
        qel::addSwitchPoint(full, static_cast<float>(i), 2);
    EXPECT_FALSE(qel::appendSwitchPoint(full));

    // Takes away the point at 660. The end row moves up behind 630 and keeps its time and level.
    ASSERT_TRUE(qel::dropLastSwitchPoint(fan));
    EXPECT_EQ(rowsOf(fan), (std::vector<Row>{{0, 0}, {600, 1}, {630, 0}, {1440, 0}}));
    Shema none;
    EXPECT_FALSE(qel::dropLastSwitchPoint(none));
}

TEST(SchedulePoints, RemovingAPoint) {
    Shema s = schedule({{0, 1}, {100, 2}, {200, 3}, {300, 4}, {1440, 5}});
    // Later rows move up by one, the end row included, so indexes above the removed one are no
    // longer valid.
    qel::removeSwitchPoint(s, 1);
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 1}, {200, 3}, {300, 4}, {1440, 5}}));
    qel::removeSwitchPoint(s, 0); // midnight stays
    EXPECT_EQ(s.Ntal, 2);
}

TEST(SchedulePoints, Rescaling) {
    Shema s = schedule({{0, 0}, {300, 10}, {600, 4}, {1440, 4}});
    const qel::LevelRange r = qel::presentLevels(s);
    EXPECT_EQ(r.max, 10);
    EXPECT_EQ(r.min, 0);
    // The arguments are the old range and then the new one, low before high. Level 4 in 0 to 10
    // becomes 2 + 4 * 3 / 10 = 3.2, and the midnight and end rows are scaled too.
    qel::rescaleLevels(s, 0, 10, 2, 5);
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 2}, {300, 5}, {600, 3.2f}, {1440, 3.2f}}));

    Shema t = schedule({{0, 2}, {300, 6}, {600, 4}, {1440, 4}});
    qel::rescaleLevels(t, 2, 6, 0, 1);
    EXPECT_EQ(rowsOf(t), (std::vector<Row>{{0, 0}, {300, 1}, {600, 0.5f}, {1440, 0.5f}}));

    // The highest level is reported as at least 0, so a schedule with -1 throughout gives a range
    // of -1 to 0.
    Shema negative = schedule({{0, -1}, {300, -1}, {1440, -1}});
    EXPECT_EQ(qel::presentLevels(negative).max, 0);
    EXPECT_EQ(qel::presentLevels(negative).min, -1);

    // Equal levels leave no range to stretch from, so one level is written to all rows, midnight
    // and end included.
    Shema flat = schedule({{0, 5}, {300, 5}, {1440, 5}});
    qel::setAllLevels(flat, 8);
    EXPECT_EQ(rowsOf(flat), (std::vector<Row>{{0, 8}, {300, 8}, {1440, 8}}));
}

TEST(SchedulePoints, DefaultSchedules) {
    const qel::UnattendedServices none;
    auto fan = qel::defaultFanSchedule();
    EXPECT_EQ(fan->Namn, "");
    EXPECT_EQ(rowsOf(*fan), (std::vector<Row>{{0, 0}, {480, 1}, {1080, 0}, {1440, 0}}));
    // The name comes first, then the high and the low level as text. The high level applies from
    // 480 to 1080 and the low one from midnight and after 1080, while the end row is 0.
    auto load = qel::defaultLoadSchedule("3", "5", "2", false, none.services);
    EXPECT_EQ(load->Namn, "3");
    EXPECT_EQ(rowsOf(*load), (std::vector<Row>{{0, 2}, {480, 5}, {1080, 2}, {1440, 0}}));
    // Two equal levels, or a true flag even with usable levels, give the fallback of 0 with 1.5
    // during the day.
    for (auto s : {qel::defaultLoadSchedule("", "4", "4", false, none.services),
                   qel::defaultLoadSchedule("", "5", "2", true, none.services)})
        EXPECT_EQ(rowsOf(*s), (std::vector<Row>{{0, 0}, {480, 1.5f}, {1080, 0}, {1440, 0}}));
}

} // namespace
