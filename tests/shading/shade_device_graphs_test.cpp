/*
 * Draws the limit graph and the group graph of shade device factors on a recording canvas and
 * checks the recorded calls instead of pixels. Curves are told apart by line colour and width, red
 * for direct and blue for diffuse, and each is expected as three segments in drawing order: cold
 * level, step, warm level.
 */
#include "shading/shade_device_graphs.h"

#include "common/recording_canvas.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

constexpr RgbColor kRed = rgbColor(255, 0, 0);
constexpr RgbColor kBlue = rgbColor(0, 0, 255);

// Keeps the order of the calls, so callers can index the result by segment. Both colour and width
// must match, which separates a bold curve from a thin one of another colour.
std::vector<CanvasCall> linesOf(const RecordingCanvas &c, RgbColor colour, int width) {
    std::vector<CanvasCall> found;
    for (const CanvasCall &call : c.calls())
        if (call.op == "line" && call.color == colour && call.drawWidth == width)
            found.push_back(call);
    return found;
}

TEST(LimitGraph, SchematicWhateverTheLimits) {
    const std::array<float, 4> F{0.2f, 0.8f, 0.5f, 0.9f}; // direct cold, direct warm, diffuse cold, warm
    const struct {
        float low, high;
        bool equal, reversed;
        int label1, label4;
        double changeAt; // where the direct curve turns from the cold value
    } cases[] = {
        {10, 15, false, false, 3021, 1142, -30},
        {-40, 40, false, false, 3021, 1142, -30}, // the same picture for other limits
        {15, 10, false, true, 1141, 1142, -30},
        {12, 12, true, false, 0, 1140, 0},
    };
    // Reversed limits change only the flag and Label1, while equal limits move the turn from -30
    // to 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.low);
        RecordingCanvas pic(320, 200);
        const LimitGraphTexts t = DrawLimitGraph(pic, c.low, c.high, F);
        EXPECT_EQ(t.equal, c.equal);
        EXPECT_EQ(t.reversed, c.reversed);
        EXPECT_EQ(t.Label1, c.label1);
        EXPECT_EQ(t.Label4, c.label4);
        const auto direct = linesOf(pic, kRed, 3);
        const auto diffuse = linesOf(pic, kBlue, 3);
        ASSERT_EQ(direct.size(), 3u);
        ASSERT_EQ(diffuse.size(), 3u);
        // Arguments are x1, y1, x2, y2, so the cold level runs flat from -50 to the turn.
        EXPECT_EQ(direct[0].args, (std::vector<double>{-50, F[0], c.changeAt, F[0]}));
        EXPECT_NEAR(diffuse[0].args[1], F[2] + 0.01, 1e-7); // lifted so equal values stay visible
        EXPECT_NEAR(direct[2].args[3], F[1], 1e-7);
        if (c.equal) {
            // the direct step lies 0.01 right of the diffuse one
            EXPECT_EQ(direct[1].args[0], 0.01);
        }
    }
}

TEST(Graph2, EveryGroupAtItsTrueLimitsTheCurrentOneBold) {
    ShadeDeviceLevel level;
    for (int g = 0; g <= 4; ++g) {
        level.OnTemp(g, 0) = static_cast<float>(g);
        level.OnTemp(g, 1) = static_cast<float>(10 + g);
        level.FaktorDir(g, 0) = 1;
        level.FaktorDir(g, 1) = 0.5f;
        level.FaktorDiff(g, 0) = 1;
        level.FaktorDiff(g, 1) = 0.7f;
    }
    // Group 3 now runs from 20 down to 13.
    level.OnTemp(3, 0) = 20; // reversed: crossing segments
    RecordingCanvas g(520, 220);
    DrawGraph2(g, level, 2);
    // Five groups of three segments make 15, so the current group is drawn thin as well as bold.
    EXPECT_EQ(linesOf(g, rgbColor(255, 192, 192), 1).size(), 15u);
    EXPECT_EQ(linesOf(g, rgbColor(0, 255, 255), 1).size(), 15u);
    const auto bold = linesOf(g, kRed, 2);
    ASSERT_EQ(bold.size(), 3u);
    // Group 2 has limits 2 and 12 and direct factors 1 and 0.5, hence a sloping segment from (2,
    // 1) to (12, 0.5).
    EXPECT_EQ(bold[1].args, (std::vector<double>{2, 1, 12, 0.5}));
    const auto diffuse = linesOf(g, kBlue, 3);
    ASSERT_EQ(diffuse.size(), 3u);
    EXPECT_NEAR(diffuse[0].args[1], 1, 1e-7); // no lift here
    std::vector<std::string> printed;
    for (const CanvasCall &c : g.calls())
        if (c.op == "text")
            printed.push_back(c.text);
    // Only the current group's limits are printed, the lower one first.
    EXPECT_EQ(printed, (std::vector<std::string>{"2", "12"}));
    EXPECT_THROW(DrawGraph2(g, level, 5), vb::SubscriptOutOfRange);
}

} // namespace
} // namespace qel
