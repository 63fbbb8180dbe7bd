// The editor's air-flow diagram over the day and its fan-power diagram over the flow.
#include "hvac/air_flow_diagrams.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace qel;

// Colour takes part in every comparison below, so these constants must match the diagram's own
// colours exactly.
constexpr RgbColor kBlue = rgbColor(0, 0, 255);
constexpr RgbColor kLightGreen = rgbColor(192, 255, 192);

// One drawn line or box reduced to its corner points and colour, so that whole lists can be
// written out as expected values.
struct Seg {
    double x1, y1, x2, y2;
    RgbColor colour;
    // Compares the doubles exactly. That suits the box check, while the curve tests compare member
    // by member with a tolerance on y.
    bool operator==(const Seg &) const = default;
};

// The curve: the width-2 lines, without background and axes.
std::vector<Seg> curve(const Plot &p) {
    std::vector<Seg> out;
    // Drawing order is kept, and the tests below compare index by index, so drawing the same curve
    // in another order fails them.
    for (const PlotItem &i : p.lines())
        if (i.width == 2)
            out.push_back({i.x1, i.y1, i.x2, i.y2, i.colour});
    return out;
}

// Reads all items rather than lines(), because filled boxes are told apart by their kind and then
// by their fill colour.
std::vector<Seg> boxes(const Plot &p, RgbColor colour) {
    std::vector<Seg> out;
    for (const PlotItem &i : p.items)
        if (i.kind == PlotItem::Kind::FilledBox && i.colour == colour)
            out.push_back({i.x1, i.y1, i.x2, i.y2, i.colour});
    return out;
}

// percentBase stays at its default here; the result must then be a plot that is not marked as
// drawn.
TEST(AirFlowDiagram, NoPercentBaseLeavesThePicture) {
    AirFlowDiagramInputs in;
    in.systemType = 5;
    EXPECT_FALSE(AirFlowDiagram(in).drawn);
}

// Flows turn into percent of percentBase: 0.5 of 1.0 gives y 50 for the day, 0.3 gives 30 for the
// night, and the full flow 1.0 gives 100. The day part lies between x 80 and 180 on an axis that
// ends at 240.
TEST(AirFlowDiagram, VavWithHygieneFlowsBelowTheFullFlow) {
    AirFlowDiagramInputs in;
    in.systemType = 2;
    in.maxFlow = 1.0;
    in.hygieneDay = 0.5;
    in.hygieneNight = 0.3;
    in.percentBase = 1.0;
    const Plot p = AirFlowDiagram(in);
    ASSERT_TRUE(p.drawn);
    // The box fills the span between the full flow at 100 and the day hygiene flow at 50. Exactly
    // one light green box may exist, since the whole list is compared.
    EXPECT_EQ(boxes(p, kLightGreen), (std::vector<Seg>{{80, 100, 180, 50, kLightGreen}}));
    // Black and blue verticals overlap at x 80 and x 180: blue stops at the day level 50, black
    // goes on to the night level 30.
    const std::vector<Seg> expected{
        {0, 30, 80, 30, kBlack},     {80, 100, 80, 50, kBlue},    {80, 100, 80, 30, kBlack},
        {80, 50, 180, 50, kBlue},    {80, 100, 180, 100, kBlack}, {180, 100, 180, 50, kBlue},
        {180, 100, 180, 30, kBlack}, {180, 30, 240, 30, kBlack},
    };
    const std::vector<Seg> got = curve(p);
    // The loop below indexes both lists with one counter, so a differing length has to end the
    // test first.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].y1, expected[i].y1, 1e-9) << i;
        EXPECT_NEAR(got[i].y2, expected[i].y2, 1e-9) << i;
        EXPECT_EQ(got[i].x1, expected[i].x1) << i;
        EXPECT_EQ(got[i].colour, expected[i].colour) << i;
    }
}

// Each later input starts as a copy of cav, so a change to cav also moves the cases built from it.
TEST(AirFlowDiagram, CurvesBySystemType) {
    struct Case {
        const char *what;
        AirFlowDiagramInputs in;
        std::vector<Seg> expected;
    };
    AirFlowDiagramInputs cav;
    cav.systemType = 1;
    cav.maxFlow = 1.0;
    cav.hygieneNight = 0.35;
    cav.percentBase = 1.0;
    AirFlowDiagramInputs water = cav;
    water.systemType = 3;
    // With day and night both at 0.4 the expected curve is a single line at 100 across the whole
    // width, without a step at 80 or 180.
    water.hygieneDay = water.hygieneNight = 0.4;
    AirFlowDiagramInputs exhaust = cav;
    exhaust.systemType = 4;
    AirFlowDiagramInputs twoSpeed = cav;
    // The night level now comes from minFlow, 0.25 or y 25, although hygieneNight is still the
    // 0.35 copied from cav.
    twoSpeed.nightFan = twoSpeed.twoSpeed = twoSpeed.nightOnlyLowFlow = true;
    twoSpeed.minFlow = 0.25;
    const Case cases[] = {
        {"CAV: night at the hygiene flow, day at full flow",
         cav,
         {{80, 100, 80, 35, kBlack},
          {180, 100, 180, 35, kBlack},
          {0, 35, 80, 35, kBlack},
          {180, 35, 240, 35, kBlack},
          {80, 100, 180, 100, kBlack}}},
        {"water-borne cooling, equal hygiene flows", water, {{0, 100, 240, 100, kBlack}}},
        {"exhaust air: background and axes only", exhaust, {}},
        {"two-speed fan with only low flow at night",
         twoSpeed,
         {{0, 25, 80, 25, kBlack},
          {80, 25, 80, 100, kBlack},
          {80, 100, 180, 100, kBlack},
          {180, 100, 180, 25, kBlack},
          {180, 25, 240, 25, kBlack}}},
    };
    for (const Case &c : cases) {
        const std::vector<Seg> got = curve(AirFlowDiagram(c.in));
        // A wrong count leaves the whole test function, so the cases after it are not run; c.what
        // tells which one stopped it.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].y1, c.expected[i].y1, 1e-9) << c.what << " " << i;
            EXPECT_NEAR(got[i].y2, c.expected[i].y2, 1e-9) << c.what << " " << i;
            EXPECT_EQ(got[i].x1, c.expected[i].x1) << c.what << " " << i;
            EXPECT_EQ(got[i].x2, c.expected[i].x2) << c.what << " " << i;
        }
    }
}

class FanPowerDiagramTest : public ::testing::Test {
protected:
    // The expected texts such as "0.8" and "0.6000" need a decimal point, so the fake locale is
    // set before each test body. The member state_ is already constructed when SetUp runs.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

// Full power is sfp times flow, 2 * 1.5 = 3.0, and the power at zero flow is the share 0.2 of it,
// 0.6. The curve has to start and end at these two values.
TEST_F(FanPowerDiagramTest, CurveRunsFromTheZeroFlowPowerToTheFullPower) {
    FanPowerDiagramInputs in;
    in.sfp = 2;
    in.zeroFlowShare = 0.2;
    in.exponent = 2;
    in.flows = {1.5, 0, 0};
    const FanPowerDiagram d = DrawFanPowerDiagram(in, machineNumberFormat());
    ASSERT_TRUE(d.plot.drawn);
    EXPECT_EQ(d.sfpAtShares, (std::array<std::string, 4>{"0.8", "0.5", "0.4", "0.4"}));
    const std::vector<PlotItem> lines = d.plot.lines();
    // The curve is the last thing drawn and consists of 100 short lines, so its first piece sits
    // 100 from the end. Another number of pieces, or a line added after the curve, shifts this
    // index.
    const PlotItem &first = lines[lines.size() - 100];
    const PlotItem &last = lines.back();
    EXPECT_NEAR(first.y1, 0.6, 1e-9);
    EXPECT_NEAR(last.y2, 3.0, 1e-9);
    // The x axis is in percent of the full flow, so the curve ends at 100 and not at 1.5.
    EXPECT_EQ(last.x2, 100);
    // 0.6..3.0 W/m² rounds out to 0.6..3 and is labelled by size.
    const std::vector<std::string> texts = d.plot.texts();
    // Searched by content, so the order of the labels is free. The top label carries the unit as
    // well as the number.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3 [W/m²]"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0.6000"), texts.end());
}

// The flows are left at their defaults. Besides not drawing, the result must ask for the old
// picture to be cleared and report that the texts at the shares were not set.
TEST_F(FanPowerDiagramTest, NoFlowClearsThePicture) {
    FanPowerDiagramInputs in;
    in.sfp = 2;
    in.zeroFlowShare = 0.2;
    in.exponent = 2;
    const FanPowerDiagram d = DrawFanPowerDiagram(in, machineNumberFormat());
    EXPECT_TRUE(d.cleared);
    EXPECT_FALSE(d.plot.drawn);
    EXPECT_FALSE(d.sharesSet);
}

TEST_F(FanPowerDiagramTest, OwnHygieneSfpMarksItsPoint) {
    FanPowerDiagramInputs in;
    in.sfp = 2;
    in.zeroFlowShare = 0.2;
    in.exponent = 2;
    in.flows = {1.5, 0.75, 0.3};
    in.ownHygieneSfp = {true, false};
    in.hygieneSfp = {1.2, 0};
    // The diagram is a temporary that ends with this statement; keeping the lines in a named
    // vector gives the reference below something that lives on.
    const std::vector<PlotItem> lines = DrawFanPowerDiagram(in, machineNumberFormat()).plot.lines();
    const PlotItem &horizontal = lines.back();
    EXPECT_NEAR(horizontal.x2, 50, 1e-9);
    EXPECT_NEAR(horizontal.y1, 0.9, 1e-9);
}

} // namespace
