// The fan's rise split over the unit's positions and the first stage temperatures of a class and day part.
#include "engine/fan_rise_shares.h"

#include "project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;

namespace {

// A rise of 2 K. Supply air takes 50 % at positions 1 and 2, exhaust air 20, 30 and 50 %; both fans 90 %
// motor and 80 % fan efficiency in mode 0: each passes (1 - 0.72) x 1 K = 0.28 K through the recovery.
struct Fans {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    AirSystemRunValues run;
    FanRiseInputs in{*project, run, 1, 1, 2.0f, 1.0f, -5.0f, -5.0f, 21.0f, 18.0f, 0};
    StageTemps t;
    FanRises fan;
    FanRecoveryShares shares;
    float FanHeat = 0;

    Fans() {
        const float cells[4][4] = {{50, 50, 0, 0}, {20, 30, 50, 0}, {90, 80, 0, 0}, {90, 80, 0, 0}};
        for (int k = 1; k <= 4; ++k)
            for (int j = 1; j <= 4; ++j)
                run.ComponentEnergyByDayType(1, k, j) = cells[k - 1][j - 1];
        run.LowLimit(1) = -99;
        project->Qe_SupplyAirTemp_high(1) = 25;
        project->Qe_SupplyAirTemp_low(1) = 15;
        project->Qe_Totalyta = 100;
        t.TR = 18;
    }
    float &cell(int k, int j) { return run.ComponentEnergyByDayType(1, k, j); }
    void run_() { FanRiseSharesAndStages(in, t, fan, shares, FanHeat); }
};

} // namespace

TEST(FanRiseShares, PositionsAndStagesOfTheBaseCase) {
    Fans f;
    f.run_();
    EXPECT_FLOAT_EQ(f.fan.F1, 1.28f);
    EXPECT_FLOAT_EQ(f.fan.F2, 1.0f);
    EXPECT_FLOAT_EQ(f.fan.F3, 0);
    EXPECT_FLOAT_EQ(f.shares.E1, 0.4f);
    EXPECT_FLOAT_EQ(f.fan.E2, 0.6f);
    EXPECT_FLOAT_EQ(f.fan.E3, 1.28f);
    EXPECT_FLOAT_EQ(f.FanHeat, 0);
    EXPECT_FLOAT_EQ(f.t.T1, -3.72f);
    EXPECT_FLOAT_EQ(f.t.T2, -2.72f);
    EXPECT_FLOAT_EQ(f.t.T3, 18.0f); // TR - F3 with an upper supply temperature
    EXPECT_FLOAT_EQ(f.t.R1, 21.4f);
    EXPECT_FLOAT_EQ(f.t.R2, 22.0f);
    EXPECT_FLOAT_EQ(f.t.R3, 23.28f);
}

TEST(FanRiseShares, FanModesAndWhereTheRecoveryShareGoes) {
    struct Cell {
        int k, j;
        float value;
    };
    struct Case {
        const char *what;
        Cell set[2];
        float F1, F3, E1, E3, FanHeat;
    };
    const Case cases[] = {
        {"supply mode 1: fan efficiency alone, motor heat to the class",
         {{3, 4, 1}, {3, 4, 1}},
         1.2f,
         0,
         0.4f,
         1.28f,
         0.1f},
        {"supply mode 2: fan efficiency alone, no fan heat", {{3, 4, 2}, {3, 4, 2}}, 1.2f, 0, 0.4f, 1.28f, 0},
        {"supply share to position 3", {{3, 3, 1}, {3, 3, 1}}, 1, 0.28f, 0.4f, 1.28f, 0},
        {"exhaust mode 1 adds its fan heat", {{4, 4, 1}, {4, 4, 1}}, 1.28f, 0, 0.4f, 1.2f, 0.1f},
        {"exhaust share to position 1", {{4, 3, 1}, {4, 3, 1}}, 1.28f, 0, 0.68f, 1.0f, 0},
        {"both supply efficiencies 100 %: nothing passes", {{3, 1, 100}, {3, 2, 100}}, 1, 0, 0.4f, 1.28f, 0},
    };
    for (const Case &k : cases) {
        Fans f;
        for (const Cell &c : k.set)
            f.cell(c.k, c.j) = c.value;
        f.run_();
        EXPECT_NEAR(f.fan.F1, k.F1, 1e-6) << k.what;
        EXPECT_NEAR(f.fan.F3, k.F3, 1e-6) << k.what;
        EXPECT_NEAR(f.shares.E1, k.E1, 1e-6) << k.what;
        EXPECT_NEAR(f.fan.E3, k.E3, 1e-6) << k.what;
        EXPECT_NEAR(f.FanHeat, k.FanHeat, 1e-6) << k.what;
    }
    // Both fans in mode 1: their heats add.
    Fans f;
    f.cell(3, 4) = 1;
    f.cell(4, 4) = 1;
    f.FanHeat = 7; // the supply fan's mode overwrites what the class held
    f.run_();
    EXPECT_NEAR(f.FanHeat, 0.2f, 1e-6);
}

TEST(FanRiseShares, CoilOutletStartByTheSupplyTemperatureLimits) {
    struct Case {
        const char *what;
        float high;
        std::int16_t outdoorFlag;
        float outdoor, lowLimit, low;
        float T1, T3;
    };
    const Case cases[] = {
        {"upper limit given", 25, 0, -5, -99, 15, -3.72f, 18},
        {"no upper limit, air after the fans above the lower limit", -60, 0, 20, -99, 15, 21.28f, -1000},
        {"no upper limit, air after the fans at the lower limit", -60, 0, 12.44f, -99, 15, 13.72f, 15},
        {"no upper limit, below the lower limit", -60, 0, -5, -99, 15, -3.72f, 15},
        {"no upper limit, outdoor-air supply", -60, -1, 20, -99, 15, 21.28f, 18},
        {"-50 is a limit", -50, 0, 20, -99, 15, 21.28f, 18},
        {"preheating limit above the outdoor air", 25, 0, -5, 0, 15, 1.28f, 18},
        {"preheating limit equal to the outdoor air", 25, 0, 0, 0, 15, 1.28f, 18},
    };
    for (const Case &k : cases) {
        Fans f;
        f.project->Qe_SupplyAirTemp_high(1) = k.high;
        f.project->Qe_SupplyAirTemp_low(1) = k.low;
        f.in.OutdoorSupplyFlag = k.outdoorFlag;
        f.in.DayTypeOutdoorTemp = k.outdoor;
        f.run.LowLimit(1) = k.lowLimit;
        f.run_();
        EXPECT_NEAR(f.t.T1, k.T1, 1e-5) << k.what;
        EXPECT_NEAR(f.t.T3, k.T3, 1e-5) << k.what;
    }
}

TEST(FanRiseShares, DuctWallsAddToTheLastSupplyAndFirstExhaustPosition) {
    Fans f;
    f.project->HeatExchAdvancedValue(1, 2, 5) = 1;
    f.project->HeatExchAdvancedUse(1, 5) = 1;
    f.project->HeatExchAdvancedValue(1, 1, 5) = 100; // W/K of the supply duct to the outdoor air
    f.project->HeatExchAdvancedUse(1, 8) = 1;
    f.project->HeatExchAdvancedValue(1, 1, 8) = 50; // exhaust duct
    f.in.d = 2;
    f.t.TR = 30; // the night's own supply temperature is not the duct's
    f.run_();
    // (18 - -5) x 100 / (100 m² x 1 l/s m² x 1.2156 + 0.001) and (21 - -5) x 50 / (121.56 + 0.01).
    EXPECT_NEAR(f.fan.F3, 2300 / 121.561, 1e-5);
    EXPECT_NEAR(f.shares.E1, 0.4 + 1300 / 121.57, 1e-5);
    EXPECT_NEAR(f.t.T3, 30 - 2300 / 121.561, 1e-4);
    // Not exactly 1: no duct terms.
    Fans g;
    g.project->HeatExchAdvancedValue(1, 2, 5) = 0.999f;
    g.project->HeatExchAdvancedUse(1, 5) = 1;
    g.project->HeatExchAdvancedValue(1, 1, 5) = 100;
    g.run_();
    EXPECT_FLOAT_EQ(g.fan.F3, 0);
}

TEST(FanRiseShares, ExhaustStageThreeOfAnExhaustAirSystem) {
    // A fan of 1.5 kW per m³/s: at 0.5 l/s per m² it draws 0.75 W/m², at 0.25 l/s per m² 0.375 W/m². The
    // exhaust carries all of it off, 0.75 / (0.5 * 1.2156) = 1.234 K either way. No flow keeps the rise.
    struct Case {
        float power, flow, E3;
    };
    const Case cases[] = {
        {0.75f, 0.5f, 1.5f / 1.2156f}, {0.375f, 0.25f, 1.5f / 1.2156f}, {0, 0, 7}, {0, 1e-21f, 7}};
    for (const Case &k : cases) {
        StageTemps t;
        t.R2 = 22;
        t.R3 = 99;
        FanRises fan;
        fan.E3 = 7;
        ExhaustStageThree(k.power, k.flow, t, fan);
        EXPECT_NEAR(fan.E3, k.E3, 1e-5) << k.flow;
        // The heat the exhaust takes away is the fan's power.
        if (k.flow > 0.01f) {
            EXPECT_NEAR(fan.E3 * k.flow * 1.2156f, k.power, 1e-5) << k.flow;
        }
        EXPECT_FLOAT_EQ(t.R3, 22) << k.flow;
    }
}
