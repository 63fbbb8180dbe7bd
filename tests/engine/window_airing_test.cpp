// Window airing of the room temperatures and the indoor-temperature duration by outdoor class.
#include "engine/window_airing.h"

#include "platform/vb.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qel::RoomTempState;

TEST(WindowOpeningFactor, AboveRampAndBelow) {
    struct Case {
        double T;
        float high, low;
        double factor; // with 0.5 above the upper limit and 0.1 at or below the lower one
    };
    const Case cases[] = {
        {26, 25, 20, 0.5},     // above the upper limit
        {24, 24, 20, 0.42},    // exactly at it: still the ramp, not 0.5
        {22, 25, 20, 0.26},    // on the ramp
        {20, 25, 20, 0.1},     // at the lower limit
        {15, 25, 20, 0.1},     // below it
        {22.9, 23, 20, 0.332}, // a limit gap under 5 K: the ramp never reaches 0.5 ...
        {23.1, 23, 20, 0.5},   // ... before the jump to it
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(qel::WindowOpeningFactor(c.T, c.high, c.low, 0.5f, 0.1f), c.factor, 1e-6) << c.T;
    }
}

struct Fixture {
    std::unique_ptr<qel::Project> p = std::make_unique<qel::Project>();
    qel::ByClass<float> outdoor{};
    vb::OffsetArray<qel::ByClass<float>, 0, 2> weight{};
    qel::IndoorLimitTable Tmin{};
    std::int16_t lo = 0;
    std::int16_t hi = 0;

    Fixture() {
        p->Lv_MinTillatenTemp(1, 1) = 18;
        p->Lv_MinTillatenTemp(1, 2) = 16;
        for (int c = -100; c <= 100; ++c) {
            outdoor(c) = c / 2.0f;
            Tmin(1, c, 1) = 18;
            Tmin(1, c, 2) = 16;
        }
    }
    void run(RoomTempState &s) {
        const qel::WindowAiringInputs in{*p, 1, lo, hi, outdoor, weight, Tmin};
        qel::ApplyWindowAiring(in, s, sink);
    }
    qel::DiagnosticSink sink;
};

TEST(ApplyWindowAiring, AiredDayValueByLimitMode) {
    // Room 26 °C by day, 22 °C at night, 10 °C outdoors. Day factor 0.5 (above 25 °C): 18 °C; the
    // night's 22 °C lies on the ramp from 20 °C: 0.4 * (0.3 - 0.05) + 0.05 = 0.15, so 20.2 °C.
    struct Case {
        std::int16_t mode;
        float lowestDay; // the class's lowest allowed day temperature
        float day;       // expected
    };
    const Case cases[] = {
        {0, 17, 18}, {0, 19, 19},  // raised to the lowest allowed temperature only
        {1, 17, 20}, {1, 19, 20},  // also to the airing's lower limit, the room being above it before
        {2, 19, 18}, {-1, 19, 18}, // no limit at all
    };
    for (const Case &k : cases) {
        Fixture f;
        f.lo = f.hi = 20;
        f.p->WinOpenMode = k.mode;
        f.p->WinOpenTempHigh = 25;
        f.p->WinOpenTempLow = 20;
        f.p->WinOpening1 = 0.5f;
        f.p->WinOpening3 = 0.1f;
        f.p->WinOpening2 = 0.3f;
        f.p->WinOpening4 = 0.05f;
        f.Tmin(1, 20, 1) = k.lowestDay;
        RoomTempState s;
        s.ReturnTemp_Room(1)(1)(20) = 26;
        s.ReturnTemp_Room(1)(2)(20) = 22;
        s.ReturnTemp_Room(1)(0)(20) = 26;
        s.ReturnTemp_Room(1)(-1)(20) = 22;
        f.run(s);
        EXPECT_FLOAT_EQ(s.ReturnTemp_Room(1)(1)(20), k.day) << k.mode << " " << k.lowestDay;
        EXPECT_FLOAT_EQ(s.ReturnTemp_Room(1)(2)(20), 20.2f) << k.mode;
        // The day was warmer than the night: column -1 follows the day's factor, column 0 the night's.
        EXPECT_FLOAT_EQ(s.ReturnTemp_Room(1)(-1)(20), 0.5f * 22 + 0.5f * 10) << k.mode;
        EXPECT_FLOAT_EQ(s.ReturnTemp_Room(1)(0)(20), 0.85f * 26 + 0.15f * 10) << k.mode;
    }
}

TEST(ApplyWindowAiring, ClosedWindowsOnlyLimitAndSmooth) {
    Fixture f;
    f.lo = 0;
    f.hi = 3;
    const float day[] = {21, 17, 22, 21};   // class 1 below the lowest allowed 18 °C
    const float night[] = {19, 20, 15, 20}; // class 2 falls
    RoomTempState s;
    for (int c = 0; c <= 3; ++c) {
        s.ReturnTemp_Room(1)(1)(c) = day[c];
        s.ReturnTemp_Room(1)(2)(c) = night[c];
    }
    f.run(s);
    const float dayAfter[] = {21, 21, 22, 22};
    const float nightAfter[] = {19, 20, 20, 20};
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(s.ReturnTemp_Room(1)(1)(c), dayAfter[c]) << c;
        EXPECT_EQ(s.ReturnTemp_Room(1)(2)(c), nightAfter[c]) << c;
    }
}

TEST(ApplyWindowAiring, IndoorTemperatureOfTheSameRank) {
    // Three classes of one hour each per day part: 20/20 °C, 22/20 °C, 26/26 °C. Day histogram: ten
    // hours at 20 °C; the 22 °C class puts five at 22 °C, its points 44 - 0.8k one each at 21.5, 21, 20.5
    // and two at 20 °C; ten at 26 °C. The cumulative outdoor weights 10, 20, 30 meet it at 20, 22 and
    // 26 °C. The night's seven points run from the day value too, 44 - 4k/7 (classes 43, 42, 42, 41, 41,
    // 40, 40), with seven hours at 20 °C: cumulated 23 at 20 °C, 25, 27, 28 at 21.5 °C and 42 at 26 °C,
    // which the weights 14, 28, 42 meet at 20, 21.5 and 26 °C.
    Fixture f;
    f.lo = 0;
    f.hi = 2;
    const float day[] = {20, 22, 26};
    const float night[] = {20, 20, 26};
    RoomTempState s;
    for (int c = 0; c <= 2; ++c) {
        s.ReturnTemp_Room(1)(1)(c) = day[c];
        s.ReturnTemp_Room(1)(2)(c) = night[c];
        f.weight(1)(c) = 1;
        f.weight(2)(c) = 1;
    }
    f.run(s);
    struct Case {
        int k;
        float day, night; // °C
    };
    const Case cases[] = {
        {-100, 18, 16}, {-1, 18, 16}, // below the range: the lowest allowed temperatures
        {0, 20, 20},    {1, 22, 21.5}, {2, 26, 26},
        {3, 26, 26},    {100, 26, 26}, // above it the last value repeats
    };
    for (const Case &k : cases) {
        EXPECT_EQ(s.IndoorTempFreq(1)(-1)(k.k), k.day) << k.k;
        EXPECT_EQ(s.IndoorTempFreq(1)(-2)(k.k), k.night) << k.k;
    }
}

TEST(ApplyWindowAiring, OneClassGivesItsTemperatureFromThereUp) {
    Fixture f;
    f.lo = f.hi = 10;
    RoomTempState s;
    s.ReturnTemp_Room(1)(1)(10) = 21;
    s.ReturnTemp_Room(1)(2)(10) = 21; // D = 0: all hours in one indoor class
    f.weight(1)(10) = 100;
    f.weight(2)(10) = 100;
    f.run(s);
    EXPECT_EQ(s.IndoorTempFreq(1)(-1)(9), 18);
    EXPECT_EQ(s.IndoorTempFreq(1)(-2)(9), 16);
    for (int k : {10, 11, 100}) {
        EXPECT_EQ(s.IndoorTempFreq(1)(-1)(k), 21) << k;
        EXPECT_EQ(s.IndoorTempFreq(1)(-2)(k), 21) << k;
    }
}

TEST(ApplyWindowAiring, HoursAreWholeNumbersRoundedHalfToEven) {
    // Half an hour per point rounds to 0 each time, so the outdoor weight of 5 hours (10 * 0.5) is never
    // reached and the day pointer runs to its end, 49.5 °C; at night 14 * 0.5 = 7 hours and seven
    // half-hours at the night value round to 0, 3.5 hours round to 4: reached nowhere either.
    Fixture f;
    f.lo = f.hi = 0;
    RoomTempState s;
    s.ReturnTemp_Room(1)(1)(0) = 21;
    s.ReturnTemp_Room(1)(2)(0) = 21;
    f.weight(1)(0) = 0.5f;
    f.weight(2)(0) = 0.5f;
    f.run(s);
    // Day: five additions of 0.5 give 0, then 2.5 gives 2: 2 hours against 5.
    EXPECT_EQ(s.IndoorTempFreq(1)(-1)(0), 49.5f);
    // Night: seven additions of 0.5 give 0, then 3.5 gives 4: 4 hours against 7.
    EXPECT_EQ(s.IndoorTempFreq(1)(-2)(0), 49.5f);
}

TEST(ApplyWindowAiring, RoomsWarmerThanFiftyDegreesKeepTheirRank) {
    // A room without cooling: 20/20 °C, 55/55 °C and 60/56 °C in three classes of one hour each per day
    // part, windows closed. The warm class's day points lie at 2 * 60 - 1.6k (118, 116, 115, 113 and 112
    // for k = 1..5) and five hours at 120; its night points at 120 - 8k / 7 (118 down to 112) and seven
    // hours at 112. Cumulated: day 10 at 20 °C, 20 at 55 °C, 30 at 60 °C; night 14 at 20 °C, 28 at 55 °C
    // and 42 at 59 °C, which the outdoor weights 10/20/30 and 14/28/42 meet exactly. Nothing lies above
    // the warmest room.
    Fixture f;
    f.lo = 0;
    f.hi = 2;
    const float day[] = {20, 55, 60};
    const float night[] = {20, 55, 56};
    RoomTempState s;
    for (int c = 0; c <= 2; ++c) {
        s.ReturnTemp_Room(1)(1)(c) = day[c];
        s.ReturnTemp_Room(1)(2)(c) = night[c];
        f.weight(1)(c) = 1;
        f.weight(2)(c) = 1;
    }
    f.run(s);
    struct Case {
        int k;
        float day, night; // °C
    };
    const Case cases[] = {{0, 20, 20}, {1, 55, 55}, {2, 60, 59}, {100, 60, 59}};
    for (const Case &k : cases) {
        EXPECT_EQ(s.IndoorTempFreq(1)(-1)(k.k), k.day) << k.k;
        EXPECT_EQ(s.IndoorTempFreq(1)(-2)(k.k), k.night) << k.k;
    }
    // Aired once more, the same rooms give the same ranks from the histogram cells already sized.
    f.run(s);
    EXPECT_EQ(s.IndoorTempFreq(1)(-1)(1), 55);
    EXPECT_EQ(s.IndoorTempFreq(1)(-2)(2), 59);
}

// An overflow is told as the flow calculation tells its own: the error, the value that did not fit and
// the outdoor temperature of the class it arose in.
TEST(ApplyWindowAiring, AnImpossibleRoomTemperatureIsAnOverflowNamedWithItsClass) {
    Fixture f;
    f.lo = f.hi = 7; // 3.5 °C outdoors
    RoomTempState s;
    s.ReturnTemp_Room(1)(1)(7) = 5000;
    s.ReturnTemp_Room(1)(2)(7) = 5000;
    f.run(s);
    ASSERT_TRUE(f.sink.hasError());
    const qel::Diagnostic &d = *f.sink.firstError();
    EXPECT_EQ(d.step, "ApplyWindowAiring");
    using P = qel::MessagePiece;
    // The day point 2 × 5000: a half-degree class beyond 4000.
    const std::vector<P> expected{P{2715, {}}, P{0, " : "}, P{8130, {}}, P{8134, {}}, P{0, "10000"},
                                  P{0, "\n"}, P{8131, {}}, P{0, "3.5"}};
    EXPECT_EQ(d.pieces, expected);
}

} // namespace
