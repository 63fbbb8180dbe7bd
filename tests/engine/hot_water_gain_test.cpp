// The hot water's heat to the building per class, month and day part: evenly over the year, or by the
// climate file's hours.
#include "engine/hot_water_gain.h"

#include "project/project_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using qel::HotWaterGainState;

class HotWaterGain : public ::testing::Test {
protected:
    HotWaterGain() {
        for (int m = 1; m <= 12; ++m) {
            p->HotWaterMonthFactor(m) = 1;
            p->MonthRunFactor(5, m) = static_cast<float>(m) / 10;
        }
        p->QVV.Ene(0) = 8.76f;  // 1 W/m² over the year
        p->QVV.Ene(1) = 3.65f;  // 1 W/m² over the day part
        p->QVV.Ene(2) = 10.22f; // 2 W/m² over the night part
    }
    qel::HotWaterGainInputs inputs(float split, float heatBalance, std::int16_t fileFlag = 0) {
        return {*p, split, heatBalance, *climate, fileFlag, *hours};
    }
    float A(int k, int m, int c) const { return state->HotWaterPowerByClass(k, m, c); }
    float B(int k, int m, int c) const { return state->HotWaterGainByClass(k, m, c); }

    std::unique_ptr<qel::Project> p = std::make_unique<qel::Project>();
    std::unique_ptr<qel::ClimateTables> climate = std::make_unique<qel::ClimateTables>();
    std::unique_ptr<vb::OffsetArray<qel::ByClass<float>, 0, 2>> hours =
        std::make_unique<vb::OffsetArray<qel::ByClass<float>, 0, 2>>();
    std::unique_ptr<HotWaterGainState> state = std::make_unique<HotWaterGainState>();
};

TEST_F(HotWaterGain, EvenlyEveryClassGetsTheMeanPowerOfItsDayPart) {
    const struct {
        float split;
        float whole, day, night;
    } cases[] = {
        {0, 1, 1, 1},
        // The whole day is the hour-weighted mean of the day parts, as with the climate file's hours.
        {1, (10 * 1 + 14 * 2) / 24.0f, 1, 2},
    };
    for (const auto &c : cases) {
        qel::CalcHotWaterGainByClass(inputs(c.split, 40), *state);
        const float expected[3] = {c.whole, c.day, c.night};
        for (int cls : {-100, -7, 0, 100})
            for (int k = 0; k <= 2; ++k)
                for (int m : {0, 1, 12}) {
                    EXPECT_FLOAT_EQ(A(k, m, cls), expected[k]) << "split " << c.split << " k " << k;
                    EXPECT_FLOAT_EQ(B(k, m, cls), 0.4f * expected[k]);
                }
    }
}

TEST_F(HotWaterGain, MonthlyPeriodsScaleEachMonthButNotTheYear) {
    p->MonthRunMode(1) = 1;
    for (std::int16_t option : {0, 1}) {
        p->HotWaterDistOption = option; // without the climate file's hours: the even spread
        qel::CalcHotWaterGainByClass(inputs(0, 50), *state);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_FLOAT_EQ(A(1, m, 5), m / 10.0f);
            EXPECT_FLOAT_EQ(B(1, m, 5), 0.5f * m / 10.0f);
        }
        EXPECT_FLOAT_EQ(A(0, 0, 5), 1);
        EXPECT_FLOAT_EQ(B(0, 0, 5), 0.5f);
    }
}

// Every cell of every class: month m of day part k holds m/10 of the part's mean power (the year itself
// unscaled), the building 30 % of it, with and without the split into day parts.
TEST_F(HotWaterGain, EvenlyEveryCellOfEveryClassIsFilled) {
    p->MonthRunMode(1) = 1;
    const struct {
        float split;
        float mean[3];
    } cases[] = {{0, {1, 1, 1}}, {1, {(10 * 1 + 14 * 2) / 24.0f, 1, 2}}};
    for (const auto &c : cases) {
        state = std::make_unique<HotWaterGainState>();
        qel::CalcHotWaterGainByClass(inputs(c.split, 30), *state);
        int wrong = 0;
        for (int cls = -100; cls <= 100; ++cls)
            for (int k = 0; k <= 2; ++k)
                for (int m = 0; m <= 12; ++m) {
                    const float a = m == 0 ? c.mean[k] : m / 10.0f * c.mean[k];
                    wrong += std::fabs(A(k, m, cls) - a) > 1e-6f * a;
                    wrong += std::fabs(B(k, m, cls) - 0.3f * a) > 1e-6f * a;
                }
        EXPECT_EQ(wrong, 0) << "split " << c.split;
    }
}

TEST_F(HotWaterGain, WithNoHeatBalanceNothingHeatsTheBuilding) {
    for (std::int16_t flag : {0, 1}) {
        p->HotWaterDistOption = 1;
        hours->at(0)[3] = 10;
        climate->ClimateFileHours.at(4).at(3) = 10;
        qel::CalcHotWaterGainByClass(inputs(0, 0, flag), *state);
        EXPECT_GT(A(0, 0, 3), 0);
        for (int k = 0; k <= 2; ++k)
            for (int m = 0; m <= 12; ++m)
                EXPECT_EQ(B(k, m, 3), 0);
    }
}

TEST_F(HotWaterGain, ByTheClimateFileEachMonthTakesItsShareOfTheClassHours) {
    p->HotWaterDistOption = 1;
    p->HotWaterMonthFactor(1) = 2;
    // Class 10: 120 effective hours, 10 of them in each month; class 12: none in June.
    hours->at(0)[10] = 120;
    hours->at(0)[12] = 110;
    for (int m = 1; m <= 12; ++m) {
        climate->ClimateFileHours.at(m).at(10) = 10;
        climate->ClimateFileHours.at(m).at(12) = m == 6 ? 0 : 10;
        climate->ClimateFileHours.at(m).at(11) = 10; // class 11 has no effective hours
    }
    qel::CalcHotWaterGainByClass(inputs(0, 40, 1), *state);
    EXPECT_FLOAT_EQ(A(0, 1, 10), 2 * 10 / 120.0f);
    EXPECT_FLOAT_EQ(A(0, 2, 10), 10 / 120.0f);
    EXPECT_FLOAT_EQ(A(2, 2, 10), A(0, 2, 10));
    EXPECT_EQ(A(0, 6, 12), 0);
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(A(0, m, 11), 0);
    for (int cls : {10, 12})
        for (int k = 0; k <= 2; ++k) {
            float sumA = 0;
            float sumB = 0;
            for (int m = 1; m <= 12; ++m) {
                sumA += A(k, m, cls);
                sumB += B(k, m, cls);
                EXPECT_FLOAT_EQ(B(k, m, cls), 0.4f * A(k, m, cls));
            }
            EXPECT_FLOAT_EQ(A(k, 0, cls), sumA) << "the year is the sum of the months";
            EXPECT_FLOAT_EQ(B(k, 0, cls), sumB);
        }
    EXPECT_FLOAT_EQ(A(0, 0, 10), 13 / 12.0f);
}

TEST_F(HotWaterGain, ByTheClimateFileWithDayParts) {
    p->HotWaterDistOption = 1;
    p->MonthRunMode(1) = 1;
    hours->at(1)[-4] = 50;
    hours->at(2)[-4] = 70;
    for (int m = 1; m <= 10; ++m) {
        climate->ClimateFileDayHours.at(m).at(-4) = 5;
        climate->ClimateFileNightHours.at(m).at(-4) = 7;
    }
    qel::CalcHotWaterGainByClass(inputs(1, 100, 1), *state);
    for (int m = 1; m <= 12; ++m) {
        const float f = m <= 10 ? m / 10.0f : 0;
        EXPECT_FLOAT_EQ(A(1, m, -4), 0.1f * f);
        EXPECT_FLOAT_EQ(A(2, m, -4), 0.2f * f);
        EXPECT_FLOAT_EQ(A(0, m, -4), (14 * 0.2f * f + 10 * 0.1f * f) / 24);
    }
}

} // namespace
