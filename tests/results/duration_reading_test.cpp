#include "results/duration_reading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

using Table = vb::OffsetArray<float, -100, 100>;

TEST(DurationReading, ThePointerGivesThePartOfTheYear) {
    const std::pair<float, float> cases[] = {{50, 0}, {100, 0}, {400, 0.5f}, {700, 1}, {900, 1}};
    for (const auto &[x, f] : cases)
        EXPECT_FLOAT_EQ(DurationFraction(x), f) << x;
}

TEST(DurationReading, TemperaturesAreLinearWithinTheHalfDegreeClasses) {
    Table hours{}, temps{};
    hours[-20] = 10;
    hours[-19] = 20;
    hours[-18] = 0; // a class without hours inside the range
    hours[-17] = 10;
    const DurationCurve curve{hours, -20, -17, 40, temps};
    struct Case {
        float f, expected;
    };
    const Case cases[] = {
        {10.0f / 40, -10.0f}, // the end of class -20 reads -20/2
        {5.0f / 40, -10.25f}, // half of its hours
        {0, -10.5f},          // the coldest class's lower edge
        {20.0f / 40, -9.75f}, // half way through class -19
        {30.0f / 40, -9.5f},  // the end of -19, before the empty class
        {1, -8.5f},           // all hours
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(DurationTemperature(curve, c.f), c.expected) << c.f;
}

TEST(DurationReading, EmptyClassesAndTargetsBeyondTheHoursAreRead) {
    Table hours{}, temps{};
    hours[4] = 8;
    // The first class holds no hours: f = 0 stops there and reads its lower edge.
    const DurationCurve emptyFirst{hours, 3, 4, 8, temps};
    EXPECT_FLOAT_EQ(DurationTemperature(emptyFirst, 0), 1.0f);
    // A total larger than the hours of the classes: the reading stays at the highest class.
    const DurationCurve tooMany{hours, 3, 4, 20, temps};
    EXPECT_FLOAT_EQ(DurationTemperature(tooMany, 1), 2.0f);
    // Nothing at all occurs.
    Table none{};
    const DurationCurve empty{none, 0, -1, 0, temps};
    EXPECT_TRUE(std::isfinite(DurationTemperature(empty, 0.5f)));
}

TEST(DurationReading, TheInfoPanelFigures) {
    Table hours{}, temps{};
    hours[-20] = 10;
    temps[-20] = -10.2f;
    temps[-21] = -10.6f;
    const DurationCurve weekday{hours, -20, -20, 10, temps};
    const auto texts = DurationReadingTexts(weekday, weekday, 0.5f);
    EXPECT_EQ(texts[0], "-10.3");
    EXPECT_EQ(texts[1], "-10.3");
    EXPECT_EQ(texts[2], "-10.6"); // Int rounds down: -10.25 °C lies in class -21
    EXPECT_EQ(texts[4], "1820");
    EXPECT_EQ(texts[5], "2550");
}

} // namespace
} // namespace qel
