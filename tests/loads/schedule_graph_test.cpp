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

std::vector<std::string> texts(const qel::RecordingCanvas &c) {
    std::vector<std::string> out;
    for (const auto &call : c.calls())
        if (call.op == "text")
            out.push_back(call.text);
    return out;
}

// Levels of the horizontal tick lines left of the level axis.
std::vector<double> ticks(const qel::RecordingCanvas &c) {
    std::vector<double> out;
    for (const auto &call : c.calls())
        if (call.op == "line" && call.args[1] == call.args[3] && call.args[2] < 0)
            out.push_back(call.args[1]);
    return out;
}

std::string label(int n) {
    return "T" + std::to_string(n);
}

const std::vector<std::string> kHours = {"0", "3", "6", "9", "12", "15", "18", "21", "24"};

TEST(ScheduleGraph, LoadAxisByScaleKind) {
    qel::ScopedProgramState state; // the labels use the machine's number format
    struct Case {
        float top, scale;
        std::vector<double> ticks;
        std::vector<std::string> labels;
    };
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
        EXPECT_DOUBLE_EQ(canvas.scaleTop(), c.top * 1.015);
        const auto t = ticks(canvas);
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
    s.UppEVärde = 0.5f;
    qel::RecordingCanvas canvas(520, 313);
    qel::drawScheduleGraphAxes(canvas, s, true, 1.2f, label, qel::UnattendedServices().services);
    EXPECT_NEAR(canvas.scaleTop(), 1.218, 1e-6);
    EXPECT_EQ(ticks(canvas), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(texts(canvas)[0], "T2234");
    EXPECT_EQ(texts(canvas)[2], "T2301");

    s.UppEVärde = 1;
    qel::RecordingCanvas one(520, 313);
    qel::drawScheduleGraphAxes(one, s, true, 1.2f, label, qel::UnattendedServices().services);
    EXPECT_EQ(ticks(one), (std::vector<double>{0, 1}));
    EXPECT_EQ(texts(one)[1], "T2302");
}

TEST(ScheduleGraph, PatternPreview) {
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
    EXPECT_DOUBLE_EQ(c.scaleTop(), 1.5);
    EXPECT_DOUBLE_EQ(c.scaleTop() + c.scaleHeight(), -0.5);
    // More room after the pattern than before it: the captions stand on the right.
    for (const auto &call : c.calls()) {
        if (call.op == "text" && (call.text == "1.00" || call.text == "0.00")) {
            EXPECT_NEAR(call.args[0] + c.textWidth(call.text), 1490, 1e-9) << call.text;
        }
    }
    int wide = 0;
    for (const auto &call : c.calls())
        wide += call.op == "line" && call.drawWidth == 2;
    EXPECT_EQ(wide, 4 * 5); // five strokes per sequence

    p.start = 1200;
    qel::RecordingCanvas late(250, 170);
    qel::drawPatternPreview(late, p);
    for (const auto &call : late.calls()) {
        if (call.op == "text" && call.text == "1.00") {
            EXPECT_EQ(call.args[0], -50);
        }
    }

    p.level2 = 1;
    EXPECT_EQ(qel::drawPatternPreview(late, p), qel::PreviewResult::Hidden);
    p.count = 0;
    EXPECT_EQ(qel::drawPatternPreview(late, p), qel::PreviewResult::Unchanged);
}

} // namespace
