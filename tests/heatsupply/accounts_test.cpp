// The supply of one class over the unit list and the accounts it fills.
#include "heat_test_support.h"
#include "heatsupply/primar_energi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

// A boiler burning a fuel of 10 kWh per sort unit at efficiency 0.5: 5 kWh of heat per unit bought.
std::unique_ptr<PrimärEnergiUnits> boiler(float limit) {
    auto u = std::make_unique<PrimärEnergiUnits>();
    u->Efficiency = 0.5f;
    u->Energy = 10.0f;
    u->Limited = limit > 0 ? 1 : 0;
    u->LimitedPower = limit;
    u->Price().Value(0, 3.0f);
    u->FuelCO2 = 0.2f;
    return u;
}

struct Supply {
    std::unique_ptr<HeatRun> run = heattest::plainRun();
    Primärenergi system;
    explicit Supply(std::vector<std::unique_ptr<PrimärEnergiUnits>> units) {
        system.UnitNr = static_cast<std::int16_t>(units.size());
        system.NrOfUnits = system.UnitNr;
        for (size_t i = 0; i < units.size(); ++i)
            system.Unit(static_cast<int>(i + 1), std::move(units[i]));
        system.ClearEnergy(*run, nullptr);
    }
    float add(PowerTable &need, int cls = 0) {
        float rest = -1.0f;
        system.AddEnergy(*run, need, cls, rest);
        return rest;
    }
};

std::vector<std::unique_ptr<PrimärEnergiUnits>> units(std::unique_ptr<PrimärEnergiUnits> a,
                                                      std::unique_ptr<PrimärEnergiUnits> b = nullptr,
                                                      std::unique_ptr<PrimärEnergiUnits> c = nullptr) {
    std::vector<std::unique_ptr<PrimärEnergiUnits>> list;
    for (auto *u : {&a, &b, &c})
        if (*u)
            list.push_back(std::move(*u));
    return list;
}

} // namespace

TEST(Accounts, UnitsTakeTheNeedInListOrder) {
    Supply s(units(boiler(5.0f), boiler(0)));
    PowerTable need = table({6, 0, 0}, {4, 0, 0});
    EXPECT_EQ(s.add(need), 0.0f);
    // Unit 1 is limited to 5 kW over both day parts (a proportional cut): half of each day part.
    EXPECT_FLOAT_EQ(s.system.Energy(1, 1, 2, 1), 3.0f * 10.0f);
    EXPECT_FLOAT_EQ(s.system.Energy(2, 1, 2, 1), 2.0f * 14.0f);
    // Unit 2 is offered what unit 1 left, and covers it.
    EXPECT_FLOAT_EQ(s.system.Energy(1, 1, 1, 2), 3.0f * 10.0f);
    EXPECT_FLOAT_EQ(s.system.Energy(0, 0, 2, 2), 3.0f * 10.0f + 2.0f * 14.0f);
    // Bought energy is heat / (efficiency x energy content): 58 kWh / 5.
    EXPECT_FLOAT_EQ(s.system.Energy(0, 0, 3, 2), 58.0f / 5.0f);
    EXPECT_FLOAT_EQ(s.system.Energy(0, 0, 4, 2), 3.0f * 58.0f / 5.0f);
    EXPECT_FLOAT_EQ(s.system.Energy(0, 0, 5, 2), 0.2f * 58.0f / 5.0f);
    for (int k : {0, 6})
        EXPECT_EQ(s.system.Energy(0, 0, k, 2), Primärenergi::kInvalid);
    EXPECT_EQ(s.system.EnergyMonth(0, 0, 5, 2, 1), Primärenergi::kInvalid);
    EXPECT_THROW(s.system.Energy(3, 0, 1, 1), vb::SubscriptOutOfRange);
    // The run tables for the driver.
    EXPECT_FLOAT_EQ(s.run->out.UnitPowerByClass(1, 0, 0), 3.0f);
    EXPECT_FLOAT_EQ(s.run->out.UnitPowerByClass(1, 3, 0), 3.0f / 5.0f);
    EXPECT_FLOAT_EQ(s.run->out.UnitBalanceByClass(1, 1, 1, 1, 0), 3.0f); // need left after unit 1
}

// The run tables of a new run hold 0 in every cell, whatever a run dropped before it held, and name no unit
// and no class written; after the supply of one class they hold what it gave there and nothing elsewhere.
TEST(Accounts, TheRunTablesHoldOnlyWhatTheSupplyWroteThere) {
    {
        std::unique_ptr<HeatRun> dropped = heattest::plainRun();
        (*dropped->out.UnitPowerByClass).fill(7.5f);
        (*dropped->out.UnitBalanceByClass).fill(7.5f);
    }
    Supply s(units(boiler(5.0f), boiler(0)));
    const HeatRunOutputs &out = s.run->out;
    EXPECT_EQ(out.UnitPowerRows, 0);
    EXPECT_GT(out.UnitPowerFirstClass, out.UnitPowerLastClass);
    const auto cellsElsewhere = [&](int cls) {
        float sum = 0;
        for (int unit = 1; unit <= 25; ++unit)
            for (int t = -100; t <= 100; ++t) {
                if (unit <= 2 && t == cls)
                    continue;
                for (int col = 0; col <= 11; ++col)
                    sum += std::abs(out.UnitPowerByClass(unit, col, t));
                for (int p = 1; p <= 2; ++p)
                    for (int kind = 1; kind <= 3; ++kind)
                        for (int q = 0; q <= 3; ++q)
                            sum += std::abs(out.UnitBalanceByClass(p, kind, q, unit, t));
            }
        return sum;
    };
    EXPECT_EQ(cellsElsewhere(7), 0.0f);

    PowerTable need = table({6, 0, 0}, {4, 0, 0});
    EXPECT_EQ(s.add(need, 7), 0.0f);
    EXPECT_EQ(out.UnitPowerRows, 2);
    // Unit 1, limited to 5 kW over both day parts, gives half of each; unit 2 the rest.
    EXPECT_FLOAT_EQ(out.UnitPowerByClass(1, 0, 7), 3.0f);
    EXPECT_FLOAT_EQ(out.UnitPowerByClass(1, 6, 7), 2.0f);
    EXPECT_FLOAT_EQ(out.UnitPowerByClass(2, 0, 7), 3.0f);
    EXPECT_FLOAT_EQ(out.UnitPowerByClass(2, 6, 7), 2.0f);
    EXPECT_EQ(cellsElsewhere(7), 0.0f);
}

TEST(Accounts, AFirstUnitThatCoversAllStopsTheList) {
    Supply s(units(boiler(0), boiler(0)));
    PowerTable need = table({1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(s.add(need), 0.0f);
    EXPECT_EQ(s.system.Energy(0, 0, 1, 2), 0.0f);
}

TEST(Accounts, WhatNoUnitCoversComesBack) {
    Supply s(units(boiler(2.0f), boiler(1.0f)));
    PowerTable need = table({5, 0, 0}, {5, 0, 0});
    EXPECT_FLOAT_EQ(s.add(need), 7.0f);
    EXPECT_GT(s.system.Energy(0, 0, 1, 2), 0.0f); // the last unit was offered the need too
    EXPECT_FLOAT_EQ(need(1, 1) + need(2, 1), 7.0f);
}

TEST(Accounts, AUnitNotInUseIsPassedOver) {
    auto off = boiler(0);
    off->Use = 0;
    Supply s(units(boiler(2.0f), std::move(off), boiler(0)));
    PowerTable need = table({5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(s.add(need), 0.0f);
    EXPECT_EQ(s.system.Energy(0, 0, 1, 2), 0.0f);
    EXPECT_GT(s.system.Energy(0, 0, 2, 3), 0.0f);
}

TEST(Accounts, WithNoUnitInUseTheWholeNeedComesBack) {
    auto off = boiler(0);
    off->Use = 0;
    Supply s(units(std::move(off)));
    PowerTable need = table({1, 2, 3}, {0, 0, 0});
    EXPECT_FLOAT_EQ(s.add(need), 6.0f);
}

TEST(Accounts, AKindAUnitDoesNotServeStaysForTheNextUnit) {
    // Unit 1 serves radiators only and there is no radiator need: the hot water must reach unit 2.
    auto radiatorsOnly = boiler(0);
    radiatorsOnly->DoVent = 0;
    radiatorsOnly->DoWater = 0;
    Supply s(units(std::move(radiatorsOnly), boiler(0)));
    PowerTable need = table({0, 0, 2}, {0, 0, 1});
    EXPECT_EQ(s.add(need), 0.0f);
    EXPECT_FLOAT_EQ(s.system.Energy(0, 3, 2, 2), 2.0f * 10 + 1.0f * 14);
}

TEST(Accounts, AnUnknownTechnologyDeliversAndBuysNothing) {
    auto odd = boiler(0);
    odd->Heater_TypeNr = 4;
    Supply s(units(boiler(1.0f), std::move(odd)));
    PowerTable need = table({2, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(s.add(need), 1.0f);
    EXPECT_EQ(s.system.Energy(0, 0, 3, 2), 0.0f); // not the bought energy of unit 1 a second time
}

TEST(Accounts, MonthsAddUpToTheYear) {
    Supply s(units(boiler(0)));
    s.run->in.ClimateFileTable(1, 0) = 0.25f;
    s.run->in.ClimateFileTable(7, 0) = 0.5f;
    PowerTable need = table({1, 2, 3}, {1, 2, 3});
    s.add(need);
    for (int k = 1; k <= 5; ++k) {
        float sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += s.system.EnergyMonth_CAL(0, 0, k, 1, m);
        EXPECT_NEAR(sum, s.system.Energy(0, 0, k, 1), 1e-3f) << k;
    }
    EXPECT_FLOAT_EQ(s.system.EnergyMonth_CAL(0, 2, 2, 1, 7), 2.0f * s.system.EnergyMonth_CAL(0, 2, 2, 1, 1));
    // No month at all: each month gets a twelfth of the year.
    s.system.Energy(0, 1, 2, 1, 120.0f);
    for (int m = 1; m <= 12; ++m)
        s.system.EnergyMonth(0, 1, 2, 1, m, 0.0f);
    EXPECT_FLOAT_EQ(s.system.EnergyMonth_CAL(0, 1, 2, 1, 5), 10.0f);
}

TEST(Accounts, CombinedRunsAddAccounts) {
    Supply s(units(boiler(0)));
    PowerTable need = table({1, 2, 3}, {1, 2, 3});
    s.add(need);
    const float produced = s.system.Energy(0, 0, 2, 1);
    Primärenergi sum;
    sum.Zero();
    sum.AddArea(s.system, 1.0);
    sum.AddArea(s.system, 1.0);
    EXPECT_FLOAT_EQ(sum.Energy(0, 0, 2, 1), 2 * produced);
    Primärenergi half;
    half.Zero();
    half.AddTime(s.system, 0.5);
    EXPECT_FLOAT_EQ(half.Energy(0, 0, 2, 1), produced / 2);
    s.system.NrOfUnits = 1;
    s.system.SetEnergy(sum);
    EXPECT_FLOAT_EQ(s.system.Energy(0, 0, 2, 1), 2 * produced);
    EXPECT_EQ(s.system.NrOfUnits, 1); // the unit list stays listed
}

TEST(Accounts, ASolarCollectorsSurplusReplacesHotWaterOfLaterUnits) {
    heattest::FixedSun sun;
    sun.value[kSouth][kDirect] = 2000.0f; // W/m² on a vertical south surface
    auto collector = std::make_unique<PrimärEnergiUnits>();
    collector->Heater_TypeNr = 3;
    collector->SolarOptimation = 1.0f;
    collector->OutdoorTempMin = -50;
    collector->SolarInClin = 90;
    collector->SolarDirection = 0;
    collector->SolarEfficiencyDirect = 1;
    collector->SolarArea = 1;
    collector->DoRad = collector->DoVent = 0;
    Supply s(units(std::move(collector), boiler(0)));
    s.run->in.solar = &sun;
    // The collector gives 2000 W x (10 + 2) / 24 = 1 kW as a daily mean, 0.5 kW more than the hot water
    // needs: over the 24 hours of the class a surplus of 12 kWh.
    PowerTable need = table({0, 0, 0.5f}, {0, 0, 0.5f});
    EXPECT_EQ(s.add(need, 20), 0.0f);
    EXPECT_FLOAT_EQ(s.system.ToMuch(1), 12.0f);
    // A class where the boiler makes hot water.
    s.run->in.solar = nullptr;
    PowerTable night = table({0, 0, 0}, {0, 0, 2});
    EXPECT_EQ(s.add(night, 21), 0.0f);
    const float boilerWater = s.system.Energy(0, 3, 2, 2);
    s.system.SumEnergy();
    EXPECT_FLOAT_EQ(s.system.Energy(0, 3, 2, 2), boilerWater - 12.0f);
    EXPECT_EQ(s.system.ToMuch(1), 0.0f);
    EXPECT_EQ(s.run->problems.noSunData, 1); // the second class had no sun data
}

// The collector's surplus stands in for the hot water it could not make; only what the surplus covers moves
// to the collector, so the units together never make more hot water than was needed.
TEST(Accounts, ACollectorIsCreditedWithTheShortfallItsSurplusCovers) {
    struct Case {
        float nightNeed;         // kW of hot water by night in the sunless class
        float collector, boiler; // kWh of hot water each is credited with
        float surplusLeft;       // kWh
    };
    // A sunny class: 12 kWh of hot water needed and 12 kWh of surplus (as above). A sunless class: the
    // boiler makes the night's need over 14 hours.
    const Case cases[] = {
        {2.0f, 12 + 12, 28 - 12, 0}, // 28 kWh short: the surplus covers 12 of them
        {0.5f, 12 + 7, 0, 12 - 7},   // 7 kWh short: all covered, 5 kWh of surplus left
    };
    for (const Case &c : cases) {
        heattest::FixedSun sun;
        sun.value[kSouth][kDirect] = 2000.0f;
        auto collector = std::make_unique<PrimärEnergiUnits>();
        collector->Heater_TypeNr = 3;
        collector->SolarOptimation = 1.0f;
        collector->OutdoorTempMin = -50;
        collector->SolarInClin = 90;
        collector->SolarDirection = 0;
        collector->SolarEfficiencyDirect = 1;
        collector->SolarArea = 1;
        collector->DoRad = collector->DoVent = 0;
        Supply s(units(std::move(collector), boiler(0)));
        s.run->in.solar = &sun;
        const auto pass = [&] {
            sun.value[kSouth][kDirect] = 2000.0f;
            PowerTable sunny = table({0, 0, 0.5f}, {0, 0, 0.5f});
            s.add(sunny, 20);
            sun.value[kSouth][kDirect] = 0.0f;
            PowerTable sunless = table({0, 0, 0}, {0, 0, c.nightNeed});
            s.add(sunless, 21);
            s.system.SumEnergy();
        };
        pass();
        EXPECT_FLOAT_EQ(s.system.Energy(0, 3, 2, 1), c.collector) << c.nightNeed;
        EXPECT_FLOAT_EQ(s.system.Energy(0, 3, 2, 2), c.boiler) << c.nightNeed;
        EXPECT_FLOAT_EQ(s.system.ToMuch(1), c.surplusLeft) << c.nightNeed;
        // A second pass (holidays after workdays) adds to the accounts; what the first left over carries on.
        pass();
        EXPECT_FLOAT_EQ(s.system.Energy(0, 3, 2, 1) + s.system.Energy(0, 3, 2, 2),
                        2 * (12 + c.nightNeed * 14))
            << c.nightNeed;
    }
}

// Whole-building operating periods of less than a month in the year weigh the months by the period's class
// hours and each month's operating factor instead of the class's hours of the run.
TEST(Accounts, MonthlyOperatingPeriodsWeighTheMonths) {
    struct Case {
        const char *what;
        std::int16_t mode;  // MonthRunMode(1)
        float yearFactor;   // MonthRunFactor(0, 0)
        float day1, night1; // offered need of January, kWh, by day and by night
        float day2;         // of February
    };
    // Need 1 kW by day and 2 kW by night; the run's hours 10 and 14, the period's 40 and 30; January runs
    // at half, February not at all; the climate puts the class half in each of the two months.
    const Case cases[] = {
        {"periods in force", 1, 0.5f, 1 * 40 * 0.5f * 0.5f, 2 * 30 * 0.5f * 0.5f, 0},
        {"periods switched off", 0, 0.5f, 1 * 10 * 0.5f, 2 * 14 * 0.5f, 1 * 10 * 0.5f},
        {"a month or more of operation", 1, 1.0f, 1 * 10 * 0.5f, 2 * 14 * 0.5f, 1 * 10 * 0.5f},
    };
    for (const Case &c : cases) {
        Supply s(units(boiler(0)));
        auto &in = s.run->in;
        in.MonthRunMode[1] = c.mode;
        in.MonthRunFactor(0, 0) = c.yearFactor;
        in.MonthRunFactor(0, 1) = 0.5f;
        in.MonthRunFactor(0, 2) = 0.0f;
        in.MonthClassHours(1, 0) = 40.0f;
        in.MonthClassHours(2, 0) = 30.0f;
        in.ClimateFileTable(1, 0) = 0.5f;
        in.ClimateFileTable(2, 0) = 0.5f;
        PowerTable need = table({1, 0, 0}, {2, 0, 0});
        s.add(need);
        EXPECT_FLOAT_EQ(s.system.EnergyMonth(1, 1, 1, 1, 1), c.day1) << c.what;
        EXPECT_FLOAT_EQ(s.system.EnergyMonth(2, 1, 1, 1, 1), c.night1) << c.what;
        EXPECT_FLOAT_EQ(s.system.EnergyMonth(0, 1, 1, 1, 1), c.day1 + c.night1) << c.what;
        EXPECT_FLOAT_EQ(s.system.EnergyMonth(1, 1, 1, 1, 2), c.day2) << c.what;
        // The year's account is the run's hours either way.
        EXPECT_FLOAT_EQ(s.system.Energy(0, 1, 1, 1), 1 * 10 + 2 * 14) << c.what;
    }
}

// Each class's months take its own month shares, for every unit and account; a use without power in a
// class leaves its months as they were, and the day-part and use sums follow the months.
TEST(Accounts, EachClassFillsItsOwnMonthsForEveryUnit) {
    Supply s(units(boiler(5.0f), boiler(0)));
    auto &in = s.run->in;
    // Class 0 falls a quarter in January and three quarters in July; class 4 all in February.
    in.ClimateFileTable(1, 0) = 0.25f;
    in.ClimateFileTable(7, 0) = 0.75f;
    in.ClimateFileTable(1, 4) = 0.0f;
    in.ClimateFileTable(2, 4) = 1.0f;
    // Class 0: radiators 6 kW by day and 4 kW by night, of which unit 1 covers half (5 kW limit); class 4:
    // hot water 2 kW by night, all of it unit 1's.
    PowerTable need0 = table({6, 0, 0}, {4, 0, 0});
    s.add(need0, 0);
    PowerTable need4 = table({0, 0, 0}, {0, 0, 2});
    s.add(need4, 4);
    struct Cell {
        int p, e, k, unit, month;
        float kWh; // power x hours of the day part (10 or 14) x share of the month
    };
    const Cell cells[] = {
        {1, 1, 1, 1, 1, 6 * 10 * 0.25f},
        {2, 1, 1, 1, 1, 4 * 14 * 0.25f},
        {1, 1, 1, 1, 7, 6 * 10 * 0.75f},
        {2, 1, 1, 1, 7, 4 * 14 * 0.75f},
        {2, 3, 1, 1, 2, 2 * 14},
        {2, 3, 1, 1, 1, 0},
        {2, 3, 1, 1, 7, 0},
        {2, 1, 1, 1, 2, 0},
        {1, 2, 1, 1, 1, 0},
        {0, 1, 1, 1, 1, (60 + 56) * 0.25f},
        {2, 0, 1, 1, 2, 2 * 14},
        {0, 0, 1, 1, 7, (60 + 56) * 0.75f},
        {1, 1, 2, 1, 1, 3 * 10 * 0.25f},
        {2, 1, 2, 1, 7, 2 * 14 * 0.75f},
        {2, 3, 2, 1, 2, 2 * 14},
        {1, 1, 1, 2, 1, 3 * 10 * 0.25f},
        {2, 1, 1, 2, 7, 2 * 14 * 0.75f},
        {2, 3, 1, 2, 2, 0},
        {0, 0, 2, 2, 7, (30 + 28) * 0.75f},
        {0, 0, 1, 2, 2, 0},
    };
    for (const Cell &c : cells)
        EXPECT_FLOAT_EQ(s.system.EnergyMonth(c.p, c.e, c.k, c.unit, c.month), c.kWh)
            << "period " << c.p << " use " << c.e << " account " << c.k << " unit " << c.unit << " month "
            << c.month;
}

// The day-part and use sums of the months stay the sums of their rows class after class, also when a class
// leaves some uses or day parts without power (their rows and the sums over them are then left as they
// were) and when one leaves all of them without.
TEST(Accounts, MonthSumsStayTheSumsOfTheirRowsWhateverUsesAClassHas) {
    Supply s(units(boiler(0)));
    auto &in = s.run->in;
    for (int t = 0; t <= 4; ++t) {
        in.ClimateFileTable(1, t) = 0.3f;
        in.ClimateFileTable(2, t) = 0.1f * static_cast<float>(t);
        in.ClimateFileTable(11, t) = 0.7f - 0.1f * static_cast<float>(t);
    }
    struct Class {
        int t;
        PowerTable need;
    };
    Class classes[] = {
        {0, table({1.3f, 0, 0}, {0, 0, 0})},
        {1, table({0, 0, 0}, {0, 0, 2.7f})},
        {2, table({0, 3.1f, 0}, {0, 0.9f, 0})},
        {3, table({0, 0, 0}, {0, 0, 0})},
        {4, table({0.7f, 1.9f, 0.3f}, {1.1f, 0, 0.2f})},
    };
    const auto month = [&](int p, int e, int k, int m) { return s.system.EnergyMonth(p, e, k, 1, m); };
    for (Class &c : classes) {
        s.add(c.need, c.t);
        for (int k = 1; k <= 3; ++k)
            for (int m = 1; m <= 12; ++m) {
                for (int e = 1; e <= 3; ++e)
                    EXPECT_EQ(month(0, e, k, m), month(1, e, k, m) + month(2, e, k, m))
                        << "class " << c.t << " use " << e << " account " << k << " month " << m;
                for (int p = 0; p <= 2; ++p)
                    EXPECT_EQ(month(p, 0, k, m), month(p, 1, k, m) + month(p, 2, k, m) + month(p, 3, k, m))
                        << "class " << c.t << " period " << p << " account " << k << " month " << m;
            }
    }
    // Radiators of classes 0 and 4 by day in January: 10 hours x 0.3 of the class each.
    EXPECT_FLOAT_EQ(month(1, 1, 1, 1), (1.3f + 0.7f) * 10 * 0.3f);
    EXPECT_FLOAT_EQ(month(2, 3, 1, 11), 2.7f * 14 * 0.6f + 0.2f * 14 * 0.3f);
}

// Month sums are formed from their rows after the additions; a write from outside must find them formed.
// The figures make float addition's order show: 1 + 2^-24 rounds to 1, 2^-24 + 2^-24 is exact.
TEST(Accounts, MonthSumsAreFormedBeforeTheAccountsAreWrittenFromOutside) {
    const float tiny = 1.0f / 16777216.0f; // 2^-24
    std::unique_ptr<HeatRun> run = heattest::plainRun();
    run->in.ClimateFileTable(1, 0) = 1.0f;
    const float hours[3] = {0.0f, 1.0f, 1.0f};
    // January radiators of unit 1 into the need account, day and night as given.
    const auto addRadiators = [&](Primärenergi &s, float day, float night) {
        s.AddEnergyPerIndex(run->in, 1, 1, table({day, 0, 0}, {night, 0, 0}), hours, 0);
    };
    // A system of 2^-24 by night added to t; the rows' own sum would be 1 + 2^-23.
    const auto combined = [&](Primärenergi &t, void (Primärenergi::*by)(const Primärenergi &, double)) {
        Primärenergi other;
        addRadiators(other, 0.0f, tiny);
        (t.*by)(other, 1.0);
    };
    struct Case {
        const char *what;
        std::function<void(Primärenergi &)> write;
    };
    const Case cases[] = {
        {"a row set", [](Primärenergi &t) { t.EnergyMonth(1, 1, 1, 1, 1, 5.0f); }},
        {"an area added", [&](Primärenergi &t) { combined(t, &Primärenergi::AddArea); }},
        {"a time added", [&](Primärenergi &t) { combined(t, &Primärenergi::AddTime); }},
        // Accounts whose sums are not their rows' sums are taken as they are.
        {"accounts taken",
         [&](Primärenergi &t) {
             Primärenergi source;
             addRadiators(source, 1.0f, tiny);
             combined(source, &Primärenergi::AddArea);
             t.SetEnergy(source);
         }},
    };
    for (const Case &c : cases) {
        Primärenergi target;
        addRadiators(target, 1.0f, tiny);
        c.write(target);
        // Whole day 1 + 2^-24, then 1 + (0 + 2^-24): 1 either way; all uses by day 1.
        EXPECT_EQ(target.EnergyMonth(0, 1, 1, 1, 1), 1.0f) << c.what;
        EXPECT_EQ(target.EnergyMonth(1, 0, 1, 1, 1), 1.0f) << c.what;
    }
}
