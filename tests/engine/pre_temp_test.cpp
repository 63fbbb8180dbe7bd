// Indoor temperature before active cooling: heated, floating and at the upper limit, with the base
// slab's share of the heat loss.
#include "engine/pre_temp.h"

#include "platform/vb.h"
#include "results/result_inputs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qel::PreTempInputs;
using qel::RoomTempState;

// 100 m² of floor, 150 W/K opaque and 50 W/K of windows, no leaking air: 2 W/(m²·K), 0.5 m²·K/W.
// A base slab of 80 m² with U 0.25 (20 W/K, a tenth of the envelope's 200 W/K) over 10 °C.
// Allowed 20..26 °C by day and 18..24 °C at night; free gains 10 W/m² by day (5 K), 4 W/m² at night (2 K).
struct Fixture {
    vb::OffsetArray<float, 0, 12> UA{};
    qel::ResultProjectInputs leakage;
    qel::IndoorLimitTable Tmin{};
    qel::IndoorLimitTable Tmax{};
    qel::ByDayPartClass<float> gain{};
    qel::ByDayPartClass<float> ground{};
    vb::BoundedArray<float, 0, 4> base{};
    qel::IndoorTempPair pair{};
    float area = 100;
    std::int16_t lo = 20; // class range 10..25 °C
    std::int16_t hi = 50;

    Fixture() {
        UA(6) = 150;
        UA(8) = 50;
        base(0) = 80;
        base(2) = 0.25f;
        base(3) = 10;
        pair(0) = 21;
        pair(1) = 19;
        for (int u = 1; u <= 2; ++u)
            for (int c = -100; c <= 100; ++c) {
                Tmin(u, c, 1) = 20;
                Tmin(u, c, 2) = 18;
                Tmax(u, c, 1) = 26;
                Tmax(u, c, 2) = 24;
            }
        for (int c = -100; c <= 100; ++c) {
            gain(1)(c) = 10;
            gain(2)(c) = 4;
            ground(1)(c) = 10;
            ground(2)(c) = 10;
        }
    }
    void run(RoomTempState &s, qel::ClassLossFactorState &loss, std::int16_t u = 1) const {
        const qel::ClassLossFactorInputs lossIn{UA, area, u, leakage, Tmin, Tmax};
        const PreTempInputs in{u, lo, hi, Tmin, Tmax, gain, ground, base, 60, pair, lossIn};
        qel::PreTemp(in, loss, s);
    }
};

TEST(BaseLossShare, SlabUAOverEnvelopeUA) {
    struct Case {
        float slabArea, slabU, opaque, windows;
        double share;
    };
    const Case cases[] = {
        {100, 0.2f, 150, 50, 0.1},    // dimensionless: W/K over W/K
        {400, 0.25f, 50, 50, 1.0},    // as much through the slab as through the envelope
        {0, 0.2f, 150, 50, 0.0},      // no slab
        {100, 0.2f, 0, 0, 20.0},      // no envelope: the slab's own UA, W/K
        {100, 0.2f, 1e-21f, 0, 20.0}, // below 1e-20 W/K counts as none
    };
    for (const Case &c : cases) {
        vb::BoundedArray<float, 0, 4> base{};
        base(0) = c.slabArea;
        base(2) = c.slabU;
        vb::OffsetArray<float, 0, 12> UA{};
        UA(6) = c.opaque;
        UA(8) = c.windows;
        EXPECT_NEAR(qel::BaseLossShare(base, UA), c.share, 1e-6) << c.slabArea << " " << c.opaque;
    }
}

TEST(PreTemp, RegimesOfTheWorkedBuilding) {
    // Day: Blow = 0.1 (20 - 10) + 20 - 5 = 16, Bhigh = (26 - 5) + 0.1 (26 - 10) = 22.6.
    // Night: Blow = 0.1 (18 - 10) + 18 - 2 = 16.8, Bhigh = (24 - 2) + 0.1 (24 - 10) = 23.4.
    // Floating: room = t + S - 0.1 (t + S - 10).
    struct Case {
        int c;
        float dayBalance, dayRoom, nightBalance, nightRoom;
    };
    const Case cases[] = {
        {20, 16, 20, 16.8f, 18},            // 10 °C: heated in both parts
        {32, 16, 19.9f, 16.8f, 18},         // 16 °C lies on the day's Blow: floating, not heated
        {40, 20, 23.5f, 20, 20.8f},         // 20 °C: floating
        {46, 22.6f, 26, 23, 23.5f},         // 23 °C: at the day's upper limit, still floating at night
        {48, 22.6f, 26, 23.4f, 24},         // 24 °C: at both upper limits
        {45, 22.5f, 25.75f, 22.5f, 23.05f}, // 22.5 °C: floating in both parts
    };
    Fixture f;
    RoomTempState s;
    qel::ClassLossFactorState loss;
    f.run(s, loss);
    for (const Case &k : cases) {
        EXPECT_NEAR(s.Lv_BalansTemp(1)(1)(k.c), k.dayBalance, 1e-5) << k.c;
        EXPECT_NEAR(s.ReturnTemp_Room(1)(1)(k.c), k.dayRoom, 1e-5) << k.c;
        EXPECT_NEAR(s.Lv_BalansTemp(1)(2)(k.c), k.nightBalance, 1e-5) << k.c;
        EXPECT_NEAR(s.ReturnTemp_Room(1)(2)(k.c), k.nightRoom, 1e-5) << k.c;
        // The values before active cooling are copies.
        EXPECT_EQ(s.ReturnTemp_Room(1)(0)(k.c), s.ReturnTemp_Room(1)(1)(k.c));
        EXPECT_EQ(s.ReturnTemp_Room(1)(-1)(k.c), s.ReturnTemp_Room(1)(2)(k.c));
    }
}

TEST(PreTemp, EqualLimitsLeaveNoFloatingRange) {
    // 21 °C by day as both limits: Blow = 0.1 (21 - 10) + 21 - 5 = 17.1 = Bhigh, so the room jumps
    // from heated to held at the limit, with the balance temperature 17.1 °C on both sides.
    Fixture f;
    for (int c = -100; c <= 100; ++c) {
        f.Tmin(1, c, 1) = 21;
        f.Tmax(1, c, 1) = 21;
    }
    RoomTempState s;
    qel::ClassLossFactorState loss;
    f.run(s, loss);
    for (int c : {34, 35}) { // 17 and 17.5 °C
        EXPECT_EQ(s.ReturnTemp_Room(1)(1)(c), 21) << c;
        EXPECT_NEAR(s.Lv_BalansTemp(1)(1)(c), 17.1, 1e-5) << c;
    }
}

TEST(PreTemp, TemperatureRiseRecoveryAndMarkers) {
    Fixture f;
    f.gain(1)(30) = 3; // 1.5 K in one class
    RoomTempState s;
    qel::ClassLossFactorState loss;
    f.run(s, loss);
    EXPECT_FLOAT_EQ(s.SolarTempRise(1)(1)(30), 1.5f);
    EXPECT_FLOAT_EQ(s.SolarTempRise(1)(1)(35), 5);
    EXPECT_FLOAT_EQ(s.SolarTempRise(1)(2)(35), 2);
    EXPECT_FLOAT_EQ(loss.LossResistanceByClass(1)(35), 0.5f);
    // Outside the range the rise repeats that of the end of the range.
    f.gain(1)(f.lo) = 2;
    f.gain(2)(f.hi) = 6;
    f.run(s, loss);
    for (int k : {-100, 0, 19}) {
        EXPECT_FLOAT_EQ(s.SolarTempRise(1)(1)(k), 1) << k;
        EXPECT_FLOAT_EQ(s.SolarTempRise(1)(2)(k), 2) << k;
    }
    for (int k : {51, 100}) {
        EXPECT_FLOAT_EQ(s.SolarTempRise(1)(1)(k), 5) << k;
        EXPECT_FLOAT_EQ(s.SolarTempRise(1)(2)(k), 3) << k;
    }
    EXPECT_FLOAT_EQ(s.RecoveryEfficiency(1)(f.lo), 0.6f);
    EXPECT_FLOAT_EQ(s.RecoveryEfficiency(2)(f.hi), 0.6f);
    EXPECT_EQ(s.RecoveryEfficiency(1)(f.hi + 1), 0);
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(s.BalanceDiagramPoints(i), 101);
    EXPECT_EQ(s.BalanceDiagramPoints(3), 0);
}

TEST(PreTemp, LeavesOtherClassesAndTheOtherDayTypeAlone) {
    Fixture f;
    RoomTempState s;
    for (int u = 1; u <= 2; ++u)
        for (int j = -2; j <= 2; ++j)
            for (int c = -100; c <= 100; ++c)
                s.ReturnTemp_Room(u)(j)(c) = 99;
    qel::ClassLossFactorState loss;
    f.run(s, loss, 2);
    EXPECT_EQ(s.ReturnTemp_Room(2)(1)(f.lo - 1), 99);
    EXPECT_EQ(s.ReturnTemp_Room(2)(2)(f.hi + 1), 99);
    EXPECT_EQ(s.ReturnTemp_Room(2)(-2)(40), 99);
    EXPECT_NE(s.ReturnTemp_Room(2)(1)(40), 99);
    EXPECT_EQ(s.ReturnTemp_Room(1)(1)(40), 99);
    EXPECT_EQ(s.Lv_BalansTemp(2)(1)(f.hi + 1), 0);
}

TEST(PreTemp, LeakingAirFollowsTheCasePairInBothDayParts) {
    // 0.5 air changes, 100 % per root kelvin, 360 m³, the case at 24 °C by day and 19 °C at night.
    // 15 °C outside: by day n = 0.5 (1 + sqrt 9) = 2, air 360 * 2 / 3600 * 1215.6 = 243.12 W/K;
    // at night n = 0.5 (1 + sqrt 4) = 1.5, 182.34 W/K. Over 100 m² with the envelope's 200 W/K.
    Fixture f;
    f.leakage.Qe_Leaking = 0.5f;
    f.leakage.Qe_Leakfakt = 100;
    f.leakage.Qe_VOLYM = 360;
    f.pair(0) = 24;
    f.pair(1) = 19;
    RoomTempState s;
    qel::ClassLossFactorState loss;
    f.run(s, loss);
    const int c = 30;
    EXPECT_NEAR(loss.LossFactorByClass(1)(c), 4.4312, 1e-5);
    EXPECT_NEAR(loss.LossFactorByClass(2)(c), 3.8234, 1e-5);
    EXPECT_NEAR(loss.LossResistanceByClass(1)(c), 1 / 4.4312, 1e-6);
    EXPECT_NEAR(loss.LossResistanceByClass(2)(c), 1 / 3.8234, 1e-6);
    EXPECT_NEAR(loss.AirLossByClass(c)(1), 243.12, 1e-3);
}

TEST(PreTemp, AZeroFloorAreaStopsTheStep) {
    Fixture f;
    f.area = 0;
    RoomTempState s;
    qel::ClassLossFactorState loss;
    EXPECT_THROW(f.run(s, loss), vb::DivisionByZero);
}

} // namespace
