/*
 * Edits the switch points of a schedule directly in its Mat rows. Ntal counts the switch points
 * only, so functions that add or remove points have to keep Ntal and the end row behind them in
 * step. Sorting and pattern building work on a separate list of rows and write it back at the end.
 * Apart from the sort and the check before storing, the functions expect rows already in time
 * order.
 */
#include "loads/schedule_points.h"

#include "loads/schedule_times.h"
#include "platform/vb.h"

#include <algorithm>
#include <vector>

namespace qel {

namespace {

struct Row {
    float time;
    float level;
};

Row rowOf(const Shema &s, int i) {
    return {s.Mat(i, 0), s.Mat(i, 1)};
}

void setRow(Shema &s, int i, Row r) {
    s.Mat(i, 0) = r.time;
    s.Mat(i, 1) = r.level;
}

// A time is in range when it is at or after 0 and not after 1440; a NaN time is not.
bool timeInDay(float t) {
    return t >= 0 && t <= kDayEndMinutes;
}

// Lowering Ntal is enough: the dropped point's row, already at 1440, becomes the new end row and
// brings its own level with it.
void dropPointsAtDayEnd(Shema &s) {
    while (s.Ntal > 0 && s.Mat(s.Ntal, 0) == kDayEndMinutes)
        --s.Ntal;
}

} // namespace

bool switchTimesOutOfOrder(const Shema &s) {
    for (int i = 1; i <= s.Ntal - 1; ++i)
        if (s.Mat(i, 0) > s.Mat(i + 1, 0) || !timeInDay(s.Mat(i, 0)))
            return true;
    // The last point has no successor to be compared with, so only its range is tested.
    return s.Ntal >= 1 && !timeInDay(s.Mat(s.Ntal, 0));
}

void sortSwitchPoints(Shema &s) {
    std::vector<Row> points;
    for (int i = 1; i <= s.Ntal; ++i) {
        Row r = rowOf(s, i);
        // A NaN is not at or above 0 either.
        if (!(r.level >= 0))
            r.level = 0;
        if (!(r.time >= 0))
            r.time = 0;
        if (r.time > kDayEndMinutes)
            r.time = kDayEndMinutes;
        points.push_back(r);
    }
    // By time alone; points with equal times keep their order.
    std::stable_sort(points.begin(), points.end(),
                     [](const Row &a, const Row &b) { return a.time < b.time; });
    for (size_t k = 0; k < points.size(); ++k)
        setRow(s, static_cast<int>(k) + 1, points[k]);
    // Must follow the sort, which gathers the points at 1440 at the end where this can find them.
    dropPointsAtDayEnd(s);
}

bool prepareForStoring(Shema &s, const std::function<bool()> &renumber) {
    const int n = s.Ntal;
    for (int i = 1; i <= n; ++i) {
        if (!(s.Mat(i, 1) >= 0))
            s.Mat(i, 1) = 0;
        if (!(s.Mat(i, 0) >= 0))
            s.Mat(i, 0) = 0;
        if (s.Mat(i, 0) > kDayEndMinutes)
            s.Mat(i, 0) = kDayEndMinutes;
        // Renumbering counts on from the point before: 600, 500, 700 becomes 600, 601, 602. All
        // later points then ascend, so the question comes at most once per call.
        if (i >= 2 && s.Mat(i, 0) < s.Mat(i - 1, 0)) {
            if (!renumber())
                return false;
            const float before = s.Mat(i - 1, 0);
            for (int j = i; j <= n; ++j)
                s.Mat(j, 0) = vb::toSingle(static_cast<double>(before) + 1 + (j - i));
            // A point renumbered past the end of the day lies at its end, like the later ones will.
            if (s.Mat(i, 0) > kDayEndMinutes)
                s.Mat(i, 0) = kDayEndMinutes;
        }
    }
    dropPointsAtDayEnd(s);
    return true;
}

// Builds the new rows in three steps: the points before the start, the generated points, then the
// rest of the old schedule. With points at 480 and 1080, a pattern from 600 with two sequences of
// 60 + 60 yields 480, 600, 660, 720, 780, 1080, hence Ntal = 6.
bool applyPattern(Shema &s, const PatternInput &p) {
    if (!(p.count > 0))
        return false;
    constexpr size_t kRows = 99; // row 0 and up to 98 switch points; the end row comes on top
    const double start = p.start;
    std::vector<Row> list;
    int c = 0;
    // c ends at the first old row not before the start. A start of 0 takes not even row 0, and the
    // first generated point becomes the new row 0.
    while (c <= s.Ntal && s.Mat(c, 0) < start && list.size() < kRows) {
        list.push_back(rowOf(s, c));
        ++c;
    }
    for (int k = 1; k <= p.count; ++k) {
        const double t0 = start + (k - 1) * (p.part1 + p.part2);
        if (list.size() >= kRows || t0 >= kDayEndMinutes)
            break;
        list.push_back({vb::toSingle(t0), p.level1});
        const double t1 = t0 + p.part1;
        // When the second part would start at 1440 or later, level 1 simply holds to the end of
        // the day.
        if (list.size() >= kRows || t1 >= kDayEndMinutes)
            break;
        list.push_back({vb::toSingle(t1), p.level2});
    }
    if (list.empty())
        return false;

    const int end = s.Ntal + 1;
    std::vector<Row> result;
    if (!p.mergeWithPoints) {
        result = list;
        const float last = list.back().time;
        int r = c;
        // Skips the old points covered by the pattern, including one exactly at its last switch
        // time.
        while (r < static_cast<int>(kRows) && r <= end && s.Mat(r, 0) <= last)
            ++r;
        while (r < end && s.Mat(r, 0) < kDayEndMinutes && result.size() < kRows) {
            result.push_back(rowOf(s, r));
            ++r;
        }
        result.push_back({kDayEndMinutes, result.back().level});
    } else {
        list.push_back({kDayEndMinutes, list.back().level});
        result.push_back(list.front());
        size_t a = 1;
        int b = 1;
        // Merges two lists sorted by time. The rows copied from before the start occur in both,
        // and the equal-time branch below keeps them from appearing twice. The loop ends once both
        // lists have reached 1440, and the end row is added after it.
        while (result.size() < kRows && a < list.size() && b <= end &&
               (list[a].time < kDayEndMinutes || s.Mat(b, 0) < kDayEndMinutes)) {
            if (list[a].time > s.Mat(b, 0)) {
                result.push_back(rowOf(s, b));
                ++b;
            } else {
                if (list[a].time == s.Mat(b, 0))
                    ++b;
                result.push_back(list[a]);
                ++a;
            }
        }
        result.push_back(list.back());
    }
    // Row 0 and the end row are not switch points, hence the 2.
    s.Ntal = static_cast<std::int16_t>(result.size() - 2);
    for (size_t i = 0; i < result.size(); ++i)
        setRow(s, static_cast<int>(i), result[i]);
    return true;
}

AddPointResult addSwitchPoint(Shema &s, float t, float level) {
    int i = 0;
    // For t up to 1440 the end row stops this search at Ntal + 1 at the latest.
    while (i <= s.Ntal && t > s.Mat(i, 0))
        ++i;
    if (s.Mat(i, 0) == t) {
        s.Mat(i, 1) = level;
        return AddPointResult::LevelChanged;
    }
    // Tested after the level change, so a full schedule still accepts new levels at existing
    // times.
    if (s.Ntal >= kMaxSwitchPoints)
        return AddPointResult::NoRoom;
    // Runs from the end row downwards, because going upwards would overwrite rows not yet moved.
    for (int j = s.Ntal + 1; j >= i; --j)
        setRow(s, j + 1, rowOf(s, j));
    setRow(s, i, {t, level});
    ++s.Ntal;
    return AddPointResult::Added;
}

bool appendSwitchPoint(Shema &s) {
    const int n = s.Ntal + 1;
    // Without switch points the last row is row 0, so the first new point lies at 30. A point
    // landing exactly on 1440 is still accepted.
    const double time = static_cast<double>(s.Mat(n - 1, 0)) + 30;
    if (s.Ntal >= kMaxSwitchPoints || time > kDayEndMinutes)
        return false;
    const float previous = s.Mat(n - 1, 1);
    float level;
    // A fan schedule goes to 0 after full speed and to 1 after any other level.
    if (s.Vag.value != 0)
        level = previous == 1.0f ? 0.0f : 1.0f;
    else
        level = vb::toSingle(static_cast<double>(previous) + 1);
    s.Ntal = static_cast<std::int16_t>(n);
    // The end row is written one place further on, since the new point takes over its old row.
    setRow(s, n + 1, {kDayEndMinutes, s.Mat(0, 1)});
    setRow(s, n, {vb::toSingle(time), level});
    return true;
}

bool dropLastSwitchPoint(Shema &s) {
    if (s.Ntal <= 0)
        return false;
    --s.Ntal;
    setRow(s, s.Ntal + 1, {kDayEndMinutes, s.Mat(0, 1)});
    return true;
}

void removeSwitchPoint(Shema &s, int k) {
    if (k < 1 || k > s.Ntal)
        return;
    // Reaches row Ntal + 1 on the last pass, so the end row moves along.
    for (int i = k; i <= s.Ntal; ++i)
        setRow(s, i, rowOf(s, i + 1));
    --s.Ntal;
}

LevelRange presentLevels(const Shema &s) {
    // Starting the maximum at 0 keeps it from going negative; the minimum starts from a real level
    // instead.
    LevelRange r{0, s.Mat(0, 1)};
    for (int i = 0; i <= s.Ntal; ++i) {
        r.max = std::max(r.max, s.Mat(i, 1));
        r.min = std::min(r.min, s.Mat(i, 1));
    }
    return r;
}

// Mapping 0..2 to 10..20 turns level 1 into 15. The end row is mapped too, though presentLevels
// leaves it out, so its level may land outside the new range.
void rescaleLevels(Shema &s, double presentMin, double presentMax, double newMin, double newMax) {
    for (int i = 0; i <= s.Ntal + 1; ++i) {
        const double level = s.Mat(i, 1);
        s.Mat(i, 1) =
            vb::toSingle(newMin + (level - presentMin) * (newMax - newMin) / (presentMax - presentMin));
    }
}

void setAllLevels(Shema &s, float value) {
    for (int i = 0; i <= s.Ntal + 1; ++i)
        s.Mat(i, 1) = value;
}

namespace {

std::shared_ptr<Shema> officeHours(const std::string &name, float night, float day) {
    auto s = std::make_shared<Shema>();
    s->Namn = name;
    s->Ntal = 2;
    const Row rows[] = {{0, night}, {480, day}, {1080, night}, {1440, 0}};
    for (int i = 0; i < 4; ++i)
        setRow(*s, i, rows[i]);
    return s;
}

} // namespace

std::shared_ptr<Shema> defaultFanSchedule() {
    return officeHours("", 0, 1);
}

std::shared_ptr<Shema> defaultLoadSchedule(const std::string &name, const std::string &dayText,
                                           const std::string &nightText, bool localCooling,
                                           const Services &services) {
    // The texts are compared as typed, not as numbers, so "1" and "1.0" count as different and are
    // both read.
    if (localCooling || dayText == nightText)
        return officeHours(name, 0, 1.5f);
    return officeHours(name, vb::toSingle(numberOfText(nightText, services)),
                       vb::toSingle(numberOfText(dayText, services)));
}

} // namespace qel
