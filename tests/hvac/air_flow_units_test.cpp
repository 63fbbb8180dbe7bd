// Air-flow units: the conversions each way, the two cfm figures, zero divisors and the unit texts.
#include "hvac/air_flow_units.h"

#include "common/helper_services.h"
#include "startup/program_state.h"
#include "support/helper_fakes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

class AirFlowUnitsTest : public ::testing::Test {
protected:
    // The parser is fed by std::to_string, which writes a decimal point in the default C locale,
    // so the fake locale must read a point as the decimal sign.
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
    }
    ScopedProgramState state_;
};

struct Case {
    const char *what;
    std::int16_t unit;
    double value; // in the unit
    double base;  // in l/s m²
    float area;
    float volume;
    // The flow that counts as 100 percent, in l/s m²; used by the percent case, where 50 of 1.2
    // gives 0.6.
    float reference;
    // Allowed error of the base value; the opposite direction scales it to the unit.
    double tolerance;
};

// Both ways through the table: 1000 m² and 2500 m³ unless the case says otherwise.
const Case kBothWays[] = {
    {"l/s m²", 0, 0.7, 0.7, 1000, 2500, 0, 1e-6},     {"m³/min m²", 1, 1, 16.6667, 1000, 2500, 0, 1e-4},
    {"m³/h m²", 2, 1, 0.277778, 1000, 2500, 0, 1e-6}, {"m³/h m² back", 2, 3.6, 1, 1000, 2500, 0, 1e-6},
    {"l/s", 3, 500, 0.5, 1000, 2500, 0, 1e-6},        {"l/min", 4, 30000, 0.5, 1000, 2500, 0, 1e-6},
    {"m³/s", 5, 0.5, 0.5, 1000, 2500, 0, 1e-6},       {"m³/min", 6, 30, 0.5, 1000, 2500, 0, 1e-6},
    {"m³/h", 7, 1800, 0.5, 1000, 2500, 0, 1e-5},      {"air changes", 8, 0.5, 0.347222, 1000, 2500, 0, 1e-6},
    {"percent", 9, 50, 0.6, 1000, 2500, 1.2f, 1e-6},
};

TEST_F(AirFlowUnitsTest, ConvertsEachUnitBothWays) {
    for (const Case &c : kBothWays) {
        EXPECT_NEAR(ConvertAirFlowToBase(c.unit, c.value, c.area, c.volume, c.reference), c.base, c.tolerance)
            << c.what;
        // The tolerance is stretched by value / base because the unit's numbers can be far larger:
        // for m³/h, 1e-5 * 1800 / 0.5 is 0.036. The added 1e-4 leaves room for float rounding
        // where the scaled part is tiny.
        EXPECT_NEAR(ConvertAirFlowFromBase(c.base, c.unit, c.area, c.volume, c.reference), c.value,
                    c.tolerance * c.value / c.base + 1e-4)
            << c.what;
        // The text path must agree with the numeric one for these units; the two part only for
        // cfm, which the next test covers.
        EXPECT_NEAR(ParseAirFlowValue(std::to_string(c.value), c.unit, c.area, c.volume, c.reference,
                                      programServices()),
                    c.base, c.tolerance)
            << c.what;
    }
}

TEST_F(AirFlowUnitsTest, CfmUseTwoFiguresByDirection) {
    // 2.119 cfm per l/s in the text reading and back, 2.118498 in the direct conversion.
    EXPECT_NEAR(ParseAirFlowValue("1", 11, 1000, 2500, 0, programServices()), 5.0771, 1e-4);
    // Both results rest on the same area figure: 5.0771 * 2.119 and 5.0783 * 2.118498 each come to
    // about 10.758 ft² per m². Merging the two cfm figures would break one of these lines.
    EXPECT_NEAR(ConvertAirFlowToBase(11, 1, 1000, 2500, 0), 5.0783, 1e-4);
    // 0.5 l/s m² over 1000 m² is 500 l/s, and 500 * 2.119 = 1059.5. Read back as text this returns
    // 0.5, but the direct conversion divides by 2.118498 and gives 0.500119.
    EXPECT_NEAR(ConvertAirFlowFromBase(0.5, 10, 1000, 2500, 0), 1059.5, 1e-3);
    EXPECT_NEAR(ConvertAirFlowFromBase(5.0771, 11, 1000, 2500, 0), 1.0, 1e-4);
    EXPECT_NEAR(ParseAirFlowValue("1059.5", 10, 1000, 2500, 0, programServices()), 0.5, 1e-6);
    EXPECT_NEAR(ConvertAirFlowToBase(10, 1059.5, 1000, 2500, 0), 0.500119, 1e-6);
}

TEST_F(AirFlowUnitsTest, ZeroDivisorsGiveZeroAndUnknownUnitsPassThrough) {
    // These units describe a flow for the whole building, so reaching l/s m² means dividing by the
    // floor area, which is 0 here. The result must be 0, not infinity or an exception.
    for (std::int16_t unit : {3, 4, 5, 6, 7, 8, 10}) {
        EXPECT_EQ(ConvertAirFlowToBase(unit, 12, 0, 2500, 0), 0.0f) << unit;
        EXPECT_EQ(ParseAirFlowValue("12", unit, 0, 2500, 0, programServices()), 0.0f) << unit;
    }
    // Air changes divide by the volume on the way back, so here the volume is the zero divisor.
    EXPECT_EQ(ConvertAirFlowFromBase(0.5, 8, 1000, 0, 0), 0.0f);
    EXPECT_EQ(ConvertAirFlowFromBase(0.5, 9, 1000, 2500, 0), 0.0f); // a reference of 0 reads 0 %
    // Units above and below the known range return the value as it is. 3.25 is exact in float, so
    // strict equality holds.
    EXPECT_EQ(ConvertAirFlowToBase(12, 3.25, 1000, 2500, 1), 3.25f);
    EXPECT_EQ(ConvertAirFlowFromBase(3.25, -1, 1000, 2500, 1), 3.25f);
    // 1e30 times an area of 1e20 is far beyond the largest float, about 3.4e38, and must raise an
    // exception instead of returning infinity.
    EXPECT_THROW(ConvertAirFlowFromBase(1e30, 7, 1e20f, 2500, 0), vb::Overflow);
}

TEST_F(AirFlowUnitsTest, UnitTextsAndFormatting) {
    EXPECT_EQ(AirFlowUnitText(0, programServices()), "l/s m²");
    EXPECT_EQ(AirFlowUnitText(8, programServices()), "1/h");
    EXPECT_EQ(AirFlowUnitText(9, programServices()), "% #3850");
    EXPECT_EQ(AirFlowUnitText(11, programServices()), "cfm/ft²");
    EXPECT_EQ(AirFlowUnitText(12, programServices()), "<Class:AirFlow Unknown sort:12>");
    EXPECT_EQ(FormatAirFlowValue(0.123456f, 3, programServices()), "0.123");
    // Zero is written as a bare "0", without the three decimals asked for.
    EXPECT_EQ(FormatAirFlowValue(0, 3, programServices()), "0");
    // These two give 0 and an empty text even though the other arguments describe an ordinary
    // flow.
    EXPECT_EQ(ZeroValue(0, 3, 1.5, 1000, 2500, 1), 0.0f);
    EXPECT_EQ(ClearVariantValue(3, 1.5, 1000, 2500, 1), "");
}

// The text is stored in last in both modes; the flag only decides about the prompt. With 1 nothing
// is shown, with 0 the message appears, so one prompt is recorded after two calls.
TEST_F(AirFlowUnitsTest, MessageStaysQuietDuringAutomaticCalculation) {
    RecordingPrompt prompt;
    std::string last;
    ShowMessageUnlessQuiet("first", 1, last, prompt);
    EXPECT_EQ(last, "first");
    EXPECT_TRUE(prompt.messages.empty());
    ShowMessageUnlessQuiet("second", 0, last, prompt);
    EXPECT_EQ(last, "second");
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "second");
}

} // namespace
