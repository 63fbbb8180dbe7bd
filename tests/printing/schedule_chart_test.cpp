#include "printing/schedule_chart.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace qel;
using qeltest::PrinterPage;

namespace {

constexpr double kTol = 1e-4;

// A schedule of the given levels, switching at the given minutes (row 0 at midnight, the end at 1440).
Shema makeSchedule(std::vector<std::pair<float, float>> rows, float vmax) {
    Shema s;
    s.Ntal = static_cast<std::int16_t>(rows.size()) - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = rows[i].first;
        s.Mat(static_cast<int>(i), 1) = rows[i].second;
    }
    s.Mat(s.Ntal + 1, 0) = 1440;
    s.MaxEVärde = vmax;
    return s;
}

struct Line {
    double x1, y1, x2, y2;
    int width;
};

std::vector<Line> linesOf(const PrinterPage &page) {
    std::vector<Line> out;
    for (const auto &c : page.calls("line"))
        out.push_back({c.args[0], c.args[1], c.args[2], c.args[3], c.drawWidth});
    return out;
}

// The lines that run from (x1, y1) to (x2, y2).
int countLines(const std::vector<Line> &lines, double x1, double y1, double x2, double y2) {
    int n = 0;
    for (const Line &l : lines)
        if (std::abs(l.x1 - x1) < kTol && std::abs(l.y1 - y1) < kTol && std::abs(l.x2 - x2) < kTol &&
            std::abs(l.y2 - y2) < kTol)
            ++n;
    return n;
}

TEST(ScheduleChart, MapsTimeAndLevelIntoTheRectangle) {
    PrinterPage page;
    // x0 1.6, w 5: 00:00 at 1.6 + 5/11.5, 24:00 5/1.15 further; y0 6.5, h 3.5: level 0 3.5/11.5 above the
    // bottom, vmax 3.5/1.15 above that.
    struct Case {
        double t, v;
        double x, y;
    } cases[] = {
        {0, 0, 2.034783, 9.695652},
        {1440, 10, 6.382609, 6.652174},
        {720, 5, 4.208696, 8.173913},
        {-20, -1, 1.974396, 10.0},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(ScheduleTimeToPageX(page.prints, c.t, 1.6, 5), c.x, kTol);
        EXPECT_NEAR(ScheduleLevelToPageY(page.prints, c.v, 6.5, 3.5, 10), c.y, kTol);
    }
    // Clamped into the printable area: x below Min_X + 0.01 and y beyond Max_Y - 0.01.
    EXPECT_NEAR(ScheduleTimeToPageX(page.prints, 0, 0, 5), 1.41, kTol);
    EXPECT_NEAR(ScheduleLevelToPageY(page.prints, -100, 20, 3.5, 10), 28.34, kTol);
}

TEST(ScheduleChart, FrameMarkersAxesTicksAndCurve) {
    PrinterPage page;
    // Level 2 from 00:00, 8 from 07:00 (420 min), 0 from 18:00 (1080 min) to 24:00; maximum 10.
    const Shema s = makeSchedule({{0, 2}, {420, 8}, {1080, 0}}, 10);
    DrawScheduleChart(page.job, s, 1, 1.6, 6.5, 5, 3.5);
    const auto boxes = page.calls("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].args[0], 1.6, kTol);
    EXPECT_NEAR(boxes[0].args[1], 6.5, kTol);
    EXPECT_NEAR(boxes[0].args[2], 6.6, kTol);
    EXPECT_NEAR(boxes[0].args[3], 10.0, kTol);
    EXPECT_FALSE(boxes[0].filled);
    EXPECT_EQ(boxes[0].drawWidth, 1);

    const auto X = [](double t) { return 1.6 + 5 / 11.5 + 5 * (t / 1440) / 1.15; };
    const auto Y = [](double v) { return 6.5 + 3.5 - 3.5 / 11.5 - 3.5 * (v / 10) / 1.15; };
    const std::vector<Line> lines = linesOf(page);
    // 3 markers, 2 axes, 25 hour ticks, 9 three-hour ticks, 6 level ticks (0, 2, ..., 10), 3 steps and
    // 2 risers.
    EXPECT_EQ(lines.size(), 3u + 2 + 25 + 9 + 6 + 5);
    for (double t : {480.0, 1080.0, 1440.0})
        EXPECT_EQ(countLines(lines, X(t), Y(0), X(t), Y(10)), 1) << t;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].width, 1);
    for (std::size_t i = 3; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].width, 8);
    EXPECT_EQ(countLines(lines, X(0), Y(0), X(0), Y(10)), 1);
    EXPECT_EQ(countLines(lines, X(0), Y(0), X(1440), Y(0)), 1);
    EXPECT_EQ(countLines(lines, X(60), Y(0), X(60), Y(-0.1)), 1);
    EXPECT_EQ(countLines(lines, X(180), Y(0), X(180), Y(-10 / 33.0)), 1);
    EXPECT_EQ(countLines(lines, X(0), Y(6), X(-20), Y(6)), 1);
    // The curve: level 2 to 07:00, up to 8, level 8 to 18:00, down to 0, level 0 to 24:00.
    EXPECT_EQ(countLines(lines, X(0), Y(2), X(420), Y(2)), 1);
    EXPECT_EQ(countLines(lines, X(420), Y(2), X(420), Y(8)), 1);
    EXPECT_EQ(countLines(lines, X(420), Y(8), X(1080), Y(8)), 1);
    EXPECT_EQ(countLines(lines, X(1080), Y(8), X(1080), Y(0)), 1);
    EXPECT_EQ(countLines(lines, X(1080), Y(0), X(1440), Y(0)), 1);
    EXPECT_EQ(page.canvas.drawWidth(), 8);
}

TEST(ScheduleChart, LevelTicksByKindAndStep) {
    // Fan schedules: three ticks with a level step of 50, two otherwise. Load schedules: a Single loop in
    // steps of vmax/5; for vmax 0.03 the Single sum passes 0.03 after five ticks (0.006 is 0.00600000005 as
    // a Single, and 0.006 + ... + 0.006 five times gives 0.0300000012 > 0.0299999993).
    struct Case {
        int kind;
        float step, vmax;
        int ticks;
    } cases[] = {
        {0, 50, 100, 3}, {0, 0.5f, 1, 2}, {1, 0.5f, 10, 6}, {2, 0.5f, 0.03f, 5}, {3, 0.5f, 1.1f, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " / " + std::to_string(c.vmax));
        PrinterPage page;
        Shema s = makeSchedule({{0, 0}}, c.vmax);
        s.UppEVärde = c.step;
        DrawScheduleChart(page.job, s, c.kind, 1.6, 6.5, 5, 3.5);
        // Level ticks are the lines that end 20 minutes left of the level axis.
        const double tickEnd = ScheduleTimeToPageX(page.prints, -20, 1.6, 5);
        int ticks = 0;
        for (const Line &l : linesOf(page))
            if (std::abs(l.x2 - tickEnd) < kTol)
                ++ticks;
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(ScheduleChart, OneStepWithoutRiserAndAZeroMaximumDrawsFrameAndAxesOnly) {
    PrinterPage page;
    DrawScheduleChart(page.job, makeSchedule({{0, 1}}, 10), 1, 1.6, 6.5, 5, 3.5);
    EXPECT_EQ(linesOf(page).size(), 3u + 2 + 25 + 9 + 6 + 1);

    PrinterPage zero;
    DrawScheduleChart(zero.job, makeSchedule({{0, 1}, {600, 0}}, 0), 1, 1.6, 6.5, 5, 3.5);
    EXPECT_EQ(zero.calls("box").size(), 1u);
    const std::vector<Line> lines = linesOf(zero);
    ASSERT_EQ(lines.size(), 2u);
    // The axes span the plot: level axis from its foot up h/1.15, time axis over 24 hours.
    EXPECT_EQ(countLines(lines, 2.034783, 9.695652, 2.034783, 6.652174), 1);
    EXPECT_EQ(countLines(lines, 2.034783, 9.695652, 6.382609, 9.695652), 1);
}

TEST(ScheduleChart, DrawsOnThePreviewPageWhilePreviewing) {
    PrinterPage page;
    RecordingCanvas printer{800, 1130, 96.0};
    PrintDevices d = page.devices();
    d.printer = &printer;
    PrintJob job{page.popt, d};
    page.prints.preview = True;
    DrawScheduleChart(job, makeSchedule({{0, 1}}, 10), 1, 1.6, 6.5, 5, 3.5);
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_FALSE(page.calls("line").empty());
}

TEST(ScheduleChart, TheSlotsSchedule) {
    ShemaGrupp GS;
    auto s = std::make_shared<Shema>();
    s->Namn = "Kontor";
    GS.setLShema(2, 1, 2, 3, s);
    EXPECT_EQ(&ScheduleOfSlot(GS, 2, 1, 2, 3), s.get());
    EXPECT_THROW(ScheduleOfSlot(GS, 1, 1, 2, 3), vb::RuntimeError);
    EXPECT_THROW(ScheduleOfSlot(GS, 3, 1, 2, 3), vb::RuntimeError);
}

} // namespace
