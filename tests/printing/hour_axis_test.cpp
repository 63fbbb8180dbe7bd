/*
 * Checks the scale of ticks, numbers and title that PrintPercentTable draws along a diagram's x
 * axis, by reading back the lines and texts left on a recording canvas. ScreenAxis sets up the
 * canvas and its diagram target; a test draws one scale into the target, then asks ticks(),
 * ticksTo() or labels() for positions in diagram units. The canvas keeps its calls, so each scale
 * gets a fresh ScreenAxis. The helpers keep the drawing order and the tests rely on it: the title
 * is the first text, and step 0 gives the first ticks.
 */
#include "printing/hour_axis.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qel;

namespace {

constexpr double kTol = 1e-6;

// The air-flow diagram of a screen box maps x to 100 + 6x and leaves y as it is, so the recorded calls
// turn back into diagram units by hand.
struct ScreenAxis : qeltest::PrinterPage {
    RecordingCanvas box{800, 600, 96.0};
    DiagramTarget target;

    // PrinterPage, as the base, is built first, so its popt can already supply the language here;
    // a text comes out as its number between bars, such as |1757|.
    explicit ScreenAxis(std::int16_t effskala = 40) {
        box.scale(0, 0, 1000, 1000);
        target = DiagramTarget::screen(box, 4, effskala, 1, PrintNotices{nullptr, &popt.Language()});
    }
    struct Tick {
        double x, base, end;
    };
    // Counts lines, not steps: one step can give several lines at the same x, one for each tick
    // length.
    std::vector<Tick> ticks() const {
        std::vector<Tick> out;
        for (const auto &c : box.calls())
            if (c.op == "line") {
                EXPECT_EQ(c.args[0], c.args[2]); // every tick is vertical
                out.push_back({(c.args[0] - 100) / 6, c.args[1], c.args[3]});
            }
        return out;
    }
    // The end height tells the tick lengths apart: below the frame, -0.5 marks every step, -1
    // every 5th and -1.5 every 10th.
    std::vector<Tick> ticksTo(double end) const {
        std::vector<Tick> out;
        for (const auto &t : ticks())
            if (std::abs(t.end - end) < kTol)
                out.push_back(t);
        return out;
    }
    struct Label {
        std::string text;
        double x, y; // the text's top centre in diagram units
    };
    // A text is recorded at its left edge, so half its width, still in box units, is added before
    // the mapping is undone: a text 12 wide at 394 gives (394 + 6 - 100) / 6 = 50.
    std::vector<Label> labels() const {
        std::vector<Label> out;
        for (const auto &c : box.calls())
            if (c.op == "text")
                out.push_back({c.text, (c.args[0] + box.textWidth(c.text) / 2 - 100) / 6, c.args[1]});
        return out;
    }
};

TEST(HourAxis, TheYearScaleBelowATemperatureFrame) {
    ScreenAxis a;
    PrintPercentTable(a.target, -1, 31, 0x808080);
    // One step is 100 hours, as the number at step 10 reads 1000, and 10 / 8.76 is its share of
    // 8760 hours on a width of 100. Step 88 would stand at 100.46, so 87 is the last.
    const double step = 10 / 8.76;
    auto shortTicks = a.ticksTo(-0.5);
    ASSERT_EQ(shortTicks.size(), 88u); // steps 0 to 87
    EXPECT_NEAR(shortTicks.back().x, 87 * step, kTol);
    EXPECT_NEAR(shortTicks.back().x, 99.315, 1e-3);
    // Longer ticks come in addition to the short one, not in its place: step 10 counts among the
    // 88, the 18 and the 9.
    EXPECT_EQ(a.ticksTo(-1).size(), 18u); // every 5th: 0, 5, ..., 85
    auto longTicks = a.ticksTo(-1.5);
    ASSERT_EQ(longTicks.size(), 9u); // every 10th: 0, ..., 80
    EXPECT_NEAR(longTicks[3].x, 30 * step, kTol);
    for (const auto &t : a.ticks())
        EXPECT_EQ(t.base, 0);
    for (const auto &c : a.box.calls())
        if (c.op == "line") {
            EXPECT_EQ(c.color, 0x808080);
        }

    auto labels = a.labels();
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels[0].text, "|1757|"); // the title first, over the middle
    EXPECT_NEAR(labels[0].x, 50, kTol);
    EXPECT_NEAR(labels[0].y, -5, kTol);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(labels[k + 1].text, std::to_string(1000 * k));
        EXPECT_NEAR(labels[k + 1].x, 10 * k * step, kTol);
        EXPECT_NEAR(labels[k + 1].y, -2.5, kTol);
    }
}

TEST(HourAxis, TheLaterHalfAtDoubleWidth) {
    ScreenAxis a;
    PrintPercentTable(a.target, -1, 12, 0);
    // Here x counts from step 18, so step n stands at (n - 18) * 20 / 3.65. Numbers belong to
    // multiples of ten, which makes step 20 the first to carry one.
    const double step = 20 / 3.65;
    auto shortTicks = a.ticksTo(-0.5);
    ASSERT_EQ(shortTicks.size(), 18u); // steps 18 to 35
    EXPECT_NEAR(shortTicks.front().x, 0, kTol);
    EXPECT_NEAR(shortTicks.back().x, 17 * step, kTol); // about 93.2
    auto labels = a.labels();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[1].text, "2000");        // step 18 at x 0 has no number
    EXPECT_NEAR(labels[1].x, 2 * step, kTol); // about 10.96
}

TEST(HourAxis, TicksBeyondTheDiagramsWidthAreLeftOut) {
    struct Case {
        int code;
        size_t ticks;
        // Measured from the first step drawn, which stands at x 0, so it is (ticks - 1) step
        // widths: code 22 has 26 ticks 3.91 apart and ends at 97.8.
        double lastX;
    } cases[] = {
        {41, 15, 14 * 10 / 1.46},  // step 15 would stand at 102.7
        {22, 26, 25 * 20 / 5.11},  // steps 25..50; 51 at 101.8
        {32, 44, 43 * 20 / 8.76},  // steps 40..83; 84 at 100.5
        {42, 8, 7 * 20 / 1.46},    // steps 7..14; 15 at 109.6
        {62, 14, 13 * 20 / 2.607}, // steps 10..23
        {51, 11, 10 * 10 / 1.043}, // all inside: 95.9
    };
    for (const auto &c : cases) {
        ScreenAxis a;
        PrintPercentTable(a.target, -1, c.code, 0);
        auto shortTicks = a.ticksTo(-0.5);
        ASSERT_EQ(shortTicks.size(), c.ticks) << c.code;
        EXPECT_NEAR(shortTicks.back().x, c.lastX, kTol) << c.code;
        EXPECT_LE(shortTicks.back().x, 100);
    }
}

TEST(HourAxis, ThePercentageScale) {
    // Both codes give the same scale, with a short and a long tick at every 10 from 0 to 100.
    for (int code : {1, 2}) {
        ScreenAxis a;
        PrintPercentTable(a.target, -1, code, 0);
        auto shortTicks = a.ticksTo(-0.5);
        auto longTicks = a.ticksTo(-1.5);
        ASSERT_EQ(shortTicks.size(), 11u);
        ASSERT_EQ(longTicks.size(), 11u);
        auto labels = a.labels();
        ASSERT_EQ(labels.size(), 12u);
        EXPECT_EQ(labels[0].text, "[%]");
        for (int k = 0; k <= 10; ++k) {
            EXPECT_NEAR(shortTicks[k].x, 10 * k, kTol);
            EXPECT_EQ(labels[k + 1].text, std::to_string(10 * k));
            EXPECT_NEAR(labels[k + 1].x, 10 * k, kTol);
        }
    }
}

// Only step 0 remains for such a code, but the title still depends on it: 99 gets the hour title,
// 7 the percent sign.
TEST(HourAxis, AnUnknownCodeDrawsTheTicksAndNumberAtZero) {
    struct Case {
        int code;
        const char *title;
    } cases[] = {{99, "|1757|"}, {7, "[%]"}};
    for (const auto &c : cases) {
        ScreenAxis a;
        PrintPercentTable(a.target, -1, c.code, 0);
        auto ticks = a.ticks();
        ASSERT_EQ(ticks.size(), 3u);
        EXPECT_EQ(ticks[0].end, -0.5);
        EXPECT_EQ(ticks[1].end, -1);
        EXPECT_EQ(ticks[2].end, -1.5);
        auto labels = a.labels();
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].text, c.title);
        EXPECT_EQ(labels[1].text, "0");
    }
}

TEST(HourAxis, Placements) {
    struct Case {
        int placement;
        // Heights in diagram units: where the ticks start, where the short, middle and long ones
        // end, then the tops of the numbers and the title. Placement 1 hangs the ticks down from
        // 10, 0 and 2 differ in the title alone, and 5 still draws its ticks, but without length
        // and at 0.
        double base, shortEnd, end500, end1000, numbers, title;
    } cases[] = {
        {0, 0, 0.5, 1, 40.0 / 30, 2, 4}, // Effskala 40
        {1, 10, 9.75, 9.5, 9.25, 9, 11},
        {2, 0, 0.5, 1, 40.0 / 30, 2, 100},
        {5, 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        ScreenAxis a(40);
        PrintPercentTable(a.target, c.placement, 31, 0);
        auto ticks = a.ticks();
        ASSERT_GE(ticks.size(), 3u);
        // Step 0 draws its three ticks first.
        EXPECT_NEAR(ticks[0].base, c.base, kTol) << c.placement;
        EXPECT_NEAR(ticks[0].end, c.shortEnd, kTol) << c.placement;
        EXPECT_NEAR(ticks[1].end, c.end500, kTol) << c.placement;
        EXPECT_NEAR(ticks[2].end, c.end1000, kTol) << c.placement;
        auto labels = a.labels();
        EXPECT_NEAR(labels[0].y, c.title, kTol) << c.placement;
        EXPECT_NEAR(labels[1].y, c.numbers, kTol) << c.placement;
    }
}

} // namespace
