// The fan-power dialog's curve: axis ranges, labels, the law's line, the test flow's lines and one
// report of an unknown law per drawing.
#include "hvac/fan_power_curve.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qel;

// Red marks the lines of the test flow and black the law's own curve; the tests sort the lines by
// these colours.
constexpr RgbColor kRed = rgbColor(255, 0, 0);

class FanPowerCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

// Uses a suite name of its own because GoogleTest does not let TEST and TEST_F share one, and the
// axis range needs no locale.
TEST(FanPowerCurveAxis, RangeIsTheFirstTenthOfTheDecadeThatHoldsTheValue) {
    struct Case {
        double m;
        float end, step;
    };
    // 1.5 lies in the decade from 1 to 10, so the step is 1 and the end 2; a value already on a
    // step, like 2.0, stays. 9.5 rounds up to 10, and the step then becomes 10 as well.
    for (const Case &c : {Case{1.5, 2, 1}, Case{0.35, 0.4f, 0.1f}, Case{9.5, 10, 10}, Case{2.0, 2, 1},
                          Case{0.05, 0.05f, 0.01f}, Case{120, 200, 100}}) {
        const SfpAxis a = SfpAxisRange(c.m);
        EXPECT_FLOAT_EQ(a.end, c.end) << c.m;
        EXPECT_FLOAT_EQ(a.step, c.step) << c.m;
        EXPECT_FLOAT_EQ(a.minorStep, c.step / 10) << c.m;
    }
}

std::vector<PlotItem> blackLines(const Plot &p) {
    std::vector<PlotItem> out;
    for (const PlotItem &i : p.lines())
        if (i.colour == kBlack)
            out.push_back(i);
    return out;
}

TEST_F(FanPowerCurveTest, LabelsAndLinesOfTheLaws) {
    SfpCurveInputs in;
    in.kind = 1;
    in.flowDesign = 1.5f;
    in.sfpDesign = 2.0f;
    const SfpCurve linear = DrawSfpCurve(in, machineNumberFormat());
    ASSERT_TRUE(linear.plot.drawn);
    const std::vector<std::string> texts = linear.plot.texts();
    // Both axes end at 2 with step 1, since 1.5 rounds up to 2 and 2.0 stays, which gives these
    // three labels with one decimal.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
              (std::vector<std::string>{"0.0", "1.0", "2.0"}));
    EXPECT_EQ(linear.description[0], "SFP varierar linjärt");
    // A break flow of 0 draws one line from the origin to the design point.
    const std::vector<PlotItem> l = blackLines(linear.plot);
    // Checked before l[0] is read, as an empty list would make that access undefined.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x1, 0);
    EXPECT_EQ(l[0].y1, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(l[0].x2), 1.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(l[0].y2), 2.0f);

    in.kind = 6;
    const SfpCurve constant = DrawSfpCurve(in, machineNumberFormat());
    const std::vector<PlotItem> c = blackLines(constant.plot);
    ASSERT_EQ(c.size(), 1u);
    // Constant SFP means one level line, so its two ends share the same y.
    EXPECT_EQ(c[0].y1, c[0].y2);
    EXPECT_EQ(constant.description[0], "SFP är konstant");
    // No test flow: no red lines.
    for (const PlotItem &i : constant.plot.lines())
        EXPECT_NE(i.colour, kRed);
}

// Law 3 has no upper limit: the test flow 1.8 gives 0.5 + 1.5 * (1.8 - 0.2) / (1 - 0.2) = 3.5. The
// axes must hold this point and not just the design point, so x ends at 2 and y at 4.
TEST_F(FanPowerCurveTest, ATestFlowBeyondTheDesignFlowWidensTheRange) {
    SfpCurveInputs in;
    in.kind = 3;
    in.flowDesign = 1.0f;
    in.sfpDesign = 2.0f;
    in.breakFlow = 0.2f;
    in.sfpLimit = 0.5f;
    in.testFlow = 1.8f;
    const SfpCurve curve = DrawSfpCurve(in, machineNumberFormat());
    ASSERT_TRUE(curve.testSfp);
    EXPECT_NEAR(*curve.testSfp, 3.5, 1e-5);
    EXPECT_FLOAT_EQ(curve.x.end, 2);
    EXPECT_FLOAT_EQ(curve.y.end, 4);
    const std::vector<PlotItem> law = blackLines(curve.plot);
    ASSERT_FALSE(law.empty());
    // The design flow is 1.0, so a last piece ending beyond 1.7 shows that the curve follows the
    // law out towards the test flow.
    EXPECT_GT(law.back().x2, 1.7) << "the sampled curve continues past the design flow";
    EXPECT_GT(law.back().y2, 2.0);
    std::vector<PlotItem> red;
    for (const PlotItem &i : curve.plot.lines())
        if (i.colour == kRed)
            red.push_back(i);
    ASSERT_EQ(red.size(), 2u);
    // The first red line is the level at the computed SFP, the second the upright at the test
    // flow; the indices depend on that drawing order.
    EXPECT_NEAR(red[0].y1, 3.5, 1e-5);
    EXPECT_FLOAT_EQ(static_cast<float>(red[1].x1), 1.8f);
}

// Two separate reasons to hide the graph: kind -1 selects no law, and a design SFP of 0 leaves a
// valid law without a curve.
TEST_F(FanPowerCurveTest, NothingToDrawHidesTheGraph) {
    SfpCurveInputs in;
    in.kind = -1;
    in.flowDesign = 1;
    in.sfpDesign = 2;
    EXPECT_FALSE(DrawSfpCurve(in, machineNumberFormat()).visible);
    in.kind = 2;
    in.sfpDesign = 0;
    const SfpCurve none = DrawSfpCurve(in, machineNumberFormat());
    EXPECT_FALSE(none.visible);
    EXPECT_FALSE(none.testSfp);
}

// The law is needed both for the curve and for the test flow, yet the callback may run only once
// per drawing. The test value falls back to the design SFP 2.0.
TEST_F(FanPowerCurveTest, AnUnknownLawIsReportedOncePerDrawing) {
    SfpCurveInputs in;
    in.kind = 7;
    in.flowDesign = 1;
    in.sfpDesign = 2;
    in.testFlow = 0.5f;
    std::vector<std::int16_t> reported;
    const SfpCurve curve =
        DrawSfpCurve(in, machineNumberFormat(), [&](std::int16_t law) { reported.push_back(law); });
    EXPECT_EQ(reported, std::vector<std::int16_t>{7});
    EXPECT_EQ(*curve.testSfp, 2.0f);
}

} // namespace
