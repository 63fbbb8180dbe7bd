// The controlled building part: the blend of its periods by the class's place in the year, its free
// temperature and the band it is held in, with the heating and cooling power that takes.
#include "engine/controlled_part.h"

#include "project/external_building_part.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;

namespace {

struct ControlledPart : ::testing::Test {
    ExternalBuildingPart part;
    std::unique_ptr<ByDayPart<ByClass<float>>> tempOfClass = std::make_unique<ByDayPart<ByClass<float>>>();
    std::unique_ptr<ByDayPart<ByClass<float>>> share = std::make_unique<ByDayPart<ByClass<float>>>();
    std::unique_ptr<DayTypeColumnTable<float>> returnTemp2 = std::make_unique<DayTypeColumnTable<float>>();
    SunTableSet sunTable{};
    SolLastStorageTable storage{};
    SunCurve sun{sunTable, 2, 0, storage, 1, 0, vb::vbTrue};
    ControlledPartInputs in{*tempOfClass, *share, *returnTemp2, 1, 4.0f, sun};

    ControlledPart() {
        // Every class in the coldest 10 % of both day parts: the cold-season settings as entered.
        for (int j = 0; j <= 2; ++j)
            for (int c = -100; c <= 100; ++c) {
                (*share)[j][c] = 10;
                (*tempOfClass)[j][c] = static_cast<float>(c / 2.0);
            }
    }

    // Walls 10 W/K (one unglazed part of 10 m² at U 1), 2 W/K toward the building (20 °C), 1 W/K to
    // the ground (8 °C), no air flow: L = 13 W/K.
    void smallEnvelope() {
        part.BuildingTempLogic = 0;
        part.Area[4] = 10;
        part.GlasPart[4] = 0;
        part.Area[5] = 20;
        part.Area[6] = 10;
    }
    // One internal load P (W) for the cold-season day.
    void load(float P) {
        part.Internalload[0] = P;
        part.InternalloadE[0] = 0;
    }
    void sunOf(int direction, int kind, float level) {
        auto &row = sunTable.at(2).at(kind).at(direction);
        const float items[] = {-100, 0, 100, 0, level, 0, 0, 0, 0};
        for (int i = 0; i <= 8; ++i)
            row[i - 4] = items[i];
    }
};

} // namespace

// The band, day part 1, L = 13 W/K: T = (10 To + 2 × 20 + 1 × 8 + P) / 13. Heated up to the lowest
// accepted temperature (5 °C), cooled by outdoor air above 20 °C (full share 0.5 above 30 °C), cooled
// down to the highest (30 °C).
TEST_F(ControlledPart, HoldsTheTemperatureInsideTheAcceptedBand) {
    const struct {
        const char *what;
        int n; // class: n/2 °C outdoors
        float P, Maxtemp;
        float T, heat, cool;
    } cases[] = {
        {"free inside the band", 0, 20, 30, 68.0f / 13, 0, 0},
        // T free -32/13: heat = -(10 (-10 - 5) + 2 (20 - 5) + 1 (8 - 5) + 20).
        {"heated to the lowest", -20, 20, 30, 5, 97, 0},
        // T free 25 between 20 and 30: share q = 5 × 0.5 / 10 of 15 °C outdoor air.
        {"outdoor air in part", 30, 127, 30, 0.25f * 15 + 0.75f * 25, 0, 0},
        // T free 498/13 above 30: half of it outdoor air at 15 °C.
        {"outdoor air in full", 30, 300, 30, 0.5f * 498 / 13 + 7.5f, 0, 0},
        // The same above a highest temperature of 22 °C: cooled from the balance without the outdoor
        // air, 10 (15 - 22) + 2 (20 - 22) + 1 (8 - 22) + 300.
        {"cooled to the highest", 30, 300, 22, 22, 0, 212},
        // T free 29 under 30 °C outdoor air: no outdoor-air cooling.
        {"outdoor air warmer", 60, 29, 30, 29, 0, 0},
        // T free 348/13, which the outdoor air would take to 17.7: held at the start, 20 °C.
        {"not cooled below the start", 0, 300, 30, 20, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        smallEnvelope();
        load(c.P);
        part.Maxtemp[0] = c.Maxtemp;
        part.Heat[c.n] = -1;
        part.Cool[c.n] = -1;
        EXPECT_NEAR(GetATemp(part, in, 21, 0, 1, c.n), c.T, 2e-5);
        EXPECT_NEAR(part.Heat[c.n], c.heat, 1e-4);
        EXPECT_NEAR(part.Cool[c.n], c.cool, 1e-4);
    }
}

// Nothing to balance (all areas and the flow 0): 1000 °C free, mixed by half with outdoor air, still
// above the highest temperature, so the part is held at it and the cooling is the internal load (both
// loads of the period).
TEST_F(ControlledPart, PartWithoutConductanceIsCooledByItsLoad) {
    for (int DagIndex : {1, 2}) {
        ExternalBuildingPart fresh;
        const float T = GetATemp(fresh, in, 20, 0, DagIndex, -10);
        EXPECT_EQ(T, DagIndex == 1 ? 30.0f : 40.0f);
        EXPECT_FLOAT_EQ(fresh.Cool[-10], 20.0f);
        EXPECT_EQ(fresh.Heat[-10], 0.0f);
    }
}

// The periods blend by the share of the day part's hours in the class or colder: cold season up to 20 %,
// warm season from 70 %, linear between. The internal load of a period counts both of its loads.
TEST_F(ControlledPart, PeriodsBlendByTheClassShareOfTheYear) {
    part.LowTemp[2] = 9;
    part.Maxtemp[2] = 34;
    part.Flow[0] = 10;
    part.Flow[2] = 30;
    part.Internalload[2] = 40;
    part.InternalloadE[2] = 0;
    part.Internalload[1] = 1; // night, cold: 1 + 10
    part.Internalload[3] = 3; // night, warm: 3 + 10
    const struct {
        float share; // %
        double w;    // weight of the cold season
    } cases[] = {{0, 1}, {20, 1}, {32.5f, 0.75}, {45, 0.5}, {70, 0}, {100, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.share);
        (*share)[1][4] = c.share;
        (*share)[2][4] = 100 - c.share;
        CalcEff(part, in, 4, 0);
        EXPECT_FLOAT_EQ(part.LowTemp[-1], float(c.w * 5 + (1 - c.w) * 9));
        EXPECT_FLOAT_EQ(part.Maxtemp[-1], float(c.w * 30 + (1 - c.w) * 34));
        EXPECT_FLOAT_EQ(part.Flow[-1], float(c.w * 10 + (1 - c.w) * 30));
        EXPECT_FLOAT_EQ(part.Internalload[-1], float(c.w * 20 + (1 - c.w) * 40));
        EXPECT_FLOAT_EQ(part.EffectiveShade[3][1], float(c.w * 0.3 + (1 - c.w) * 0.2));
        // The night part from its own share, here the mirror.
        const double wNight = c.share >= 80 ? 1 : c.share <= 30 ? 0 : (30 - c.share) / -50.0;
        EXPECT_FLOAT_EQ(part.Internalload[-2], float(wNight * 11 + (1 - wNight) * 13));
        EXPECT_FLOAT_EQ(part.EffectiveShade[3][2], float(wNight * 0.3 + (1 - wNight) * 0.2));
    }
    // The second load of the effective period is not written; the entered periods stay as typed.
    EXPECT_EQ(part.InternalloadE[-1], 0.0f);
    EXPECT_EQ(part.Internalload[0], 10.0f);
    EXPECT_EQ(part.Internalload[2], 40.0f);
}

// One day part refreshes only its own effective period; DagIndex 0 refreshes both and balances the
// cold-season day as entered, at the whole day's class temperature.
TEST_F(ControlledPart, DayPartsRefreshTheirOwnPeriod) {
    smallEnvelope();
    (*share)[1][0] = 100; // warm day settings in class 0
    part.LowTemp[2] = 9;
    part.LowTemp[1] = 6;
    GetATemp(part, in, 20, 0, 2, 0);
    EXPECT_EQ(part.LowTemp[-1], 0.0f);
    EXPECT_EQ(part.LowTemp[-2], 6.0f);
    GetATemp(part, in, 20, 0, 1, 0);
    EXPECT_EQ(part.LowTemp[-1], 9.0f);

    ExternalBuildingPart whole;
    whole.BuildingTempLogic = 0;
    whole.Area[4] = 10;
    whole.Area[5] = 20;
    whole.Area[6] = 10;
    whole.LowTemp[2] = 9;
    (*tempOfClass)[0][0] = -10;
    (*tempOfClass)[1][0] = 50; // not read for the whole day
    // Heated to the entered cold-season day's 5 °C from the whole day's -10 °C, with that period's
    // first load alone (10 W): -(10 (-15) + 2 (15) + 1 (3) + 10).
    EXPECT_EQ(GetATemp(whole, in, 20, 0, 0, 0), 5.0f);
    EXPECT_FLOAT_EQ(whole.Heat[0], 107.0f);
    EXPECT_EQ(whole.LowTemp[-1], 9.0f);
    EXPECT_EQ(whole.LowTemp[-2], 10.0f);
}

// Sun through the glazing of part p comes from direction p, direct plus diffuse, 0.7 of it by day with
// the day's shading and 0.3 by night with the night's.
TEST_F(ControlledPart, SunThroughTheGlazingOfEachPart) {
    for (int dir = 0; dir <= 4; ++dir) {
        sunOf(dir, 1, 100.0f * (dir + 1));
        sunOf(dir, 2, 10.0f * (dir + 1));
    }
    const struct {
        int p;
        int DagIndex;
    } cases[] = {{1, 1}, {1, 2}, {3, 1}, {0, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.DagIndex);
        ExternalBuildingPart fresh;
        fresh.BuildingTempLogic = 0;
        fresh.Area[c.p] = 10; // glazed half, shade 0.3 in the cold season; U 1
        fresh.Area[6] = 10;   // U 0.2
        fresh.LowTemp[0] = fresh.LowTemp[1] = -100;
        fresh.Maxtemp[0] = fresh.Maxtemp[1] = 1000;
        fresh.StartAirtempcooltemp[0] = fresh.StartAirtempcooltemp[1] = 1000;
        fresh.StopAirtempcooltemp[0] = fresh.StopAirtempcooltemp[1] = 1001;
        const double radiation = 110.0 * (c.p + 1) * 0.086;
        const double Qsun = (c.DagIndex == 1 ? 0.7 : 0.3) * radiation * 5 * 0.3;
        const double load = 20; // both loads of the cold period, day or night
        const double T = (10 * 0.0 + 2 * 20 + load + Qsun) / 12;
        EXPECT_NEAR(GetATemp(fresh, in, 20, 0, c.DagIndex, 0), T, 1e-4);
    }
}

// The air from the building: at the period's temperature, or at the building's return air of day
// part 1 in either day part.
TEST_F(ControlledPart, AirFromTheBuilding) {
    (*returnTemp2)[1][1][-6] = 22;
    (*returnTemp2)[1][2][-6] = 99; // the night column is not read
    for (std::int16_t logic : {0, 1}) {
        SCOPED_TRACE(logic);
        ExternalBuildingPart fresh;
        fresh.BuildingTempLogic = 0;
        fresh.FlowTempLogic = logic;
        fresh.Area[4] = 10;  // 10 W/K to -3 °C outdoors
        fresh.Flow[1] = 100; // l/s: 121.56 W/K
        fresh.FlowTemp[1] = 15;
        fresh.StartAirtempcooltemp[1] = 100;
        fresh.StopAirtempcooltemp[1] = 101;
        const double H = 121.56, Tflow = logic == 1 ? 22 : 15;
        const double T = (H * Tflow + 10 * -3.0 + 20) / (H + 10);
        EXPECT_NEAR(GetATemp(fresh, in, 20, 0, 2, -6), T, 1e-4);
    }
}

// With the building logic on, the building side faces the main building's indoor temperature and the
// power sees the temperature beneath the building's base; the free temperature keeps the part's own
// ground temperature.
TEST_F(ControlledPart, BuildingLogicChangesTheFacingTemperatures) {
    smallEnvelope();
    part.BuildingTempLogic = 1;
    // T free = (10 × -10 + 2 × 21 + 1 × 8 + 20) / 13 < 5: heat = -(10 (-15) + 2 (16) + 1 (4 - 5) + 20).
    EXPECT_EQ(GetATemp(part, in, 21, 0, 1, -20), 5.0f);
    EXPECT_FLOAT_EQ(part.Heat[-20], 99.0f);
    // Free: (10 × 5 + 2 × 21 + 8 + 20) / 13.
    EXPECT_NEAR(GetATemp(part, in, 21, 0, 1, 10), 120.0 / 13, 2e-6);
}

// The class of an outdoor temperature: twice it, halves to the even class.
TEST_F(ControlledPart, MaxCalcTempRoundsTheClassHalfToEven) {
    smallEnvelope();
    const struct {
        float outdoor;
        int n;
    } cases[] = {{2.25f, 4}, {2.75f, 6}, {-2.25f, -4}, {-0.25f, 0}, {50, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.outdoor);
        (*tempOfClass)[1][c.n] = -40; // heating needed only in the class meant
        part.Heat[c.n] = 0;
        EXPECT_EQ(MaxCalcTemp(part, in, 1, 20, 0, c.outdoor), 5.0f);
        EXPECT_GT(part.Heat[c.n], 0.0f);
        (*tempOfClass)[1][c.n] = static_cast<float>(c.n / 2.0);
    }
}

// A class outside -100..100 or a day part outside 0..2 is a subscript error before anything changes.
TEST_F(ControlledPart, OutOfRangeFailsBeforeWriting) {
    smallEnvelope();
    const ExternalBuildingPart before = part;
    EXPECT_THROW(GetATemp(part, in, 20, 0, 1, 101), vb::SubscriptOutOfRange);
    EXPECT_THROW(GetATemp(part, in, 20, 0, 3, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(GetATemp(part, in, 20, 0, -1, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(MaxCalcTemp(part, in, 1, 20, 0, 50.5f), vb::SubscriptOutOfRange);
    EXPECT_THROW(MaxCalcTemp(part, in, 1, 20, 0, 1e6f), vb::Overflow);
    EXPECT_EQ(part, before);
}

TEST(ControlledPartHelpers, InterpolationAndSeasonalShade) {
    const struct {
        double x, a, b, y1, y2, expected;
    } blends[] = {{0, 1, 3, 10, 20, 10},     {1, 1, 3, 10, 20, 10}, {2, 1, 3, 10, 20, 15},
                  {2.5, 1, 3, 10, 20, 17.5}, {3, 1, 3, 10, 20, 20}, {5, 2, 2, 10, 20, 20}};
    for (const auto &c : blends)
        EXPECT_DOUBLE_EQ(Mf_Interpol(c.x, c.a, c.b, c.y1, c.y2), c.expected) << c.x;
    const struct { double T, expected; } shades[] = {{-20, 0.3}, {-10, 0.3}, {5, 0.25}, {20, 0.2}, {25, 0.2}};
    for (const auto &c : shades)
        EXPECT_NEAR(ShadeOf(0.2, 0.3, c.T), c.expected, 1e-12) << c.T;
}

// A run writes only the calculation's own members: every value the user typed stays as it was.
TEST_F(ControlledPart, TypedValuesStayAsTyped) {
    smallEnvelope();
    part.FlowTempLogic = 1;
    part.Flow[0] = part.Flow[1] = part.Flow[2] = part.Flow[3] = 20;
    part.GlasPart[4] = 0.5f;
    sunOf(4, 1, 300);
    for (int c = -100; c <= 100; c += 7)
        (*share)[1][c] = (*share)[2][c] = 50 + c / 4.0f;
    ExternalBuildingPart typed;
    typed.CopyOf(part);
    for (int DagIndex = 0; DagIndex <= 2; ++DagIndex)
        for (int c = -100; c <= 100; c += 7)
            GetATemp(part, in, 21, 0, DagIndex, c);
    ExternalBuildingPart after;
    after.CopyOf(part);
    EXPECT_EQ(after, typed);
    EXPECT_NE(part.LowTemp[-1], 0.0f); // the effective periods were written
}
