// One unit's calculation for one class: its preparation before a run, the heat pump's source limit, the
// solar collector's hot-water case, and the day-power tables it keeps.
#include "heat_test_support.h"
#include "heatsupply/primar_energi.h"

#include <gtest/gtest.h>

using namespace qel::heat;

namespace {

// A heat pump with COP 3 for every kind and plenty of compressor power.
PrimärEnergiUnits copThreePump() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.Efficiency = 1, u.Energy = 1;
    u.COPBrineLowHeatCircLow = u.COPBrineHighHeatCircLow = u.COPBrineLowHeatCircHigh =
        u.COPBrineHighHeatCircHigh = 3;
    u.BrineLow = 0, u.BrineHigh = 10, u.HeatCircLow = 30, u.HeatCircHigh = 60;
    u.BrineLowLimit = -50, u.BrineHighLimit = 50, u.HeatCircLowLimit = -50, u.HeatCircHighLimit = 100;
    u.OutdoorTempMin = -50, u.OutdoorTempMax = 50;
    u.LimitedPowerTemp = 100;
    return u;
}

} // namespace

TEST(ClassCalculation, TheSourceLimitScalesTheHeatPump) {
    auto run = heattest::plainRun();
    PrimärEnergiUnits u = copThreePump();
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue_v = 3; // kW from the source in winter and in summer
    u.LimetedSourcePowerValue_s = 3;
    PowerTable need, prod, cons;
    need(1, 1) = 9; // asks 6 kW of the source at COP 3
    float surplus = 0;
    u.CalcForTemp(*run, 0, need, prod, cons, surplus);
    EXPECT_NEAR(prod(1, 1), 4.5f, 0.05f);
    EXPECT_NEAR(u.DayPower(5, 1, 0, 0), 3.0f, 0.03f);
    EXPECT_NEAR(need(1, 1), 4.5f, 0.05f); // the rest goes to the next unit
    EXPECT_NEAR(cons(1, 1), 1.5f, 0.02f);

    // A source that gives nothing stops the pump in that day part.
    PrimärEnergiUnits dry = copThreePump();
    dry.LimetedSourcePower = 1;
    PowerTable need2, prod2, cons2;
    need2(1, 1) = 9;
    dry.CalcForTemp(*run, 0, need2, prod2, cons2, surplus);
    EXPECT_EQ(prod2(1, 1), 0.0f);
    EXPECT_EQ(need2(1, 1), 9.0f);
}

TEST(ClassCalculation, TheSourceLimitGoesFromWinterToSummer) {
    auto run = heattest::plainRun();
    PrimärEnergiUnits u = copThreePump();
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue_v = 2;
    u.LimetedSourcePowerValue_s = 4;
    PowerTable need, prod, cons;
    float surplus = 0;
    for (auto [cls, expected] :
         {std::pair{0, 3.0f}, std::pair{-20, 2.0f}, std::pair{-40, 2.0f}, std::pair{30, 4.0f}}) {
        u.CalcForTemp(*run, cls, need, prod, cons, surplus);
        EXPECT_FLOAT_EQ(u.LimetedSourcePowerValue, expected) << cls;
    }
}

TEST(ClassCalculation, ARunPreparesTheCompressorPowerAndTheLimits) {
    auto run = heattest::plainRun();
    Primärenergi s;
    s.CheckAndSetDim_Units(3);
    s.UnitNr = 3;
    auto &pump = *s.Unit(1);
    pump.Heater_TypeNr = 2, pump.Limited = 1, pump.LimitedPower = 9, pump.LimitedPowerType = 1;
    pump.LimitedPowerTypeData = 3;
    auto &direct = *s.Unit(2);
    direct.Heater_TypeNr = 2, direct.Limited = 1, direct.LimitedPower = 4;
    auto &boiler = *s.Unit(3);
    boiler.LimitedPower = 7; // not limited
    s.ClearEnergy(*run, nullptr);
    EXPECT_FLOAT_EQ(pump.LimitedPowerTemp, 3.0f); // heat power at COP 3 is 3 kW of compressor power
    EXPECT_FLOAT_EQ(direct.LimitedPowerTemp, 4.0f);
    EXPECT_EQ(boiler.LimitedPower, 1e14f);
    EXPECT_EQ(s.Sufficient(), -1);
}

TEST(ClassCalculation, DayPowersAndMaxima) {
    auto run = heattest::plainRun();
    PrimärEnergiUnits u;
    u.Efficiency = 0.5f, u.Energy = 2;
    u.Right();
    PowerTable need, prod, cons;
    need(1, 1) = 2, need(2, 1) = 3, need(2, 3) = 1;
    float surplus = 0;
    u.CalcForTemp(*run, 4, need, prod, cons, surplus);
    EXPECT_EQ(u.DayPower(1, 1, 1, 4), 2.0f);
    EXPECT_EQ(u.DayPower(1, 0, 1, 4), 3.0f); // the larger day part
    EXPECT_EQ(u.DayPower(2, 2, 0, 4), 4.0f); // produced, all kinds
    EXPECT_EQ(u.DayPower(3, 2, 0, 4), 4.0f); // bought: heat / (0.5 x 2)
    EXPECT_EQ(u.DayPower(4, 1, 1, 4), 1.0f);
    EXPECT_EQ(u.DayPower(4, 1, 2, 4), 0.0f); // nothing bought: 0, not a division
    u.PowerMaxSet();
    EXPECT_EQ(u.PowerMax(2, 0, 0), 3.0f);
    EXPECT_THROW(u.CalcForTemp(*run, 101, need, prod, cons, surplus), vb::SubscriptOutOfRange);
}

TEST(ClassCalculation, ACollectorThatJustCoversTheHotWater) {
    heattest::FixedSun sun;
    sun.value[kSouth][kDirect] = 2000; // 1 kW as a mean over the day on a vertical south plane
    auto run = heattest::plainRun();
    run->in.solar = &sun;
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 3;
    u.SolarOptimation = 1.0f;
    u.OutdoorTempMin = -50;
    u.SolarInClin = 90, u.SolarDirection = 0, u.SolarEfficiencyDirect = 1, u.SolarArea = 1;
    u.Right();
    const float P = u.SolarProdFast(20, *run) / 1000.0f;
    PowerTable need, prod, cons;
    need(1, 3) = need(2, 3) = P;
    ASSERT_EQ((14.0f * P + 10.0f * P) / 24.0f, P); // the mean hot-water demand equals the production
    float surplus = 0;
    u.CalcForTemp(*run, 20, need, prod, cons, surplus);
    EXPECT_EQ(surplus, 0.0f);
    EXPECT_EQ(prod(1, 3), P);
    EXPECT_EQ(need(2, 3), 0.0f);
    EXPECT_EQ(u.UseTime(0, 3), 24.0f);
    EXPECT_EQ(u.UseTime(1, 3), 10.0f);
    EXPECT_EQ(u.UseTime(2, 3), 14.0f);
    EXPECT_EQ(cons(1, 3), 0.0f);

    // Below its lowest outdoor temperature the collector does nothing.
    u.OutdoorTempMin = 20;
    PowerTable need2, prod2, cons2;
    need2(1, 3) = 1;
    u.CalcForTemp(*run, 20, need2, prod2, cons2, surplus);
    EXPECT_EQ(prod2(1, 3), 0.0f);
    EXPECT_EQ(need2(1, 3), 1.0f);
}
