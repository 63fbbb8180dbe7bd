// The design-power window as data: the record it fills, what it shows of the results, its opening on the
// stored choices, the edits that keep pairs equal, the unit change and what acceptance stores.
#include "common/services.h"
#include "heatsupply/design_power_dialog.h"
#include "project/project_model.h"
#include "results/design_power.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;
using namespace qel::heat;

// The returned record refers to the fields of p rather than copying them: acceptDesignPower writes
// through it and the tests then read the new values in p. The project must therefore outlive the
// record.
DesignPowerChoices choicesOf(Project &p) {
    // The members are filled by position, so this order must follow the declaration order of
    // DesignPowerChoices.
    return {p.DimITempAuto,     p.DimITemp,      p.DimUAAuto,        p.DimUA,        p.DimWholeBuilding,
            p.DimEffektManual,  p.DimDUTChoice,  p.DimTempDUT,       p.DimEUTChoice, p.DimTempEUT,
            p.DimFreeEffChoice, p.DimDiffDay,    p.DimStaticOutTemp, p.DimEffValues, p.DimEffValues2,
            p.DimEffValues3,    p.DimEffValues4, p.DimEffValues5};
}

DimEffektProgram program(float area = 1000.0f) {
    DimEffektProgram g;
    g.indoorTemp = 20.0f;
    g.ua = 0.25f;
    g.area = area;
    // This text stands in for a building power that comes back as -999.
    g.text587 = "n/a";
    return g;
}

// A calculation that gives recognisable values: the leakage temperature -18 + part, the transmission
// temperature -15 + part, the building power 10 × part less the gains passed in.
void fakeCalculation(DesignPowerData &d) {
    for (int part = 1; part <= 2; ++part) {
        // DesignTemps holds the leakage temperatures at 2 and 3 and the transmission temperatures
        // at 4 and 5, day part 1 first in each pair.
        d.DesignTemps.at(part + 1) = -18.0f + static_cast<float>(part);
        d.DesignTemps.at(part + 3) = -15.0f + static_cast<float>(part);
        // The sum has to be set before the building power below, which subtracts it.
        d.GainSum.at(part) = d.BaseSlabGain.at(part) + d.SolarGain.at(part);
        // BuildingPower counts from 0: elements 0 and 1 are the powers less gains, 2 and 3 the
        // same powers before gains. Part 2 without gains gives 20 in both places.
        d.BuildingPower.at(part - 1) = 10.0f * static_cast<float>(part) - d.GainSum.at(part);
        d.BuildingPower.at(part + 1) = 10.0f * static_cast<float>(part);
        d.CoilPower.at(part) = 3.0f;
        // With no gains, part 2 gives 3 + 20 = 23, the "23.00" expected after the later
        // calculations.
        d.TotalPower.at(part) = d.CoilPower.at(part) + d.BuildingPower.at(part - 1);
    }
}

TEST(DesignPowerDialog, TheRecordReadsTheRightColumnWithoutDayValues) {
    UnattendedServices none;
    struct Case {
        const char *what;
        bool diffDay;
        int dut;
        float dayOwnTemp, nightOwnTemp;
    };
    const Case cases[] = {
        {"separate days, the program's temperature: boxes 0 and 1", true, 0, -21.0f, -22.0f},
        {"one value, the program's temperature: box 1 for both", false, 0, -22.0f, -22.0f},
        {"separate days, own lowest hour: boxes 2 and 3", true, 2, -23.0f, -24.0f},
        {"one value, own lowest hour: box 3 for both", false, 2, -24.0f, -24.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DimEffektValues v;
        v.DiffDay = c.diffDay;
        v.DUT = c.dut;
        v.TempDUT_Eg = {"-21", "-22", "-23", "-24"};
        // The second box differs from the first so that the one-value cases show which box was
        // read: they take "2" for both day parts.
        v.FreeEff_QeB = {"1,5", "2"};
        v.FreeEff_QeI = {"4", "5"};
        v.FreeEff_EGS = {true, false, false, false, false, true};
        const DesignPowerData d = designPowerRecord(v, none.services);
        EXPECT_FLOAT_EQ(d.TempDUT.at(1), c.dayOwnTemp);
        EXPECT_FLOAT_EQ(d.TempDUT.at(2), c.nightOwnTemp);
        // A counted gain goes in as last shown ("1,5" read as 1.5); an uncounted one as 0.
        EXPECT_FLOAT_EQ(d.BaseSlabGain.at(1), c.diffDay ? 1.5f : 2.0f);
        EXPECT_FLOAT_EQ(d.SolarGain.at(1), 0.0f);
        // Gain i sets bit i + 1, so the ticks at 0 and 5 give 2 and 64. The record carries neither
        // the 256 marker nor the own-gains bit that the stored word has.
        EXPECT_EQ(d.FreeEffChoice, 2 + 64);
        // The chosen option is marked with -1 and the others stay 0.
        EXPECT_EQ(d.DUTChoice.at(c.dut), -1);
        EXPECT_EQ(d.DUTChoice.at(1), 0);
    }
}

TEST(DesignPowerDialog, TheFirstCalculationStartsTheOwnTemperaturesFromTheProgram) {
    UnattendedServices none;
    DimEffektValues v;
    v.TempDUT_Eg = {"-30", "-30", "-30", "-30"};
    // CalcGate has three states here: 0 blocks the calculation, 1 lets the first one through and
    // moves on to 2, and 2 calculates without copying temperatures.
    v.CalcGate = 0;
    calcDesignPower(v, program(), fakeCalculation, none.services);
    EXPECT_EQ(v.TempDUT_Eg[0], "-30") << "no calculation while the window loads";

    v.CalcGate = 1;
    calcDesignPower(v, program(), fakeCalculation, none.services);
    EXPECT_EQ(v.CalcGate, 2);
    // Boxes 2 and 3 show the leakage temperatures and boxes 0 and 1 the transmission ones: -18 + 1
    // = -17 here, -15 + 2 = -13 below.
    EXPECT_EQ(v.TempDUT_Qe[2], "-17.0");
    EXPECT_EQ(v.TempDUT_Qe[1], "-13.0");
    // Both pairs of own temperatures start from the leakage values, -17 for the day and -16 for
    // the night, not from the transmission values.
    EXPECT_EQ(v.TempDUT_Eg, (std::array<std::string, 4>{"-17.0", "-16.0", "-17.0", "-16.0"}));

    v.TempDUT_Eg = {"-25", "-25", "-25", "-25"};
    calcDesignPower(v, program(), fakeCalculation, none.services);
    EXPECT_EQ(v.TempDUT_Eg[1], "-25") << "only the first calculation copies";
    EXPECT_EQ(v.DUT_Eff[1], "20.00");
    EXPECT_EQ(v.EffTotal[1], "23.00");
}

TEST(DesignPowerDialog, ABuildingPowerThatCannotBeComputedShowsTheText) {
    UnattendedServices none;
    DimEffektValues v;
    v.CalcGate = 2;
    calcDesignPower(
        v, program(),
        [](DesignPowerData &d) {
            d.BuildingPower.at(0) = -999.0f;
            d.CoilPower.at(1) = -999.0f;
        },
        none.services);
    EXPECT_EQ(v.DUT_Eff[0], "n/a");
    EXPECT_EQ(v.DUT_Eff[1], "0.00");
    // Only the building power is replaced by the text; a coil power of -999 is shown as a number.
    EXPECT_EQ(v.EUT_Eff[0], "-999.00");
}

TEST(DesignPowerDialog, OpeningReadsTheStoredGainsWord) {
    struct Case {
        // The stored word packs the choices: 256 says it has been set, 1 says own gains, and 2 to
        // 64 are the six gains. In the last case 8 is the third gain.
        std::int16_t stored;
        bool own;
        std::array<bool, 6> gains;
    };
    const Case cases[] = {
        {0, false, {true, true, true, true, true, true}}, // never set: all six gains
        {256, false, {}},                                 // stored with nothing ticked
        {256 + 1 + 8, true, {false, false, true, false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        Project p;
        p.DimFreeEffChoice = c.stored;
        // Both are stored as 0 to show that opening does not take them from the project.
        p.DimDiffDay = 0;
        p.DimStaticOutTemp = 0;
        const DimEffektValues v = openDesignPower(choicesOf(p), program());
        EXPECT_EQ(v.FreeEff, c.own);
        EXPECT_EQ(v.FreeEff_EGS, c.gains);
        // Day values and the static temperature always open ticked.
        EXPECT_TRUE(v.DiffDay);
        EXPECT_TRUE(v.Temptyp);
        EXPECT_EQ(v.CalcGate, 1);
    }
}

// With day values, boxes 0 and 2 mirror each other, as do 1 and 3. With one value, an edit in box
// 1 or 3 fills all four. Box 0 is not the one in use then: its 7 reaches box 2, while box 0 itself
// goes back to the 1 of box 1.
TEST(DesignPowerDialog, EditingAnOwnTemperatureKeepsThePairsAndLeavesTheProgramsChoice) {
    struct Case {
        bool diffDay;
        int box;
        std::array<std::string, 4> after;
    };
    const Case cases[] = {
        {true, 0, {"7", "1", "7", "3"}},  {true, 1, {"0", "7", "2", "7"}},  {true, 2, {"7", "1", "7", "3"}},
        {true, 3, {"0", "7", "2", "7"}},  {false, 1, {"7", "7", "7", "7"}}, {false, 3, {"7", "7", "7", "7"}},
        {false, 0, {"1", "1", "7", "3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + (c.diffDay ? " day values" : " one value"));
        DimEffektValues v;
        v.DiffDay = c.diffDay;
        v.DUT = 0;
        v.TempDUT_Eg = {"0", "1", "2", "3"};
        v.TempDUT_Eg[static_cast<std::size_t>(c.box)] = "7";
        editTempDUT(v, c.box);
        EXPECT_EQ(v.TempDUT_Eg, c.after);
        EXPECT_EQ(v.DUT, 1);
    }
}

TEST(DesignPowerDialog, TheOwnGainsFollowTheUnit) {
    UnattendedServices none;
    DimEffektValues v;
    v.FreeEff_Eg = {"5", "2,5"};
    // The flag tells which unit the texts are in before the change, so each step sets it anew. 2.5
    // kW over 1000 m² is 2.5 W/m²; a comma is accepted on input and a point is written.
    v.labelsWholeBuilding = true; // kW shown: to W/m²
    changeUnit(v, 1000.0f, {}, none.services);
    EXPECT_EQ(v.FreeEff_Eg, (std::array<std::string, 2>{"5", "2.5"}));
    v.FreeEff_Eg = {"10", "4"};
    v.labelsWholeBuilding = false; // W/m² shown: to kW
    // 10 W/m² × 500 m² / 1000 = 5 kW, and 4 W/m² gives 2 kW.
    changeUnit(v, 500.0f, {}, none.services);
    EXPECT_EQ(v.FreeEff_Eg, (std::array<std::string, 2>{"5", "2"}));
    // kW per m² of no floor at all has no value.
    v.labelsWholeBuilding = true;
    changeUnit(v, 0.0f, {}, none.services);
    EXPECT_EQ(v.FreeEff_Eg, (std::array<std::string, 2>{"-", "-"}));
}

TEST(DesignPowerDialog, AcceptingFiveKilowattsOnAThousandSquareMetresReopensAsFiveWattsPerSquareMetre) {
    UnattendedServices none;
    Project p;
    DimEffektValues v = openDesignPower(choicesOf(p), program());
    calcDesignPower(v, program(), fakeCalculation, none.services);
    v.sort = true;
    v.FreeEff = true;
    v.FreeEff_Eg = {"5", "5"};
    const AcceptedBuildingHeat heat = acceptDesignPower(v, choicesOf(p), 1000.0f, none.services);
    // In designPowerSlot the first argument is the day part and the second the column, 1 for the
    // whole building and 0 per square metre. Acceptance fills both columns: 5 kW × 1000 / 1000 m²
    // = 5 W/m².
    EXPECT_FLOAT_EQ(p.DimEffValues(designPowerSlot(0, 1)), 5.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues(designPowerSlot(0, 0)), 5.0f);
    EXPECT_EQ(p.DimEffektManual, 1);
    EXPECT_EQ(p.DimWholeBuilding, 1);
    // 126 is 2 + 4 + 8 + 16 + 32 + 64: all six gains, ticked on opening because the project's word
    // had never been set.
    EXPECT_EQ(p.DimFreeEffChoice, 256 + 1 + 126);
    ASSERT_TRUE(heat.defined);

    // Clearing the flag makes the reopened window read the per-square-metre column.
    p.DimWholeBuilding = 0;
    const DimEffektValues again = openDesignPower(choicesOf(p), program());
    EXPECT_EQ(again.FreeEff_Eg[0], "5");
    EXPECT_EQ(again.FreeEff_Eg[1], "5");
}

TEST(DesignPowerDialog, WithoutDayValuesAcceptanceStoresTheNightForBoth) {
    UnattendedServices none;
    Project p;
    DimEffektValues v;
    v.DiffDay = false;
    v.TempDUT_Eg = {"-10", "-20", "-10", "-20"};
    v.TempEUT_Eg = {"-5", "-8"};
    v.DUT_Eff = {"30", "40", "50", "60"};
    v.FreeEff_QeB = {"1", "2"};
    v.FreeEff_QeI = {"3", "4"};
    v.FreeEff_QeU = {"5", "6"};
    const AcceptedBuildingHeat heat = acceptDesignPower(v, choicesOf(p), 1000.0f, none.services);
    EXPECT_FLOAT_EQ(p.DimTempDUT(0), -20.0f);
    EXPECT_FLOAT_EQ(p.DimTempDUT(1), -20.0f);
    EXPECT_FLOAT_EQ(p.DimTempEUT(0), -8.0f);
    // The night's 40 replaces the day's 30 in both day parts.
    EXPECT_FLOAT_EQ(p.DimEffValues3(designPowerSlot(0, 0)), 40.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues3(designPowerSlot(1, 0)), 40.0f);
    // Nothing ticked is still told from never set.
    EXPECT_EQ(p.DimFreeEffChoice, 256);
    // The building heat: the day's outdoor-dependent power less slab, solar and internal gains.
    EXPECT_FLOAT_EQ(heat.eff[1], 50.0f - 1.0f - 3.0f - 5.0f);
    EXPECT_FLOAT_EQ(heat.eff[2], heat.eff[1]);
    EXPECT_FLOAT_EQ(heat.eff[0], heat.eff[1]);
    EXPECT_FLOAT_EQ(p.DimEffValues2(designPowerSlot(0, 0)), heat.eff[1]);
}

TEST(DesignPowerDialog, AWholeBuildingAcceptedWithoutFloorAreaKeepsThePerSquareMetreColumn) {
    UnattendedServices none;
    Project p;
    // The -1 marks every slot beforehand, so a slot that acceptance leaves alone can be told from
    // one it set to 0.
    for (int k = 0; k <= 3; ++k)
        p.DimEffValues3(k) = -1.0f;
    DimEffektValues v;
    v.DiffDay = true;
    v.sort = true;
    v.DUT_Eff = {"30", "40", "50", "60"};
    const AcceptedBuildingHeat heat = acceptDesignPower(v, choicesOf(p), 0.0f, none.services);
    // Without a floor area there is no value per square metre, so the building heat is reported as
    // undefined while the whole-building power is still stored.
    EXPECT_FALSE(heat.defined);
    EXPECT_FLOAT_EQ(p.DimEffValues3(designPowerSlot(0, 1)), 30.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues3(designPowerSlot(0, 0)), -1.0f);
}

TEST(DesignPowerDialog, LettingTheProgramCalculateClearsTheFixedPower) {
    Project p;
    p.DimEffektManual = 1;
    p.DimWholeBuilding = 1;
    p.DimFreeEffChoice = 300;
    p.DimDUTChoice = 2;
    useProgramDesignPower(choicesOf(p));
    EXPECT_EQ(p.DimEffektManual, 0);
    EXPECT_EQ(p.DimWholeBuilding, 0);
    // The word goes back to 0, not 256, so the next opening treats the gains as never set and
    // ticks all six.
    EXPECT_EQ(p.DimFreeEffChoice, 0);
    EXPECT_EQ(p.DimDUTChoice, 0);
    // These two are switched on rather than cleared: the automatic indoor temperature and separate
    // day values.
    EXPECT_EQ(p.DimITempAuto, 1);
    EXPECT_EQ(p.DimDiffDay, 1);
}

} // namespace
