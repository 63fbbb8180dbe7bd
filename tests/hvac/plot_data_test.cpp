// Replaying a plot on a canvas: scale, order, pens, text placement; and the size-dependent value texts.
#include "hvac/plot_data.h"

#include "common/helper_services.h"
#include "common/recording_canvas.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(PlotData, ReplaysItsItemsInOrderOnTheCanvas) {
    Plot p;
    p.drawn = true;
    p.left = 0;
    p.top = 10;
    p.right = 100;
    p.bottom = 0; // y grows upwards
    p.box(0, 0, 100, 10, kWhite);
    p.line(0, 5, 100, 5, rgbColor(255, 0, 0), 2);
    p.text(50, 0, "ab", kBlack, TextAnchor::CentredBelow);
    p.text(0, 5, "abcd", kBlack, TextAnchor::LeftOfCentred);
    RecordingCanvas canvas(200, 100);
    drawPlot(p, canvas);
    const auto &calls = canvas.calls();
    // One clearing call comes first, then one call for each of the four items in the order they
    // were added.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, "cls");
    EXPECT_EQ(calls[1].op, "box");
    EXPECT_TRUE(calls[1].filled);
    EXPECT_EQ(calls[2].op, "line");
    EXPECT_EQ(calls[2].drawWidth, 2);
    EXPECT_EQ(calls[2].color, rgbColor(255, 0, 0));
    ASSERT_EQ(calls[3].op, "text");
    const double w = canvas.textWidth("ab"), h = canvas.textHeight("ab");
    EXPECT_NEAR(calls[3].args[0], 50 - w / 2, 1e-9);
    EXPECT_NEAR(calls[3].args[1], -h / 2, 1e-9) << "its top half a text height below the axis";
    // The text starts one and a half widths to the left, so it ends half a width short of the
    // axis. Its top lies half a height above 5, which centres it on that level.
    EXPECT_NEAR(calls[4].args[0], -1.5 * canvas.textWidth("abcd"), 1e-9);
    EXPECT_NEAR(calls[4].args[1], 5 + canvas.textHeight("abcd") / 2, 1e-9);
}

TEST(PlotData, APlotNotDrawnLeavesTheCanvas) {
    RecordingCanvas canvas(200, 100);
    drawPlot(Plot{}, canvas);
    // Not even a clearing call is made, so an earlier picture stays.
    EXPECT_TRUE(canvas.calls().empty());
}

TEST(PlotData, FormatByMagnitude) {
    // There is no fixture here, so the state must exist before the locale is put into the
    // services.
    ScopedProgramState state;
    helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{",", " "});
    struct Case {
        double x;
        const char *text;
    };
    // Four digits by size, as for the diagram axes. 1234.5 becomes 1235, so a half is rounded up
    // and not to the even neighbour.
    for (const Case &c : {Case{3, "3"}, Case{0.25, "0,2500"}, Case{2.5, "2,500"}, Case{12.5, "12,50"},
                          Case{250.5, "250,5"}, Case{1234.5, "1235"}, Case{0.00001234, "1,234E-5"}})
        EXPECT_EQ(AxisValueText(c.x, machineNumberFormat()), c.text) << c.x;
}

} // namespace
