// Supplied heat, cooling and electricity per month and for the year: extra electricity and hot water,
// monthly operating periods, design powers, cooling factors and flags, and months that sum to the year.
#include "engine/supply_energy.h"

#include "common/date_text_utils.h"
#include "common/prompt.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace qel;

namespace {

struct NumberTexts : UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

struct Supply : testing::Test {
    NumberTexts texts;
    RecordingPrompt prompt;
    ResultStore store{texts, prompt};
    Project p;
    SupplyEnergyInputs in{p};
    SupplyEnergyState state;
    DiagnosticSink sink;
    std::unique_ptr<HeatPowerTable> heat = std::make_unique<HeatPowerTable>();
    std::unique_ptr<CoolPowerTable> cool = std::make_unique<CoolPowerTable>();
    SupplyBalanceTables tables{*heat, *cool, -40, 40, false, false};

    Supply() {
        p.Qe_Totalyta = 100;
        p.Qe_Systemval(1) = p.Qe_Systemval(2) = 1;
        p.Qe_SupplyAirTemp_high(1) = p.Qe_SupplyAirTemp_high(2) = 18;
        p.Qe_CoolFactor(1) = p.Qe_CoolFactor(2) = 3;
        for (int part = 0; part <= 10; ++part)
            for (int m = 0; m <= 12; ++m)
                p.MonthRunFactor(part, m) = 1;
    }
    void extraUser(float kW, float hours) {
        p.Qe_ExtraEl(p.Qe_Antal_ExtraEl).Effekt = kW;
        p.Qe_ExtraEl(p.Qe_Antal_ExtraEl).Drifttid = hours;
        ++p.Qe_Antal_ExtraEl;
    }
    ResultatClass &month(int m) { return store.ResultatByMonth(1, m); }
    bool runMonth(int m) { return CalcSupplyEnergy(store, 1, m, in, state, sink); }
    bool runYear() { return CalcSupplyEnergyBalance(store.Resultat(), in, tables, state, sink); }
};

// Floats compared relative to their size (single-precision sums).
void expectNear(double actual, double expected, const std::string &what) {
    EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::fabs(expected))) << what;
}

} // namespace

// 2 kW for 1000 h on 100 m²: 20 W/m² in both day parts, the month's share of 20 kWh/m² split 10/24 and
// 14/24 by the month, 5/12 and 7/12 for the year.
TEST_F(Supply, ExtraElectricityPowerAndEnergyByMonthAndYear) {
    extraUser(2, 1000);
    struct Case {
        int month; // 0: the year's balance
        double day, night;
    };
    const Case cases[] = {
        {1, 20000.0 * 10 / 24 * 31 / 365, 20000.0 * 14 / 24 * 31 / 365},
        {2, 20000.0 * 10 / 24 * 28 / 365, 20000.0 * 14 / 24 * 28 / 365},
        {0, 20000.0 * 5 / 12, 20000.0 * 7 / 12},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(c.month == 0 ? runYear() : runMonth(c.month));
        const FysikalClass &x = c.month == 0 ? store.Resultat().ExtraEl() : month(c.month).ExtraEl();
        for (int i = 0; i <= 2; ++i) {
            EXPECT_FLOAT_EQ(x.Eff(i), 20.0f) << c.month;
            EXPECT_FLOAT_EQ(x.Maxeff(i), 20.0f) << c.month;
        }
        expectNear(x.Ene(1), c.day, "day " + std::to_string(c.month));
        expectNear(x.Ene(2), c.night, "night " + std::to_string(c.month));
        expectNear(x.Ene(0), c.day + c.night, "whole " + std::to_string(c.month));
    }
}

TEST_F(Supply, FloorAreaOfZeroFailsOnlyWithExtraElectricityUsers) {
    p.Qe_Totalyta = 0;
    EXPECT_TRUE(runMonth(3));
    EXPECT_TRUE(runYear());
    EXPECT_FLOAT_EQ(month(3).ExtraEl().Ene(0), 0.0f);
    EXPECT_TRUE(sink.messages().empty());

    extraUser(2, 1000);
    store.Resultat().CoolCh().setEne(1, -7);
    EXPECT_FALSE(runMonth(3));
    EXPECT_FALSE(runYear());
    ASSERT_EQ(sink.messages().size(), 2u);
    for (const Diagnostic &d : sink.messages()) {
        ASSERT_FALSE(d.pieces.empty());
        EXPECT_EQ(d.pieces[0].textNo, 1307);
        EXPECT_EQ(d.severity, Severity::Error); // the run that called it fails
    }
    // The steps after the failure did not run.
    EXPECT_FLOAT_EQ(store.Resultat().BuildingCool().Ene(1), 0.0f);
    // A month or day type outside the tables is a stated failure, not a crash.
    EXPECT_FALSE(CalcSupplyEnergy(store, 3, 1, in, state, sink));
    EXPECT_FALSE(CalcSupplyEnergy(store, 1, 13, in, state, sink));
}

// Monthly hot water is in the year's unit (kWh/m² x 10 x per cent = Wh/m²), split by the day-part share.
TEST_F(Supply, HotWaterBySharesInTheYearsUnit) {
    p.QVV.Ene(0) = 30; // kWh/m² and year
    p.QVV.Eff(1) = 2;
    p.QVV.Eff(2) = 1;
    const float fords[] = {100, 0, 40};
    for (float ford : fords) {
        p.QVV.HotWaterFord = ford;
        ASSERT_TRUE(runMonth(4));
        ASSERT_TRUE(runYear());
        const double share = 30.0 / 365;
        expectNear(month(4).HotWater().Ene(1), 30000.0 * ford / 100 * share, "month day");
        expectNear(month(4).HotWater().Ene(2), 30000.0 * (100 - ford) / 100 * share, "month night");
        expectNear(store.Resultat().HotWater().Ene(1), 30000.0 * ford / 100, "year day");
        expectNear(store.Resultat().HotWater().Ene(2), 30000.0 * (100 - ford) / 100, "year night");
        EXPECT_FLOAT_EQ(month(4).HotWater().Eff(1), 2.0f);
        EXPECT_FLOAT_EQ(store.Resultat().TotalHeat().Ene(0), 30000.0f);
    }
}

// The month's weight of a part is its factor times the building's factor of the month times the year's
// mean of the two factors taken month by month.
TEST_F(Supply, MonthlyOperatingPeriodsWeighExtraElectricityAndHotWater) {
    extraUser(2, 1000);
    p.QVV.Ene(0) = 30;
    p.QVV.HotWaterFord = 50;
    ASSERT_TRUE(runMonth(6));
    const double el = month(6).ExtraEl().Ene(0);
    const double hw = month(6).HotWater().Ene(0);
    p.MonthRunMode(1) = 1;

    struct Case {
        const char *what;
        float building;       // MonthRunFactor(0, k) of every month
        float buildingInJune; // ... and of month 6
        float part;           // MonthRunFactor(5 and 6, k) of every month
        double weight;
    };
    const Case cases[] = {
        {"all 1", 1, 1, 1, 1.0},
        {"building at half", 0.5f, 0.5f, 1, 0.25},
        // Only June at half: the year's mean uses each month's own building factor.
        {"June at half", 1, 0.5f, 1, 0.5 * (11.5 / 12)},
        {"parts at 0.8", 1, 1, 0.8f, 0.8 * 0.8},
    };
    for (const Case &c : cases) {
        for (int m = 1; m <= 12; ++m) {
            p.MonthRunFactor(0, m) = m == 6 ? c.buildingInJune : c.building;
            p.MonthRunFactor(5, m) = p.MonthRunFactor(6, m) = c.part;
        }
        ASSERT_TRUE(runMonth(6));
        expectNear(month(6).ExtraEl().Ene(0), el * c.weight, c.what);
        expectNear(month(6).HotWater().Ene(0), hw * c.weight, c.what);
    }
}

TEST_F(Supply, MonthlyOperatingPeriodsReplaceTheLoadEnergies) {
    p.MonthRunMode(1) = 1;
    for (int k = 1; k <= 3; ++k) {
        store.MonthRunGains.at(1).at(k).at(5) = 100.0f * k;
        store.MonthRunGains.at(2).at(k).at(5) = 10.0f * k;
    }
    p.MonthRunFactor(1, 5) = 0;
    p.MonthRunFactor(2, 5) = 0.5f;
    month(5).LightPart().setEff(1, 4);
    month(5).PersonPart().setEne(1, 999);
    ASSERT_TRUE(runMonth(5));
    EXPECT_FLOAT_EQ(month(5).LightPart().Ene(0), 0.0f);
    EXPECT_FLOAT_EQ(month(5).LightPart().Eff(1), 4.0f);
    EXPECT_FLOAT_EQ(month(5).PersonPart().Ene(0), 110.0f);
    EXPECT_FLOAT_EQ(month(5).AuxPart().Ene(0), 330.0f);
    // Persons are heat, not electricity.
    EXPECT_FLOAT_EQ(month(5).ElTotal().Ene(0), 330.0f);
}

// The heat side: computed or manual design powers, the room heating and the total heat with the hot-water
// power as the floor of each day part.
TEST_F(Supply, RoomHeatingAndTotalHeatOfTheMonth) {
    ResultatClass &R = month(1);
    auto parts = [](FysikalClass &x, float p1, float p2, float e1, float e2) {
        x.setEff(1, p1);
        x.setEff(2, p2);
        x.setEne(1, e1);
        x.setEne(2, e2);
    };
    parts(R.BuildingHeat(), 12, 15, 1000, 2000);
    parts(R.SecHeat(), 3, 2, 100, 50);
    parts(R.HeatBatt(), -40, 4, 300, 400);
    p.QVV.Eff(1) = 2;
    p.QVV.Eff(2) = 1;
    ASSERT_TRUE(runMonth(1));
    EXPECT_FLOAT_EQ(R.HeatRad().Eff(1), 15.0f);
    EXPECT_FLOAT_EQ(R.HeatRad().Eff(2), 17.0f);
    EXPECT_FLOAT_EQ(R.HeatRad().Ene(0), 3150.0f);
    EXPECT_FLOAT_EQ(R.TotalHeat().Eff(1), 2.0f); // 15 - 40 + 2 falls below the hot-water power
    EXPECT_FLOAT_EQ(R.TotalHeat().Eff(2), 22.0f);
    EXPECT_FLOAT_EQ(R.TotalHeat().Ene(0), 3850.0f); // no hot-water energy given
    for (FysikalClass *x : {&R.BuildingHeat(), &R.HeatBatt(), &R.HeatRad(), &R.TotalHeat()})
        for (int i = 1; i <= 2; ++i)
            EXPECT_FLOAT_EQ(x->Maxeff(i), x->Eff(i));

    // Manual design powers: the month takes the building heat's own entered value, the year the room
    // heating's, and the energies stay those of the run.
    p.DimEffektManual = 1;
    in.design.BuildingHeat = {20, 18};
    in.design.HeatRad = {25, 22};
    in.design.HeatBatt = {5, 6};
    in.design.HeatHX = {7, 8};
    ASSERT_TRUE(runMonth(1));
    EXPECT_FLOAT_EQ(R.BuildingHeat().Eff(1), 20.0f);
    EXPECT_FLOAT_EQ(R.HeatRad().Eff(1), 25.0f);
    EXPECT_FLOAT_EQ(R.HeatRad().Eff(2), 22.0f);
    EXPECT_FLOAT_EQ(R.HeatHX().Eff(0), 8.0f);
    EXPECT_FLOAT_EQ(R.HeatRad().Ene(0), 3150.0f);

    ResultatClass &Y = store.Resultat();
    parts(Y.BuildingHeat(), 1, 1, 1000, 2000);
    parts(Y.SecHeat(), 9, 9, 100, 50);
    ASSERT_TRUE(runYear());
    EXPECT_FLOAT_EQ(Y.BuildingHeat().Eff(1), 25.0f);
    EXPECT_FLOAT_EQ(Y.HeatRad().Eff(2), 22.0f);
    EXPECT_FLOAT_EQ(Y.SecHeat().Eff(1), 0.0f);
    EXPECT_FLOAT_EQ(Y.HeatBatt().Eff(2), 6.0f);
    EXPECT_FLOAT_EQ(Y.HeatRad().Ene(0), 3150.0f);
}

TEST(SupplyEnergy, EffectiveCoolFactorOfTheDayTypes) {
    struct Case {
        std::int16_t split;
        float cf1, cf2, w1, w2, previous, expected;
    };
    const Case cases[] = {
        {1, 3, 2, 0, 0, 9, 19.0f / 7}, // five weekdays, two holidays
        {1, 3, 2, 4, 1, 9, 2.8f},      // weighted by the chillers' electricity
        {1, 1, 2.5f, 4, 1, 9, 2.5f},   // the chiller's factor beside district cooling
        {1, 1, 1, 4, 1, 9, 9},         // both district: kept
        {0, 1, 3, 4, 1, 9, 1},         // not split: the weekday's
        {0, 0, 3, 0, 0, 9, 0.01f},     // a factor of 0 is the smallest factor
        {1, 3, 2, 0.0004f, 0.0004f, 9, 19.0f / 7},
    };
    for (const Case &c : cases) {
        Project p;
        p.AirWeekdayHolidaySplit = c.split;
        p.Qe_CoolFactor(1) = c.cf1;
        p.Qe_CoolFactor(2) = c.cf2;
        vb::OffsetArray<float, 1, 2> W{};
        W(1) = c.w1;
        W(2) = c.w2;
        EXPECT_FLOAT_EQ(EffectiveCoolFactorOf(p, W, c.previous), c.expected)
            << c.cf1 << " " << c.cf2 << " " << c.w1;
    }
}

TEST(SupplyEnergy, CoolingFlagsOfTheAirSettings) {
    struct Case {
        std::int16_t split, s1, s2;
        float t1, cf1, cf2;
        bool noSupply, noCooling, noDistrict, noChiller, noWater;
    };
    const Case cases[] = {
        {0, 5, 1, 18, 3, 3, true, true, true, true, true},          // natural draught
        {0, 1, 1, -999, 3, 3, false, true, true, true, true},       // no upper supply temperature
        {1, 4, 1, 18, 3, 3, false, false, true, false, true},       // exhaust air on weekdays only
        {0, 1, 1, 18, 1.0001f, 3, false, false, true, false, true}, // 1.0001 is a chiller
        {0, 1, 1, 18, 1, 3, false, false, false, true, true},       // the weekday alone counts
        {1, 1, 3, 18, 1, 2.5f, false, false, false, false, false},  // water cooling on holidays
    };
    for (const Case &c : cases) {
        Project p;
        p.AirWeekdayHolidaySplit = c.split;
        p.Qe_Systemval(1) = c.s1;
        p.Qe_Systemval(2) = c.s2;
        p.Qe_SupplyAirTemp_high(1) = c.t1;
        p.Qe_SupplyAirTemp_high(2) = c.split == 1 ? 18 : -999;
        p.Qe_CoolFactor(1) = c.cf1;
        p.Qe_CoolFactor(2) = c.cf2;
        const CoolingFlags f = CoolingFlagsOf(p);
        SCOPED_TRACE(testing::Message() << c.split << " " << c.s1 << " " << c.s2 << " " << c.cf1);
        EXPECT_EQ(f.NoSupplyAir, c.noSupply);
        EXPECT_EQ(f.NoCooling, c.noCooling);
        EXPECT_EQ(f.NoDistrictCooling, c.noDistrict);
        EXPECT_EQ(f.NoChillerCooling, c.noChiller);
        EXPECT_EQ(f.NoWaterCooling, c.noWater);
    }
}

// Chiller cooling from its electricity, district cooling where the factor is 1, the call's own factor
// when the day types differ, and clearing for a system without cooling.
TEST_F(Supply, MonthlyCoolingMachines) {
    auto fill = [](ResultatClass &R) {
        R.CoolMachEl().setEff(1, 2);
        R.CoolMachEl().setEne(1, 20);
        R.CoolMachDi().setEff(1, 5);
        R.CoolMachDi().setEne(1, 50);
        R.CoolBatt().setEff(1, 6);
        R.CoolBatt().setEne(1, 60);
        R.CoolCh().setEff(1, -12);
        R.CoolCh().setEne(2, -30);
        R.HeatBatt().setEne(1, 8);
    };
    struct Case {
        std::int16_t split, system;
        float cf1, cf2;
        int dayType;
        float coolMach, elTotal, coolTotal, heatBatt;
    };
    const Case cases[] = {
        {0, 1, 3, 3, 1, 60, 20, 60, 8},    // chiller only: 3 x 20
        {1, 1, 1, 2.5f, 1, 70, 20, 60, 8}, // district and chiller; the weekday call takes its own factor 1
        {1, 1, 1, 1, 1, 50, 0, 60, 8},     // district only
        {0, 5, 3, 3, 1, 0, 0, 0, 0},       // natural draught clears cooling and the coil
    };
    for (const Case &c : cases) {
        store.ResultatByMonthSlot(1, 7).reset();
        ResultatClass &R = month(7);
        fill(R);
        p.AirWeekdayHolidaySplit = c.split;
        p.Qe_Systemval(1) = p.Qe_Systemval(2) = c.system;
        p.Qe_CoolFactor(1) = c.cf1;
        p.Qe_CoolFactor(2) = c.cf2;
        ASSERT_TRUE(CalcSupplyEnergy(store, c.dayType, 7, in, state, sink));
        SCOPED_TRACE(testing::Message() << c.split << " " << c.system << " " << c.cf1 << " " << c.cf2);
        EXPECT_FLOAT_EQ(R.CoolMach().Ene(0), c.coolMach);
        EXPECT_FLOAT_EQ(R.ElTotal().Ene(0), c.elTotal);
        EXPECT_FLOAT_EQ(R.CoolTotal().Ene(0), c.coolTotal);
        EXPECT_FLOAT_EQ(R.HeatBatt().Ene(0), c.heatBatt);
        // The building's cooling is filled before anything is cleared.
        EXPECT_FLOAT_EQ(R.BuildingCool().Eff(0), 12.0f);
        EXPECT_FLOAT_EQ(R.BuildingCool().Ene(0), 30.0f);
    }
}

// Design powers of the year from the class tables: the largest magnitude, the first of equals, holidays
// only when the day types are split, and the chillers' electric power by the weekday's factor.
TEST_F(Supply, YearDesignPowersFromTheClassTables) {
    HeatPowerTable &H = *heat;
    H(1, kHeatPowerBuilding, 1, -10) = -5;
    H(1, kHeatPowerBuilding, 1, 0) = 3;
    H(1, kHeatPowerBuilding, 1, 10) = 5;
    H(2, kHeatPowerBuilding, 1, 12) = 40;
    H(1, kHeatPowerSecondary, 2, -20) = 7;
    H(1, kHeatPowerCoil, 1, 30) = 4;
    H(1, kHeatPowerRecovery, 2, -30) = 9;
    (*cool)(1, 0, 1, 20) = 6;
    (*cool)(1, 1, 2, 25) = 1.5f;
    ASSERT_TRUE(runYear());
    ResultatClass &Y = store.Resultat();
    EXPECT_FLOAT_EQ(Y.BuildingHeat().Eff(1), -5.0f);
    EXPECT_FLOAT_EQ(Y.SecHeat().Eff(2), 7.0f);
    EXPECT_FLOAT_EQ(Y.HeatRad().Eff(2), 7.0f);
    EXPECT_FLOAT_EQ(Y.HeatBatt().Eff(1), 4.0f);
    EXPECT_FLOAT_EQ(Y.HeatHX().Eff(2), 9.0f);
    EXPECT_FLOAT_EQ(Y.CoolBatt().Eff(1), 6.0f);
    EXPECT_FLOAT_EQ(Y.CoolMachEl().Eff(1), 2.0f);
    EXPECT_FLOAT_EQ(Y.CoolMach().Eff(1), 6.0f);        // 3 x 2; district cooling does not count
    EXPECT_FLOAT_EQ(Y.CoolMachWaterEl().Eff(2), 0.0f); // no water-borne system
    EXPECT_FLOAT_EQ(Y.CoolTotal().Eff(1), 6.0f);
    EXPECT_FLOAT_EQ(Y.ElTotal().Eff(1), 2.0f);

    tables.weekdayHolidaySplit = true;
    p.Qe_CoolFactor(1) = 0.005f;
    ASSERT_TRUE(runYear());
    EXPECT_FLOAT_EQ(Y.BuildingHeat().Eff(1), 40.0f);
    EXPECT_FLOAT_EQ(Y.CoolMachEl().Eff(1), 0.0f);

    tables.classMin = 1;
    tables.classMax = 0;
    ASSERT_TRUE(runYear());
    EXPECT_FLOAT_EQ(Y.BuildingHeat().Eff(1), 0.0f);
    EXPECT_FLOAT_EQ(Y.CoolBatt().Eff(1), 0.0f);
}

TEST_F(Supply, SolarCellEnergyLowersTheYearsElectricityOnlyWithASolarCellUnit) {
    ResultatClass &Y = store.Resultat();
    Y.LightPart().setMaxeff(1, 10);
    Y.LightPart().setEne(1, 500);
    Y.SolCellPart().setEne(1, 200);
    Y.SolCellPart().setEne(2, 50);
    ASSERT_TRUE(runYear());
    EXPECT_FLOAT_EQ(Y.ElTotal().Ene(0), 500.0f);
    tables.hasSolarCellUnit = true;
    ASSERT_TRUE(runYear());
    EXPECT_FLOAT_EQ(Y.ElTotal().Ene(1), 300.0f);
    EXPECT_FLOAT_EQ(Y.ElTotal().Ene(2), -50.0f);
    EXPECT_FLOAT_EQ(Y.ElTotal().Eff(1), 10.0f);
    EXPECT_TRUE(state.SupplyBalanceDone);
}

// Without monthly operating periods, solar cells or a monthly hot-water distribution, the twelve months of
// every supplied energy sum to the year's.
TEST_F(Supply, TwelveMonthsSumToTheYear) {
    extraUser(2, 1000);
    extraUser(0.5f, 3000);
    p.QVV.Ene(0) = 25;
    p.QVV.Eff(1) = 3;
    p.QVV.Eff(2) = 1;
    p.QVV.HotWaterFord = 35;
    p.Qe_Systemval(1) = p.Qe_Systemval(2) = 3; // water-borne cooling beside the coil
    ResultatClass &Y = store.Resultat();
    using C = ComponentId;
    const C given[] = {C::BuildingHeat, C::SecHeat,         C::HeatBatt,   C::HeatHX, C::LightPart,
                       C::FanPart,      C::AuxPart,         C::PersonPart, C::CoolCh, C::CoolBatt,
                       C::CoolMachEl,   C::CoolMachWaterEl, C::CoolNeed,   C::CoolHX};
    for (int m = 1; m <= 12; ++m) {
        int g = 0;
        for (C id : given) {
            ++g;
            for (int part = 1; part <= 2; ++part) {
                const float e = (id == C::CoolCh ? -1.0f : 1.0f) * float(g * 10 + m * part);
                month(m).component(id).setEne(part, e);
                Y.component(id).setEne(part, Y.component(id).Ene(part) + e);
            }
        }
    }
    for (int m = 1; m <= 12; ++m)
        ASSERT_TRUE(runMonth(m));
    ASSERT_TRUE(runYear());
    const C summed[] = {C::HeatRad,  C::TotalHeat, C::HotWater,      C::ExtraEl,      C::ElTotal,
                        C::CoolMach, C::CoolTotal, C::CoolMachWater, C::BuildingCool, C::HeatBatt};
    for (C id : summed) {
        for (int i = 0; i <= 2; ++i) {
            double sum = 0;
            for (int m = 1; m <= 12; ++m)
                sum += month(m).component(id).Ene(i);
            expectNear(sum, Y.component(id).Ene(i),
                       "component " + std::to_string(int(id)) + " index " + std::to_string(i));
        }
    }
    // The component identities of the year.
    EXPECT_FLOAT_EQ(Y.HeatRad().Ene(0), Y.BuildingHeat().Ene(0) + Y.SecHeat().Ene(0));
    expectNear(Y.TotalHeat().Ene(0), double(Y.HeatRad().Ene(0)) + Y.HeatBatt().Ene(0) + Y.HotWater().Ene(0),
               "total heat");
    EXPECT_TRUE(sink.messages().empty());
}

// Natural draught: the heating coil counts in the total heat and is cleared after it; every cooling
// component is cleared, the building's cooling still shows the cooling need.
TEST_F(Supply, YearWithoutSupplyAir) {
    p.Qe_Systemval(1) = 5;
    ResultatClass &Y = store.Resultat();
    Y.HeatBatt().setEne(1, 40);
    Y.CoolCh().setEne(1, -12);
    Y.CoolBatt().setEne(1, 9);
    Y.CoolMachEl().setEne(1, 3);
    ASSERT_TRUE(runYear());
    EXPECT_FLOAT_EQ(Y.TotalHeat().Ene(0), 40.0f);
    EXPECT_FLOAT_EQ(Y.HeatBatt().Ene(0), 0.0f);
    EXPECT_FLOAT_EQ(Y.BuildingCool().Ene(0), 12.0f);
    for (FysikalClass *x :
         {&Y.CoolCh(), &Y.CoolBatt(), &Y.CoolMachEl(), &Y.CoolMach(), &Y.CoolTotal(), &Y.ElTotal()})
        EXPECT_FLOAT_EQ(x->Ene(0), 0.0f);
}

// A value beyond the single range is a stated failure and never reaches a result.
TEST_F(Supply, OverflowIsAFailureNotAnInfiniteResult) {
    extraUser(3e35f, 1e6f);
    EXPECT_FALSE(runMonth(1));
    EXPECT_FALSE(runYear());
    for (ResultatClass *R : {&month(1), &store.Resultat()})
        for (int i = 0; i <= 2; ++i)
            EXPECT_TRUE(std::isfinite(R->ExtraEl().Ene(i)) && std::isfinite(R->ExtraEl().Eff(i)));
    EXPECT_EQ(sink.messages().size(), 2u);
}
