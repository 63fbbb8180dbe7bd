// The flow calculation's set-up: design flow, fan schedule factors, hot-water powers, the heat supply's
// starting energies and the sums cleared.
#include "engine/flow_setup.h"

#include "flow_frame_fixture.h"
#include "loads/shema.h"
#include "loads/shema_grupp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;
using qeltest::FlowFrame;

namespace {

TEST(FlowSetup, DesignFlowByCase) {
    struct Case {
        const char *what;
        std::int16_t type;
        float Dim, hyg;
        std::int16_t study;
        float factor, base;
        float expected;
    };
    const Case cases[] = {
        {"zero flows", 1, 0, 0, 0, 1, 0, 0.001f},
        {"raised to the day's hygienic flow", 1, 0.2f, 0.5f, 0, 1, 0, 0.5f},
        {"negative flows", 1, -1, -1, 0, 1, 0, 0.001f},
        {"study on a variable flow", 2, 7, 0.1f, 1, 3, 1, 3},
        {"study factor only for a variable flow", 1, 1, 0.1f, 1, 3, 5, 1},
        {"study off", 2, 1, 0.1f, 0, 3, 5, 1},
        {"study above the largest flow", 2, 1, 0.1f, 1, 1e13f, 1, 999999995904.0f},
        {"study factor 0", 2, 1, 0, 1, 0, 1, 1e-12f},
        {"study, then the hygienic floor", 2, 1, 0.5f, 1, 0.1f, 1, 0.5f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(SettleDesignFlow(c.type, c.Dim, c.hyg, c.study, c.factor, c.base), c.expected)
            << c.what;
}

// A fan schedule whose single level holds all day.
std::unique_ptr<Shema> steadyFan(float level) {
    auto s = std::make_unique<Shema>();
    s->Ntal = 0;
    s->Mat(0, 1) = level;
    s->VagHel = 42;
    return s;
}

TEST(FlowSetup, FanScheduleFactorsByCase) {
    struct Case {
        const char *what;
        bool exists;
        float level; // < 0: no schedule held
        std::int16_t type;
        float day, night;
    };
    // Design flow 2, hygienic flows 0.5 (day) and 0.25 (night).
    const Case cases[] = {
        {"no fan schedule", false, 1, 1, 1, 1},
        {"full speed all day", true, 1, 1, 1, 1},
        {"level 0: the night's hygienic flow", true, 0, 1, 0.125f, 0.125f},
        {"a level the averages do not count", true, 0.3f, 2, 0, 0},
        {"water cooling keeps 1", true, 0, 3, 1, 1},
    };
    for (const Case &c : cases) {
        std::unique_ptr<Shema> S = c.level >= 0 ? steadyFan(c.level) : nullptr;
        FanScheduleInputs in{c.exists, S.get(), c.type, 2, 0.5f, 0.25f};
        vb::OffsetArray<float, 0, 1> factors{};
        std::int16_t warnings = 0;
        DiagnosticSink sink;
        FanScheduleFactors(in, factors, warnings, sink);
        EXPECT_FLOAT_EQ(factors[0], c.day) << c.what;
        EXPECT_FLOAT_EQ(factors[1], c.night) << c.what;
        EXPECT_TRUE(sink.messages().empty()) << c.what;
        if (S && c.exists) {
            // The weights stay in the run's schedule, where the air side reads them.
            EXPECT_EQ(S->VagHel, c.type == 3 ? 0.5f : 2.0f) << c.what;
            EXPECT_EQ(S->VagHygDag, 0.25f) << c.what;
            EXPECT_EQ(S->VagHygNatt, 0.25f) << c.what;
        }
    }
}

// The group names a fan schedule but holds none: a warning in the first two such calls of a run, the
// factors 1.
TEST(FlowSetup, MissingFanScheduleWarnsTwicePerRun) {
    FanScheduleInputs in{true, nullptr, 1, 2, 0.5f, 0.25f};
    vb::OffsetArray<float, 0, 1> factors{};
    std::int16_t warnings = 0;
    DiagnosticSink sink;
    for (int call = 1; call <= 3; ++call) {
        factors.fill(0);
        FanScheduleFactors(in, factors, warnings, sink);
        EXPECT_EQ(factors[0], 1);
        EXPECT_EQ(factors[1], 1);
        EXPECT_EQ(warnings, call);
    }
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].severity, Severity::Warning);

    // Past two the message is not given again, also in a fresh sink.
    DiagnosticSink later;
    FanScheduleFactors(in, factors, warnings, later);
    EXPECT_TRUE(later.messages().empty());
}

TEST(FlowSetup, HotWaterPowersOfTheDayParts) {
    struct Case {
        float share, energy, area;
        float day, night;
    };
    // 8.76 kWh/m² a year on 1000 m² is 1 kW on average.
    const Case cases[] = {
        {40, 8.76f, 1000, 0.96f, 24.0f * 0.6f / 14}, {100, 8.76f, 1000, 2.4f, 0}, {0, 0, 1000, 0, 0}};
    for (const Case &c : cases) {
        const HotWaterPowers w = RunHotWaterPowers(c.share, c.energy, c.area);
        EXPECT_NEAR(w.Day, c.day, 1e-6) << c.share;
        EXPECT_NEAR(w.Night, c.night, 1e-6) << c.share;
    }
}

// A holiday with more than 25 units: only units 1..25 get their weekday energies back.
TEST(FlowSetup, HolidayRestoresAtMost25Units) {
    FlowFrame f(1);
    f.supply->UnitNr = 30;
    for (int unit = 1; unit <= 25; ++unit)
        f.s->flow.frame.WeekdayUnitEnergy(1, 2, 3, unit) = static_cast<float>(unit);
    StartHeatSupplyEnergies(2, *f.supply, *f.heatRun, nullptr, f.s->flow.frame.WeekdayUnitEnergy);
    for (int unit = 1; unit <= 25; ++unit)
        EXPECT_EQ(f.supply->Energy(1, 2, 3, unit), static_cast<float>(unit));
}

// What the set-up clears and sets before the first class.
TEST(FlowSetup, ClearsTheCallsSums) {
    FlowFrame f(1);
    EngineState &s = *f.s;
    s.flow.frame.BbrResult.fill(5);
    s.flow.MinTempLinePercent.fill(3);
    s.coils.CoolingByClass(2, 100)[2] = 7;
    s.coils.CoolingByClass(1, -100)[1] = 7;
    s.heatBalance.TempClassPartEnergy(2, 20, 101) = 7;
    s.heatBalanceWritten.take(101); // what writes the parts says where
    s.heatBalance.TempClassPartEnergy(1, 0, 0) = 7;
    s.monthTemps.MonthRecordTable[12].at(3, 2) = 7;
    s.flow.SupplyEnergySum = 7;
    f.store->Resultat().HeatBatt().setEne(2, 7.0);
    f.store->ResultatByMonth(1, 5).SecHeat().setEne(1, 7.0);
    f.project->Qe_SFP_ZeroFlow(1) = 10;
    f.project->QVV.HotWaterFord = 40;
    f.project->QVV.Ene(0) = 87.6f;

    std::int16_t step = -1;
    const FlowCallStart start = FlowCalcSetup(f.inputs(), s, f.air, *f.supply, step);
    EXPECT_EQ(step, 12);
    EXPECT_FLOAT_EQ(start.Dim, 1);
    EXPECT_FLOAT_EQ(start.ZeroFlowFanPower, 0.1f);
    EXPECT_NEAR(start.hotWater.Day, 0.96f, 1e-6) << "87.6 kWh/m² on 100 m² is 1 kW";
    for (int k : {0, 1, 3, 4, 6, 7})
        EXPECT_EQ(s.flow.frame.BbrResult[k], 0) << k;
    EXPECT_EQ(s.flow.frame.BbrResult[2], 5) << "elements 2 and 5 are not the call's sums";
    EXPECT_EQ(s.flow.MinTempLinePercent[0], 100);
    EXPECT_EQ(s.coils.CoolingByClass(2, 100)[2], 0);
    EXPECT_EQ(s.coils.CoolingByClass(1, -100)[1], 7) << "cells 2 and 3 only";
    EXPECT_EQ(s.heatBalance.TempClassPartEnergy(2, 20, 101), 0);
    EXPECT_EQ(s.heatBalance.TempClassPartEnergy(1, 0, 0), 7) << "parts 1..20 only";
    EXPECT_EQ(s.monthTemps.MonthRecordTable[12].at(3, 2), 0);
    EXPECT_EQ(s.flow.SupplyEnergySum, 0);
    EXPECT_EQ(f.store->Resultat().HeatBatt().Ene(2), 0);
    EXPECT_EQ(f.store->ResultatByMonth(1, 5).SecHeat().Ene(1), 0);
    EXPECT_EQ(f.ResultFixture::run->CavTableLong[2], "<1309>");
    EXPECT_EQ(f.ResultFixture::run->CavTableLong[3], "<1310>");
}

// Water cooling asks the air side for the whole day's design flow once, at the climate's highest class,
// before the class loop; the day part's relative flow is not asked, and no other system type asks.
TEST(FlowSetup, WaterCoolingAsksTheAirSideAtTheHighestClass) {
    for (std::int16_t type = 0; type <= 5; ++type) {
        FlowFrame f(type);
        f.s->climate.ClimateMaxTempDayPart[1] = 12.3f;
        f.s->climate.ClimateMaxTempClass[1] = 12.5f;
        f.s->tables.InAirTemp_Room[1][1][25] = 17.5f;
        std::int16_t step = 0;
        FlowCalcSetup(f.inputs(), *f.s, f.air, *f.supply, step);
        EXPECT_TRUE(f.air.calcAirFlows.empty()) << type;
        if (type != 3) {
            EXPECT_TRUE(f.air.designFlows.empty()) << type;
            continue;
        }
        ASSERT_EQ(f.air.designFlows.size(), 1u);
        EXPECT_EQ(f.air.designFlows[0].p, 1);
        EXPECT_EQ(f.air.designClasses[0], 25);
        EXPECT_EQ(f.air.designFlows[0].a, 17.5f) << "InAirTemp_Room(U, 1, 25)";
        EXPECT_EQ(f.air.designFlows[0].b, 12.5f);
    }
}

} // namespace
