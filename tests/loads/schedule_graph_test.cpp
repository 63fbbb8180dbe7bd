// The editor graph's axes and the pattern preview, recorded.
#include "common/recording_canvas.h"
#include "common/services.h"
#include "loads/schedule_graph.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qel::Shema;

// Captions come back in drawing order, so the tests can address them by index or compare the whole
// sequence.
std::vector<std::string> texts(const qel::RecordingCanvas &c) {
    std::vector<std::string> out;
    for (const auto &call : c.calls())
        if (call.op == "text")
            out.push_back(call.text);
    return out;
}

// Levels of the horizontal tick lines left of the level axis.
std::vector<double> ticks(const qel::RecordingCanvas &c) {
    // Equal y values at both ends make a line horizontal, and an end x below 0 puts it left of
    // time 0, which leaves out lines drawn across the graph itself.
    std::vector<double> out;
    for (const auto &call : c.calls())
        if (call.op == "line" && call.args[1] == call.args[3] && call.args[2] < 0)
            out.push_back(call.args[1]);
    return out;
}

// Turns a text number into a recognisable string, so a test can see which program text was asked
// for without loading any language.
std::string label(int n) {
    return "T" + std::to_string(n);
}

// One label for each third hour. They are drawn whatever the level scale is, after the level
// labels.
const std::vector<std::string> kHours = {"0", "3", "6", "9", "12", "15", "18", "21", "24"};

TEST(ScheduleGraph, LoadAxisByScaleKind) {
    qel::ScopedProgramState state; // the labels use the machine's number format
    struct Case {
        float top, scale;
        std::vector<double> ticks;
        std::vector<std::string> labels;
    };
    // Ticks and labels need not match one to one: up to 50 there is a tick for every 5 but a label
    // for every 10, so 11 ticks carry 6 labels. Fractions get two decimals, whole numbers none.
    // With scale 0 there are no level ticks or labels, and the hours remain.
    const Case cases[] = {
        {20, 2, {0, 5, 10, 15, 20}, {"0", "5", "10", "15", "20"}},
        {50, 5, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}, {"0", "10", "20", "30", "40", "50"}},
        {2,
         1,
         {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2},
         {"0", "0.20", "0.40", "0.60", "0.80", "1", "1.20", "1.40", "1.60", "1.80", "2"}},
        {7, 0, {}, {}},
    };
    for (const Case &c : cases) {
        Shema s;
        s.ScaleVärde = c.scale;
        qel::RecordingCanvas canvas(520, 313);
        qel::drawScheduleGraphAxes(canvas, s, false, c.top, label, qel::programServices());
        EXPECT_DOUBLE_EQ(canvas.scaleLeft(), -90);
        // The scale reaches 1.5 % above the top level, for example 20.3 for a top of 20.
        EXPECT_DOUBLE_EQ(canvas.scaleTop(), c.top * 1.015);
        const auto t = ticks(canvas);
        // Must stop the test on a mismatch, as the loop below indexes both lists by the same i.
        ASSERT_EQ(t.size(), c.ticks.size()) << c.top;
        for (size_t i = 0; i < t.size(); ++i)
            EXPECT_NEAR(t[i], c.ticks[i], 1e-9) << c.top;
        std::vector<std::string> expected = c.labels;
        expected.insert(expected.end(), kHours.begin(), kHours.end());
        EXPECT_EQ(texts(canvas), expected) << c.top;
    }
}

TEST(ScheduleGraph, FanAxisNamesTheFanStates) {
    Shema s;
    // The fan's intermediate level. It gets a tick of its own between 0 and 1.
    s.UppEVärde = 0.5f;
    qel::RecordingCanvas canvas(520, 313);
    qel::drawScheduleGraphAxes(canvas, s, true, 1.2f, label, qel::UnattendedServices().services);
    EXPECT_NEAR(canvas.scaleTop(), 1.218, 1e-6);
    EXPECT_EQ(ticks(canvas), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(texts(canvas)[0], "T2234");
    EXPECT_EQ(texts(canvas)[2], "T2301");

    // The intermediate level now coincides with the upper one, so two ticks remain and the second
    // text is T2302.
    s.UppEVärde = 1;
    qel::RecordingCanvas one(520, 313);
    qel::drawScheduleGraphAxes(one, s, true, 1.2f, label, qel::UnattendedServices().services);
    EXPECT_EQ(ticks(one), (std::vector<double>{0, 1}));
    EXPECT_EQ(texts(one)[1], "T2302");
}

TEST(ScheduleGraph, PatternPreview) {
    // Four sequences of 45 + 15 minutes from 480 end at 720. That leaves 720 minutes after the
    // pattern against 480 before it.
    qel::PatternPreview p;
    p.count = 4;
    p.start = 480;
    p.part1 = 45;
    p.part2 = 15;
    p.level1 = 1;
    p.level2 = 0;
    p.caption1 = "1.00";
    p.caption2 = "0.00";
    qel::RecordingCanvas c(250, 170);
    ASSERT_EQ(qel::drawPatternPreview(c, p), qel::PreviewResult::Drawn);
    // Levels 0 and 1 get half their span as margin on both sides. The canvas height is negative
    // because levels grow upwards, so top plus height is the lower edge.
    EXPECT_DOUBLE_EQ(c.scaleTop(), 1.5);
    EXPECT_DOUBLE_EQ(c.scaleTop() + c.scaleHeight(), -0.5);
    // More room after the pattern than before it: the captions stand on the right.
    for (const auto &call : c.calls()) {
        if (call.op == "text" && (call.text == "1.00" || call.text == "0.00")) {
            // The captions are right-aligned: their start plus their width meets 1490, whatever
            // the text's length.
            EXPECT_NEAR(call.args[0] + c.textWidth(call.text), 1490, 1e-9) << call.text;
        }
    }
    // The pattern's own strokes are told from the other lines by their width of 2.
    int wide = 0;
    for (const auto &call : c.calls())
        wide += call.op == "line" && call.drawWidth == 2;
    EXPECT_EQ(wide, 4 * 5); // five strokes per sequence

    // From 1200 the four hours run up to 1440 and leave no room after the pattern, so the captions
    // move to the left edge at -50.
    p.start = 1200;
    qel::RecordingCanvas late(250, 170);
    qel::drawPatternPreview(late, p);
    for (const auto &call : late.calls()) {
        if (call.op == "text" && call.text == "1.00") {
            EXPECT_EQ(call.args[0], -50);
        }
    }

    // Equal levels give no pattern to show. The canvas is reused because just the returned result
    // matters from here on.
    p.level2 = 1;
    EXPECT_EQ(qel::drawPatternPreview(late, p), qel::PreviewResult::Hidden);
    // The levels are still equal here, so the result shows that a count of 0 takes precedence over
    // them.
    p.count = 0;
    EXPECT_EQ(qel::drawPatternPreview(late, p), qel::PreviewResult::Unchanged);
}

TEST(ScheduleGraph, PatternPreviewDimensionsTheFirstSequenceOutsideTheLevels) {
    using Line = std::vector<double>;
    // Each text stands 50 past the end of its part, at the height of that part's dimension line:
    // 525 + 50 = 575 and 540 + 50 = 590. In the second case the span is 2, so the marks reach 0.8
    // beyond the levels and the lines lie at 0.7.
    struct Case {
        float level1, level2;
        std::vector<Line> lines; // the grey dimension lines, x1 y1 x2 y2
        Line text1, text2;       // where the part lengths stand
    };
    // Start 480, parts 45 and 15: marks at 480, 525 and 540. Each part's marks reach 0.4 of the level span
    // beyond its level, away from the other, its line at 0.35 from 50 before to 100 after; the second
    // part's marks start at the higher level.
    const Case cases[] = {
        {1,
         0,
         {{480, 1, 480, 1.4},
          {525, 1, 525, 1.4},
          {430, 1.35, 625, 1.35},
          {525, 1, 525, -0.4},
          {540, 1, 540, -0.4},
          {475, -0.35, 640, -0.35}},
         {575, 1.35},
         {590, -0.35}},
        {0,
         2,
         {{480, 0, 480, -0.8},
          {525, 0, 525, -0.8},
          {430, -0.7, 625, -0.7},
          {525, 2, 525, 2.8},
          {540, 2, 540, 2.8},
          {475, 2.7, 640, 2.7}},
         {575, -0.7},
         {590, 2.7}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.level2);
        // Two sequences are asked for but six dimension lines expected, since the second sequence
        // gets none.
        const qel::PatternPreview p{.count = 2,
                                    .start = 480,
                                    .part1 = 45,
                                    .part2 = 15,
                                    .level1 = k.level1,
                                    .level2 = k.level2,
                                    .caption1 = "",
                                    .caption2 = "",
                                    .part1Text = "45",
                                    .part2Text = "15"};
        qel::RecordingCanvas c(250, 170);
        ASSERT_EQ(qel::drawPatternPreview(c, p), qel::PreviewResult::Drawn);
        std::vector<Line> dimensions;
        // Width 1 leaves out the pattern strokes, and a start x other than 0 leaves out lines that
        // begin at midnight.
        for (const auto &call : c.calls())
            if (call.op == "line" && call.drawWidth == 1 && call.args[0] != 0)
                dimensions.push_back(call.args);
        ASSERT_EQ(dimensions.size(), k.lines.size());
        for (std::size_t i = 0; i < k.lines.size(); ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(dimensions[i][j], k.lines[i][j], 1e-9) << "line " << i << " value " << j;
        for (const auto &[text, at] : {std::pair{"45", k.text1}, std::pair{"15", k.text2}})
            for (const auto &call : c.calls())
                if (call.op == "text" && call.text == text) {
                    EXPECT_NEAR(call.args[0], at[0], 1e-9) << text;
                    EXPECT_NEAR(call.args[1], at[1], 1e-9) << text;
                }
    }
}

} // namespace
