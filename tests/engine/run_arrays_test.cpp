// The per-class indoor-temperature limits a run starts from and refines, the recovery efficiency per
// class, the per-pass reset of the class tables and the result components cleared at program end.
#include "engine/run_arrays.h"

#include "project/project_model.h"
#include "results/result_support.h"
#include "results/resultat_class.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct NumberTexts : qel::UserTexts {
    std::string Strings(std::int16_t n) const override { return std::to_string(n); }
};

std::unique_ptr<qel::Project> dayNight(float dayMin, float nightMin) {
    auto p = std::make_unique<qel::Project>();
    for (int d = 1; d <= 2; ++d) {
        p->Lv_MinTillatenTemp(d, 1) = dayMin;
        p->Lv_MinTillatenTemp(d, 2) = nightMin;
        p->Lv_MaxTillatenTemp(d, 1) = 26;
        p->Lv_MaxTillatenTemp(d, 2) = 27;
        p->Lv_BörTemp(d, 1) = 22;
        p->Lv_BörTemp(d, 2) = 18;
    }
    return p;
}

TEST(RunArrays, FillSpreadsTheProjectOverEveryClass) {
    const auto p = dayNight(21, 15);
    p->Lv_MinTillatenTemp(2, 2) = 12;
    auto s = std::make_unique<qel::RunArrayState>();
    qel::FillRunArrays(*p, *s);
    for (int t : {-100, 0, 100}) {
        EXPECT_EQ(s->Lv_InDoorTemp_Min(1, t, 1), 21);
        EXPECT_EQ(s->Lv_InDoorTemp_Min(1, t, 2), 15);
        EXPECT_EQ(s->Lv_InDoorTemp_Min(2, t, 2), 12);
        EXPECT_EQ(s->Lv_InDoorTemp_Max(1, t, 2), 27);
        EXPECT_EQ(s->Lv_InDoorTemp_Set(2, t, 1), 22);
    }
}

TEST(RunArrays, AllowedDayNightDifferenceByHeaviness) {
    const struct {
        float H;
        float L;
    } cases[] = {{1, 4}, {299999, 4}, {300000, 7}, {1250000, 7}, {1250001, 12}};
    for (const auto &c : cases)
        EXPECT_EQ(qel::AllowedDayNightDifference(c.H), c.L) << c.H;
}

TEST(RunArrays, AdjustRaisesTheNightMinimumFromTheBalanceTemperature) {
    struct Case {
        float dayMin, nightMin; // project, °C
        float H;
        int cls;
        float nightBalance; // °C at the class
        float day, night;   // expected after the adjustment
    };
    const Case cases[] = {
        {21, 15, 200000, 30, 10, 21, 20},  // e = 5: the night becomes 20, within L = 4
        {21, 15, 200000, 30, 20, 21, 17},  // e = -5: nothing raised; 6 > 4 brings the night to 17
        {21, 15, 200000, 30, 0, 21, 21},   // e = 15: capped at the day minimum of the project
        {21, 15, 1300000, 30, 20, 21, 15}, // L = 12: the difference 6 stays
        {15, 25, 200000, 30, 20, 21, 25},  // the night above the day: the day is raised to 4 below it
        {20, 20, 200000, 30, 0, 20, 20},   // day and night equal: left alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.dayMin << "/" << c.nightMin << " H " << c.H << " bal " << c.nightBalance);
        const auto p = dayNight(c.dayMin, c.nightMin);
        auto s = std::make_unique<qel::RunArrayState>();
        qel::FillRunArrays(*p, *s);
        vb::OffsetArray<qel::ByClass<float>, 1, 2> balance{};
        balance[2][c.cls] = c.nightBalance;
        qel::AdjustRunArrays(*p, c.H, balance, 20, 40, *s);
        EXPECT_EQ(s->Lv_InDoorTemp_Min(1, c.cls, 1), c.day);
        EXPECT_EQ(s->Lv_InDoorTemp_Min(1, c.cls, 2), c.night);
        EXPECT_EQ(s->Lv_InDoorTemp_Min(2, c.cls, 2),
                  c.night); // both day types, from the current one's balance
        // Outside the class range the filled values stay.
        EXPECT_EQ(s->Lv_InDoorTemp_Min(1, 41, 2), c.nightMin);
        EXPECT_EQ(s->Lv_InDoorTemp_Min(1, 19, 1), c.dayMin);
    }
}

TEST(RunArrays, RecoveryEfficiencyPerClass) {
    struct Case {
        float typed;    // %
        float varies;   // switch 2 of the advanced settings
        float fixedBox; // AirSysArr1
        int cls;
        std::int16_t classValue;
        float runValue; // the run's efficiency
    };
    const Case cases[] = {
        {72.5f, 0, 0, 0, 72, 72.5f}, {73.5f, 0, 0, 50, 74, 73.5f}, // halves to even
        {70, 1, 0, -20, 60, 80},     {70, 1, 0, 0, 70, 80},
        {70, 1, 0, 10, 80, 80},      {70, 1, 0, -21, 60, 80}, // the class index is the curve's variable
        {70, 1, 1, 10, 70, 70},                               // the box keeps the typed efficiency
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " varies " << c.varies << " class " << c.cls);
        qel::Project p;
        p.Qe_Verkningsgrad(1) = c.typed;
        p.HeatExchAdvancedUse(1, 2) = c.varies;
        p.AirSysArr1(1) = c.fixedBox;
        p.HeatExchAdvancedValue(1, 1, 1) = -10;
        p.HeatExchAdvancedValue(1, 2, 1) = 10;
        p.HeatExchAdvancedValue(1, 1, 2) = 60;
        p.HeatExchAdvancedValue(1, 2, 2) = 80;
        auto s = std::make_unique<qel::RunArrayState>();
        qel::FillRecoveryEfficiencyByClass(p, *s);
        EXPECT_EQ(s->TempClassModeInt(1, c.cls), c.classValue);
        EXPECT_EQ(s->Qe_Verkningsgrad(1), c.runValue);
        EXPECT_EQ(p.Qe_Verkningsgrad(1), c.typed); // the project keeps what was typed
    }
}

TEST(RunArrays, ResetGivesTheCurrentDayTypeItsStartingValuesOnly) {
    auto room = std::make_unique<qel::DayTypeColumnTable<float>>();
    auto supply = std::make_unique<qel::DayTypeColumnTable<float>>();
    auto balance = std::make_unique<qel::DayTypeDayPartTable<float>>();
    auto hours = std::make_unique<qel::DayPartClassTable<float>>();
    auto levels = std::make_unique<qel::DiagramLevelState>();
    float lowest = 0;
    int more = 0;
    for (int d = 1; d <= 2; ++d)
        for (int j = -2; j <= 2; ++j) {
            (*room)[d][j].fill(5);
            (*supply)[d][j].fill(5);
        }
    (*balance)[1][1].fill(7);
    (*balance)[2][1].fill(7);
    qel::ClassTableTargets targets;
    targets.ReturnTemp_Room = room.get();
    targets.InAirTemp_Room = supply.get();
    targets.Lv_BalansTemp = balance.get();
    targets.ClassDayPartHours = hours.get();
    targets.NightCoolLowestTemp = &lowest;
    targets.more = [&](std::int16_t d) { more = d; };

    for (int twice = 0; twice < 2; ++twice)
        qel::ResetClassTables(2, targets, *levels);

    for (int t : {-100, 0, 100}) {
        for (int j = -1; j <= 2; ++j)
            EXPECT_EQ((*room)[2][j][t], 20);
        EXPECT_EQ((*room)[2][-2][t], 5); // the course column is not a temperature
        EXPECT_EQ((*supply)[2][1][t], 16);
        EXPECT_EQ((*supply)[2][2][t], 16);
        EXPECT_EQ((*supply)[2][0][t], 5);
        EXPECT_EQ((*balance)[2][1][t], 0);
        EXPECT_EQ((*hours)[1][t], 10);
        EXPECT_EQ((*hours)[2][t], 14);
        EXPECT_EQ(levels->ClimateDiagramLevelB[2][1][t], 20);
        EXPECT_EQ(levels->ClimateDiagramLevelD[2][3][t], 20);
        EXPECT_EQ(levels->ClimateDiagramLevelC[0][t], 16);
        // The weekday keeps what its last pass left.
        EXPECT_EQ((*room)[1][1][t], 5);
        EXPECT_EQ((*balance)[1][1][t], 7);
    }
    EXPECT_EQ(lowest, 9999);
    EXPECT_EQ(more, 2);
}

TEST(RunArrays, ClearRunResultsZeroesTheRunComponentsOnly) {
    const NumberTexts texts;
    qel::ResultatClass r(texts);
    for (int i = 0; i <= 2; ++i) {
        r.TotalHeat().setEne(i, 5);
        r.TotalHeat().setMaxeff(i, 6);
        r.TotalHeat().setKostEne(i, 7);
        r.SolarPart().setEne(i, 8);
    }
    qel::ClearRunResults(r);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(r.TotalHeat().Ene(i), 0);
        EXPECT_EQ(r.TotalHeat().Maxeff(i), 0);
        EXPECT_EQ(r.TotalHeat().KostEne(i), 0);
        EXPECT_EQ(r.SolarPart().Ene(i), 8); // not a run component of the list
    }
}

} // namespace
