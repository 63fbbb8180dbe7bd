// Design heating power and the design heating of the ventilation air.
#include "results/air_heat_flow.h"
#include "results/design_power.h"

#include "result_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qel;
using qeltest::ResultFixture;

namespace {

// A climate whose coldest hour is -20 °C (class -40) in both day parts, with a CAV system that blows
// 0.5 l/s·m² of supply air at 18 °C at every class.
struct DesignFixture : ResultFixture {
    DesignFixture() {
        // Classes are half degrees, so -40 stands for -20 °C. Both minimum tables are filled
        // alike, and a test that moves the coldest hour sets both.
        run->HourClassMin.fill(-40);
        run->TempClassMin.fill(-40);
        project->Qe_Totalyta = 200.0f;
        project->Qe_Systemval.at(1) = 1;
        project->Qe_VOLYM = 600.0f;
        project->Qe_Leaking = 0.1f;
        project->Qe_SupplyAirFlow_Dim.at(1) = 0.5f;
        for (int c = kClassMin; c <= kClassMax; ++c)
            for (int d = 1; d <= 2; ++d) {
                run->AirFlowByClass.at(1).at(d).at(c) = 0.5f;
                run->SupplyAirByTempClass.at(1).at(d).at(c) = 18.0f;
            }
        data.ITemp = 21.0f;
        data.UA = 0.1f;
        // With -1 the program's own design temperatures are used; a test that wants to give its
        // own sets the choice to 0. DiffDay = -1 handles day and night separately, 0 lets them
        // share one design temperature.
        data.DUTChoice.at(0) = -1;
        data.EUTChoice.at(0) = -1;
        data.DiffDay = -1;
    }
    DesignPowerData data;
};

} // namespace

TEST(DesignTempClass, RoundsHalfToEvenAndLimits) {
    // Doubling gives -40.5, which goes to the even -40, and in the next line -41.5, which goes to
    // -42. Results beyond ±100 are limited to the ends of the class tables.
    EXPECT_EQ(DesignTempClass(-20.25f), -40);
    EXPECT_EQ(DesignTempClass(-20.75f), -42);
    EXPECT_EQ(DesignTempClass(60.0f), 100);
    EXPECT_EQ(DesignTempClass(-49.75f), -100);
    EXPECT_EQ(DesignTempClass(49.5f), 99); // 99 is odd but exact, not a half
}

TEST(DesignTempClass, OwnLowestHourSearchesTheClassTemperatures) {
    RunTableInputs run;
    // The climate spans -25 to 30 °C here. Only a temperature inside it is looked up among the
    // classes; one outside is raised by a degree and doubled instead.
    run.ClimateMaxTempClass.fill(30.0f);
    run.ClimateMaxTempDayPart.fill(31.0f);
    run.ClimateMinTempClass.fill(-25.0f);
    run.ClimateMinTempDayPart.fill(-24.0f);
    EXPECT_EQ(DesignTempClassUA(-10.2f, 1, run), -20); // first class warmer than -10.2 °C is -20
    EXPECT_EQ(DesignTempClassUA(35.0f, 1, run), 72);   // (35 + 1) x 2
    EXPECT_EQ(DesignTempClassUA(49.8f, 2, run), 100);
    EXPECT_EQ(DesignTempClassUA(-30.0f, 2, run), -58); // (-30 + 1) x 2
    // So close to the lower end the result is -100 at once, although (-49.9 + 1) x 2 would give
    // only -97.8.
    EXPECT_EQ(DesignTempClassUA(-49.9f, 2, run), -100);
    EXPECT_EQ(DesignTempClassUA(-49.4f, 2, run), -97); // (-49.4 + 1) x 2 = -96.8
}

TEST(DesignPower, WholeBuildingValuesOfTheDayPart) {
    DesignFixture f;
    // Asks for whole-building values: the W/m² figures are multiplied by the 200 m² and divided by
    // 1000 in the expected results.
    f.data.WholeBuilding = 1;
    // Each bit lets one kind of free heat into the sum. These three bring in the solar, internal
    // and own gains set here.
    f.data.FreeEffChoice = (1 << 3) | (1 << 4) | (1 << 0);
    f.data.OwnGain.at(1) = 0.5f;
    f.run->SolarLoadByTempClass.at(1).at(4).at(1).at(-40) = 2.0f;
    for (int i = 1; i <= 3; ++i)
        f.run->SolarLoadByTempClass.at(1).at(i).at(1).at(-40) = 1.0f;
    auto ctx = f.ctx();
    CalcDesignPower(ctx, f.data);

    EXPECT_EQ(f.data.DesignTemps.at(2), -20.0f);
    EXPECT_EQ(f.data.DesignTemps.at(0), -20.0f);
    EXPECT_EQ(f.data.ProgramEUT.at(1), -20.0f);
    const float Cl = AirHeatFlowBySqrtDT(1, 21.0, -20.0, 1, *f.project);
    // Heat loss at 21 - (-20) = 41 K: transmission through UA = 0.1 gives 4.1, and the air flow Cl
    // adds its share, scaled down by 1000.
    const float K = 41.0f * 0.1f + 41.0f * Cl / 1000.0f;
    EXPECT_FLOAT_EQ(f.data.BuildingPower.at(2), K);
    EXPECT_FLOAT_EQ(f.data.SolarGain.at(1), 200 * 2.0f / 1000);
    EXPECT_FLOAT_EQ(f.data.InternalGain.at(1), 3.0f * 200 / 1000);
    EXPECT_FLOAT_EQ(f.data.GainSum.at(1), 0.4f + 0.6f);
    // The gains are taken off the loss: 0.4 solar and 0.6 internal make the 1.0, and the own gain
    // is the 0.5.
    EXPECT_FLOAT_EQ(f.data.BuildingPower.at(0), K - 1.0f - 0.5f);
    // Coil: 0.5 l/s·m² from -20 to 18 °C, for 200 m².
    const double coil = 38.0 * 0.5 * 1215.6 / 1000.0;
    // 38 x 0.5 x 1215.6 / 1000 = 23.1 W/m², or about 4.62 for the 200 m² after the division by
    // 1000.
    EXPECT_NEAR(f.data.CoilPower.at(1), 200 * coil / 1000, 1e-4);
    EXPECT_FLOAT_EQ(f.data.DesignAirFlow.at(1), 100.0f);
    EXPECT_NEAR(f.data.TotalPower.at(1), f.data.CoilPower.at(1) + f.data.BuildingPower.at(0), 1e-5);
    // The night part's net power has its own place and does not overwrite the day's transmission.
    EXPECT_FLOAT_EQ(f.data.BuildingPower.at(2), K);
    EXPECT_FLOAT_EQ(f.data.BuildingPower.at(3), K);
}

TEST(DesignPower, PerSquareMetreAndWithoutFloorArea) {
    DesignFixture f;
    f.data.FreeEffChoice = 1 << 1;
    f.project->UAByDirection.at(5) = 10.0f;
    f.project->Qe_Base.at(3) = 11.0f;
    auto ctx = f.ctx();
    CalcDesignPower(ctx, f.data);
    // The slab loses heat to 11 °C, not to the outdoor air: 10 K x 10 / 200 m² = 0.5, negative
    // because it is a loss among the gains.
    EXPECT_FLOAT_EQ(f.data.BaseSlabGain.at(1), -10.0f * 10.0f / 200.0f);
    EXPECT_NEAR(f.data.CoilPower.at(2), 38.0 * 0.5 * 1215.6 / 1000.0, 1e-3);

    // The same ctx is used again, so it has to see the change made in the project. With no floor
    // area the values per m² must be 0, not a division by zero.
    f.project->Qe_Totalyta = 0.0f;
    EXPECT_NO_THROW(CalcDesignPower(ctx, f.data));
    EXPECT_EQ(f.data.BaseSlabGain.at(1), 0.0f);
    EXPECT_EQ(f.data.BuildingPower.at(2), 0.0f);
}

TEST(DesignPower, SharedDesignTemperaturesComeFromTheColderDayPart) {
    DesignFixture f;
    f.data.DiffDay = 0;
    f.run->HourClassMin.at(1) = -36;
    f.run->TempClassMin.at(1) = -36;
    f.run->HourClassMin.at(2) = -44;
    f.run->TempClassMin.at(2) = -44;
    f.run->SolarLoadByTempClass.at(1).at(4).at(2).at(-36) = 3.0f; // night column, day part's own class
    auto ctx = f.ctx();
    CalcDesignPower(ctx, f.data);
    // Both parts get -44 / 2 = -22 °C from the colder night, although the day's own minimum is -18
    // °C.
    EXPECT_EQ(f.data.DesignTemps.at(2), -22.0f);
    EXPECT_EQ(f.data.DesignTemps.at(3), -22.0f);
    // The gain of 3.0 is stored only at class -36, so the lookup keeps the day's own class even
    // when the design temperature is shared.
    EXPECT_EQ(f.data.SolarGain.at(1), 3.0f);
}

TEST(DesignPower, OwnVentilationAirTemperatureOutOfRangeStopsEverything) {
    DesignFixture f;
    f.data.EUTChoice.at(0) = 0;
    // 50 °C lies outside the accepted range. The run must then end in the day part, before the
    // powers are worked out.
    f.data.TempEUT.at(1) = 50.0f;
    f.data.DUTChoice.at(0) = 0;
    f.data.DUTChoice.at(1) = -1;
    f.data.TempDUT.at(1) = -20.25f;
    f.data.TempDUT.at(2) = -5.0f;
    // A recognisable value beforehand: finding 7 afterwards shows that the building power was not
    // written at all.
    f.data.BuildingPower.fill(7.0f);
    auto ctx = f.ctx();
    CalcDesignPower(ctx, f.data);
    EXPECT_EQ(f.data.DesignTemps.at(2), -20.3f); // as "0.0" shows -20.25
    EXPECT_EQ(f.data.DesignTemps.at(4), -20.0f);
    EXPECT_EQ(f.data.ProgramEUT.at(1), -20.0f);
    // -999 marks the rejected temperature in place of a coil power. The design temperatures are
    // already set by then, whereas the night part is not reached and keeps its zeros.
    EXPECT_EQ(f.data.CoilPower.at(1), -999.0f);
    EXPECT_EQ(f.data.BuildingPower.at(2), 7.0f);
    EXPECT_EQ(f.data.CoilPower.at(2), 0.0f);
    EXPECT_EQ(f.data.DesignTemps.at(3), 0.0f);
}

TEST(VentilationAir, NoAirFlowGivesNoFanHeatAndNoCoil) {
    DesignFixture f;
    f.run->AirFlowByClass.at(1).at(1).at(-40) = 0.0f;
    auto ctx = f.ctx();
    VentilationAirRequest q;
    q.d = 1;
    q.DiffDay = true;
    // Both rises are requested, yet the air before the coil has to stay at the outdoor -20 °C, as
    // no flow carries any heat.
    q.recoveryRise = q.fanHeatRise = true;
    const auto r = VentilationAirDesignStep(ctx, q);
    EXPECT_EQ(r.Q, 0.0f);
    EXPECT_EQ(r.P, 0.0f);
    EXPECT_EQ(r.TempBeforeCoil, -20.0f);
}

TEST(VentilationAir, PreheatingLimitAndHeatRecovery) {
    DesignFixture f;
    // Outdoor air colder than this limit is heated up to it before it reaches the heat recovery.
    f.project->SfpFlowData1.at(1) = -15.0f;
    f.project->Qe_Verkningsgrad.at(1) = 50.0f;
    auto ctx = f.ctx();
    VentilationAirRequest q;
    q.d = 1;
    q.DiffDay = true;
    q.ITemp = 21.0f;
    q.recoveryRise = true;
    const auto r = VentilationAirDesignStep(ctx, q);
    // Pre-heated from -20 to -15, then half of the 36 K up to the exhaust air.
    EXPECT_FLOAT_EQ(r.RecoveryRise, 18.0f);
    EXPECT_FLOAT_EQ(r.TempBeforeCoil, 3.0f);
    // Two lifts are paid for: 15 K in the coil and the 5 K of pre-heating, together 20 x 0.5 x
    // 1.2156 = 12.16 W/m².
    EXPECT_NEAR(r.P, (18.0 - 3.0) * 0.5 * 1.2156 + 5.0 * 0.5 * 1.2156, 1e-4);

    f.project->SfpFlowData1.at(1) = -20.0f; // at the limit: pre-heats by nothing
    const auto same = VentilationAirDesignStep(ctx, q);
    // Without pre-heating the recovery works on the full 41 K, and half of that is 20.5.
    EXPECT_FLOAT_EQ(same.RecoveryRise, 20.5f);
}

TEST(VentilationAir, AgreesWithTheRunsCoilWhenClose) {
    DesignFixture f;
    f.project->Qe_Verkningsgrad.at(1) = 50.0f;
    auto ctx = f.ctx();
    VentilationAirRequest q;
    q.d = 1;
    q.DiffDay = true;
    q.ITemp = 21.0f;
    q.recoveryRise = q.fanHeatRise = true;
    // Taken before the run's coil power is set below, so it serves as the reference for both later
    // comparisons.
    const auto plain = VentilationAirDesignStep(ctx, q);
    // The run's coil needed 0.05 K more.
    f.store->Resultat().HeatBatt().setEff(1, (plain.Ts - plain.TempBeforeCoil + 0.05) * 0.5 * 1215.6 / 1000);
    const auto agreed = VentilationAirDesignStep(ctx, q);
    // The run's coil is followed by lowering the air temperature before it. The recovery rise
    // drops by the same 0.05 K, so the steps still add up and P matches the run.
    EXPECT_NEAR(agreed.TempBeforeCoil, plain.TempBeforeCoil - 0.05f, 1e-4);
    EXPECT_NEAR(agreed.RecoveryRise, plain.RecoveryRise - 0.05f, 1e-4);
    EXPECT_NEAR(agreed.P, f.store->Resultat().HeatBatt().Eff(1), 1e-3);

    // A coil power of zero gives nothing to agree with, so the plain result has to come back.
    f.store->Resultat().HeatBatt().setEff(1, 0.0);
    EXPECT_FLOAT_EQ(VentilationAirDesignStep(ctx, q).TempBeforeCoil, plain.TempBeforeCoil);
}

TEST(VentilationAir, OwnTemperatureBelowTheClimateCopiesTheColdestClassIntoTheRunTables) {
    DesignFixture f;
    f.run->HourClassMin.at(0) = -40;
    // 0.8 and 16 differ from the fixture's 0.5 and 18, so finding them at class -50 proves they
    // were copied from class -40.
    f.run->AirFlowByClass.at(1).at(1).at(-40) = 0.8f;
    f.run->SupplyAirByTempClass.at(1).at(1).at(-40) = 16.0f;
    auto ctx = f.ctx();
    VentilationAirRequest q;
    q.d = 1;
    q.DiffDay = true;
    q.programEUT = false;
    q.TempEUT = -25.0f;
    // This call writes into the run's tables as well as returning a result, so later calls on the
    // same fixture would see the copied class.
    const auto r = VentilationAirDesignStep(ctx, q);
    // Class 2 x -25 x (-40 / -40) = -50.
    EXPECT_EQ(f.run->AirFlowByClass.at(1).at(1).at(-50), 0.8f);
    EXPECT_EQ(f.run->SupplyAirByTempClass.at(1).at(1).at(-50), 16.0f);
    EXPECT_EQ(r.Q, 0.8f);
    EXPECT_EQ(r.Ts, 16.0f);
}

TEST(VentilationAir, OwnTemperatureWithinTheClimateFindsTheFirstWarmerClass) {
    DesignFixture f;
    // Class -19 is -9.5 °C, the first above -9.8; class -20 is -10 °C and too cold. The 17 marks
    // it among the 18s.
    f.run->SupplyAirByTempClass.at(1).at(1).at(-19) = 17.0f;
    auto ctx = f.ctx();
    VentilationAirRequest q;
    q.d = 1;
    q.DiffDay = true;
    q.programEUT = false;
    q.TempEUT = -9.8f;
    EXPECT_EQ(VentilationAirDesignStep(ctx, q).Ts, 17.0f);
    q.TempEUT = 49.5f; // no warmer class: the run's highest
    f.run->TempClassMax.at(1) = 60;
    f.run->SupplyAirByTempClass.at(1).at(1).at(60) = 25.0f;
    EXPECT_EQ(VentilationAirDesignStep(ctx, q).Ts, 25.0f);
}

TEST(VentilationAir, ExhaustSystemsSupplyTheDesignTemperature) {
    DesignFixture f;
    f.project->Qe_Systemval.at(1) = 5;
    f.project->Qe_Fantal.at(1) = 2.0f;
    // A reference is needed here: with a copy the project would keep its old energies and the fan
    // heat would not see these values.
    auto &P = f.project->ComponentEnergyByDayType.at(1);
    P.at(3).at(1) = P.at(3).at(2) = P.at(4).at(1) = P.at(4).at(2) = 90.0f;
    P.at(1).at(1) = 100.0f;
    auto ctx = f.ctx();
    VentilationAirRequest q;
    q.d = 1;
    q.DiffDay = true;
    q.fanHeatRise = true;
    const auto r = VentilationAirDesignStep(ctx, q);
    // The supply temperature is the design temperature itself, not the 18 °C in the class table.
    // Fan heat then lifts the air above it before the coil, which turns P negative.
    EXPECT_EQ(r.Ts, -20.0f);
    EXPECT_GT(r.TempBeforeCoil, -20.0f);
    EXPECT_LT(r.P, 0.0f);
}
