// The frequency of the room temperature per half-degree indoor class and the indoor-temperature
// duration curve by outdoor class.
#include "engine/indoor_temp_frequency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace qel;

TEST(IndoorTempClassIndex, HalfDegreeClassesRoundedJustBelowTheHalf) {
    struct Case {
        float T;
        std::int16_t cls;
    };
    const Case cases[] = {
        {20.25f, 40},  {20.26f, 41},  {0, 0},          {-0.25f, -1}, {49.7f, 99},
        {49.75f, 100}, {-49.7f, -99}, {-49.75f, -100}, {300, 100},   {-300, -100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_EQ(IndoorTempClassIndex(c.T), c.cls);
    }
}

// Day type 2; allowed 20 °C (day) and 18 °C (night) at least, 26 and 24 at most.
struct Fixture {
    DayTypeColumnClass<float> room{};
    ByDayPart<ByClass<float>> hours{};
    ByDayPart<float> totals{};
    ByDayPart<ByClass<float>> share{};
    IndoorLimitTable Tmin{}, Tmax{};
    DayTypeColumnClass<float> freq{};
    std::int16_t lo = 0, hi = 0;
    static constexpr std::int16_t u = 2;

    Fixture() {
        for (int c = -100; c <= 100; ++c) {
            Tmin(u, c, 1) = 20;
            Tmin(u, c, 2) = 18;
            Tmax(u, c, 1) = 26;
            Tmax(u, c, 2) = 24;
        }
    }
    // An outdoor class: hours of the day and night parts, the room temperatures before (A end of the
    // first phase, B start of the cycle) and after active cooling.
    void setClass(int c, float H1, float H2, float A, float B, float day, float night) {
        hours(1)(c) = H1;
        hours(2)(c) = H2;
        totals(1) += H1;
        totals(2) += H2;
        room(u)(0)(c) = A;
        room(u)(-1)(c) = B;
        room(u)(1)(c) = day;
        room(u)(2)(c) = night;
    }
    void run() {
        const IndoorTempFreqInputs in{u, lo, hi, room, hours, totals, share, 20, Tmin, Tmax};
        Dr_IndoorTempFreq(in, freq);
    }
    float booked(int col) const {
        double sum = 0;
        for (int k = -100; k <= 100; ++k)
            sum += freq(u)(col)(k);
        return static_cast<float>(sum);
    }
};

TEST(Dr_IndoorTempFreq, HoursPerIndoorClassSpreadBetweenTheCycleEnds) {
    struct Case {
        const char *what;
        float A, B, day, night;
        // Expected hours of the day part (10 h) per indoor class 38..46, of the night part (14 h) at
        // classes 40 and 44.
        float dayHours[9];
        float nightAt40, nightAt44;
    };
    const Case cases[] = {
        {"less than 1 K apart: all hours at the room temperatures",
         21,
         20.5f,
         22,
         20,
         {0, 0, 0, 0, 0, 0, 10, 0, 0},
         14,
         0},
        // Fr = 0.5: ten steps from 20.2 to 22 °C, nothing left for the end class.
        // At night fourteen steps of 1 h from 20.14 to 22 °C.
        {"half way: ten spread steps", 22, 20, 21, 21, {0, 0, 1, 2, 3, 2, 2, 0, 0}, 1, 2},
        {"at the end of the first phase: all at its class",
         22,
         20,
         22,
         22,
         {0, 0, 0, 0, 0, 0, 10, 0, 0},
         0,
         14},
        {"below the cycle's start: all at its class", 22, 20, 19, 19, {0, 0, 10, 0, 0, 0, 0, 0, 0}, 14, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto f = std::make_unique<Fixture>();
        f->setClass(0, 10, 14, c.A, c.B, c.day, c.night);
        f->run();
        for (int k = 38; k <= 46; ++k)
            EXPECT_NEAR(f->freq(Fixture::u)(1)(k), c.dayHours[k - 38], 1e-5) << "class " << k;
        EXPECT_NEAR(f->freq(Fixture::u)(2)(40), c.nightAt40, 1e-5);
        EXPECT_NEAR(f->freq(Fixture::u)(2)(44), c.nightAt44, 1e-5);
        // Every outdoor class books exactly its hours.
        EXPECT_NEAR(f->booked(1), 10, 1e-4);
        EXPECT_NEAR(f->booked(2), 14, 1e-4);
    }
}

TEST(Dr_IndoorTempFreq, EveryClassBooksItsHoursWhateverTheRoomTemperature) {
    auto f = std::make_unique<Fixture>();
    f->lo = -20;
    f->hi = 40;
    for (int c = f->lo; c <= f->hi; ++c)
        f->setClass(c, static_cast<float>(3 + (c + 100) % 5), 7, 24, 19, static_cast<float>(15 + c / 4.0),
                    static_cast<float>(22 - c / 7.0));
    f->run();
    EXPECT_NEAR(f->booked(1), f->totals(1), 1e-3);
    EXPECT_NEAR(f->booked(2), f->totals(2), 1e-3);
}

TEST(Dr_IndoorTempFreq, DurationCurveByEqualCumulativeShare) {
    // Two outdoor classes of 100 h each: 0 °C with the room at 20 °C by day and 19 °C at night, 5 °C
    // with 22 and 21 °C. Half the year's hours lie at 0..4.5 °C, all of them from 5 °C; by day no share
    // is reached from 25 °C on.
    auto f = std::make_unique<Fixture>();
    f->lo = 0;
    f->hi = 10;
    f->setClass(0, 100, 100, 20, 20, 20, 19);
    f->setClass(10, 100, 100, 22, 22, 22, 21);
    for (int d = 1; d <= 2; ++d)
        for (int c = 0; c <= 100; ++c)
            f->share(d)(c) = c < 10 ? 50.0f : 100.0f;
    for (int c = 50; c <= 100; ++c)
        f->share(1)(c) = 101;
    f->run();
    const auto &curve = f->freq(Fixture::u);
    // Day: up to the indoor start class (20 °C, the lowest allowed) the allowed minimum; from 5 °C the
    // class of the warmer hours; from 25 °C the walk passes the highest indoor class with hours (22 °C)
    // and stops at the next, 22.5 - 0.25.
    EXPECT_EQ(curve(-1)(-100), 20);
    EXPECT_EQ(curve(-1)(9), 20);
    EXPECT_EQ(curve(-1)(10), 22);
    EXPECT_EQ(curve(-1)(49), 22);
    EXPECT_EQ(curve(-1)(50), 22.25f);
    EXPECT_EQ(curve(-1)(99), 22.25f);
    EXPECT_EQ(curve(-1)(100), 26); // keeps the default curve's upper limit
    // Night: indoor hours below the start class do not count; 0 °C needs the 21 °C class, and from 5 °C
    // the walk passes the highest night class with hours (21 °C) and stops at the next, 21.5 - 0.25.
    EXPECT_EQ(curve(-2)(-1), 18);
    EXPECT_EQ(curve(-2)(0), 21);
    EXPECT_EQ(curve(-2)(9), 21);
    EXPECT_EQ(curve(-2)(10), 21.25f);
    EXPECT_EQ(curve(-2)(99), 21.25f);
    EXPECT_EQ(curve(-2)(100), 24);
}

// The night hours sum to the night's total within single precision's rounding (the total one step of a
// Single above 200 h): that is the whole year, so the walk stops at the highest class with hours (21 °C)
// instead of passing it by a quarter degree. A total a real hour above the hours is not the whole.
TEST(Dr_IndoorTempFreq, ASumWithinSinglePrecisionOfTheTotalIsTheWholeYear) {
    struct Case {
        float nightTotal;
        float top;
    };
    const Case cases[] = {{200, 21}, {std::nextafter(200.0f, 300.0f), 21}, {201, 21.25f}};
    for (const Case &c : cases) {
        auto f = std::make_unique<Fixture>();
        f->lo = 0;
        f->hi = 10;
        f->setClass(0, 100, 100, 20, 20, 20, 20);
        f->setClass(10, 100, 100, 22, 22, 22, 21);
        f->totals(2) = c.nightTotal;
        for (int d = 1; d <= 2; ++d)
            for (int cls = 0; cls <= 100; ++cls)
                f->share(d)(cls) = cls < 10 ? 40.0f : 100.0f;
        f->run();
        const auto &curve = f->freq(Fixture::u);
        EXPECT_EQ(curve(-2)(9), 18) << c.nightTotal; // the allowed least until the start class is passed
        EXPECT_EQ(curve(-2)(10), c.top) << c.nightTotal;
        EXPECT_EQ(curve(-2)(99), c.top) << c.nightTotal;
    }
}

TEST(Dr_IndoorTempFreq, NoHoursBelowTheTopClassLeavesTheDurationColumns) {
    auto f = std::make_unique<Fixture>();
    f->setClass(0, 10, 14, 50, 50, 50, 20);
    f->freq(Fixture::u)(-1)(5) = 7;
    f->freq(Fixture::u)(-2)(5) = 7;
    f->run();
    EXPECT_EQ(f->freq(Fixture::u)(1)(100), 10);
    EXPECT_EQ(f->freq(Fixture::u)(-1)(5), 7);
    EXPECT_EQ(f->freq(Fixture::u)(-2)(5), 7);
}

} // namespace
