// The printed solar graphs: the value axis's top and grid step, the curve, and where the graphs stand.
#include "printing/page_fixture.h"
#include "printing/solar_graph_pages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

TEST(SolarGraphPages, AxisTopAndStep) {
    const struct {
        float largest, top, step;
    } cases[] = {
        {0.0f, 0.1f, 0.01f},      // no run yet
        {-5.0f, 0.1f, 0.01f},     // nothing above 0
        {0.05f, 0.1f, 0.01f},     // below 0.1 counts as 0.1
        {0.1f, 0.1f, 0.01f},      // exactly 0.1 stays
        {0.1000001f, 0.2f, 0.1f}, // the Single just above 0.1 rises
        {0.37f, 0.5f, 0.1f},      {0.5f, 0.5f, 0.1f},        {0.51f, 1.0f, 0.1f},
        {2.0f, 2.0f, 1.0f}, // a top of exactly 2 keeps 2, lines at 0, 1 and 2
        {2.0000002f, 5.0f, 1.0f}, {20.0f, 20.0f, 10.0f},     {99.9f, 100.0f, 10.0f},
        {123.4f, 200.0f, 100.0f}, {870.0f, 1000.0f, 100.0f},
    };
    for (const auto &c : cases) {
        const SolarPrintAxis a = SolarPrintAxisOf(c.largest);
        EXPECT_EQ(a.top, c.top) << c.largest;
        EXPECT_EQ(a.step, c.step) << c.largest;
    }
}

TEST(SolarGraphPages, AxisAgreesWithTheWindowsScaleOverTheRange) {
    // The window rounds its top by intervals (10^k, 2·10^k], (2·10^k, 5·10^k], (5·10^k, 10^(k+1)] from a
    // largest value of at least 0.1; the printed graph takes the first candidate not below the value.
    for (float v = 0.1f; v < 5000.0f; v *= 1.0137f) {
        const SolarGraphScale w = SolarScaleOf(v);
        const SolarPrintAxis p = SolarPrintAxisOf(v);
        EXPECT_EQ(p.top, w.top) << v;
        EXPECT_EQ(p.step, w.step) << v;
    }
}

class Table : public SolarByDirectionSource {
public:
    // Element 6 + d direct, 12 + d diffuse, by class.
    float solarByDirection(int c, int element) const override {
        if (element == 6 + 1)
            return c == 20 ? 50.0f : c == 21 ? 30.0f : c == 5 ? 40.0f : c == 6 ? 10.0f : 0.0f;
        if (element == 12 + 1)
            return 7.0f;
        return 0.0f;
    }
};

TEST(SolarGraphPages, CurveHoldsAboveClassTenOnly) {
    Table t;
    const SolarGraphPageInputs in{t, -25, 41, [] {}};
    const auto direct = SolarPrintCurve(in, 2, 1);
    EXPECT_EQ(direct[5 + 100], 40.0f);
    EXPECT_EQ(direct[6 + 100], 10.0f); // a drop at class 6 stays
    EXPECT_EQ(direct[20 + 100], 50.0f);
    EXPECT_EQ(direct[21 + 100], 50.0f); // held
    EXPECT_EQ(direct[41 + 100], 50.0f);
    EXPECT_EQ(direct[42 + 100], 0.0f); // outside the climate
    EXPECT_EQ(SolarPrintCurve(in, 3, 1)[0 + 100], 7.0f);
}

TEST(SolarGraphPages, TenGraphsStandInTwoColumnsAndFiveRowsWithEightPointTexts) {
    const auto boxes = TenGraphBoxes();
    ASSERT_EQ(boxes.size(), 10u);
    EXPECT_EQ(boxes[0].kind, 2);
    EXPECT_EQ(boxes[1].kind, 3);
    EXPECT_DOUBLE_EQ(boxes[1].left, 11.0);
    EXPECT_DOUBLE_EQ(boxes[9].top, 22.5);
    EXPECT_EQ(boxes[9].direction, 4);

    qeltest::PrinterPage page;
    Table t;
    int beeps = 0;
    const SolarGraphPageInputs in{t, -25, 41, [&beeps] { ++beeps; }};
    EXPECT_EQ(PrintSolarPage10(page.job, in), 0);
    EXPECT_EQ(beeps, 1) << "one beep before the page";
    // The south graph's legend, value labels and temperature labels: classes -30 to 50 are -15 to 25 °C;
    // a top of 50 has grid lines every 10.
    const double w = 4500 / kTwipsPerCm, h = 2500 / kTwipsPerCm; // the box in cm
    const double left = 2.5, top = 9.0;                          // south, direct
    const double L = -37, R = 54, T = 55, B = -5;                // user scale of that box
    const auto cmX = [&](double x) { return left + (x - L) / (R - L) * w; };
    const auto cmY = [&](double y) { return top + (y - T) / (B - T) * h; };
    bool found50 = false, foundMinus15 = false;
    for (const CanvasCall &c : page.calls("text")) {
        if (c.text == "50" && std::fabs(c.args[0] - cmX(-35)) < 1e-3 &&
            std::fabs(c.args[1] - cmY(51)) < 1e-3) {
            found50 = true;
            EXPECT_EQ(c.fontSize, 8);
        }
        if (c.text == "-15" && std::fabs(c.args[0] - cmX(-31.5)) < 1e-3 &&
            std::fabs(c.args[1] - cmY(-1.5)) < 1e-3)
            foundMinus15 = true;
        // Every text stays on the sheet.
        EXPECT_GE(c.args[0], 0) << c.text;
        EXPECT_LE(c.args[1], 28.35) << c.text;
    }
    EXPECT_TRUE(found50);
    EXPECT_TRUE(foundMinus15);
    EXPECT_NE(page.text("Solinstrålning [W/m²]  Söder fasad").op, "");
    EXPECT_NE(page.text("Diffus Solinstrålning").op, "");
}

TEST(SolarGraphPages, TwoGraphsOfOneDirectionUseThirteenPoints) {
    qeltest::PrinterPage page;
    Table t;
    const SolarGraphPageInputs in{t, -25, 41, [] {}};
    EXPECT_EQ(PrintSolarPage2(page.job, in, 1), 0);
    const CanvasCall legend = page.text("Direkt Solinstrålning");
    ASSERT_EQ(legend.op, "text");
    EXPECT_EQ(legend.fontSize, 13);
    // The direct graph's legend: x = -30 + 2 * 80 / 3 on a scale from -37 to 54 over 10000 twips.
    const double w = 10000 / kTwipsPerCm;
    EXPECT_NEAR(legend.args[0], 2.5 + (-30 + 160.0 / 3 + 37) / 91 * w, 1e-3);
}

} // namespace
