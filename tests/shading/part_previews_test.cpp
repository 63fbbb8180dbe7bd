#include "shading/part_previews.h"

#include "common/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

std::vector<CanvasCall> lines(const RecordingCanvas &c) {
    std::vector<CanvasCall> found;
    for (const CanvasCall &call : c.calls())
        if (call.op == "line")
            found.push_back(call);
    return found;
}

TEST(ColF, OpacityFromTheLowerToTheUpperAngle) {
    const struct {
        double x, a1, a2, o2end, o1end;
        RgbColor colour;
    } cases[] = {
        {0.3, 0.3, 0.3, 0, 0, kBlack},                // equal angles
        {0, 0, 1, 0, 0, rgbColor(255, 255, 255)},     // transparent
        {0.5, 0, 1, 1, 1, kBlack},                    // opaque
        {0.5, 0, 1, 1, 0, rgbColor(128, 128, 128)},   // half way: 127.5 rounds to the even 128
        {0, 0, 1, 1, 0.2, rgbColor(204, 204, 204)},   // the lower angle's opacity at the start
        {1, 0, 1, 0.2, 1, rgbColor(204, 204, 204)},   // the upper angle's at the end
        {0.5, 0, 1, -3, -3, rgbColor(255, 255, 255)}, // below 0: white
        {0.5, 0, 1, 4, 4, kBlack},                    // above 1: black
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColF(c.x, c.a1, c.a2, c.o2end, c.o1end), c.colour)
            << c.x << " " << c.o2end << " " << c.o1end;
}

TEST(PartPreviews, FansAndPlanView) {
    RecordingCanvas plan(100, 100), start(100, 100), stop(100, 100);
    std::array<double, 12> v{};
    v[0] = -180;
    v[1] = 180; // the whole circle
    v[2] = 30;  // upper at the start
    v[4] = 10;  // lower at the start
    v[6] = 0;   // opacity at the lower angle, start
    v[10] = 1;  // at the upper angle
    v[3] = 20;  // the stop end: lower above upper
    v[5] = 40;
    DrawPartPreviews(plan, start, stop, v);

    const auto planLines = lines(plan);
    // 2 pi in hundredths, plus the two axes.
    EXPECT_EQ(planLines.size(), 629u + 2u);
    EXPECT_NEAR(planLines.front().args[2], 50 + 40 * std::sin(-3.1416), 1e-9);
    EXPECT_NEAR(planLines.front().args[3], 50 - 40 * std::cos(-3.1416), 1e-9);

    const auto fan = lines(start);
    ASSERT_GT(fan.size(), 2u);
    EXPECT_EQ(fan.front().color, rgbColor(255, 255, 255)); // transparent at the lower angle
    EXPECT_NEAR(fan.front().args[2], 20 + 80 * std::cos(10 * 3.1416 / 180), 1e-9);
    EXPECT_LT(redOf(fan[fan.size() - 3].color), 10); // nearly opaque at the upper one
    EXPECT_EQ(fan.front().drawWidth, 2);

    EXPECT_EQ(lines(stop).size(), 2u); // only the axes

    // Equal angles: one black ray.
    v[5] = v[3] = 25;
    RecordingCanvas again(100, 100);
    DrawPartPreviews(plan, start, again, v);
    const auto one = lines(again);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].color, kBlack);
}

} // namespace
} // namespace qel
