// The temperature beneath the base slab and the intake-air curve of a day type, per class.
#include "engine/base_temps.h"
#include "engine/climate_step.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the inputs shared by the tests below: in both day parts class c stands for c / 2 °C, so
// classes -100 to 100 span -50 to 50 °C, and the highest temperature of 15 °C falls in class 30.
// Expected values below follow from this scale.
struct Fixture {
    qel::Project p;
    std::unique_ptr<qel::ClimateStepState> climate = std::make_unique<qel::ClimateStepState>();
    std::unique_ptr<qel::BaseTempState> s = std::make_unique<qel::BaseTempState>();
    Fixture() {
        for (int j = 1; j <= 2; ++j) {
            for (int c = -100; c <= 100; ++c)
                climate->TempOfClass[j][c] = c / 2.0f;
            climate->ClimateMaxTempDayPart[j] = 15.0f;
        }
        // The fixed temperature that the outdoor share is blended with beneath the base.
        p.Qe_Base(3) = 10;
    }
};

TEST(BaseTemps, ShareOfTheOutdoorTemperatureBeneathTheBase) {
    struct Case {
        float share;
        int cls;
        float expected;
    };
    // Expected is share * class temperature + (1 - share) * 10: class 40 is 20 °C, so a share of
    // 0.5 gives 10 + 5 = 15. A negative share counts as 0; the formula alone would give 0 at -1,
    // not 10.
    const Case cases[] = {
        {1.0f, -20, -10.0f}, {0.5f, -20, 0.0f}, {0.5f, 40, 15.0f}, {0.0f, -20, 10.0f}, {-1.0f, 40, 10.0f},
    };
    for (const auto &c : cases) {
        Fixture f;
        qel::CalcBaseAndOutdoorTemps(f.p, c.share, 1, *f.climate, *f.s);
        for (int j = 1; j <= 2; ++j)
            EXPECT_FLOAT_EQ(f.s->IndoorTempByClass[j][c.cls], c.expected) << c.share << " at " << c.cls;
    }
    Fixture f;
    qel::CalcBaseAndOutdoorTemps(f.p, 0.5f, 1, *f.climate, *f.s);
    EXPECT_FLOAT_EQ(f.s->BaseTempAtMaxClass[1], 12.5f); // at class 30, 15 °C
}

TEST(BaseTemps, HighestTemperatureOutsideTheClassRangeIsAnError) {
    Fixture f;
    // 50.5 °C would be class 101, one past the last. Day part 1 keeps its valid 15 °C, so day part
    // 2 alone must raise the error.
    f.climate->ClimateMaxTempDayPart[2] = 50.5f;
    EXPECT_THROW(qel::CalcBaseAndOutdoorTemps(f.p, 0.5f, 1, *f.climate, *f.s), vb::SubscriptOutOfRange);
}

TEST(BaseTemps, IntakeAirCurveOfTheDayType) {
    Fixture f;
    const int d = 2;
    f.p.SpecialFlag(d, 1) = 1;
    // Values 0 and 1 are the outdoor temperatures of the curve's two points, 2 and 3 the intake
    // temperatures there.
    f.p.SpecialValue(d, 0) = -10;
    f.p.SpecialValue(d, 1) = 10;
    f.p.SpecialValue(d, 2) = 5;
    f.p.SpecialValue(d, 3) = 15;
    qel::CalcBaseAndOutdoorTemps(f.p, 0, d, *f.climate, *f.s);
    for (int j = 1; j <= 2; ++j) {
        // Class -40 is -20 °C, below the first point, so the curve stays flat at 5 instead of
        // extrapolating; class 40 is likewise held at 15.
        EXPECT_FLOAT_EQ(f.s->DayTypeOutdoorTemp[d][j][-40], 5.0f);
        EXPECT_FLOAT_EQ(f.s->DayTypeOutdoorTemp[d][j][0], 10.0f);
        // Class 10 is 5 °C, three quarters of the way from -10 to 10: 5 + 0.75 * 10 = 12.5.
        EXPECT_FLOAT_EQ(f.s->DayTypeOutdoorTemp[d][j][10], 12.5f);
        EXPECT_FLOAT_EQ(f.s->DayTypeOutdoorTemp[d][j][40], 15.0f);
        EXPECT_FLOAT_EQ(f.s->DayTypeOutdoorTemp[1][j][40], 0.0f); // other day type untouched
    }
}

TEST(BaseTemps, CurveOffGivesTheClassTemperature) {
    struct Case {
        std::int16_t flag;
        float s0, s1, s2, s3;
    };
    const Case cases[] = {
        {0, -10, 10, 5, 15},  // switch off
        {-1, -10, 10, 5, 15}, // only 1 switches it on
        {1, 0, 0.01f, 5, 15}, // outdoor temperatures 0.01 apart: neither apart nor equal
        {1, 3, 3, 5, 15},     // equal outdoor temperatures with different intake temperatures
    };
    for (const auto &c : cases) {
        Fixture f;
        f.p.SpecialFlag(1, 1) = c.flag;
        f.p.SpecialValue(1, 0) = c.s0;
        f.p.SpecialValue(1, 1) = c.s1;
        f.p.SpecialValue(1, 2) = c.s2;
        f.p.SpecialValue(1, 3) = c.s3;
        qel::CalcBaseAndOutdoorTemps(f.p, 0, 1, *f.climate, *f.s);
        EXPECT_FLOAT_EQ(f.s->DayTypeOutdoorTemp[1][1][-40], -20.0f) << c.flag << " " << c.s1;
        EXPECT_FLOAT_EQ(f.s->DayTypeOutdoorTemp[1][2][40], 20.0f);
    }
}

TEST(BaseTemps, EqualCurvePointsAtTheClassTemperatureDivideByZero) {
    Fixture f;
    f.p.SpecialFlag(1, 1) = 1;
    // Class 6 is exactly 3 °C, where both points lie. Unlike the last case above, the intake
    // temperatures are equal too, and the call throws instead of falling back to the class
    // temperature.
    f.p.SpecialValue(1, 0) = 3;
    f.p.SpecialValue(1, 1) = 3;
    f.p.SpecialValue(1, 2) = 7;
    f.p.SpecialValue(1, 3) = 7;
    EXPECT_THROW(qel::CalcBaseAndOutdoorTemps(f.p, 0, 1, *f.climate, *f.s), vb::RuntimeError);
}

} // namespace
