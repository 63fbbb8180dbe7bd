/*
 * Draws solar graphs onto a canvas that records its calls, then searches the record for the
 * expected boxes, lines and texts. Input comes from a fake table keyed by class and column, where
 * orientation o finds day heat in column o, direct radiation in 6 + o, diffuse in 12 + o and night
 * heat in 18 + o. Coordinates are in graph units, classes across and values upwards, so the
 * expectations do not depend on the canvas size. Colours hold red in the lowest byte: 0x0000FF is
 * red and 0xFF0000 blue.
 */
#include "results/solar_graph_drawing.h"

#include "common/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace qel {
namespace {

class FakeSolar : public SolarByDirectionSource {
public:
    std::map<std::pair<int, int>, float> cells;
    float solarByDirection(int c, int k) const override {
        // Fails the test on a read outside the table but still returns a value. FAIL() could not
        // be used here, since it returns without one. Cells that were not set read as 0.
        if (c < -100 || c > 100)
            ADD_FAILURE() << "class " << c << " read";
        auto it = cells.find({c, k});
        return it == cells.end() ? 0.0f : it->second;
    }
};

bool near(double a, double b) {
    return std::fabs(a - b) < 1e-4;
}

// Counts instead of merely finding, so that an expected 1 also catches a shape drawn twice. The
// argument counts are compared first, which keeps the loop within both lists; colours must match
// exactly, coordinates within the tolerance.
int count(const RecordingCanvas &c, const std::string &op, std::vector<double> args, RgbColor colour) {
    return static_cast<int>(std::count_if(c.calls().begin(), c.calls().end(), [&](const CanvasCall &k) {
        if (k.op != op || k.color != colour || k.args.size() != args.size())
            return false;
        for (size_t i = 0; i < args.size(); ++i)
            if (!near(k.args[i], args[i]))
                return false;
        return true;
    }));
}

bool hasText(const RecordingCanvas &c, const std::string &text) {
    return std::any_of(c.calls().begin(), c.calls().end(),
                       [&](const CanvasCall &k) { return k.op == "text" && k.text == text; });
}

// South (orientation 1): by day 200, 400, 600 W at classes 0..2, by night 100 W.
FakeSolar southHeat() {
    FakeSolar s;
    for (int c = 0; c <= 2; ++c) {
        s.cells[{c, 1}] = 200.0f * static_cast<float>(c + 1);
        s.cells[{c, 19}] = 100;
    }
    return s;
}

TEST(SolarGraphDrawing, HeatInTheHouseByDayAndNightPerFloorArea) {
    const FakeSolar s = southHeat();
    struct Case {
        bool perArea;
        double per;       // the curves' divisor
        double top, step; // by hand: largest 600 W or 6 W/m²
        const char *title;
    };
    // The divisor is the floor area of 100: 600 W rounds up to a top of 1000 with step 100, and 6
    // W/m² to 10 with step 1.
    const Case cases[] = {{false, 1, 1000, 100, "Solinstrålning [W]"},
                          {true, 100, 10, 1, "Solinstrålning [W/m²]"}};
    for (const Case &k : cases) {
        RecordingCanvas c(600, 400);
        SolarGraphChoice choice;
        choice.orientation = 1;
        choice.perArea = k.perArea;
        ASSERT_TRUE(DrawSolarGraph(c, {&s, 0, 2, 100}, choice));
        // Classes 0..2 lie in the range 0..10; the scale has 7 classes left and 4 right of it.
        EXPECT_DOUBLE_EQ(c.scaleLeft(), -7);
        // 7 classes on the left, 10 for the range and 4 on the right make 21.
        EXPECT_DOUBLE_EQ(c.scaleWidth(), 21);
        EXPECT_NEAR(c.scaleTop(), 1.1 * k.top, 1e-3);
        EXPECT_EQ(count(c, "box", {0, 0, 10, k.top}, 0xE0E0E0), 1);
        // Day in red, night in blue, from class to class.
        EXPECT_EQ(count(c, "line", {0, 200 / k.per, 1, 400 / k.per}, 0x0000FF), 1);
        EXPECT_EQ(count(c, "line", {1, 400 / k.per, 2, 600 / k.per}, 0x0000FF), 1);
        EXPECT_EQ(count(c, "line", {1, 100 / k.per, 2, 100 / k.per}, 0xFF0000), 1);
        // Grey grid lines with labels every step, up to half a step above the top.
        EXPECT_EQ(count(c, "line", {0, k.step, 10, k.step}, 0xC0C0C0), 1);
        EXPECT_EQ(count(c, "line", {0, k.top, 10, k.top}, 0xC0C0C0), 1);
        EXPECT_TRUE(hasText(c, k.title)) << k.title;
        EXPECT_TRUE(hasText(c, "Solinstrålning dagtid"));
        EXPECT_TRUE(hasText(c, "Solinstrålning nattid"));
    }
}

TEST(SolarGraphDrawing, TotalRadiationAsStackedBars) {
    FakeSolar s;
    const int o = 2;           // east
    s.cells[{1, 12 + o}] = 30; // diffuse
    s.cells[{1, 6 + o}] = 50;  // direct
    RecordingCanvas c(600, 400);
    SolarGraphChoice choice;
    choice.orientation = o;
    choice.quantity = SolarQuantity::Total;
    choice.perArea = true; // ignored but for the heat in the house
    ASSERT_TRUE(DrawSolarGraph(c, {&s, 0, 1, 0}, choice));
    // The bar of class 1 spans 0 to 1, ending at its own class. Diffuse lies at the bottom, from 0
    // to 30, and direct on top of it, from 30 to 80. The red line joins the sums, from 0 at class
    // 0 to 80 at class 1.
    EXPECT_EQ(count(c, "box", {0, 0, 1, 30}, 0xC0C0C0), 1);
    EXPECT_EQ(count(c, "box", {0, 30, 1, 80}, 0x00FFFF), 1);
    EXPECT_EQ(count(c, "line", {0, 0, 1, 80}, 0x0000FF), 1);
    EXPECT_TRUE(hasText(c, "Solinstrålning [W/m²]"));
    EXPECT_TRUE(hasText(c, "Direkt Solinstrålning"));
    EXPECT_TRUE(hasText(c, "Diffus Solinstrålning"));
}

TEST(SolarGraphDrawing, PerFloorAreaOfNothingDrawsNothing) {
    const FakeSolar s = southHeat();
    RecordingCanvas c(600, 400);
    SolarGraphChoice choice;
    choice.perArea = true;
    EXPECT_FALSE(DrawSolarGraph(c, {&s, 0, 2, 0}, choice));
    // The canvas is cleared even when nothing can be drawn, so an earlier graph does not remain.
    // The assertion also protects the index below.
    ASSERT_EQ(c.calls().size(), 1u);
    EXPECT_EQ(c.calls()[0].op, "cls");
}

TEST(SolarGraphDrawing, TheLowestClassReadsNoClassBelowTheTable) {
    FakeSolar s;
    // The orientation is not set below, so this test relies on the default being 5, which reads
    // direct radiation from column 11.
    s.cells[{-100, 6 + 5}] = 3;
    s.cells[{-99, 6 + 5}] = 1;
    RecordingCanvas c(600, 400);
    SolarGraphChoice choice;
    choice.quantity = SolarQuantity::Direct;
    // Comparing the lowest class with the one before it would read class -101, which the fake
    // reports as a failure.
    ASSERT_TRUE(DrawSolarGraph(c, {&s, -100, -95, 0}, choice));
    // Below +5 °C a value may fall.
    EXPECT_EQ(count(c, "line", {-100, 3, -99, 1}, 0x0000FF), 1);
}

} // namespace
} // namespace qel
