/*
 * Draws onto an in-memory box through a screen target and reads the result back from the recorded
 * calls. DiagramBench supplies the frame, options, tables and prompt that the drawing and the axes
 * share.
 */
#include "printing/diagram_axes.h"
#include "printing/target_diagram_drawing.h"

#include "common/recording_canvas.h"
#include "diagram_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The end points must match in the order they were drawn, so a line drawn the other way round is
// not found.
struct OnABox : ::testing::Test, qeltest::DiagramBench {
    qel::RecordingCanvas box{400, 300};
    bool hasLine(double x1, double y1, double x2, double y2) const {
        return std::any_of(box.calls().begin(), box.calls().end(), [&](const qel::CanvasCall &k) {
            return k.op == "line" && std::abs(k.args[0] - x1) < 1e-6 && std::abs(k.args[1] - y1) < 1e-6 &&
                   std::abs(k.args[2] - x2) < 1e-6 && std::abs(k.args[3] - y2) < 1e-6;
        });
    }
};

// A scale of 0 would leave the power axis without a length, so 40 is used instead. The axis then
// runs from y = -10, at 230 - 167.5 = 62.5, up to y = 40, at 230 + 670 = 900, and no message is
// shown.
TEST_F(OnABox, APowerFrameOfScaleNoughtIsDrawnAtForty) {
    box.scale(0, -200, 800, 1000);
    frame.Effskala = 0;
    options.DiagramType = 1;
    qel::DiagramTarget target = qel::DiagramTarget::screen(box, 1, 0, 1);
    qel::TargetDiagramDrawing draw(target, frame, [](qel::DiagramTarget &, int, int, qel::RgbColor) {});
    qel::DiagramCall c{draw, options, frame, tables, texts, prompt, [] {}, 1};
    qel::Axlar(c, 1, qel::kBlack, 0xE0E0E0);
    EXPECT_TRUE(prompt.boxes.empty());
    // The power axis (0, -E/4)-(0, E) with E = 40: 230 + 670·y/40 on screen.
    EXPECT_TRUE(hasLine(100, 230 - 670 / 4.0, 100, 900));
}

TEST_F(OnABox, BoldSwitchesTheBoxOnly) {
    qel::DiagramTarget target = qel::DiagramTarget::screen(box, 0, 40, 1);
    qel::TargetDiagramDrawing draw(target, frame);
    draw.SetBoxBold(true);
    EXPECT_TRUE(box.fontBold());
    draw.SetBoxBold(false);
    EXPECT_FALSE(box.fontBold());
}

} // namespace
