// Monthly mean temperatures, persons' and solar gains into the result, the solar-cell electricity used
// in the building, and the duct-wall temperature drops.
#include "engine/flow_sub_steps.h"

#include "project/project_model.h"
#include "results/result_fixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qel;

TEST(FlowSubSteps, MonthlyMeansPerDayPartAndDay) {
    auto state = std::make_unique<MonthTempState>();
    MonthTempRecords *table = &state->MonthRecordTable;
    // March: 20 °C indoors by day and 18 °C by night, over 100 and 140 hours.
    MonthTempRecord &march = table->at(3);
    march.at(0, 1) = 100;
    march.at(0, 2) = 140;
    march.at(1, 1) = 20 * 100;
    march.at(1, 2) = 18 * 140;
    march.at(2, 1) = -2 * 100;
    march.at(2, 2) = -5 * 140;
    march.at(3, 1) = -1 * 100;
    march.at(3, 2) = -4 * 140;
    // June: night hours only; its day sums stay as they are.
    MonthTempRecord &june = table->at(6);
    june.at(0, 2) = 70;
    june.at(1, 2) = 22 * 70;
    june.at(1, 1) = 5;
    AverageMonthlyTemps(*table);

    EXPECT_FLOAT_EQ(march.IndoorDay(), 20.0f);
    EXPECT_FLOAT_EQ(march.IndoorNight(), 18.0f);
    EXPECT_FLOAT_EQ(march.IndoorMean(), 18.833334f); // (18 x 14 + 20 x 10) / 24
    EXPECT_FLOAT_EQ(march.ClassTempMean(), (-5.0f * 14 - 2 * 10) / 24);
    EXPECT_FLOAT_EQ(march.OutdoorMean(), (-4.0f * 14 - 1 * 10) / 24);
    EXPECT_FLOAT_EQ(march.HoursDay(), 100.0f);
    EXPECT_FLOAT_EQ(june.IndoorNight(), 22.0f);
    EXPECT_FLOAT_EQ(june.IndoorDay(), 5.0f);
    EXPECT_FLOAT_EQ(june.IndoorMean(), (22.0f * 14 + 5 * 10) / 24);
    // A month without hours keeps every field 0.
    for (float v : table->at(1).Singles)
        EXPECT_EQ(v, 0.0f);
}

TEST(FlowSubSteps, PersonAndSolarGainsIntoTheResult) {
    qeltest::NumberTexts texts;
    auto R = std::make_unique<ResultatClass>(texts);
    auto persol = std::make_unique<PersolDataTable>();
    const int d = 2;
    persol->at(d).at(4).at(1) = 1000;
    persol->at(d).at(4).at(2) = 400;
    persol->at(d).at(5).at(1) = 7;
    persol->at(d).at(5).at(2) = 3;
    persol->at(d).at(8).at(1) = 2000;
    persol->at(d).at(8).at(2) = 500;
    persol->at(d).at(9).at(1) = 30;
    persol->at(d).at(9).at(2) = 10;
    persol->at(1).at(8).at(1) = 99;
    R->PersonPart().setEne(1, 11);

    // FreePerson 99 against a highest class of 60: the persons stay as the flow calculation left them.
    SetPersonSolarResult(*R, *persol, d, 99, 60);
    EXPECT_FLOAT_EQ(R->PersonPart().Ene(1), 11.0f);
    const FysikalClass &sun = R->SolarPart();
    EXPECT_FLOAT_EQ(sun.Ene(1), 2000.0f);
    EXPECT_FLOAT_EQ(sun.Ene(2), 500.0f);
    EXPECT_FLOAT_EQ(sun.Ene(0), 2500.0f);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(sun.Eff(i), 30.0f) << i; // the day part's peak for all three
        EXPECT_FLOAT_EQ(sun.Maxeff(i), 30.0f) << i;
    }

    // Compared with the class index itself: 20 (10 °C) is below 60.
    SetPersonSolarResult(*R, *persol, d, 20, 60);
    const FysikalClass &people = R->PersonPart();
    EXPECT_FLOAT_EQ(people.Ene(0), 1400.0f);
    EXPECT_FLOAT_EQ(people.Eff(2), 7.0f);
    EXPECT_FLOAT_EQ(people.Maxeff(0), 7.0f);
}

TEST(FlowSubSteps, SolarCellElectricityUsedInTheBuilding) {
    struct Case {
        float production, use;
        int part;
        std::int16_t ownUse;
        float used;
    };
    const Case cases[] = {
        {50, 0, 1, -1, 0},     {50, 5e-11f, 2, 0, 0}, // no use
        {40, 10, 1, 0, 30},    {40, 10, 2, 0, 10},    // fixed shares
        {30, 10, 1, -1, 10},   {20, 10, 1, -1, 7.5f}, // twice the use is not above it
        {15, 10, 1, -1, 7.5f}, {10, 10, 1, -1, 7.5f}, // equal: 0.75 of the production
        {4, 10, 1, -1, 3},     {30, 10, 2, -1, 3},    {6, 10, 2, -1, 0.6f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(SolarCellOwnUse(c.production, c.use, c.part, c.ownUse), c.used)
            << c.production << " " << c.use << " " << c.part << " " << c.ownUse;
}

namespace {

struct Ducts {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    Ducts() {
        p->Qe_Totalyta = 100;
        p->Qe_Base(3) = 8;
        p->HeatExchAdvancedValue(2, 2, 5) = 1; // duct transmission on for the holiday
    }
    // Switch k on with UA (W/°C) and, for the fixed-temperature terms, the temperature.
    void term(int k, float UA, float fixedTemp = 0) {
        p->HeatExchAdvancedUse(2, k) = 1;
        p->HeatExchAdvancedValue(2, 1, k) = UA;
        p->HeatExchAdvancedValue(2, 2, k) = fixedTemp;
    }
};

} // namespace

// 100 m² at 1 l/s m² carry 121.56 W/°C. Supply air at 20 °C, outdoors 0 °C, ground 8 °C.
TEST(FlowSubSteps, DuctTempDrops) {
    struct Case {
        const char *name;
        int k;
        float UA, fixedTemp;
        float supply, exhaust; // °C
    };
    const Case cases[] = {
        {"supply against outdoors", 5, 10, 0, 200 / 121.561f, 0},
        {"supply against the ground", 6, 10, 0, 120 / 121.561f, 0},
        {"supply against 26 °C", 7, 10, 26, -60 / 121.561f, 0},
        {"exhaust against outdoors", 8, 10, 0, 0, 200 / 121.57f},
        {"exhaust against the ground", 9, 10, 0, 0, 120 / 121.57f},
        {"exhaust against 15 °C", 10, 10, 15, 0, 50 / 121.57f},
    };
    for (const Case &c : cases) {
        Ducts f;
        f.term(c.k, c.UA, c.fixedTemp);
        EXPECT_FLOAT_EQ(SupplyDuctTempDrop(*f.p, 2, 1, 0, 20), c.supply) << c.name;
        EXPECT_FLOAT_EQ(ExhaustDuctTempDrop(*f.p, 2, 1, 0, 20), c.exhaust) << c.name;
        // The weekday's settings are not read.
        EXPECT_EQ(SupplyDuctTempDrop(*f.p, 1, 1, 0, 20), 0.0f) << c.name;
    }
    // All three terms together, summed.
    Ducts f;
    f.term(5, 1);
    f.term(6, 2);
    f.term(7, 3, 10);
    EXPECT_FLOAT_EQ(SupplyDuctTempDrop(*f.p, 2, 1, 0, 20), (20 + 24 + 30) / 121.561f);
    // A switch counts only at exactly 1.
    f.p->HeatExchAdvancedUse(2, 6) = -1;
    EXPECT_FLOAT_EQ(SupplyDuctTempDrop(*f.p, 2, 1, 0, 20), (20 + 30) / 121.561f);
}

TEST(FlowSubSteps, DuctTempDropEdges) {
    Ducts f;
    // Every term off, the master switch on: 0.
    EXPECT_EQ(SupplyDuctTempDrop(*f.p, 2, 1, 0, 20), 0.0f);
    EXPECT_EQ(ExhaustDuctTempDrop(*f.p, 2, 1, 0, 20), 0.0f);
    // Air at the temperature of every other side: 0.
    f.term(8, 10);
    f.term(9, 10);
    f.term(10, 10, 8);
    EXPECT_EQ(ExhaustDuctTempDrop(*f.p, 2, 1, 8, 8), 0.0f);
    // Without the master switch the exhaust duct gives nothing.
    f.p->HeatExchAdvancedValue(2, 2, 5) = 0.999f;
    EXPECT_EQ(ExhaustDuctTempDrop(*f.p, 2, 1, 0, 20), 0.0f);
    // No floor and no flow: the terms over the guard, finite.
    f.term(5, 10);
    f.p->Qe_Totalyta = 0;
    EXPECT_FLOAT_EQ(SupplyDuctTempDrop(*f.p, 2, 0, 0, 20), 200000.0f);
}
