// How one unit shares its power over the kinds of demand: an ordinary heater (the A to D cases) and a heat
// pump (its levels, strategies and compressor limit).
#include "heat_test_support.h"
#include "heatsupply/primar_energi_units.h"

#include <gtest/gtest.h>

#include <random>

using namespace qel::heat;

namespace {

PowerTable table(std::initializer_list<float> day, std::initializer_list<float> night) {
    PowerTable t;
    int k = 1;
    for (float v : day)
        t(1, k++) = v;
    k = 1;
    for (float v : night)
        t(2, k++) = v;
    return t;
}

void setPriors(PrimärEnergiUnits &u, std::initializer_list<std::initializer_list<int>> levels) {
    int p = 1;
    for (auto level : levels) {
        int k = 1;
        for (int v : level)
            u.Prior(p, k++, static_cast<std::int16_t>(v));
        ++p;
    }
}

float total(const PowerTable &t) {
    float s = 0;
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 3; ++k)
            s += t(p, k);
    return s;
}

// Runs an ordinary heater's dispatch as the class calculation calls it.
struct Dispatch {
    PowerTable need, prod, cons;
    void run(const PrimärEnergiUnits &u, std::int16_t limited, float limit, float energyPart = 2.0f) {
        float served = 0;
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 3; ++k)
                served += need(p, k);
        u.Distrub(limited, limit, served, energyPart, limit / served, need, prod, cons);
    }
};

} // namespace

// The worked example: limit 10, hot water first, then radiators and ventilation.
TEST(HeaterDispatch, LevelsShareALimitedPowerInPriorityOrder) {
    PrimärEnergiUnits u;
    setPriors(u, {{0, 0, 1}, {1, 1, 0}, {0, 0, 0}});
    Dispatch d;
    d.need = table({8, 6, 4}, {0, 0, 0});
    d.run(u, 1, 10.0f);
    EXPECT_FLOAT_EQ(d.prod(1, 3), 4.0f);
    EXPECT_NEAR(d.prod(1, 1), 3.428571f, 1e-5f);
    EXPECT_NEAR(d.prod(1, 2), 2.571429f, 1e-5f);
    EXPECT_NEAR(d.need(1, 1), 4.571429f, 1e-5f);
    EXPECT_NEAR(d.need(1, 2), 3.428571f, 1e-5f);
    EXPECT_FLOAT_EQ(d.need(1, 3), 0.0f);
    EXPECT_NEAR(d.cons(1, 1), 3.428571f / 2.0f, 1e-5f);
}

TEST(HeaterDispatch, TheFourCases) {
    struct Case {
        const char *what;
        std::int16_t limited;
        float limit;
        std::int16_t connect;
        std::initializer_list<std::initializer_list<int>> priors;
        PowerTable expectedProd;
    };
    const PowerTable demand = table({2, 3, 5}, {4, 4, 2});
    const Case cases[] = {
        {"A: not limited, each kind apart",
         0,
         0,
         1,
         {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}},
         table({2, 0, 5}, {4, 0, 2})},
        {"A: joined circuit takes its partner",
         0,
         0,
         12,
         {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}},
         table({2, 3, 0}, {4, 4, 0})},
        {"A: all joined", 1, 100, 123, {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, table({2, 3, 5}, {4, 4, 2})},
        {"A: unknown work mode delivers nothing",
         0,
         0,
         5,
         {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
         table({0, 0, 0}, {0, 0, 0})},
        {"A: no priority at all", 0, 0, 12, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, table({0, 0, 0}, {0, 0, 0})},
        {"B: proportional cut over both day parts",
         1,
         10,
         12,
         {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
         table({1, 1.5f, 2.5f}, {2, 2, 1})},
        {"C: limit equal to the demand is limited",
         1,
         20,
         5,
         {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
         table({2, 3, 5}, {4, 4, 2})},
        {"C: two kinds at the first level",
         1,
         6,
         12,
         {{1, 1, 0}, {0, 0, 1}, {0, 0, 0}},
         table({2, 3, 1}, {3, 3, 0})},
        {"D: nothing at the first level",
         1,
         6,
         12,
         {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
         table({0, 0, 0}, {0, 0, 0})},
    };
    for (const auto &c : cases) {
        PrimärEnergiUnits u;
        u.Connect = c.connect;
        setPriors(u, c.priors);
        Dispatch d;
        d.need = demand;
        d.run(u, c.limited, c.limit);
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 3; ++k) {
                EXPECT_NEAR(d.prod(p, k), c.expectedProd(p, k), 1e-5f)
                    << c.what << " (" << p << ", " << k << ")";
                // What is not delivered stays for the next unit, and energy is bought for what is.
                EXPECT_NEAR(d.need(p, k), demand(p, k) - c.expectedProd(p, k), 1e-5f) << c.what;
                EXPECT_NEAR(d.cons(p, k), c.expectedProd(p, k) / 2.0f, 1e-5f) << c.what;
            }
    }
}

TEST(HeaterDispatch, ASolarCollectorBuysNothing) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 3;
    Dispatch d;
    d.need = table({2, 3, 5}, {4, 4, 2});
    d.run(u, 1, 7.0f);
    EXPECT_GT(total(d.prod), 0.0f);
    EXPECT_EQ(total(d.cons), 0.0f);
}

// ---- Heat pumps ------------------------------------------------------------------------------------

namespace {

// A heat pump whose COP per kind is c[k] in both day parts, whatever the class: the COP falls by 1 per 10 K
// of circuit temperature, and each kind's circuit sits where its COP is.
PrimärEnergiUnits pumpWithCops(float c1, float c2, float c3) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.DayAcc(3, 0.0f);
    u.BrineLow = u.BrineHigh = 0;
    u.HeatCircLow = 0, u.HeatCircHigh = 100;
    u.COPBrineLowHeatCircLow = u.COPBrineHighHeatCircLow = 10;
    u.COPBrineLowHeatCircHigh = u.COPBrineHighHeatCircHigh = 0;
    u.BrineLowLimit = -50, u.BrineHighLimit = 50, u.HeatCircLowLimit = 0, u.HeatCircHighLimit = 100;
    u.OutdoorTempMin = -50, u.OutdoorTempMax = 50, u.OutdoorTempLow = -20, u.OutdoorTempHigh = 20;
    const float c[4] = {0, c1, c2, c3};
    for (int k = 1; k <= 3; ++k) {
        u.SysTempHeatCircLow(k, 100.0f - 10.0f * c[k]);
        u.SysTempHeatCircHigh(k, 100.0f - 10.0f * c[k]);
    }
    auto run = heattest::plainRun();
    u.CalcHeatPumpCOPAll(0, 0, PowerTable(), *run);
    return u;
}

struct PumpDispatch {
    PowerTable need, prod, cons;
    void run(PrimärEnergiUnits &u, float dayLimit, float nightLimit, float energyPart = 1.0f) {
        const float limits[3] = {0, dayLimit, nightLimit};
        u.DistrubHeatPump(nullptr, 0, 1, limits, energyPart, need, prod, cons);
    }
    // Compressor electricity of a day part.
    float electricity(int p, float energyPart = 1.0f) const {
        return (cons(p, 1) + cons(p, 2) + cons(p, 3)) * energyPart;
    }
};

} // namespace

TEST(HeatPumpDispatch, SwitchedOffDeliversNothing) {
    PrimärEnergiUnits u = pumpWithCops(3, 3, 3);
    u.Connect = 0;
    PumpDispatch d;
    d.need = table({1, 2, 3}, {4, 5, 6});
    d.run(u, 100, 100);
    EXPECT_EQ(total(d.prod) + total(d.cons), 0.0f);
    EXPECT_EQ(total(d.need), 21.0f);
}

TEST(HeatPumpDispatch, AnEmptyFirstLevelEndsTheDispatch) {
    PrimärEnergiUnits u = pumpWithCops(3, 3, 3);
    setPriors(u, {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}});
    PumpDispatch d;
    d.need = table({1, 2, 3}, {4, 5, 6});
    d.run(u, 100, 100);
    EXPECT_EQ(total(d.prod), 0.0f);
}

TEST(HeatPumpDispatch, DayLevellingHandsOnTheDailyMean) {
    PrimärEnergiUnits u = pumpWithCops(3, 3, 3);
    u.DayAcc(3, 1.0f);
    PumpDispatch d;
    d.need = table({0, 0, 10}, {0, 0, 34});
    d.run(u, 0, 0); // no compressor power: nothing covered
    EXPECT_FLOAT_EQ(d.need(1, 3), 24.0f);
    EXPECT_FLOAT_EQ(d.need(2, 3), 24.0f);
}

TEST(HeatPumpDispatch, ACopOfZeroBecomesAThousandth) {
    PrimärEnergiUnits u = pumpWithCops(3, 0, 3);
    PumpDispatch d;
    d.need = table({1, 1, 1}, {1, 1, 1});
    d.run(u, 100, 100);
    EXPECT_FLOAT_EQ(u.COPResAll(1, 2), 0.001f);
}

TEST(HeatPumpDispatch, HotWaterFirstWithPowerForTheHotWaterOnly) {
    // Work mode 12, hot water at level 1 and radiators at level 2: two entries in all.
    PrimärEnergiUnits u = pumpWithCops(2, 2, 3);
    setPriors(u, {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}});
    PumpDispatch d;
    d.need = table({10, 5, 30}, {0, 0, 0});
    d.run(u, 4, 4);
    // The group step: E = 30 / 3 = 10 is cut to 4, giving 12 kW of hot water.
    EXPECT_FLOAT_EQ(d.prod(1, 3), 12.0f);
    EXPECT_FLOAT_EQ(d.cons(1, 3), 4.0f);
    EXPECT_FLOAT_EQ(d.need(1, 3), 18.0f);
    EXPECT_EQ(d.prod(1, 1) + d.prod(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(d.need(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(d.need(1, 2), 5.0f);
}

namespace {

// One heat-pump case in work mode 12 for the day part: the priority table, the COPs, which kind's COP is
// set as the unit's lowest COP (0: none, the default lowest COP stays), the demand and the compressor power,
// and the heat, purchased energy and open demand expected per kind.
struct PumpCase {
    const char *name;
    int priors[3][3];
    float c1, c2, c3;
    int copAtLimit;
    float need[3];
    float limit, energyPart;
    float prod[3], cons[3], left[3];
};

void runPumpCases(std::initializer_list<PumpCase> cases) {
    for (const PumpCase &c : cases) {
        PrimärEnergiUnits u = pumpWithCops(c.c1, c.c2, c.c3);
        u.Connect = 12;
        for (int p = 1; p <= 3; ++p)
            for (int k = 1; k <= 3; ++k)
                u.Prior(p, k, static_cast<std::int16_t>(c.priors[p - 1][k - 1]));
        if (c.copAtLimit != 0)
            u.MinCOP = u.COPResAll(1, c.copAtLimit);
        PumpDispatch d;
        d.need = table({c.need[0], c.need[1], c.need[2]}, {0, 0, 0});
        d.run(u, c.limit, c.limit, c.energyPart);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NEAR(d.prod(1, k), c.prod[k - 1], 1e-4f) << c.name << ", kind " << k;
            EXPECT_NEAR(d.cons(1, k), c.cons[k - 1], 1e-4f) << c.name << ", kind " << k;
            EXPECT_NEAR(d.need(1, k), c.left[k - 1], 1e-4f) << c.name << ", kind " << k;
        }
    }
}

} // namespace

// A group asks for its demand divided by its COP in electricity: met in full when the power allows, and
// what is left goes on to the next group. Purchased energy is heat / energy part / COP.
TEST(HeatPumpDispatch, AGroupAsksForItsDemandOverItsCop) {
    runPumpCases({
        // Hot water 30 at COP 3 takes 10 of 14; radiators and ventilation (15 at COP 2, asking 7.5) get the
        // 4 left: 8 of heat, shared 10 : 5.
        {"hot water first, 14 kW",
         {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}},
         2, 2, 3, 0,
         {10, 5, 30}, 14, 1,
         {16.0f / 3, 8.0f / 3, 30}, {8.0f / 3, 4.0f / 3, 10}, {14.0f / 3, 7.0f / 3, 0}},
        // Enough for both groups: 10 + 7.5 of electricity, every demand met.
        {"hot water first, 100 kW",
         {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}},
         2, 2, 3, 0,
         {10, 5, 30}, 100, 1,
         {10, 5, 30}, {5, 2.5f, 10}, {0, 0, 0}},
        // Radiators and ventilation 15 at COP 2 take 7.5 of 10; hot water 20 at COP 4 would ask 5 and gets
        // the 2.5 left: 10 of heat. Energy part 2 halves the purchased energy.
        {"radiators first, 10 kW",
         {{1, 1, 0}, {0, 0, 1}, {0, 0, 0}},
         2, 2, 4, 0,
         {10, 5, 20}, 10, 2,
         {10, 5, 10}, {2.5f, 1.25f, 1.25f}, {0, 0, 10}},
    });
}

// A kind or group runs only at a COP strictly above the unit's lowest COP: at exactly that COP it gets
// nothing and its demand goes on, while the other group is served as if it were alone (radiators and
// ventilation 15 at COP 4: 3.75 of electricity; hot water 30 at COP 3: 10).
TEST(HeatPumpDispatch, ACopEqualToTheLowestCopServesNothing) {
    runPumpCases({
        // Radiators and hot water both at level 1: hot water at the limit leaves radiators first, then no
        // hot water.
        {"both first, hot water at the limit",
         {{1, 0, 1}, {0, 1, 0}, {0, 0, 0}},
         4, 4, 2, 3,
         {10, 5, 30}, 100, 1,
         {10, 5, 0}, {2.5f, 1.25f, 0}, {0, 0, 30}},
        {"both first, radiators at the limit",
         {{1, 0, 1}, {0, 1, 0}, {0, 0, 0}},
         2, 2, 3, 1,
         {10, 5, 30}, 100, 1,
         {0, 0, 30}, {0, 0, 10}, {10, 5, 0}},
        {"hot water first, hot water at the limit",
         {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}},
         4, 4, 2, 3,
         {10, 5, 30}, 100, 1,
         {10, 5, 0}, {2.5f, 1.25f, 0}, {0, 0, 30}},
        {"radiators first, hot water at the limit",
         {{1, 1, 0}, {0, 0, 1}, {0, 0, 0}},
         4, 4, 2, 3,
         {10, 5, 20}, 100, 1,
         {10, 5, 0}, {2.5f, 1.25f, 0}, {0, 0, 20}},
    });
}

TEST(HeatPumpDispatch, RadiatorsAndVentilationShareTheSameElectricity) {
    PrimärEnergiUnits u = pumpWithCops(2, 2, 2);
    PowerTable need = table({10, 10, 0}, {0, 0, 0}), prod, cons;
    std::int16_t notUsed = -1;
    float limit = 5.0f;
    u.DistrubHeatPumpXCX12(1, 1, 1, notUsed, limit, 1.0f, need, prod, cons);
    // 5 kW of electricity at COP 2: 10 kW of heat, half to each kind; never more than the limit allows.
    EXPECT_FLOAT_EQ(prod(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(prod(1, 2), 5.0f);
    EXPECT_FLOAT_EQ(need(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(need(1, 2), 5.0f);
    EXPECT_FLOAT_EQ(limit, 0.0f);
    EXPECT_EQ(notUsed, 0);

    need = table({10, 10, 0}, {0, 0, 0});
    notUsed = -1;
    limit = 100.0f;
    u.DistrubHeatPumpXCX12(1, 1, 1, notUsed, limit, 1.0f, need, prod, cons);
    EXPECT_FLOAT_EQ(prod(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(prod(1, 2), 10.0f);
    EXPECT_FLOAT_EQ(limit, 90.0f);
}

TEST(HeatPumpDispatch, AKindWithoutPriorityAtTheLevelKeepsWaiting) {
    PrimärEnergiUnits u = pumpWithCops(3, 3, 3);
    PowerTable need = table({3, 0, 0}, {0, 0, 0}), prod = table({9, 0, 0}, {0, 0, 0}), cons;
    std::int16_t notUsed = -1;
    float limit = 10;
    u.DistrubHeatPumpXCX(1, 1, 0, notUsed, limit, 1.0f, need, prod, cons);
    EXPECT_EQ(prod(1, 1), 0.0f);
    EXPECT_EQ(notUsed, -1);
    EXPECT_EQ(limit, 10.0f);
}

TEST(HeatPumpDispatch, AllThreeApartLeavesAKindWithoutCopToTheNextUnit) {
    PrimärEnergiUnits u = pumpWithCops(2, 0.5f, 4);
    u.Connect = 1;
    PumpDispatch d;
    d.need = table({4, 6, 8}, {0, 0, 0});
    d.run(u, 2, 2);
    EXPECT_EQ(d.prod(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(d.need(1, 2), 6.0f);
    // Radiators need 2 kW and hot water 2 kW of electricity; each gets half of the 2 kW.
    EXPECT_FLOAT_EQ(d.prod(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(d.prod(1, 3), 4.0f);
    EXPECT_NEAR(d.electricity(1), 2.0f, 1e-5f);
}

// Whatever the work mode, priorities and COPs: the compressor never draws more than its power, no heat is
// made beyond the demand, and every kW of demand is either delivered or handed on.
TEST(HeatPumpDispatch, NeverExceedsTheCompressorAndNeverLosesDemand) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> demand(0.0f, 12.0f), cop(0.0f, 5.0f), limit(0.0f, 6.0f);
    std::uniform_int_distribution<int> bit(0, 1), mode(0, 3);
    const std::int16_t modes[4] = {1, 12, 123, 7};
    int cases = 0;
    for (int i = 0; i < 3000; ++i) {
        PrimärEnergiUnits u = pumpWithCops(cop(random), cop(random), cop(random));
        u.Connect = modes[mode(random)];
        for (int p = 1; p <= 3; ++p)
            for (int k = 1; k <= 3; ++k)
                u.Prior(p, k, static_cast<std::int16_t>(bit(random)));
        for (int k = 1; k <= 3; ++k)
            u.DayAcc(k, static_cast<float>(bit(random)));
        const float energyPart = 0.5f + cop(random) / 5.0f;
        PumpDispatch d;
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 3; ++k)
                d.need(p, k) = demand(random);
        const PowerTable before = d.need;
        const float dayLimit = limit(random), nightLimit = limit(random);
        d.run(u, dayLimit, nightLimit, energyPart);
        const float limits[3] = {0, dayLimit, nightLimit};
        for (int p = 1; p <= 2; ++p) {
            EXPECT_LE(d.electricity(p, energyPart), limits[p] * 1.0001f + 1e-5f) << "case " << i;
            for (int k = 1; k <= 3; ++k) {
                EXPECT_TRUE(std::isfinite(d.prod(p, k)) && std::isfinite(d.cons(p, k))) << "case " << i;
                EXPECT_GE(d.prod(p, k), -1e-5f) << "case " << i;
                EXPECT_GE(d.need(p, k), -1e-4f) << "case " << i;
            }
        }
        // The day levelling moves demand between the day parts in hours (10 by day, 14 by night).
        for (int k = 1; k <= 3; ++k) {
            const float in = 10 * before(1, k) + 14 * before(2, k);
            const float out = 10 * (d.prod(1, k) + d.need(1, k)) + 14 * (d.prod(2, k) + d.need(2, k));
            EXPECT_NEAR(out, in, 1e-3f * (1 + in)) << "case " << i << " kind " << k;
        }
        ++cases;
    }
    EXPECT_EQ(cases, 3000);
}

TEST(HeatPumpDispatch, AnUndefinedSharingIsCountedAndReportedOnceAfterTheRun) {
    // Work mode 1, all three kinds at level 1 and one more entry: no strategy takes it, and with too little
    // compressor power the sharing is not defined.
    PrimärEnergiUnits u = pumpWithCops(3, 3, 3);
    u.Connect = 1;
    u.Prior(2, 1, 1);
    auto run = heattest::plainRun();
    run->currentUnit = 2;
    PowerTable need = table({6, 6, 6}, {0, 0, 0}), prod, cons;
    const float limits[3] = {0, 1, 1};
    u.DistrubHeatPump(run.get(), -7, 1, limits, 1.0f, need, prod, cons);
    // Level 1 gives nothing; level 2 then serves kind by kind with the power still there.
    EXPECT_FLOAT_EQ(total(prod), 3.0f);
    EXPECT_FLOAT_EQ(prod(1, 1), 3.0f);
    EXPECT_EQ(run->problems.undefinedSharing, 1);
    EXPECT_EQ(run->problems.firstUnit, 2);
    const std::string report = run->problems.report();
    EXPECT_NE(report.find("unit 2, -3.5 °C"), std::string::npos) << report;
    EXPECT_NE(report.find("work mode 1"), std::string::npos);
}
