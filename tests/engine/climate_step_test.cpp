// The climate step: the effective distribution chosen and stretched for the envelope's heaviness, the
// average-year and special-climate corrections, and the class bounds, shares, class temperatures and
// monthly shares formed from it.
#include "engine/climate_step.h"
#include "engine/diagnostics.h"
#include "hotwater/hot_water_class.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <thread>

namespace {

// An envelope of one roof of 1 m² whose heaviness is the ratio itself.
void setRatio(qel::Project &p, float r) {
    p.Qe_Roof(0) = 1;
    p.Qe_Roof(1) = r;
}

struct StepRun {
    qel::Project p;
    std::unique_ptr<qel::ClimateTables> climate = std::make_unique<qel::ClimateTables>();
    qel::SolLastStorageTable solLast{};
    std::unique_ptr<qel::ClimateStepState> s = std::make_unique<qel::ClimateStepState>();
    qel::DiagnosticSink sink;
    qel::HotWater_Class *hotWater = nullptr;

    bool run() { return qel::CalcClimateTempFactors({p, *climate, solLast, hotWater}, *s, sink); }
    // Hours of series k of both day parts at class c.
    void hours(int k, int c, std::int16_t day, std::int16_t night) {
        climate->TempLevelHours[1][k][c] = day;
        climate->TempLevelHours[2][k][c] = night;
    }
    // Every row of the extremes table the same, so any heaviness row reproduces the base column.
    void flatExtremes(float warm, float cold) {
        for (int row = 0; row <= 40; ++row) {
            climate->ClimateTempTable[1][row] = climate->ClimateTempTable[2][row] = warm;
            climate->ClimateTempTable[3][row] = climate->ClimateTempTable[4][row] = cold;
        }
    }
    bool reported(std::int16_t textNo) const {
        for (const auto &m : sink.messages())
            for (const auto &piece : m.pieces)
                if (piece.textNo == textNo)
                    return true;
        return false;
    }
};

// A different distribution in each of the five series, all within -10..10 °C.
void fiveSeries(StepRun &r) {
    for (int k = 1; k <= 5; ++k)
        for (int c = -20; c <= 20; ++c)
            r.hours(k, c, static_cast<std::int16_t>(10 * k + (c + 20)),
                    static_cast<std::int16_t>(20 * k + 1));
    r.flatExtremes(10, -10);
}

TEST(ClimateStep, HeavinessBandChoosesTheSeriesAndRow) {
    struct Case {
        float ratio;
        int series;  // the column the effective hours equal
        int row;     // ShowDayNr
        int message; // language text of the band's message, 0 for none
    };
    const Case cases[] = {
        {0.25f, 1, 0, 1337},    {0.2f, 1, 0, 1337}, // the Single nearest 0.2 lies above it
        {0.19999f, 1, 0, 1341},                     // just below 0.2: heaviness row 0
        {0.13f, 1, 5, 1341},                        // Round(9 x (1 - 0.061 / 0.131)) = Round(4.81)
        {0.05f, 2, 14, 0},                          // Round(10 + 3.8)
        {0.01f, 3, 28, 0},      {0.006f, 4, 34, 0}, {0.002f, 5, 40, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        StepRun r;
        fiveSeries(r);
        setRatio(r.p, c.ratio);
        ASSERT_TRUE(r.run());
        EXPECT_EQ(r.s->ShowDayNr, c.row);
        for (int dp = 1; dp <= 2; ++dp)
            for (int cls = -100; cls <= 100; ++cls)
                ASSERT_FLOAT_EQ(r.s->MonthClassHours[dp][cls], r.climate->TempLevelHours[dp][c.series][cls])
                    << dp << " " << cls;
        for (int t : {1337, 1341})
            EXPECT_EQ(r.reported(static_cast<std::int16_t>(t)), t == c.message) << t;
        // Whatever the band, the class tables are formed.
        EXPECT_EQ(r.s->TempClassMin[0], -20);
        EXPECT_EQ(r.s->TempClassMax[0], 20);
        EXPECT_NEAR(r.s->Kv_FikPartOfYear[1][20], 100.0f, 1e-3);
    }
}

TEST(ClimateStep, WindowsAndDoorsCountWithTheirOwnHeaviness) {
    StepRun r;
    fiveSeries(r);
    // All of the roof is window and every facade is door: r = 0.069 exactly, the first row of series 2.
    r.p.Qe_Roof(0) = 1;
    r.p.Qe_Roof(1) = 0.5f;
    r.p.Qe_Roof(3) = 1;
    r.p.Qe_Wall(1, 0) = 1;
    r.p.Qe_Wall(1, 1) = 0.7f;
    r.p.Qe_PortArea(1) = 1;
    EXPECT_DOUBLE_EQ(qel::EnvelopeHeavinessRatio(r.p), 0.069);
    ASSERT_TRUE(r.run());
    EXPECT_EQ(r.s->ShowDayNr, 10);
}

TEST(ClimateStep, StretchMovesTheExtremesAndRestoresTheTotal) {
    StepRun r;
    // Series 2 of both day parts; base row 10, heaviness row 14 (r = 0.05).
    for (int dp = 1; dp <= 2; ++dp) {
        auto &h = r.climate->TempLevelHours[dp][2];
        h[4] = 100;
        h[2] = 50;
        h[-2] = 30;
        h[-4] = 20;
        h[10] = 40; // beyond the warm extreme: not carried over
        r.climate->TempLevelHours[dp][1] = h;
    }
    for (int row = 0; row <= 40; ++row) {
        const bool heavier = row == 14;
        r.climate->ClimateTempTable[1][row] = r.climate->ClimateTempTable[2][row] = heavier ? 1.5f : 2.0f;
        r.climate->ClimateTempTable[3][row] = r.climate->ClimateTempTable[4][row] = heavier ? -1.5f : -2.0f;
    }
    setRatio(r.p, 0.05f);
    ASSERT_TRUE(r.run());
    EXPECT_EQ(r.s->ShowDayNr, 14);
    // f = 0.75: warm classes 4 -> 3, 3 -> 2, 2 -> 2 (the lower source wins), 1 -> 1; cold -4 -> -3,
    // -3 -> -2, -2 -> -2 (the higher source wins), -1 -> -1; then 240 / 200 restores the total.
    for (int dp = 1; dp <= 2; ++dp) {
        const auto &m = r.s->MonthClassHours[dp];
        EXPECT_FLOAT_EQ(m[3], 120);
        EXPECT_FLOAT_EQ(m[2], 60);
        EXPECT_FLOAT_EQ(m[-2], 36);
        EXPECT_FLOAT_EQ(m[-3], 24);
        EXPECT_FLOAT_EQ(m[4], 0);
        EXPECT_FLOAT_EQ(m[10], 0);
        EXPECT_FLOAT_EQ(std::accumulate(m.begin(), m.end(), 0.0f), 240);
    }
}

TEST(ClimateStep, ZeroExtremeKeepsThePreviousFactor) {
    StepRun r;
    for (int dp = 1; dp <= 2; ++dp) {
        r.climate->TempLevelHours[dp][2][2] = 10;
        r.climate->TempLevelHours[dp][2][-2] = 10;
        r.climate->TempLevelHours[dp][1] = r.climate->TempLevelHours[dp][2];
    }
    for (int row = 0; row <= 40; ++row) {
        r.climate->ClimateTempTable[1][row] = r.climate->ClimateTempTable[2][row] = 2;
        r.climate->ClimateTempTable[3][row] = r.climate->ClimateTempTable[4][row] = 0; // no cold extreme
    }
    setRatio(r.p, 0.05f);
    ASSERT_TRUE(r.run());
    EXPECT_TRUE(r.reported(1350));
    EXPECT_EQ(r.sink.messages().size(), 2u); // one per day part
    // The cold side runs from class 0 upward to -1, so it moves nothing.
    EXPECT_FLOAT_EQ(r.s->MonthClassHours[1][2], 20);
    EXPECT_FLOAT_EQ(r.s->MonthClassHours[1][-2], 0);
}

TEST(ClimateStep, StretchBeyondTheClassRangeFailsWithItsReason) {
    StepRun r;
    for (int dp = 1; dp <= 2; ++dp)
        r.climate->TempLevelHours[dp][2][80] = 10;
    for (int row = 0; row <= 40; ++row) {
        r.climate->ClimateTempTable[1][row] = r.climate->ClimateTempTable[2][row] = row == 14 ? 80.0f : 40.0f;
        r.climate->ClimateTempTable[3][row] = r.climate->ClimateTempTable[4][row] = -10;
    }
    setRatio(r.p, 0.05f);
    EXPECT_FALSE(r.run());
    ASSERT_TRUE(r.sink.hasError());
    const auto text = qel::renderMessage(*r.sink.firstError(),
                                         [](std::int16_t n) { return "<" + std::to_string(n) + ">"; });
    EXPECT_EQ(text, "Subscript out of range in loop Pv_DayPart 1 q0=10 q1=14<1354>2");
}

TEST(ClimateStep, SpecialClimateShiftsBothSeriesAndKeepsTheHours) {
    struct Case {
        float shiftDegrees;
        int classes;
    };
    for (const Case c : {Case{1.2f, 2}, Case{-0.2f, -1}, Case{0.4f, 0}}) {
        SCOPED_TRACE(c.shiftDegrees);
        StepRun r;
        // The stretched bands apply the shift; flat series 1 and 2, extremes that reproduce series 2.
        for (int cls = -100; cls <= 100; ++cls) {
            r.hours(1, cls, 10, 20);
            r.hours(2, cls, 10, 20);
        }
        r.flatExtremes(50, -50);
        setRatio(r.p, 0.05f);
        r.p.SpecialClimateFlag(1) = 1;
        r.p.SpecialValue(1, 12) = c.shiftDegrees;
        auto before = std::make_unique<StepRun>();
        for (int cls = -100; cls <= 100; ++cls) {
            before->hours(1, cls, 10, 20);
            before->hours(2, cls, 10, 20);
        }
        before->flatExtremes(50, -50);
        setRatio(before->p, 0.05f);
        ASSERT_TRUE(before->run());
        ASSERT_TRUE(r.run());
        for (int dp = 1; dp <= 2; ++dp) {
            const auto &was = before->s->MonthClassHours[dp];
            const auto &now = r.s->MonthClassHours[dp];
            EXPECT_NEAR(std::accumulate(now.begin(), now.end(), 0.0),
                        std::accumulate(was.begin(), was.end(), 0.0), 1e-2);
            const int s = c.classes;
            for (int cls = -99; cls <= 99; ++cls) {
                if (cls - s >= -100 && cls - s <= 100) {
                    ASSERT_FLOAT_EQ(now[cls], was[cls - s]) << dp << " " << cls;
                }
            }
            if (s > 0) {
                EXPECT_FLOAT_EQ(now[-100], 0);
                EXPECT_NEAR(now[100], (s + 1) * was[100], 1e-3);
                EXPECT_EQ(r.s->ClimateHours[dp][1][100], (s + 1) * r.climate->TempLevelHours[dp][1][100]);
            } else if (s < 0) {
                EXPECT_FLOAT_EQ(now[100], 0);
                EXPECT_NEAR(now[-100], (1 - s) * was[-100], 1e-3);
            }
        }
    }
}

TEST(ClimateStep, ShiftSumsBeyondTheIntegerRangeFail) {
    StepRun r;
    for (int cls = -100; cls <= 100; ++cls)
        r.hours(1, cls, 200, 200);
    for (int cls = -100; cls <= 100; ++cls)
        r.hours(2, cls, 10, 10);
    r.flatExtremes(50, -50);
    setRatio(r.p, 0.05f);
    r.p.SpecialClimateFlag(1) = 1;
    r.p.SpecialValue(1, 12) = 100; // everything into class 100: 201 x 200 hours
    EXPECT_FALSE(r.run());
    EXPECT_TRUE(r.sink.hasError());
}

TEST(ClimateStep, AllHoursInOneClass) {
    StepRun r;
    r.hours(1, 7, 3650, 5110);
    r.flatExtremes(3.5f, -3.5f);
    r.solLast[1].fill(5.0f);
    setRatio(r.p, 0.3f);
    ASSERT_TRUE(r.run());
    const auto &s = *r.s;
    EXPECT_EQ(s.TempClassMin[0], 7);
    EXPECT_EQ(s.TempClassMax[0], 7);
    EXPECT_EQ(s.ClassRangeMin[0], 7);
    EXPECT_EQ(s.ClassRangeMax[0], 7);
    EXPECT_FLOAT_EQ(s.ClimateTempRange.Low, 3.5f);
    EXPECT_FLOAT_EQ(s.ClimateTempRange.High, 3.5f);
    EXPECT_FLOAT_EQ(s.ClimateTempRange.Mid, 3.5f);
    EXPECT_FLOAT_EQ(s.TempOfClass[1][7], 3.5f);
    EXPECT_FLOAT_EQ(s.TempOfClass[2][7], 3.5f);
    EXPECT_FLOAT_EQ(s.YearHoursFactor[1], 1.0f);
    EXPECT_FLOAT_EQ(s.YearHoursFactor[2], 1.0f);
    EXPECT_FLOAT_EQ(s.EffClassShare[0][7], 100.0f);
    // Both levels are passed in the one class: between 3 and 3.5 °C.
    EXPECT_FLOAT_EQ(s.SolSkParA[1], 3.5f - 0.8f / 2);
    EXPECT_FLOAT_EQ(s.SolSkParB[1], 3.5f - 0.2f / 2);
    EXPECT_FLOAT_EQ(s.ClimateTemp20, 3.1f);
    EXPECT_FLOAT_EQ(s.ClimateTemp80, 3.4f);
    EXPECT_TRUE(r.sink.messages().size() == 1u); // the band's message only: no moving-factor message
}

TEST(ClimateStep, SharesPercentilesAndClassTemperatures) {
    StepRun r;
    // Day part 1: 100 h at -5 °C, 300 h at 0 °C, 100 h at 5 °C; night: 700 h at 0 °C.
    r.hours(1, -10, 100, 0);
    r.hours(1, 0, 300, 700);
    r.hours(1, 10, 100, 0);
    r.flatExtremes(5, -5);
    setRatio(r.p, 0.3f);
    ASSERT_TRUE(r.run());
    const auto &s = *r.s;
    EXPECT_EQ(s.ClassRangeMin[0], -10);
    EXPECT_EQ(s.ClassRangeMax[0], 10);
    EXPECT_EQ(s.TempClassMin[2], 0);
    EXPECT_EQ(s.TempClassMax[2], 0);
    EXPECT_EQ(s.HourClassMin[1], -10);
    EXPECT_FLOAT_EQ(s.ExtremeValues[1], 500);
    EXPECT_FLOAT_EQ(s.ExtremeValues[2], 700);
    EXPECT_FLOAT_EQ(s.YearHoursFactor[1], 7.3f);
    EXPECT_FLOAT_EQ(s.YearHoursFactor[2], 7.3f);
    EXPECT_FLOAT_EQ(s.MonthClassHours[0][0], 1000);
    EXPECT_FLOAT_EQ(s.EffClassShare[1][-10], 20);
    EXPECT_FLOAT_EQ(s.EffClassShare[0][0], 1000 / 87.6f);
    EXPECT_FLOAT_EQ(s.Kv_FikPartOfYear[1][0], 80);
    EXPECT_FLOAT_EQ(s.Kv_FikPartOfYear[1][10], 100);
    // Start values outside the loop: 0 up to class 19, 100 above.
    EXPECT_FLOAT_EQ(s.Kv_FikPartOfYear[1][-50], 0);
    EXPECT_FLOAT_EQ(s.Kv_FikPartOfYear[1][60], 100);
    // Day part 1 passes 20 % exactly at -5 °C (not above it) and first exceeds it at 0 °C.
    EXPECT_FLOAT_EQ(s.SolSkParA[1], 0 - (60.0f / 60) / 2);
    // 80 % is reached, not passed, at 0 °C; 100 % at 5 °C: 5 - (20 / 20) / 2.
    EXPECT_FLOAT_EQ(s.SolSkParB[1], 4.5f);
    EXPECT_EQ(s.ClimateHours[0][1][0], 1000);
    // Class temperatures: each effective class takes the mean temperature of its own hours here.
    EXPECT_FLOAT_EQ(s.TempOfClass[1][-10], -5);
    EXPECT_FLOAT_EQ(s.TempOfClass[1][0], 0);
    EXPECT_FLOAT_EQ(s.TempOfClass[1][-5], -5); // no effective hours: repeats the class below
    EXPECT_FLOAT_EQ(s.TempOfClass[1][10], 5);  // the highest class: ClassRangeMax / 2
    EXPECT_EQ(s.SolarStorageClass, 1);
}

TEST(ClimateStep, StorageClassByIndoorHeaviness) {
    const std::pair<float, int> cases[] = {{299999, 1}, {300000, 2}, {1250000, 2}, {1250001, 3}};
    for (const auto &[store, expected] : cases) {
        StepRun r;
        r.hours(1, 0, 10, 10);
        setRatio(r.p, 0.3f);
        r.p.Lv_MaxStoreEffekt = store;
        ASSERT_TRUE(r.run());
        EXPECT_EQ(r.s->SolarStorageClass, expected) << store;
    }
}

TEST(ClimateStep, MovingFactorTooLargeForTheRangeIsReportedOnce) {
    StepRun r;
    r.hours(1, -40, 10, 10);
    r.hours(1, 40, 10, 10);
    r.flatExtremes(20, -20);
    setRatio(r.p, 0.3f);
    r.solLast[1][2] = 3; // (20 - 0)² x 3 = 1200 > 1000
    r.solLast[1][3] = 4;
    ASSERT_TRUE(r.run());
    ASSERT_EQ(r.sink.messages().size(), 2u);
    EXPECT_EQ(r.sink.messages()[1].pieces.at(0).literal,
              "To lagre value on MOVINGFACTOR! cant be greater than 2.5");
}

TEST(ClimateStep, HotWaterDefaultsOnlyWhereNotGiven) {
    qel::HotWater_Class hw;
    hw.SommerTemp = -999;
    hw.WinterTemp = 4.5f;
    StepRun r;
    // A whole year: 20 % at -5 °C, 60 % at 0 °C, 20 % at 5 °C.
    r.hours(1, -10, 730, 1022);
    r.hours(1, 0, 2190, 3066);
    r.hours(1, 10, 730, 1022);
    setRatio(r.p, 0.3f);
    r.hotWater = &hw;
    ASSERT_TRUE(r.run());
    EXPECT_FLOAT_EQ(r.s->ClimateTemp20, -0.5f);
    EXPECT_FLOAT_EQ(r.s->ClimateTemp80, 4.5f);
    EXPECT_FLOAT_EQ(hw.SommerTemp, 4.5f);
    EXPECT_FLOAT_EQ(hw.WinterTemp, 4.5f);
}

TEST(ClimateStep, RepeatedPassesGiveOneMessage) {
    StepRun r;
    fiveSeries(r);
    setRatio(r.p, 0.13f);
    for (int pass = 0; pass < 4; ++pass)
        ASSERT_TRUE(r.run());
    EXPECT_EQ(r.sink.messages().size(), 1u);
    EXPECT_EQ(r.sink.messages()[0].severity, qel::Severity::Warning);
}

TEST(ClimateStep, CorrectionsNeverAccumulateOverCalls) {
    StepRun r;
    fiveSeries(r);
    setRatio(r.p, 0.05f);
    r.p.SpecialClimateFlag(1) = 1;
    r.p.SpecialValue(1, 12) = 3;
    ASSERT_TRUE(r.run());
    const auto first = std::make_unique<qel::ClimateStepState>(*r.s);
    ASSERT_TRUE(r.run());
    EXPECT_TRUE(r.s->MonthClassHours == first->MonthClassHours);
    EXPECT_TRUE(r.s->ClimateHours == first->ClimateHours);
}

TEST(ClimateStep, AverageYearScalesBothSeries) {
    StepRun r;
    fiveSeries(r);
    setRatio(r.p, 0.05f);
    ASSERT_TRUE(r.run());
    const auto plain = std::make_unique<qel::ClimateStepState>(*r.s);
    r.p.AverageYearFlag = 1;
    r.p.AverageYearValue = 3;
    ASSERT_TRUE(r.run());
    for (int dp = 1; dp <= 2; ++dp)
        for (int c : {-20, 0, 13}) {
            EXPECT_FLOAT_EQ(r.s->MonthClassHours[dp][c],
                            r.s->AverageYearFactor[dp - 1][c] * plain->MonthClassHours[dp][c]);
            EXPECT_EQ(r.s->ClimateHours[dp][1][c],
                      vb::CInt(plain->ClimateHours[dp][1][c] *
                               static_cast<double>(r.s->AverageYearFactor[dp + 1][c])));
        }
    EXPECT_NE(r.s->AverageYearFactor[0][-20], 1.0f);
}

// After a failure the tables are as for a climate without hours: every class loop is empty.
void expectEmptyTables(const qel::ClimateStepState &s) {
    for (int j = 0; j <= 2; ++j) {
        EXPECT_GT(s.TempClassMin[j], s.TempClassMax[j]);
        EXPECT_GT(s.ClassRangeMin[j], s.ClassRangeMax[j]);
        EXPECT_GT(s.HourClassMin[j], s.HourClassMax[j]);
        EXPECT_FLOAT_EQ(s.SolSkParA[j], -999);
        for (int c : {-100, 19, 20, 100}) {
            EXPECT_FLOAT_EQ(s.Kv_FikPartOfYear[j][c], c <= 19 ? 0 : 100);
            EXPECT_FLOAT_EQ(s.EffClassShare[j][c], 0);
            EXPECT_FLOAT_EQ(s.MonthClassHours[j][c], 0);
        }
    }
}

TEST(ClimateStep, FailuresLeaveTheTablesSet) {
    struct Case {
        const char *what;
        void (*setUp)(StepRun &);
        qel::MessagePiece reason; // an overflow in the user's language, another error by its description
    };
    const Case cases[] = {
        {"no envelope area", [](StepRun &r) { r.hours(1, 0, 10, 10); }, {8130, ""}},
        {"no climate hours", [](StepRun &r) { setRatio(r.p, 0.3f); }, {0, "Division by zero"}},
        {"a day part without effective hours",
         [](StepRun &r) {
             setRatio(r.p, 0.3f);
             r.climate->TempLevelHours[1][1][0] = 10;
         },
         {0, "Division by zero"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StepRun r;
        // A previous good run leaves its tables; the failure must not leave half of them.
        StepRun good;
        good.hours(1, -10, 10, 10);
        setRatio(good.p, 0.3f);
        ASSERT_TRUE(good.run());
        r.s = std::make_unique<qel::ClimateStepState>(*good.s);
        c.setUp(r);
        EXPECT_FALSE(r.run());
        ASSERT_TRUE(r.sink.hasError());
        EXPECT_EQ(r.sink.firstError()->pieces.at(0), c.reason);
        EXPECT_EQ(r.sink.firstError()->step, "CalcClimateTempFactors");
        expectEmptyTables(*r.s);
    }
}

TEST(ClimateStep, OuterBandsSetTheTablesOnAFirstRun) {
    for (float ratio : {0.5f, 0.001f}) {
        SCOPED_TRACE(ratio);
        StepRun r;
        fiveSeries(r);
        setRatio(r.p, ratio);
        ASSERT_TRUE(r.run());
        EXPECT_EQ(r.s->TempClassMin[0], -20);
        EXPECT_EQ(r.s->TempClassMax[1], 20);
        EXPECT_EQ(r.s->ClassRangeMin[0], -20);
        EXPECT_GT(r.s->YearHoursFactor[1], 0);
        EXPECT_NEAR(r.s->Kv_FikPartOfYear[2][20], 100, 1e-3);
        EXPECT_GT(r.s->TempOfClass[1][10], 4);
    }
}

TEST(ClimateStep, MonthlySharesOnlyWithMonthlyTables) {
    StepRun r;
    r.hours(1, 0, 10, 10);
    setRatio(r.p, 0.3f);
    r.climate->ClimateFileTable[3][0] = 0.25f;
    r.climate->ClimateFileHours[0][0] = 20;
    r.climate->ClimateFileHours[3][0] = 20;
    ASSERT_TRUE(r.run());
    EXPECT_FLOAT_EQ(r.s->ClimateFileTable[3][0], 0.25f); // flag 0: the climate's table as it is
    r.climate->ClimateFileFlag = 1;
    ASSERT_TRUE(r.run());
    EXPECT_FLOAT_EQ(r.s->ClimateFileTable[0][0], 20);
    EXPECT_FLOAT_EQ(r.s->ClimateFileTable[3][101], 365);
    // Every hour of the class lies in March: the calendar cannot be met, and the class's energy stays
    // whole in its one month rather than shrinking to March's days.
    EXPECT_FLOAT_EQ(r.s->ClimateFileTable[3][0], 1.0f);
    EXPECT_FLOAT_EQ(r.s->ClimateFileTable[4][0], 0);
    // The climate's own table is not written.
    EXPECT_FLOAT_EQ(r.climate->ClimateFileTable[3][0], 0.25f);
}

TEST(ClimateStep, TwoProjectsAtOnceGiveWhatTheyGiveOneAfterTheOther) {
    // The step reads only what it is given: two projects on two threads, each with its own state.
    auto setUp = [](StepRun &r, float ratio, float shift) {
        fiveSeries(r);
        setRatio(r.p, ratio);
        r.p.SpecialClimateFlag(1) = 1;
        r.p.SpecialValue(1, 12) = shift;
        r.p.AverageYearFlag = 1;
        r.p.AverageYearValue = 2;
    };
    StepRun a, b, aAlone, bAlone;
    setUp(a, 0.05f, 1.5f);
    setUp(aAlone, 0.05f, 1.5f);
    setUp(b, 0.01f, -2);
    setUp(bAlone, 0.01f, -2);
    ASSERT_TRUE(aAlone.run());
    ASSERT_TRUE(bAlone.run());
    bool okA = false, okB = false;
    std::thread ta([&] {
        for (int i = 0; i < 20; ++i)
            okA = a.run();
    });
    std::thread tb([&] {
        for (int i = 0; i < 20; ++i)
            okB = b.run();
    });
    ta.join();
    tb.join();
    EXPECT_TRUE(okA && okB);
    EXPECT_TRUE(a.s->MonthClassHours == aAlone.s->MonthClassHours);
    EXPECT_TRUE(a.s->TempOfClass == aAlone.s->TempOfClass);
    EXPECT_TRUE(b.s->Kv_FikPartOfYear == bAlone.s->Kv_FikPartOfYear);
    EXPECT_TRUE(b.s->ClimateHours == bAlone.s->ClimateHours);
    EXPECT_FALSE(a.s->MonthClassHours == b.s->MonthClassHours);
}

} // namespace
