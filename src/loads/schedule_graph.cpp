/*
 * Draws the two pictures of the schedule editor: the axes around the curve and the preview of a
 * regular pattern. Both functions first set a user scale on the canvas, and everything after that
 * is given in minutes across and levels upwards. They only read the schedule or pattern passed in
 * and keep nothing between calls. The preview returns early, leaving the canvas alone, when there
 * is no pattern to draw.
 */
#include "loads/schedule_graph.h"

#include "common/canvas.h"
#include "loads/schedule_times.h"
#include "platform/vb.h"

#include <algorithm>
#include <vector>

namespace qel {

namespace {

// Works out to 90 minutes, so the left margin is as wide as an hour and a half of the time axis.
constexpr double kLeftMargin = 500.0 / 8000.0 * 1440.0; // X0, minutes

// A label with its left edge at the picture's left edge, centred on the level y.
void levelLabel(Canvas &c, double x0, double y, const std::string &text) {
    c.setCurrentX(-x0);
    c.setCurrentY(y + c.textHeight("H") / 2);
    c.printText(text, false);
}

} // namespace

ScheduleGraphArea drawScheduleGraphAxes(Canvas &c, const Shema &s, bool fan, float top,
                                        const std::function<std::string(int)> &Strings,
                                        const Services &services) {
    const double M = top;
    const double X0 = kLeftMargin;
    // The lower margin follows the top level, so the proportions of the picture stay the same: a
    // top of 5 gives 0.3.
    const double Y0 = M * 300.0 / 5000.0;
    c.scale(-X0, M + Y0 / 4, 1440 + X0 / 4, -Y0);
    c.setDrawWidth(1);

    if (fan) {
        c.line(-0.1 * X0, 0, -0.1 * X0, 1);
        std::vector<std::pair<double, int>> ticks;
        if (s.UppEVärde == 0.5f)
            ticks = {{0, 2234}, {0.5, 2300}, {1, 2301}};
        else
            ticks = {{0, 2299}, {1, 2302}};
        for (auto [y, text] : ticks) {
            c.line(-0.2 * X0, y, -0.1 * X0, y);
            levelLabel(c, X0, y, Strings(text));
        }
    } else {
        c.line(-0.1 * X0, 0, -0.1 * X0, M);
        std::vector<std::pair<double, bool>> ticks; // level, labelled
        if (s.ScaleVärde == 1 || s.ScaleVärde == 5) {
            // Tenths of the top level, rounded to two decimals by adding 0.5 before cutting: a top
            // of 1.25 puts the first tick at 0.13 (12.5 + 0.5 = 13, divided by 100).
            for (int k = 0; k <= 10; ++k)
                ticks.emplace_back(vb::Fix(M * k * 10 + 0.5) / 100, s.ScaleVärde == 1 || k % 2 == 0);
        } else if (s.ScaleVärde == 2) {
            for (int k = 0; k <= 4; ++k)
                ticks.emplace_back(vb::Fix(M * k * 25 + 0.5) / 100, true);
        }
        for (auto [y, labelled] : ticks) {
            c.line(-0.3 * X0, y, -0.1 * X0, y);
            if (labelled)
                levelLabel(c, X0, y, Format_Level(y, "0.00", services));
        }
    }

    // The time axis lies a little below level 0, so a curve running at 0 is not drawn over it.
    const double axis = -0.1 * Y0;
    c.line(0, axis, 1440, axis);
    for (int t = 0; t <= 1440; t += 60)
        c.line(t, axis, t, -0.2 * Y0);
    // Every third hour gets a longer tick over the short one, matching the labels below.
    for (int t = 0; t <= 1440; t += 180)
        c.line(t, axis, t, -0.3 * Y0);
    for (int h = 0; h <= 24; h += 3) {
        const std::string text = std::to_string(h);
        c.setCurrentX(60.0 * h - c.textWidth(text) / 2);
        c.setCurrentY(-0.3 * Y0);
        c.printText(text, false);
    }
    return {M};
}

PreviewResult drawPatternPreview(Canvas &c, const PatternPreview &p) {
    // Written as a negation so that a NaN count is turned away as well.
    if (!(p.count > 0))
        return PreviewResult::Unchanged;
    const double l1 = p.level1;
    const double l2 = p.level2;
    if (l1 == l2)
        return PreviewResult::Hidden;
    constexpr RgbColor kGrey = rgbColor(128, 128, 128);
    const double hi = std::max(l1, l2);
    const double lo = std::min(l1, l2);
    const double r = hi - lo;
    c.cls();
    // The levels differ here, so the scale has a height. Levels 1 and 3 give r = 2 and a picture
    // from 4 down to 0.
    c.scale(-100, hi + r / 2, 1540, lo - r / 2);
    c.setDrawWidth(1);

    const double sequence = p.part1 + p.part2;
    const double end = p.start + p.count * sequence;
    // Captions go to the side with more free time: a pattern from 480 to 720 leaves 480 minutes
    // before it and 720 after it, so they stand on the right.
    const bool captionsLeft = p.start > 1440 - end;
    for (auto [level, caption] : {std::pair{l1, p.caption1}, std::pair{l2, p.caption2}}) {
        c.line(0, level, 1440, level, kGrey);
        c.setCurrentX(captionsLeft ? -50 : 1490 - c.textWidth(caption));
        c.setCurrentY(level + c.textHeight("H") / 2);
        c.printText(caption, false);
    }

    // Dimensions of the first sequence, outside the levels.
    const double out1 = l1 > l2 ? 1 : -1;
    const double out2 = -out1;
    const double t0 = p.start;
    const double t1 = t0 + p.part1;
    const double t2 = t1 + p.part2;
    // A part's marks from `from` at its start and end, its line beside its level and its length.
    const auto dimension = [&](double from, double level, double out, double a, double b,
                               const std::string &text) {
        c.line(a, from, a, level + out * 0.4 * r, kGrey);
        c.line(b, from, b, level + out * 0.4 * r, kGrey);
        c.line(a - 50, level + out * 0.35 * r, b + 100, level + out * 0.35 * r, kGrey);
        c.setCurrentX(b + 50);
        c.setCurrentY(level + out * 0.35 * r);
        c.printText(text, false);
    };
    dimension(l1, l1, out1, t0, t1, p.part1Text);
    dimension(l1 > l2 ? l1 : l2, l2, out2, t1, t2, p.part2Text);

    c.setDrawWidth(2);
    const double mid = (l1 + l2) / 2;
    int k = 1;
    // Draws the sequences that end before 1440. k outlives the loop and then names the first
    // sequence not drawn. With start 1200, parts of 60 and 60 and a count of 3, the second would
    // end at exactly 1440, so the loop stops at k = 2.
    for (;; ++k) {
        const double s0 = p.start + (k - 1) * sequence;
        const double s1 = s0 + p.part1;
        const double s2 = vb::Round(s0 + sequence);
        if (!(s0 + sequence < 1440 && k <= p.count))
            break;
        // The first sequence starts from halfway between the levels and the last one returns
        // there, which sets the pattern's ends apart from its inner switches.
        c.line(s0, k == 1 ? mid : l2, s0, l1);
        c.line(s0, l1, s1, l1);
        c.line(s1, l1, s1, l2);
        c.line(s1, l2, s2, l2);
        c.line(s2, l2, s2, k == p.count ? mid : l1);
    }
    const double s0 = p.start + (k - 1) * sequence;
    // If k has passed the count, the pattern is finished; otherwise the day cut it off, and the
    // part up to 1440 is still drawn, without a closing edge.
    if (k <= p.count && s0 < 1440) {
        const double s1 = s0 + p.part1;
        c.line(s0, l2, s0, l1);
        if (s1 < 1440) {
            c.line(s0, l1, s1, l1);
            c.line(s1, l1, s1, l2);
            c.line(s1, l2, 1440, l2);
        } else {
            c.line(s0, l1, 1440, l1);
        }
    }
    return PreviewResult::Drawn;
}

} // namespace qel
