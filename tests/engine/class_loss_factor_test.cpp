// The class heat-loss factor: envelope plus leaking air over the floor area, its reciprocal, and the
// indoor temperatures each mode computes it with.
#include "engine/class_loss_factor.h"

#include "platform/vb.h"
#include "results/air_heat_flow.h"
#include "results/result_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qel::ClassLossFactorInputs;
using qel::ClassLossFactorState;

// 200 m² of floor, 300 W/K opaque and 100 W/K of windows; 600 m³ leaking 0.5 air changes an hour, more
// by 10 % per square root of a kelvin of indoor-outdoor difference.
struct Building {
    vb::OffsetArray<float, 0, 12> UA{};
    qel::ResultProjectInputs leakage;
    qel::IndoorLimitTable Tmin{};
    qel::IndoorLimitTable Tmax{};
    float area = 200;

    Building() {
        UA(6) = 300;
        UA(8) = 100;
        leakage.Qe_Leaking = 0.5f;
        leakage.Qe_Leakfakt = 10;
        leakage.Qe_VOLYM = 600;
        for (int u = 1; u <= 2; ++u)
            for (int c = -100; c <= 100; ++c) {
                Tmin(u, c, 1) = 20;
                Tmin(u, c, 2) = 16;
                Tmax(u, c, 1) = 26;
                Tmax(u, c, 2) = 24;
            }
    }
    ClassLossFactorInputs inputs() const { return {UA, area, 1, leakage, Tmin, Tmax}; }
    // W/K of the leaking air at indoor temperature Ti and class c.
    float air(int dayPart, float Ti, int c) const {
        return qel::AirHeatFlowBySqrtDT(dayPart, Ti, c / 2.0f, 1, leakage);
    }
};

TEST(ClassLossFactor, EnvelopeAndAirOverTheFloorArea) {
    Building b;
    ClassLossFactorState s;
    qel::ClassHeatLossFactor(b.inputs(), s, 21, 17, -20); // -10 °C outdoors
    // 0.5 * 600 / 3600 * 1215.6 = 101.3 W/K, times 1 + 0.1 * sqrt(31) by day, sqrt(27) by night.
    const double airDay = 101.3 * (1 + 0.1 * std::sqrt(31.0));
    const double airNight = 101.3 * (1 + 0.1 * std::sqrt(27.0));
    EXPECT_NEAR(s.LossFactorByClass(1)(-20), (400 + airDay) / 200, 1e-5);
    EXPECT_NEAR(s.LossFactorByClass(2)(-20), (400 + airNight) / 200, 1e-5);
    EXPECT_FLOAT_EQ(s.LossResistanceByClass(1)(-20), 1 / s.LossFactorByClass(1)(-20));
    EXPECT_FLOAT_EQ(s.LossResistanceByClass(2)(-20), 1 / s.LossFactorByClass(2)(-20));
    // Only the day part's air term is kept per class.
    EXPECT_NEAR(s.AirLossByClass(-20)(1), airDay, 1e-3);
    EXPECT_EQ(s.AirLossByClass(-20)(2), 0);
    // Nothing else is touched.
    EXPECT_EQ(s.LossFactorByClass(1)(-19), 0);
}

TEST(ClassLossFactor, NoEnvelopeGivesNoResistanceWhateverTheAir) {
    struct Case {
        float opaque, windows; // W/K
    };
    for (const Case c : {Case{0.05f, 0.05f}, Case{0.1f, 0}, Case{0, 0}, Case{-50, 20}}) {
        Building b;
        b.UA(6) = c.opaque;
        b.UA(8) = c.windows;
        ClassLossFactorState s;
        s.AirLossByClass(4)(1) = 7; // from an earlier call
        qel::ClassHeatLossFactor(b.inputs(), s, 20, 20, 4);
        for (int d = 1; d <= 2; ++d) {
            EXPECT_EQ(s.LossResistanceByClass(d)(4), 1e15f) << c.opaque << " " << c.windows;
            EXPECT_EQ(s.LossFactorByClass(d)(4), 1e-15f);
        }
        EXPECT_EQ(s.AirLossByClass(4)(1), 7);
    }
}

TEST(ClassLossFactor, AZeroFactorOfOneDayPartGivesNoResistanceForThatPartOnly) {
    // An exhaust-air system whose table gives the night -1 air change of 3600 m³: -1215.6 W/K of air,
    // which cancels the envelope's 1215.6 W/K exactly; by day the table gives 0.
    Building b;
    b.UA(6) = 1215.6f;
    b.UA(8) = 0;
    b.leakage.Qe_VOLYM = 3600;
    b.leakage.Qe_Systemval(1) = 4;
    b.leakage.ComponentEnergyByDayType(1)(5)(6) = 1;
    b.leakage.ComponentEnergyByDayType(1)(6)(6) = -1; // night, indoor not above outdoor
    ClassLossFactorState s;
    qel::ClassHeatLossFactor(b.inputs(), s, 20, 20, 60); // 30 °C outdoors
    EXPECT_FLOAT_EQ(s.LossFactorByClass(1)(60), 1215.6f / 200);
    EXPECT_FLOAT_EQ(s.LossResistanceByClass(1)(60), 200 / 1215.6f);
    EXPECT_EQ(s.LossFactorByClass(2)(60), 1e-15f);
    EXPECT_EQ(s.LossResistanceByClass(2)(60), 1e15f);
}

TEST(ClassLossFactor, AZeroFloorAreaIsADivisionError) {
    Building b;
    b.area = 0;
    ClassLossFactorState s;
    EXPECT_THROW(qel::ClassHeatLossFactor(b.inputs(), s, 20, 20, 0), vb::DivisionByZero);
}

// A factor per m² beyond a Single's range, from a UA within a Single's over a floor area that is a
// fraction of a m², names the two inputs it is worked out of.
TEST(ClassLossFactor, AnOverflowNamesTheFloorArea) {
    struct Case {
        float opaque, area;
        const char *inputs;
    };
    for (const Case &c : {Case{3e38f, 1e-3f, "the building's UA / Qe_Totalyta"}, Case{3e38f, 1e-30f, "the building's UA / Qe_Totalyta"}}) {
        Building b;
        b.UA(6) = c.opaque;
        b.UA(8) = 0;
        b.leakage.Qe_Leaking = 0;
        b.area = c.area;
        ClassLossFactorState s;
        try {
            qel::ClassHeatLossFactor(b.inputs(), s, 20, 20, 0);
            ADD_FAILURE() << c.inputs << ": no overflow";
        } catch (const vb::Overflow &e) {
            ASSERT_NE(e.inputs(), nullptr) << c.inputs;
            EXPECT_STREQ(e.inputs(), c.inputs);
        }
    }
}

TEST(ClassLossFactor, AClassOutsideTheTablesIsASubscriptError) {
    Building b;
    ClassLossFactorState s;
    EXPECT_THROW(qel::ClassHeatLossFactor(b.inputs(), s, 20, 20, 101), vb::SubscriptOutOfRange);
}

TEST(ClassLossFactorStep, IndoorTemperaturesByModeAndLimit) {
    struct Case {
        const char *what;
        int mode;
        float maxDay;   // upper limit of the class, day part 1
        float minDay;   // lower limits of the class
        float minNight; //
        float pairDay;  // CaseIndoorTempPair
        float pairNight;
        float day;   // expected indoor temperatures used, °C
        float night; //
    };
    const Case cases[] = {
        {"mode 0 takes the upper limits", 0, 26, 20, 16, 30, 30, 26, 24},
        {"an upper limit of 100 counts as none", 0, 100, 20, 16, 30, 30, 20, 16},
        {"just below 100 is a limit", 0, 99.9f, 20, 16, 30, 30, 50, 24},
        {"mode 1 takes the assumed pair", 1, 26, 20, 16, 22, 18, 22, 18},
        {"mode 2 as well", 2, 26, 20, 16, 23, 19, 23, 19},
        {"above 50 is held at 50", 1, 26, 20, 16, 60, 55, 50, 50},
        {"below the lower limit is raised", 1, 26, 20, 16, 15, 10, 20, 16},
        {"a lower limit above 50 wins", 1, 26, 55, 16, 60, 60, 55, 50},
    };
    for (const Case &k : cases) {
        Building b;
        const int c = 10;
        b.Tmax(1, c, 1) = k.maxDay;
        b.Tmin(1, c, 1) = k.minDay;
        b.Tmin(1, c, 2) = k.minNight;
        qel::IndoorTempPair pair;
        pair(0) = k.pairDay;
        pair(1) = k.pairNight;
        ClassLossFactorState s;
        qel::ClassLossFactorStep(b.inputs(), s, pair, k.mode, c);
        EXPECT_FLOAT_EQ(s.AirLossByClass(c)(1), b.air(1, k.day, c)) << k.what;
        const float nightFactor = vb::toSingle((400.0 + b.air(2, k.night, c)) / 200);
        EXPECT_FLOAT_EQ(s.LossFactorByClass(2)(c), nightFactor) << k.what;
        EXPECT_EQ(pair(0), k.pairDay) << "the assumed pair is not changed";
    }
}

} // namespace
