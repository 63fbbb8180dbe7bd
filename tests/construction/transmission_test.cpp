// The transmission estimate per m² of floor area: typed and project values, and a floor area of 0.
#include "construction/transmission.h"

#include "construction/um_class.h"
#include "construction_fixture.h"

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

} // namespace
