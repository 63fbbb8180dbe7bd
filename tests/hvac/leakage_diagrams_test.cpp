/*
 * Draws the two leakage diagrams on a RecordingCanvas and checks the calls it recorded, along with
 * the number format for axis values. DrawLeakage takes a pair of rates and reports whether they
 * could be drawn; DrawLeaking takes a rate, its growth and the two measurements to mark. The
 * helpers pick texts by label and lines by colour out of the recorded calls. Lines keep their
 * drawing order, and the tests index into them, so a change in the order of drawing shows up here
 * as a failure even when the picture looks the same.
 */
#include "hvac/leakage_diagrams.h"

#include "common/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using namespace qel;

// The texts drawn, by their text, with where they start.
std::multimap<std::string, std::pair<double, double>> textsOf(const RecordingCanvas &c) {
    // A multimap, because one label can be drawn twice: "0" stands on both axes, and a level may
    // coincide with a grid line.
    std::multimap<std::string, std::pair<double, double>> texts;
    for (const CanvasCall &call : c.calls())
        if (call.op == "text")
            texts.insert({call.text, {call.args[0], call.args[1]}});
    return texts;
}

std::vector<CanvasCall> linesIn(const RecordingCanvas &c, RgbColor colour) {
    std::vector<CanvasCall> found;
    for (const CanvasCall &call : c.calls())
        if (call.op == "line" && call.color == colour)
            found.push_back(call);
    return found;
}

TEST(LeakageDiagram, TheDescriptionsCurveWithItsGridAndLabels) {
    RecordingCanvas c(300, 200);
    ASSERT_TRUE(DrawLeakage(c, 0.5f, 0.7f, {",", " "}));
    // k = (0.7 / 0.5 - 1) / √20 · 100, about 8.944; the value at -30 °C about 0.816: axis top 1, step 0.1.
    EXPECT_DOUBLE_EQ(c.scaleTop(), 1.2);
    // The height is negative because values grow upwards: the scale runs from 1.2 down to 1.2 -
    // 1.4 = -0.2, two steps of 0.1 beyond the axis at both ends.
    EXPECT_DOUBLE_EQ(c.scaleHeight(), -1.4);
    const auto texts = textsOf(c);
    for (const char *label : {"0", "0,5", "1"})
        EXPECT_EQ(texts.count(label), 2u - (std::string(label) != "0")) << label; // "0" is an x label too
    EXPECT_NEAR(texts.find("0,5")->second.second, 0.4999 + 0.1, 1e-9);
    EXPECT_EQ(texts.count("-30"), 1u);
    EXPECT_EQ(texts.count("40"), 1u);
    const auto curve = linesIn(c, kBlack);
    // The y axis, then the x axis in the drawing colour, then 14 segments of 5 K.
    ASSERT_EQ(curve.size(), 16u);
    const double k = (0.7 / 0.5 - 1) / std::sqrt(20.0) * 100;
    EXPECT_NEAR(curve[2].args[1], 0.5 * (1 + k * std::sqrt(50.0) / 100), 1e-6);
    EXPECT_NEAR(curve[2].args[1], 0.816, 0.001);
    EXPECT_NEAR(curve.back().args[3], 0.5 * (1 + k * std::sqrt(20.0) / 100), 1e-6); // 0.7 at +40 °C
    // Eleven levels from 0 to 1 in steps of 0.1, and eight temperatures from -30 to 40 °C in steps
    // of 10 K.
    EXPECT_EQ(linesIn(c, rgbColor(224, 224, 224)).size(), 11u + 8u);
}

TEST(LeakageDiagram, SmallEqualAndInvalidPairs) {
    RecordingCanvas flat(300, 200);
    ASSERT_TRUE(DrawLeakage(flat, 0.005f, 0.009f, {}));
    EXPECT_DOUBLE_EQ(flat.scaleTop(), 1200); // k = 0 below 0.01: the value stays 0.005, axis top 1000
    // Starts at 2 because the first two black lines are the axes.
    for (std::size_t i = 2; i < 16; ++i)
        EXPECT_NEAR(linesIn(flat, kBlack)[i].args[1], 0.005, 1e-9);
    RecordingCanvas same(300, 200);
    ASSERT_TRUE(DrawLeakage(same, 3, 3, {}));
    EXPECT_DOUBLE_EQ(same.scaleTop(), 6); // 5 and 0.5
    // A second rate below the first, or a negative one, is refused. The canvas is still cleared,
    // so no earlier curve stays visible.
    for (const auto &[a, b] : {std::pair{0.7f, 0.5f}, std::pair{-0.1f, 0.5f}}) {
        RecordingCanvas c(300, 200);
        EXPECT_FALSE(DrawLeakage(c, a, b, {}));
        ASSERT_EQ(c.calls().size(), 1u);
        EXPECT_EQ(c.calls()[0].op, "cls");
    }
}

TEST(FormatByMagnitude, WholeNumbersAsTheyAreFractionsByTheirSize) {
    // Fractions get four digits by size, whatever the sign: four decimals below 1, three below 10,
    // two below 100, one below 1000 and none above. Very small values switch to an exponent.
    const std::pair<double, const char *> cases[] = {
        {0, "0"},        {-1, "-1"},        {12, "12"},       {0.5, "0,5000"},    {5.25, "5,250"},
        {12.5, "12,50"}, {150.26, "150,3"}, {1234.4, "1234"}, {-0.25, "-0,2500"}, {1e-5, "1,000E-5"},
    };
    for (const auto &[v, text] : cases)
        EXPECT_EQ(FormatByMagnitude(v, {",", " "}), text) << v;
}

TEST(LeakingDiagram, TheDefaultMeasurementsSpanPointTwoToPointFour) {
    RecordingCanvas c(400, 300);
    const LeakageMeasurement m1{10, 22, 0.34}, m2{-10, 22, 0.38};
    DrawLeaking(c, 0.277f, 6.59f, m1, m2, " oms/h", {});
    // The curve peaks 45 K from 20 °C at 0.277 · (1 + 6.59 · √45 / 100) = 0.3995, just under 0.4.
    // The margin of 0.01 is a twentieth of the span of 0.2.
    EXPECT_NEAR(c.scaleTop(), 0.4 + 0.01, 1e-6);
    EXPECT_NEAR(c.scaleTop() + c.scaleHeight(), 0.2 - 0.01, 1e-6);
    const auto texts = textsOf(c);
    for (const char *label :
         {"0.2000 oms/h", "0.3000 oms/h", "0.4000 oms/h", "0.2770 oms/h", "-25°C", "+25°C"})
        EXPECT_EQ(texts.count(label), 1u) << label;
    const auto red = linesIn(c, rgbColor(255, 0, 0));
    const auto blue = linesIn(c, rgbColor(0, 0, 255));
    ASSERT_EQ(red.size(), 2u);
    ASSERT_EQ(blue.size(), 2u);
    // A measurement is marked by two lines: the first gives its temperature, the second its rate.
    // Moving the indoor side to 20 °C keeps the difference: 10 + 20 - 22 = 8.
    EXPECT_DOUBLE_EQ(red[0].args[0], 8);    // 10 °C outdoors at 22 °C indoors is 8 °C at 20 °C
    EXPECT_DOUBLE_EQ(blue[0].args[0], -12); // -10 at 22 is -12 at 20
    EXPECT_NEAR(red[1].args[1], 0.34, 1e-9);
    EXPECT_NEAR(blue[1].args[1], 0.38, 1e-9);
    EXPECT_EQ(linesIn(c, kBlack).size(), 500u); // the curve in steps of 0.1 K
}

TEST(LeakingDiagram, AFlatOrEmptyLawStillDrawsOrClears) {
    RecordingCanvas flat(400, 300);
    DrawLeaking(flat, 0.4f, 0, {22, 22, 0.3}, {22, 22, 0.5}, " oms/h", {});
    EXPECT_GT(flat.scaleTop(), 0.4);
    EXPECT_EQ(textsOf(flat).count("0.4000 oms/h"), 2u); // the middle line and the level L0
    RecordingCanvas none(400, 300);
    DrawLeaking(none, 0, 0, {}, {}, " oms/h", {});
    ASSERT_EQ(none.calls().size(), 1u);
    EXPECT_EQ(none.calls()[0].op, "cls");
}

} // namespace
