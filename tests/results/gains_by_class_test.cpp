// The free-gain table per outdoor-temperature class and the person and solar parts of the months.
#include "results/gains_by_class.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

using namespace qel;
using qeltest::ResultFixture;

namespace {

// Classes -4 to 4; every class lasts 2 h by day and 3 h by night, in January and July half each. The
// loads are exchanged lighting 2/3 (winter/summer), persons 5/4, machines 1/1 W/m²; the sun gives
// 10 + c W/m² by day and 1 W/m² by night; hot water adds 0.5 W/m².
struct GainFixture : ResultFixture {
    GainFixture() {
        run->TempClassMin.fill(-4);
        run->TempClassMax.fill(4);
        run->DayNightExchangeShare = 0.25f;
        ResultatClass &R = store->Resultat();
        const float winter[4] = {0, 2, 5, 1};
        const float summer[4] = {0, 3, 4, 1};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j) {
                R.Exch(i, 2)->setEne(j, winter[i]);
                R.Exch(i, 1)->setEne(j, summer[i]);
            }
        R.User(2, 2)->setEff(1, 6.0);
        R.User(2, 1)->setEff(1, 4.0);
        for (int c = -4; c <= 4; ++c) {
            classInMonths(c, 10, {{1, 0.5f}, {7, 0.5f}});
            for (int j = 1; j <= 2; ++j) {
                run->Kv_FikPartOfYear.at(j).at(c) = 20.0f + 50.0f * static_cast<float>(c + 4) / 8.0f;
                run->HotWaterHeatByClass.at(j).at(0).at(c) = 0.5f;
            }
            run->TempClassEnergy.at(1).at(c) = 2.0f;
            run->TempClassEnergy.at(2).at(c) = 3.0f;
            run->SolarLoadByTempClass.at(1).at(4).at(1).at(c) = 10.0f + static_cast<float>(c);
            run->SolarLoadByTempClass.at(1).at(4).at(2).at(c) = 1.0f;
        }
    }
    float S(int kind, int j, int c) const { return run->SolarLoadByTempClass.at(1).at(kind).at(j).at(c); }
};

} // namespace

TEST(GainsByClass, SolarLoadsOnAndOffDifferInTheFreeGainByExactlyTheSolarGain) {
    GainFixture on, off;
    off.project->SolarLoadOn = 0;
    auto a = on.ctx();
    auto b = off.ctx();
    SplitPersonSolarParts(a);
    SplitPersonSolarParts(b);
    for (int c = -4; c <= 4; ++c)
        for (int j = 1; j <= 2; ++j) {
            const float solar = LargerOf(0.0f, SolarGainAtClassTemperature(a, j, c));
            EXPECT_EQ(on.S(0, j, c), solar + off.S(0, j, c)) << c << "/" << j;
            EXPECT_EQ(on.S(0, j, c) - off.S(0, j, c), solar) << c << "/" << j;
            EXPECT_EQ(off.S(4, j, c), 0.0f);
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(on.S(i, j, c), off.S(i, j, c));
        }
    EXPECT_EQ(on.S(0, 1, 2) - off.S(0, 1, 2), 12.0f);
}

TEST(GainsByClass, FreeGainIsTheBlendedLoadsHotWaterAndSun) {
    GainFixture f;
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    // Class -4 sits at 20 % of the year (winter), class 4 at 70 % (summer), class 0 in between.
    EXPECT_EQ(f.S(1, 1, -4), 2.0f);
    EXPECT_EQ(f.S(1, 1, 4), 3.0f);
    EXPECT_EQ(f.S(2, 2, 0), 4.5f);
    EXPECT_EQ(f.S(0, 1, -4), 2.0f + 5.0f + 1.0f + 0.5f + 6.0f);
    EXPECT_EQ(f.S(0, 2, 4), 3.0f + 4.0f + 1.0f + 0.5f + 1.0f);
    // Classes outside the run keep their values.
    EXPECT_EQ(f.S(0, 1, 5), 0.0f);
    EXPECT_EQ(f.run->CavTableSingle.at(0).at(4), f.S(0, 1, 0));
    EXPECT_EQ(f.run->CavTableSingle.at(3).at(1), 1.5f);
    EXPECT_EQ(f.run->CavTableLong[5], "<1178>");
}

TEST(GainsByClass, AParametricStudyScalesOnlyTheTotalAfterTheAirSideRows) {
    GainFixture plain, study;
    study.options.ParamStudyActive = 1;
    study.options.InternalHeatCorrection = 1.1f;
    auto a = plain.ctx();
    auto b = study.ctx();
    SplitPersonSolarParts(a);
    SplitPersonSolarParts(b);
    EXPECT_FLOAT_EQ(study.S(0, 1, 0), 1.1f * plain.S(0, 1, 0));
    EXPECT_EQ(study.S(2, 1, 0), plain.S(2, 1, 0));
    EXPECT_EQ(study.run->CavTableSingle.at(0).at(4), plain.S(0, 1, 0));
}

TEST(GainsByClass, MonthResultsAreScaledToAFullYear) {
    GainFixture f;
    f.run->DayNightExchangeShare = 0.0f;
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    // Nine classes of 2 h by day: 18 h scaled to 3650 h; January holds half of every class.
    double daySolar = 0.0;
    for (int c = -4; c <= 4; ++c)
        daySolar += (10.0 + c) * 2.0 * 0.5;
    const FysikalClass &jan = f.store->ResultatByMonth(1, 1).SolarPart();
    EXPECT_NEAR(jan.Ene(1), daySolar * 3650.0 / 18.0, 1e-2);
    EXPECT_NEAR(jan.Ene(2), 1.0 * 3.0 * 0.5 * 9 * 5110.0 / 27.0, 1e-2);
    EXPECT_FLOAT_EQ(jan.Ene(0), jan.Ene(1) + jan.Ene(2));
    EXPECT_EQ(jan.Eff(1), 14.0f);
    // PersolData, by day part 1 and 2.
    const auto &P = f.store->PersolData.at(1);
    EXPECT_EQ(P.at(9).at(1), 14.0f);
    EXPECT_NEAR(P.at(8).at(1), 2 * daySolar * 3650.0 / 18.0, 1e-1);
    EXPECT_EQ(P.at(5).at(1), 6.0f); // the scheduled person power at the coldest class
}

TEST(GainsByClass, WithoutExchangeShareBothStoredHeatViewsGiveTheSameSolarMonths) {
    GainFixture shown, hidden;
    shown.run->DayNightExchangeShare = 0.0f;
    hidden.run->DayNightExchangeShare = 0.0f;
    shown.options.ViewStoredHeat = 1;
    auto a = shown.ctx();
    auto b = hidden.ctx();
    SplitPersonSolarParts(a);
    SplitPersonSolarParts(b);
    for (int m : {1, 7})
        for (int i = 0; i <= 2; ++i)
            EXPECT_FLOAT_EQ(shown.store->ResultatByMonth(1, m).SolarPart().Ene(i),
                            hidden.store->ResultatByMonth(1, m).SolarPart().Ene(i));
}

// Without the stored heat shown, a quarter of each class's day surplus (10 + c - 1 W/m²) moves to the night,
// worth 2/3 as much there over the class's 2 h by day and 3 h by night. By hand over the nine classes, before
// the full-year scaling: by day Σ 2 × (0.75 (10 + c) + 0.25) = 139.5, by night Σ 3 × 1 + 2 × 0.25 (9 + c)
// = 67.5, together the unshifted 180 + 27.
TEST(GainsByClass, TheSunMovesBetweenTheDayPartsByEachClasssOwnHours) {
    GainFixture f;
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    const double day = 3650.0 / 18.0;
    const double night = 5110.0 / 27.0;
    const auto &P = f.store->PersolData.at(1);
    EXPECT_NEAR(P.at(8).at(1), 139.5 * day, 1e-2);
    EXPECT_NEAR(P.at(8).at(2), 67.5 * night, 1e-2);
    // Class 4: 14 W/m² by day and 1 by night become 10.75 and 3.1667, the peaks.
    EXPECT_FLOAT_EQ(P.at(9).at(1), 10.75f);
    EXPECT_NEAR(P.at(9).at(2), 1 + 0.25 * 13 * 2 / 3.0, 1e-5);
    // The months hold the same, half in January and half in July.
    for (int m : {1, 7}) {
        const FysikalClass &solar = f.store->ResultatByMonth(1, m).SolarPart();
        EXPECT_NEAR(solar.Ene(1), 0.5 * 139.5 * day, 1e-2);
        EXPECT_NEAR(solar.Ene(2), 0.5 * 67.5 * night, 1e-2);
    }
}

TEST(GainsByClass, SolarLoadsOffLeaveNoSolarInTheMonthsAlsoAtNight) {
    GainFixture f;
    f.project->SolarLoadOn = 0;
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(f.store->ResultatByMonth(1, 1).SolarPart().Ene(i), 0.0f);
    EXPECT_EQ(f.store->PersolData.at(1).at(8).at(2), 0.0f);
}

TEST(GainsByClass, MonthlyGainsPerLoadKindWithOperatingPeriods) {
    GainFixture f;
    f.periods->MonthRunMode.at(1) = 1;
    f.periods->MonthRunFactor.at(1).at(7) = 0.0f; // no lighting in July
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    // Lighting of a class: its blended value times the January share (July has none).
    EXPECT_FLOAT_EQ(f.S(1, 1, -4), 2.0f * 0.5f);
    // January's lighting energy per m² by day: each class's blended load x share x class hours.
    double expected = 0.0;
    for (int c = -4; c <= 4; ++c)
        expected += (2.0 + (c + 4) / 8.0) * 0.5 * 2.0;
    EXPECT_NEAR(f.store->MonthRunGains.at(1).at(1).at(1), expected, 1e-4);
}

TEST(GainsByClass, SolarGainBetweenClassesAtTheClampedEnds) {
    GainFixture f;
    f.run->TempOfClass.at(1).at(-4) = -1.75f; // clamped: between classes -4 and -3
    auto ctx = f.ctx();
    EXPECT_FLOAT_EQ(SolarGainAtClassTemperature(ctx, 1, -4), 0.5f * 6.0f + 0.5f * 7.0f);
    EXPECT_EQ(SolarGainAtClassTemperature(ctx, 1, 2), 12.0f);
    EXPECT_THROW(SolarGainAtClassTemperature(ctx, 0, 2), vb::SubscriptOutOfRange);
    f.run->USERDAY_I = 3;
    EXPECT_THROW(SolarGainAtClassTemperature(ctx, 1, 2), vb::SubscriptOutOfRange);
}

TEST(GainsByClass, FlowVersionCountsOnlyClassesUpToTheLimits) {
    GainFixture f;
    f.options.FreeSolar = 0.0f;    // classes -4 to 0
    f.options.FreePerson = -10.0f; // none
    f.run->ClassHourScale.at(1) = 2.0f;
    f.run->ClassHourScale.at(2) = 1.0f;
    auto ctx = f.ctx();
    SplitPersonSolarParts(ctx);
    SplitPersonSolarPartsFlow(ctx);
    double daySolar = 0.0;
    for (int c = -4; c <= 0; ++c)
        daySolar += (10.0 + c) * 2.0 * 0.5;
    const FysikalClass &jan = f.store->ResultatByMonth(1, 1).SolarPart();
    EXPECT_NEAR(jan.Ene(1), 2.0 * daySolar, 1e-3);
    EXPECT_EQ(f.store->ResultatByMonth(1, 1).PersonPart().Ene(0), 0.0f);
    EXPECT_EQ(f.store->PersolData.at(1).at(9).at(1), 10.0f); // class 0 is counted
    EXPECT_EQ(f.store->PersolData.at(1).at(4).at(1), 0.0f);

    f.options.FreeSolar = -50.0f;
    SplitPersonSolarPartsFlow(ctx);
    EXPECT_EQ(f.store->ResultatByMonth(1, 7).SolarPart().Ene(0), 0.0f);
    EXPECT_EQ(f.store->PersolData.at(1).at(8).at(1), 0.0f);
}

// A class whose night temperature lies beyond the climate's classes stops the step where its night's sun
// is first read: after the person part of its day, booked with the classes before it. The person power by
// day is 6 W/m² in the coldest class and falls by 1/4 per class (classes -4 to 1, 2 h each).
TEST(GainsByClass, AClassBeyondTheClimateStopsAtItsNightsSun) {
    for (const bool storedHeatView : {false, true}) {
        SCOPED_TRACE(storedHeatView);
        GainFixture f;
        f.options.ViewStoredHeat = storedHeatView ? 1 : 0;
        f.run->TempOfClass.at(2).at(1) = 60.0f;
        auto ctx = f.ctx();
        EXPECT_THROW(SplitPersonSolarParts(ctx), vb::SubscriptOutOfRange);
        const auto &P = f.store->PersolData.at(1);
        // The stored-heat view books the scheduled persons: the person load of kind 2, 5 W/m² in winter
        // and 4 in summer, blended the same way, times the same hours.
        const float expected = storedHeatView ? 2.0f * (5.0f + 4.875f + 4.75f + 4.625f + 4.5f + 4.375f)
                                              : 2.0f * (6.0f + 5.75f + 5.5f + 5.25f + 5.0f + 4.75f);
        EXPECT_EQ(P.at(4).at(1), expected);
    }
}

// The stored-heat view books the scheduled persons (the blended person load, 5 - (c + 4) / 8 W/m²) and the
// sun of each day part as it is, by hand: January holds half of every class's 2 h by day and 3 h by night,
// scaled to 3650 h by day and 5110 h by night from the 18 h and 27 h of the nine classes. With solar loads
// off the sun books nothing and the persons the same.
TEST(GainsByClass, TheStoredHeatViewBooksPersonsAndSunByHand) {
    for (const bool solarOn : {true, false}) {
        SCOPED_TRACE(solarOn);
        GainFixture f;
        f.options.ViewStoredHeat = 1;
        if (!solarOn)
            f.project->SolarLoadOn = 0;
        auto ctx = f.ctx();
        SplitPersonSolarParts(ctx);
        const double day = 3650.0 / 18.0;
        const double night = 5110.0 / 27.0;
        const double sun = solarOn ? 1.0 : 0.0;
        // Sums over the classes: persons 40.5 (by the hour), the sun 90 by day and 9 by night.
        for (int m : {1, 7}) {
            SCOPED_TRACE(m);
            const FysikalClass &persons = f.store->ResultatByMonth(1, m).PersonPart();
            const FysikalClass &solar = f.store->ResultatByMonth(1, m).SolarPart();
            EXPECT_FLOAT_EQ(persons.Ene(1), 40.5 * day);
            EXPECT_FLOAT_EQ(persons.Ene(2), 40.5 * 1.5 * night);
            EXPECT_EQ(persons.Eff(1), 5.0f);
            EXPECT_EQ(persons.Eff(2), 5.0f);
            EXPECT_FLOAT_EQ(solar.Ene(1), sun * 90.0 * day);
            EXPECT_FLOAT_EQ(solar.Ene(2), sun * 9.0 * 1.5 * night);
            EXPECT_EQ(solar.Eff(1), solarOn ? 14.0f : 0.0f);
            EXPECT_EQ(solar.Eff(2), solarOn ? 1.0f : 0.0f);
        }
        const auto &P = f.store->PersolData.at(1);
        EXPECT_EQ(P.at(5).at(1), 5.0f);
        EXPECT_FLOAT_EQ(P.at(4).at(1), 81.0 * day);
        EXPECT_FLOAT_EQ(P.at(4).at(2), 121.5 * night);
        EXPECT_EQ(P.at(9).at(1), solarOn ? 14.0f : 0.0f);
        EXPECT_FLOAT_EQ(P.at(8).at(1), sun * 180.0 * day);
        EXPECT_FLOAT_EQ(P.at(8).at(2), sun * 27.0 * night);
    }
}
