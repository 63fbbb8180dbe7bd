// The transmission estimate per m² of floor area: typed and project values, and a floor area of 0.
#include "construction/transmission.h"

#include "climate/climate_globals.h"
#include "construction/construction_globals.h"
#include "construction/um_class.h"
#include "construction_fixture.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"

#include <gtest/gtest.h>

namespace {

using qel::LastRunClassTables;
using qel::TransmissionTyped;

// Two classes in use: class -20 (−10 °C) with 100 day hours and 50 night hours, class 50 (25 °C) with
// 10 hours of each. The day and night parts run 2 °C warmer and colder than the class.
LastRunClassTables tables() {
    LastRunClassTables t;
    for (int c : {-20, 50}) {
        t.TempOfClass[1][c] = c / 2.0f + 2;
        t.TempOfClass[2][c] = c / 2.0f - 2;
    }
    t.MonthClassHours[1][-20] = 100;
    t.MonthClassHours[2][-20] = 50;
    t.MonthClassHours[1][50] = 10;
    t.MonthClassHours[2][50] = 10;
    return t;
}

TEST(Transmission, AllUAZeroGivesZeroEverywhere) {
    TransmissionTyped typed;
    typed.uaLeak = 0;
    const auto r = qel::CalcTransmission(typed, nullptr, tables());
    for (const auto &column : r)
        for (float x : column)
            EXPECT_EQ(x, 0);
}

TEST(Transmission, TypedValuesAddOnlyPositiveDifferences) {
    TransmissionTyped typed;
    typed.Tin = 20;
    typed.uaDamp = 0.5;
    typed.uaOpen = 1;
    typed.uaSlab = 0.2;
    typed.tUnderSlab = 8;
    typed.uaLeak = 0.1;
    const auto r = qel::CalcTransmission(typed, nullptr, tables());
    // Facades and roof see the class temperature: only class -20 (30 K) adds.
    EXPECT_FLOAT_EQ(r[1][0], 100 * 30 * 0.5f);
    EXPECT_FLOAT_EQ(r[2][0], 50 * 30 * 0.5f);
    // Windows see the day (-8 °C) and night (-12 °C) temperatures; class 50 (27 and 23 °C) adds nothing.
    EXPECT_FLOAT_EQ(r[1][1], 100 * 28);
    EXPECT_FLOAT_EQ(r[2][1], 50 * 32);
    // The slab sees 12 K in every hour of both classes.
    EXPECT_FLOAT_EQ(r[1][2], 110 * 0.2f * 12);
    EXPECT_FLOAT_EQ(r[1][3], 100 * 0.1f * 28);
    for (int row = 0; row < 4; ++row)
        EXPECT_FLOAT_EQ(r[0][row], r[1][row] + r[2][row]) << row;
    typed.tUnderSlab = 21;
    EXPECT_EQ(qel::CalcTransmission(typed, nullptr, tables())[0][2], 0) << "no gain reduces the sums";
}

TEST(Transmission, ProjectModeWeighsWeekdaysAndHolidays) {
    LastRunClassTables t = tables();
    for (int c : {-20, 50}) {
        t.IndoorTempTable[6][c] = 21;
        t.IndoorTempTable[7][c] = 14; // holiday
        t.IndoorTempTable[8][c] = 18;
        t.IndoorTempTable[9][c] = 14;
    }
    qel::TransmissionFromProject project;
    project.ua.facades = 1;
    project.floorArea = 100;
    project.weekdayHolidaySplit = false;
    auto r = qel::CalcTransmission({}, &project, t);
    EXPECT_FLOAT_EQ(r[1][0], 100 * 31) << "holidays weigh nothing without the split";
    project.weekdayHolidaySplit = true;
    r = qel::CalcTransmission({}, &project, t);
    EXPECT_FLOAT_EQ(r[1][0], 100 * (5 * 31 + 2 * 24) / 7.0f);
    project.leakage = [](double Ti, double To) { return Ti - To; }; // W/°C
    r = qel::CalcTransmission({}, &project, t);
    EXPECT_GT(r[1][3], 0);
}

class TransmissionProject : public qeltest::ConstructionTest {};

TEST_F(TransmissionProject, FloorAreaZeroGivesNoProjectValues) {
    qel::UmClass summary;
    qel::project().Qe_Totalyta = 0;
    EXPECT_FALSE(qel::projectTransmissionUA(summary, qel::project()));
    qel::project().Qe_Totalyta = 200;
    qel::project().Qe_Window(0, 0) = 10;
    qel::project().Qe_Window(0, 2) = 1.2f;
    qel::project().Qe_PortArea(1) = 2;
    qel::project().Qe_PortUVal(1) = 1;
    qel::project().Qe_Roof(3) = 4;
    qel::project().Qe_Roof(6) = 2;
    const auto ua = qel::projectTransmissionUA(summary, qel::project());
    ASSERT_TRUE(ua);
    EXPECT_NEAR(ua->openings, (12 + 2 + 8) / 200.0, 1e-7);
}

// The view's inputs before and after a run: the climate's outdoor air until the run leaves its tables.
TEST_F(TransmissionProject, ClassTablesFromTheClimateUntilARunLeavesItsOwn) {
    qel::ClimateTables &c = qel::climate();
    c.TempLevelHours[1][1][-20] = 1000;
    c.TempLevelHours[2][1][-20] = 1400;
    c.TempLevelHours[1][2][-20] = 7; // a smoothed level, not the outdoor air
    qel::ConstructionGlobals &g = qel::constructionGlobals();
    LastRunClassTables t = g.host->lastRunTables();
    EXPECT_FALSE(t.fromRun);
    EXPECT_EQ(t.MonthClassHours[1][-20], 1000);
    EXPECT_EQ(t.MonthClassHours[2][-20], 1400);
    EXPECT_EQ(t.TempOfClass[1][-20], -10);
    EXPECT_EQ(t.TempOfClass[2][31], 15.5f);

    // Typed values over the climate's hours: 1000 h and 1400 h at 30 K below 20 °C.
    TransmissionTyped typed;
    typed.uaDamp = 1;
    typed.uaLeak = 0;
    const auto r = qel::CalcTransmission(typed, nullptr, t);
    EXPECT_FLOAT_EQ(r[1][0], 30000);
    EXPECT_FLOAT_EQ(r[2][0], 42000);

    LastRunClassTables run;
    run.fromRun = true;
    run.MonthClassHours[1][0] = 5;
    g.runClassTables = run;
    t = g.host->lastRunTables();
    EXPECT_TRUE(t.fromRun);
    EXPECT_EQ(t.MonthClassHours[1][0], 5);
    EXPECT_EQ(t.MonthClassHours[1][-20], 0);
}

TEST_F(TransmissionProject, LeakageOfTheOpenProjectOnItsDayType) {
    qel::Project &p = qel::project();
    p.Qe_VOLYM = 1000;
    p.Qe_Leaking = 0.5f;
    p.Qe_Leakfakt = 10;
    p.Qe_Systemval(1) = 1;
    // Holidays: exhaust air whose table sets the air change, 0.3 and 0.6 per hour over 0..20 K.
    p.Qe_Systemval(2) = 4;
    p.ComponentEnergyByDayType(2, 5, 6) = 1;
    p.ComponentEnergyByDayType(2, 6, 1) = 0;
    p.ComponentEnergyByDayType(2, 6, 2) = 20;
    p.ComponentEnergyByDayType(2, 6, 3) = 0.3f;
    p.ComponentEnergyByDayType(2, 6, 5) = 0.6f;
    struct Case {
        std::int16_t day;
        double Ti, To;
        double airChange; // per hour
    };
    const Case cases[] = {
        {1, 20, 4, 0.5 * (1 + 10 * 4 / 100.0)}, // rises with the root of the difference
        {1, 20, 20, 0.5},
        {2, 20, 10, 0.45}, // halfway along the table
    };
    for (const Case &c : cases) {
        const double expected = c.airChange * 1000 / 3600 * 1215.6; // W/°C
        EXPECT_NEAR(qel::ProjectLeakageFlow(p, c.day, c.Ti, c.To), expected, 1E-3 * expected) << c.day;
        qel::USERDAY_I() = c.day;
        EXPECT_NEAR(qel::constructionHost().leakageFlow(c.Ti, c.To), expected, 1E-3 * expected) << c.day;
    }
}

} // namespace
