// The schedule's own drawing, recorded: scale, bands, grid, area and step line.
#include "common/recording_canvas.h"
#include "common/services.h"
#include "loads/shema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qel::CanvasCall;
using qel::Shema;

// No program: a failed drawing beeps nowhere.
const qel::UnattendedServices kNone;

// The calls keep the order in which they were drawn. The tests rely on this when they pick a band
// by its index or take the last line as the step line.
std::vector<CanvasCall> callsOf(const qel::RecordingCanvas &c, const std::string &op) {
    std::vector<CanvasCall> out;
    for (const auto &call : c.calls())
        if (call.op == op)
            out.push_back(call);
    return out;
}

constexpr qel::RgbColor kGreen = qel::rgbColor(0, 255, 0);
constexpr qel::RgbColor kGrey = qel::rgbColor(128, 128, 128);

TEST(ShemaDrawing, NewScheduleWithAFixedTop) {
    Shema s;
    qel::RecordingCanvas c(200, 100);
    s.DrawShema(c, kNone.services);
    // The height is negative because levels grow upwards: the top edge is at 10 and level 0 lies
    // at the bottom. The width is the day in minutes, so switch times serve directly as x
    // positions.
    EXPECT_EQ(c.scaleTop(), 10);
    EXPECT_EQ(c.scaleHeight(), -10);
    EXPECT_EQ(c.scaleWidth(), 1440);
    const auto boxes = callsOf(c, "box");
    ASSERT_EQ(boxes.size(), 4u); // three bands and the one step's area
    EXPECT_EQ(boxes[0].color, qel::rgbColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(boxes[1].color, qel::rgbColor(0xE0, 0xE0, 0xE0));
    // The middle band covers the day part, 480 to 1080, and stops just short of the top, at 0.999
    // of it.
    EXPECT_EQ(boxes[1].args, (std::vector<double>{480, 0, 1080, 0.999 * 10}));
    EXPECT_EQ(boxes[3].color, kGreen);
    EXPECT_EQ(boxes[3].args, (std::vector<double>{0, 0, 1440, 1}));
    for (const auto &line : callsOf(c, "line"))
        EXPECT_NE(line.color, kGrey); // no grid with ScaleVärde 0
    const auto last = callsOf(c, "line").back();
    EXPECT_EQ(last.args, (std::vector<double>{0, 1, 1440, 1}));
    EXPECT_EQ(last.drawWidth, 2);
    // CalcAver was not called here; DrawShema brings the averages up to date itself.
    EXPECT_EQ(s.Avg(1), 1); // averages refreshed
}

TEST(ShemaDrawing, AutomaticTopDrawsTheGridBeneathTheArea) {
    Shema s;
    s.MaxEVärdeAuto = 1;
    qel::RecordingCanvas c(200, 100);
    s.DrawShema(c, kNone.services);
    EXPECT_EQ(s.MaxEVärde, 1);
    EXPECT_EQ(s.ScaleVärde, 1);
    std::vector<double> gridLevels;
    size_t firstGreen = 0;
    for (size_t i = 0; i < c.calls().size(); ++i) {
        const auto &call = c.calls()[i];
        if (call.op == "line" && call.color == kGrey)
            gridLevels.push_back(call.args[1]);
        if (call.op == "box" && call.color == kGreen && !firstGreen)
            firstGreen = i;
    }
    // With a top of 1 and ScaleVärde 1 the grid lies at every tenth. The lines at 0 and at the top
    // are left out, which leaves nine, from 0.1 to 0.9.
    ASSERT_EQ(gridLevels.size(), 9u);
    EXPECT_NEAR(gridLevels.front(), 0.1, 1e-12);
    EXPECT_NEAR(gridLevels.back(), 0.9, 1e-9);
    EXPECT_GT(firstGreen, 0u);
}

TEST(ShemaDrawing, EighthsGridAndRisers) {
    Shema s;
    s.Ntal = 2;
    // The highest level, 12.5, gives a top of 20 and ScaleVärde 2. The grid then divides the top
    // into eighths, 20 / 8 = 2.5, with seven lines inside.
    const float rows[4][2] = {{0, 2}, {480, 12.5f}, {1080, 2}, {1440, 2}};
    for (int i = 0; i < 4; ++i) {
        s.Mat(i, 0) = rows[i][0];
        s.Mat(i, 1) = rows[i][1];
    }
    s.MaxEVärdeAuto = 1;
    qel::RecordingCanvas c(200, 100);
    s.DrawShema(c, kNone.services);
    EXPECT_EQ(s.MaxEVärde, 20);
    EXPECT_EQ(s.ScaleVärde, 2);
    std::vector<double> grid;
    std::vector<std::vector<double>> risers;
    // Grey tells the grid lines from the rest. A riser is a line of width 2 whose two x positions
    // are equal.
    for (const auto &call : callsOf(c, "line")) {
        if (call.color == kGrey)
            grid.push_back(call.args[1]);
        else if (call.drawWidth == 2 && call.args[0] == call.args[2])
            risers.push_back(call.args);
    }
    EXPECT_EQ(grid, (std::vector<double>{2.5, 5, 7.5, 10, 12.5, 15, 17.5}));
    // Every switch point gets its riser; none at midnight or at the end row.
    for (const auto &r : risers)
        EXPECT_TRUE(r[0] == 480 || r[0] == 1080) << r[0];
    EXPECT_GE(risers.size(), 2u);
}

TEST(ShemaDrawing, AllLevelsZeroKeepAVisibleScale) {
    Shema s;
    // A new schedule has level 1 in both rows, so both must be cleared. SetMax then leaves
    // ScaleVärde alone, and the drawing meets the 5 together with a top of 0.
    s.Mat(0, 1) = 0;
    s.Mat(1, 1) = 0;
    s.MaxEVärdeAuto = 1;
    s.ScaleVärde = 5;
    qel::RecordingCanvas c(200, 100);
    s.DrawShema(c, kNone.services);
    EXPECT_EQ(s.MaxEVärde, 0);
    // MaxEVärde itself stays 0; the drawing puts 0.001 in its place, so that the scale has a
    // height. The bands follow that value: 0.999 × 0.001 = 0.000999.
    EXPECT_DOUBLE_EQ(c.scaleTop(), 0.001);
    EXPECT_DOUBLE_EQ(callsOf(c, "box")[0].args[3], 0.000999);
}

} // namespace
