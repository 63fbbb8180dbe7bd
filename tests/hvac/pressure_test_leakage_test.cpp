// Air change from an envelope pressure test, by wind and by wind and stack.
#include "hvac/leakage_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

// A test of 0.6 l/s per m² at 50 Pa over 500 m² of envelope means about 300 l/s. Wind choice 1
// stands for 5 Pa, as the wind test shows, so the expected wind total is 300 x (5/50)^(2/3) / 2 =
// 32.32 l/s. The halving is part of this choice: choice 3 gets the whole envelope.
LeakageTestInput workedExample() {
    LeakageTestInput in;
    in.flow = 0.6;
    in.unit = 0;
    in.testPressure = 50;
    in.envelopeArea = 500;
    in.floorArea = 400;
    in.volume = 1000;
    in.height = 10;
    in.deltaT = 20;
    in.wind = 1;
    return in;
}

TEST(PressureTestLeakage, WorkedExampleInBothUnitFamilies) {
    struct Case {
        const char *what;
        std::int16_t unit;
        double flow;
        double f; // flow rows in m³/h are 3.6 times the l/s ones
    };
    // Both rows describe the same building: 2.16 m³/h is 0.6 l/s times 3.6. The flow results must
    // scale by f while the air changes stay equal.
    const Case cases[] = {{"l/s per m² envelope", 0, 0.6, 1}, {"m³/h per m² envelope", 1, 2.16, 3.6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LeakageTestInput in = workedExample();
        in.unit = c.unit;
        in.flow = c.flow;
        const auto r = leakageFromPressureTest(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->cubicMetres, c.unit == 1);
        // 32.32 l/s is 116 m³/h, which over 1000 m³ gives 0.116 changes per hour.
        EXPECT_NEAR(r->wind.airChanges, 0.12, 0.005);
        EXPECT_NEAR(r->windAndStack.airChanges, 0.18, 0.005);
        EXPECT_NEAR(r->wind.perEnvelopeArea, 0.06 * c.f, 0.005 * c.f);
        EXPECT_NEAR(r->windAndStack.perEnvelopeArea, 0.10 * c.f, 0.005 * c.f);
        EXPECT_NEAR(r->wind.perFloorArea, 0.08 * c.f, 0.005 * c.f);
        EXPECT_NEAR(r->windAndStack.perFloorArea, 0.12 * c.f, 0.005 * c.f);
        EXPECT_NEAR(r->wind.total, 32.32 * c.f, 0.005 * c.f);
        // Wind and stack add as pressures before the power is taken: 5 + 4.35 = 9.35 Pa, and 300 x
        // (9.35/50)^(2/3) / 2 = 49.05.
        EXPECT_NEAR(r->windAndStack.total, 49.05 * c.f, 0.005 * c.f);
    }
    EXPECT_DOUBLE_EQ(stackPressure(10, 20), 4.35);
}

TEST(PressureTestLeakage, TransferWorksOnTheShownValues) {
    const auto r = leakageFromPressureTest(workedExample());
    ASSERT_TRUE(r);
    const LeakageTransfer t = leakageTransfer(*r);
    // Exact equality holds only because the air change is rounded to two decimals first; the
    // unrounded 0.116 would fail.
    EXPECT_EQ(t.leaking, 0.12f);
    EXPECT_EQ(t.leaking2, 0.18f);
    EXPECT_NEAR(t.factor, 11.18, 0.005);

    LeakageTestResult tiny = *r;
    tiny.wind.airChanges = 0.01;
    EXPECT_EQ(leakageTransfer(tiny).factor, 0);
}

TEST(PressureTestLeakage, WindChoices) {
    LeakageTestInput in = workedExample();
    const double normal = leakageFromPressureTest(in)->wind.total;
    in.wind = 0; // 10 Pa: (2)^(2/3) times the 5 Pa flow
    EXPECT_NEAR(leakageFromPressureTest(in)->wind.total, normal * std::pow(2.0, 2.0 / 3), 1e-9);
    in.wind = 2;
    in.ownWindPressure = 5;
    EXPECT_NEAR(leakageFromPressureTest(in)->wind.total, normal, 1e-9);
    // The test pressure itself, on the whole envelope: the test flow comes back.
    in.wind = 3;
    // The expected figure has 0.60001, not 0.6: over 500 m² that is 0.005 l/s more, which the 1e-6
    // tolerance tells apart.
    EXPECT_NEAR(leakageFromPressureTest(in)->wind.total, 0.60001 * 500, 1e-6);
}

TEST(PressureTestLeakage, InvalidInputGivesNoResult) {
    struct Case {
        const char *what;
        void (*change)(LeakageTestInput &);
    };
    // The -40 case makes the stack pressure negative and larger than the 5 Pa wind; a negative sum
    // has no real 2/3 power.
    const Case cases[] = {
        {"no test pressure", [](LeakageTestInput &in) { in.testPressure = 0; }},
        {"no flow in l/s", [](LeakageTestInput &in) { in.flow = 0; }},
        {"no flow in m³/h", [](LeakageTestInput &in) { in.unit = 3, in.flow = 0; }},
        {"stack below the wind", [](LeakageTestInput &in) { in.deltaT = -40; }},
        {"negative envelope area", [](LeakageTestInput &in) { in.envelopeArea = -5; }},
        {"unknown unit", [](LeakageTestInput &in) { in.unit = 4; }},
        {"unknown wind choice", [](LeakageTestInput &in) { in.wind = -1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new input for each case keeps one case's change from causing the next one's refusal.
        LeakageTestInput in = workedExample();
        c.change(in);
        EXPECT_FALSE(leakageFromPressureTest(in));
    }
    // Areas and volume of 0 count as 1.
    LeakageTestInput in = workedExample();
    in.unit = 2;
    in.volume = 0;
    in.floorArea = 0;
    const auto r = leakageFromPressureTest(in);
    ASSERT_TRUE(r);
    // With the volume counted as 1, the air change is simply the total turned from l/s into m³/h.
    EXPECT_DOUBLE_EQ(r->wind.airChanges, 3.6 * r->wind.total);
    EXPECT_DOUBLE_EQ(r->wind.perFloorArea, r->wind.total);
}

} // namespace
