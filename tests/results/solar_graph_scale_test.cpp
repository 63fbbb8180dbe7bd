/*
 * Checks the calculations behind the solar graph, without drawing. The largest value gives a
 * rounded top and step, the lowest and highest class give a range in tens, and SolarGridOf
 * combines the two into margins, lines and labels. SolarGraphValues reads the source separately
 * and returns an array indexed by class + 100, or nothing if the division by floor area is
 * impossible.
 */
#include "results/solar_graph_scale.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace qel {
namespace {

class FakeSolar : public SolarByDirectionSource {
public:
    std::map<std::pair<int, int>, float> cells;
    float solarByDirection(int c, int k) const override {
        auto it = cells.find({c, k});
        return it == cells.end() ? 0.0f : it->second;
    }
};

TEST(SolarGraphScale, RoundedTopAndStep) {
    struct Case {
        float largest, top, step;
    };
    // The top is the next 1, 2 or 5 times a power of ten, and never below 0.1. A value already on
    // such a number stays: 500 gives 500, but 501 gives 1000. The step is a power of ten below the
    // top, so 137 gives 200 in steps of 100.
    const Case cases[] = {{0, 0.1f, 0.01f},    {0.04f, 0.1f, 0.01f}, {0.1f, 0.1f, 0.01f},
                          {0.15f, 0.2f, 0.1f}, {0.3f, 0.5f, 0.1f},   {2, 2, 1},
                          {2.5f, 5, 1},        {7, 10, 1},           {137, 200, 100},
                          {500, 500, 100},     {501, 1000, 100},     {1000, 1000, 100}};
    for (const Case &c : cases) {
        const SolarGraphScale s = SolarScaleOf(c.largest);
        EXPECT_FLOAT_EQ(s.top, c.top) << c.largest;
        EXPECT_FLOAT_EQ(s.step, c.step) << c.largest;
    }
}

// Limits are rounded outwards, so no class falls off the graph: -41 becomes -50 and 37 becomes 40,
// while exact tens stay.
TEST(SolarGraphScale, TemperatureRangeInTens) {
    EXPECT_EQ(SolarRangeOf(-40, 37).xmin, -40);
    EXPECT_EQ(SolarRangeOf(-40, 37).xmax, 40);
    EXPECT_EQ(SolarRangeOf(-41, 40).xmin, -50);
    EXPECT_EQ(SolarRangeOf(-41, 40).xmax, 40);
    EXPECT_EQ(SolarRangeOf(-100, 100).xmin, -100);
    EXPECT_EQ(SolarRangeOf(-100, 100).xmax, 100);
}

TEST(SolarGraphScale, GridOfTheSmallestScale) {
    const SolarGraphGrid g = SolarGridOf(SolarScaleOf(0.04f), SolarRangeOf(-40, 37));
    // The margins are 7 classes on the left, 4 on the right, and a tenth of the top above and
    // below: 0.1 gives 0.11 and -0.01.
    EXPECT_FLOAT_EQ(g.left, -47);
    EXPECT_FLOAT_EQ(g.right, 44);
    EXPECT_FLOAT_EQ(g.top, 0.11f);
    EXPECT_FLOAT_EQ(g.bottom, -0.01f);
    // Steps of 0.001 cannot be held exactly, so the count also guards against losing the last line
    // at 0.1 to rounding.
    ASSERT_EQ(g.fineY.size(), 101u); // every 0.001 from 0 to 0.1
    EXPECT_FLOAT_EQ(g.fineY.back(), 0.1f);
    ASSERT_EQ(g.majorYLabels.size(), 11u); // labels 0 to 0.1
    EXPECT_EQ(g.majorYLabels.front(), "0");
    EXPECT_EQ(g.majorYLabels[3], "0.03");
    EXPECT_EQ(g.majorYLabels.back(), "0.1");
    // Two classes make one degree: fine lines stand at every second class from -40 to 40, which
    // makes 41, and labels at every tenth class, so class -40 reads "-20".
    EXPECT_EQ(g.fineX.size(), 41u);
    ASSERT_EQ(g.majorXLabels.size(), 9u);
    EXPECT_EQ(g.majorXLabels.front(), "-20");
    EXPECT_EQ(g.majorXLabels.back(), "20");
}

TEST(SolarGraphScale, GridOfAHundredStep) {
    const SolarGraphGrid g = SolarGridOf(SolarScaleOf(137), SolarRangeOf(0, 10));
    ASSERT_EQ(g.majorY.size(), 3u); // 0, 100, 200
    EXPECT_EQ(g.majorYLabels[2], "200");
    EXPECT_EQ(g.fineY.size(), 21u);
    EXPECT_EQ(g.majorXLabels, (std::vector<std::string>{"0", "5"}));
}

TEST(SolarGraphScale, ValuesAboveClassTenNeverFall) {
    FakeSolar f;
    const SolarGraphChoice direct{1, SolarQuantity::Direct, false};
    const int classes[] = {9, 10, 11, 12, 13};
    const float values[] = {5, 3, 5, 4, 6};
    for (int i = 0; i < 5; ++i)
        f.cells[{classes[i], 6 + 1}] = values[i];
    const auto V = SolarGraphValues(f, direct, 100, 9, 13);
    ASSERT_TRUE(V.has_value());
    // Class 12 holds 4 and is raised to the 5 of class 11. Class 13 rises by itself and stays 6.
    const float expected[] = {5, 3, 5, 5, 6}; // class 10 may fall below class 9
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ((*V)[classes[i] + 100], expected[i]) << classes[i];
}

// Class 11 is the first that compares with its neighbour: it takes class 10's value when it falls below.
TEST(SolarGraphScale, ClassElevenTakesClassTensValue) {
    FakeSolar f;
    const SolarGraphChoice direct{1, SolarQuantity::Direct, false};
    f.cells[{10, 6 + 1}] = 6;
    f.cells[{11, 6 + 1}] = 2;
    f.cells[{12, 6 + 1}] = 1;
    const auto V = SolarGraphValues(f, direct, 100, 10, 12);
    ASSERT_TRUE(V.has_value());
    EXPECT_EQ((*V)[10 + 100], 6);
    EXPECT_EQ((*V)[11 + 100], 6);
    // Class 12 is compared with the already raised class 11, not with its raw 2, so the 6 carries
    // on upwards. This needs the classes to be handled in rising order.
    EXPECT_EQ((*V)[12 + 100], 6);
}

TEST(SolarGraphScale, LowestClassReadsNoNeighbourOutsideTheTable) {
    FakeSolar f;
    f.cells[{-100, 12 + 5}] = 2;
    const auto V = SolarGraphValues(f, {5, SolarQuantity::Diffuse, false}, 0, -100, -99);
    ASSERT_TRUE(V.has_value()); // the area matters only per m² of the heat in the house
    // Class -100 lands at index 0, the start of the array.
    EXPECT_EQ((*V)[0], 2);
}

TEST(SolarGraphScale, QuantitiesAndPerArea) {
    FakeSolar f;
    f.cells[{0, 2}] = 300;      // day heat, east
    f.cells[{0, 18 + 2}] = 500; // night heat, east
    f.cells[{0, 6 + 2}] = 40;
    f.cells[{0, 12 + 2}] = 25;
    // Dereferences without a check, so it may only be used where values exist; the case with floor
    // area 0 below calls SolarGraphValues directly.
    auto at0 = [&](SolarGraphChoice c, float area) { return (*SolarGraphValues(f, c, area, 0, 0))[100]; };
    // Day and night heat are not added: the larger of 300 and 500 counts. Direct and diffuse do
    // add up in the total, 40 + 25 = 65.
    EXPECT_EQ(at0({2, SolarQuantity::HeatInHouse, false}, 100), 500);
    EXPECT_EQ(at0({2, SolarQuantity::HeatInHouse, true}, 100), 5);
    EXPECT_EQ(at0({2, SolarQuantity::Total, true}, 100), 65); // other types ignore per m²
    EXPECT_EQ(at0({2, SolarQuantity::Direct, false}, 100), 40);
    EXPECT_EQ(at0({2, SolarQuantity::Diffuse, false}, 100), 25);
    EXPECT_FALSE(SolarGraphValues(f, {2, SolarQuantity::HeatInHouse, true}, 0, 0, 0).has_value());
    EXPECT_STREQ(SolarAxisTitle({2, SolarQuantity::HeatInHouse, false}), "Solinstrålning [W]");
    EXPECT_STREQ(SolarAxisTitle({2, SolarQuantity::Direct, false}), "Solinstrålning [W/m²]");
}

} // namespace
} // namespace qel
