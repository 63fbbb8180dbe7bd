// The economy dialog's figures from its boxes, the run and the reference record: the opening, the
// calculation, the capture of the reference object and the store on OK.
#include "economy/economy_dialog.h"

#include "startup/program_state.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// 100 m²: heat 61234 Wh/m², electricity 25678 Wh/m², no cooling energy.
EconomyContext context(bool coolingDay = true) {
    EconomyContext c;
    c.run = RunEnergies{61234, 25678, 0, 100};
    c.coolingDay = coolingDay;
    c.format.decimalSign = ".";
    return c;
}

EconomyValues values() {
    EconomyValues v;
    v.EnergyCost0 = 0.5f;
    v.EnergyCost1 = 1;
    v.EnergyCost2 = 0.8f;
    v.Energiprisökning0 = v.Energiprisökning1 = v.Energiprisökning2 = v.Energiprisökning3 = 2;
    v.Kostnadt = 500;
    v.InvestCost = 1000;
    v.Kalkylränta = 5;
    v.Kalkylperiod = 10;
    v.Komentarstext0 = "Nytt";
    return v;
}

TEST(EconomyDialog, CurrentObjectOfAResult) {
    ScopedProgramState state;
    const EconomyOpening o = OpenEconomy(values(), ReferenceRecord{}, context());
    const EconomyFigures &f = o.figures;
    // 6123400 Wh and 2567800 Wh cut (not rounded) to 0.01 MWh.
    EXPECT_EQ(f.energiv[0], "6.12");
    EXPECT_EQ(f.energiv[1], "2.56");
    EXPECT_EQ(f.energiv[2], "0");
    // 6123.4 kWh at 0.5 and 2567.8 kWh at 1, rounded down; 500 of maintenance.
    EXPECT_EQ(f.kostnad[0], "3061");
    EXPECT_EQ(f.kostnad[1], "2567");
    EXPECT_EQ(f.kostnad[2], "0");
    EXPECT_EQ(f.summakostnad, "6128");
    // Annuity factor 8.55587: 26189 + 21962 + 0 + 4277.
    EXPECT_EQ(f.nuvärde, "52428");
    EXPECT_EQ(f.NuvärdeTotalt, "53428");
    // An empty reference: every result is minus the current figure, and nothing pays back.
    EXPECT_EQ(f.Refkostnad[4], "0");
    EXPECT_EQ(f.Refkostnad[10], "-6128");
    EXPECT_EQ(f.Refkostnad[8], "-52428");
    EXPECT_EQ(f.Refkostnad[9], "-1000");
    EXPECT_EQ(f.Refkostnad[7], "-53428");
    EXPECT_EQ(f.PayOff, "-");
    // Unlocked reference prices in the "0.00" form.
    EXPECT_EQ(f.energiv[6], "0.50");
    EXPECT_EQ(f.energiv[7], "1.00");
}

TEST(EconomyDialog, FreshCaptureShowsNoDifference) {
    ScopedProgramState state;
    EconomyOpening o = OpenEconomy(values(), ReferenceRecord{}, context());
    ReferenceRecord working;
    CaptureReference(o.entries, working, context(), o.figures);
    EXPECT_FLOAT_EQ(working.RefHeatEnergy, 6.1234f);
    EXPECT_FLOAT_EQ(working.RefElectricalEnergy, 2.5678f);
    EXPECT_EQ(working.RefCooling, 0);
    EXPECT_EQ(working.RefHeatCost, 3061);
    EXPECT_EQ(working.RefMantinence, 500);
    EXPECT_EQ(working.RefInvestment, 1000);
    EXPECT_EQ(working.RefLifeTime, 10);
    EXPECT_EQ(working.RefKomentarstext, "Nytt");
    EXPECT_FALSE(o.figures.refCoolingRow);
    EXPECT_EQ(o.figures.energiv[3], "6.12");
    for (int k : {7, 8, 9, 10})
        EXPECT_EQ(o.figures.Refkostnad[k], "0") << k;
    EXPECT_EQ(o.figures.PayOff, "-");

    // The pair built from the stored capture agrees: both objects in kWh.
    EconomiClass economy, reference;
    const EconomyStore stored = StoreEconomy(o.entries, values(), working, context());
    RefreshEconomyPair(economy, reference, context().run, stored.values, stored.record);
    EXPECT_NEAR(economy.DiffHeatEnergy(reference), 0, 0.001);
    EXPECT_EQ(economy.DiffOpCost(reference), 0);
    EXPECT_EQ(economy.DiffTotalNuvalue(reference), 0);
}

TEST(EconomyDialog, CaptureThenCancelOrOk) {
    ScopedProgramState state;
    ReferenceRecord before;
    before.RefHeatEnergy = 9;
    before.RefPrisfix = 1;
    before.RefMantinencePrice = 4;
    EconomyOpening o = OpenEconomy(values(), before, context());
    ReferenceRecord working = before;
    CaptureReference(o.entries, working, context(), o.figures);
    // Cancel stores nothing: the record the dialog started from is what the project keeps.
    EXPECT_EQ(before.RefHeatEnergy, 9);
    // OK stores the capture; its locks come from the boxes, the maintenance price is carried.
    o.entries.periodfix = true;
    const EconomyStore s = StoreEconomy(o.entries, values(), working, context());
    EXPECT_FLOAT_EQ(s.record.RefHeatEnergy, 6.1234f);
    EXPECT_EQ(s.record.RefPrisfix, 1);
    EXPECT_EQ(s.record.RefPeriodfix, 1);
    EXPECT_EQ(s.record.RefMantinencePrice, 4);
    EXPECT_EQ(s.values.Prisfix, 1);
    EXPECT_EQ(s.values.Periodfix, 1);
    EXPECT_EQ(s.values.Rentfix, 0);
}

TEST(EconomyDialog, DayTypeWithoutCoolingKeepsTheStoredCoolingPrice) {
    ScopedProgramState state;
    EconomyOpening o = OpenEconomy(values(), ReferenceRecord{}, context(false));
    EXPECT_EQ(o.entries.EnergyCost[2], "0");
    o.entries.EnergyCost[0] = "0,95";
    const EconomyStore s = StoreEconomy(o.entries, values(), ReferenceRecord{}, context(false));
    EXPECT_EQ(s.values.EnergyCost2, 0.8f);
    EXPECT_EQ(s.values.EnergyCost0, 0.95f);
}

TEST(EconomyDialog, PayBackNeedsASavingAboveAHundredth) {
    ScopedProgramState state;
    struct Case {
        float refMaintenance;
        const char *investment;
        const char *payOff;
    };
    // No energy, no current maintenance: the saving is the reference's maintenance; the extra
    // investment over the saving, cut to a tenth of a year.
    const Case cases[] = {{0.01f, "100", "-"},
                          {0.02f, "100", "5000"},
                          {300, "1000", "3.3"},
                          {0, "100", "-"},
                          {300, "-600", "-2"}};
    for (const Case &c : cases) {
        EconomyContext ctx = context();
        ctx.run = RunEnergies{0, 0, 0, 100};
        EconomyValues v = values();
        v.Kostnadt = 0;
        ReferenceRecord r;
        r.RefMantinence = c.refMaintenance;
        EconomyOpening o = OpenEconomy(v, r, ctx);
        o.entries.InvestCost = c.investment;
        CalcEconomy(o.entries, r, ctx, o.figures);
        EXPECT_EQ(o.figures.PayOff, c.payOff) << c.refMaintenance << " " << c.investment;
    }
}

TEST(EconomyDialog, LocksChooseTheReferencesOwnFigures) {
    ScopedProgramState state;
    ReferenceRecord r;
    r.RefHeatEnergy = 10; // MWh
    r.RefHeatPrice = 1;
    r.RefHeatAlteration = 4;
    r.RefInterestRate = 4;
    r.RefLifeTime = 0.5f;
    EconomyOpening o = OpenEconomy(values(), r, context());
    // Unlocked: 10 MWh at the current 0.5 = 5000 a year, 5 % and 2 % over 10 years.
    EXPECT_EQ(o.figures.Refkostnad[0], "5000");
    EXPECT_EQ(o.figures.energiv[6], "0.50");
    EXPECT_EQ(o.figures.Refränta, "5");
    o.entries.prisfix = o.entries.Ökningsfix = o.entries.rentfix = o.entries.periodfix = true;
    CalcEconomy(o.entries, r, context(), o.figures);
    // Locked: its own price 1 (general form), change 4 = rate 4 gives a ratio of exactly 1, so half a
    // year gives half a year's cost.
    EXPECT_EQ(o.figures.energiv[6], "1");
    EXPECT_EQ(o.figures.Refkostnad[0], "10000");
    EXPECT_EQ(o.figures.Refränta, "4");
    EXPECT_EQ(o.figures.Refkalkylperiod, "0.5");
    EXPECT_EQ(o.figures.energiv[9], "4");
    // Heat 5000 over half a year at ratio 1; the other kinds (changes 0 against 4 %) below a year give 0.
    EXPECT_EQ(o.figures.Refkostnad[5], "5000");
}

TEST(EconomyDialog, EntriesThatCannotBeStored) {
    ScopedProgramState state;
    EconomyOpening o = OpenEconomy(values(), ReferenceRecord{}, context());
    EXPECT_FALSE(CheckEconomyEntries(o.entries, context()));
    EconomyEntries e = o.entries;
    e.Energiprisökning[1] = "-100";
    ASSERT_TRUE(CheckEconomyEntries(e, context()));
    EXPECT_EQ(CheckEconomyEntries(e, context())->field, "Energiprisökning");
    EXPECT_EQ(CheckEconomyEntries(e, context())->index, 1);
    e = o.entries;
    e.EnergyCost[2] = "1E+39";
    ASSERT_TRUE(CheckEconomyEntries(e, context()));
    EXPECT_EQ(CheckEconomyEntries(e, context())->field, "EnergyCost");
}

} // namespace
