// The life-cycle-cost alternatives: yearly costs by price mode, present values, differences against the
// reference and pay-back times, the equal options and the copy between objects. Present values are worked
// out by hand: 1000 a year at 5 % with no change over 5 years is 1000 × (1 − 1.05^−5) / 0.05 = 4329.48.
#include "economy/life_cycle_calc.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// No energy anywhere, so only what a case sets costs anything.
MultiCalkyl emptyCalc() {
    MultiCalkyl c;
    for (int i = 0; i <= 4; ++i) {
        c.setenergivh(i, 0);
        c.setInvestCost(i, 0);
    }
    return c;
}

TEST(LifeCycleCalc, ANewObjectCostsAThousandAYearInEveryAlternativeAndComparesEqual) {
    MultiCalkyl c("Sim");
    EXPECT_EQ(c.NrCol, 2);
    EXPECT_EQ(c.Descript(4), "Sim");
    EXPECT_EQ(c.Descript(5), "");
    c.Calc();
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(c.kostnadh(i), 1000);
        EXPECT_FLOAT_EQ(c.kostnadE(i), 0);
        EXPECT_FLOAT_EQ(c.SummaKostnad(i), 1000);
        EXPECT_FLOAT_EQ(c.nuvärdeh(i), 4329);
        EXPECT_FLOAT_EQ(c.NuvärdeTotal(i), 4330);
        EXPECT_FLOAT_EQ(c.DiffNuvärdeTotal(i), 0);
        EXPECT_FLOAT_EQ(c.PayOffTime(i), 0);
    }
}

struct HeatPriceCase {
    float prim, price, energy, cost;
};

TEST(LifeCycleCalc, TheHeatPriceFactorFollowsItsMode) {
    const HeatPriceCase cases[] = {
        {450, 7, 2, 900},   // a price per unit of a fetched amount, EnergyCostH ignored
        {-1, 7, 250, 250},  // the heat figure is already the yearly cost
        {0, 0.5F, 3, 1500}, // price per kWh of MWh
        {-0.5F, 9, 40, 40}, // any negative mode counts as a cost
    };
    for (const HeatPriceCase &k : cases) {
        SCOPED_TRACE(k.prim);
        MultiCalkyl c = emptyCalc();
        c.EqualEnergyprice = 0;
        c.setEnergyCostHPrim(1, k.prim);
        c.setEnergyCostH(1, k.price);
        c.setenergivh(1, k.energy);
        c.Calc();
        EXPECT_FLOAT_EQ(c.kostnadh(1), k.cost);
    }
}

struct PresentValueCase {
    float rate, change, period, value;
};

TEST(LifeCycleCalc, PresentValuesOfAThousandAYear) {
    const PresentValueCase cases[] = {
        {5, 2, 10, 8555},   // q = 1.05 / 1.02
        {5, 2, 1, 0},       // one year or less counts nothing here
        {5, 2, 1.5F, 1446}, // just above one year: Int(1000 (1 - q^-1.5) / (q - 1))
        {5, 2, 0.5F, 0},    // below one year
        {5, 5, 3, 3000},    // q exactly 1: the cost times the period
        {5, 5, 1, 1000},    // and so also for one year
        {5, 0, 5, 4329},
    };
    for (const PresentValueCase &k : cases) {
        SCOPED_TRACE(testing::Message() << k.rate << " " << k.change << " " << k.period);
        MultiCalkyl c = emptyCalc();
        c.setkostnadt(0, 1000);
        c.setEnergiprisökningF(0, k.change);
        c.setKalkylränta(0, k.rate);
        c.setKalkylperiod(0, k.period);
        c.Calc();
        EXPECT_FLOAT_EQ(c.nuvärdet(0), k.value);
        EXPECT_FLOAT_EQ(c.NuvärdeDrift(0), k.value);
    }
}

TEST(LifeCycleCalc, ATypedElectricityCostIsKeptAndCounted) {
    MultiCalkyl c = emptyCalc();
    c.setenergivE(1, MultiCalkyl::kCostTyped);
    c.setkostnadE(1, 300);
    c.setEnergyCostE(1, 2);
    c.setenergivE(0, 0.25F);
    c.Calc();
    EXPECT_FLOAT_EQ(c.kostnadE(1), 300);
    EXPECT_FLOAT_EQ(c.kostnadE(0), 250);  // 1 per kWh × 0.25 MWh
    EXPECT_FLOAT_EQ(c.EnergyCostE(1), 1); // A's price spread to B
    EXPECT_FLOAT_EQ(c.SummaKostnad(1), 300);
    EXPECT_FLOAT_EQ(c.nuvärdeE(1), 1298); // 300 × 4.3295
    EXPECT_FLOAT_EQ(c.DiffKostnadDrift(1), 50);
}

struct PayOffCase {
    float refCost, cost, extraInvest, payOff;
};

TEST(LifeCycleCalc, PayBackTimeAndItsThreshold) {
    const PayOffCase cases[] = {
        {2000, 0, 10000, 5},                            // 10000 more to build, 2000 saved a year
        {0, 0.001F, 10, 0},                             // a difference of exactly 0.001 never divides
        {0.001F, 0, 10, 0},                             // nor of exactly -0.001
        {0, 0.002F, 10, -5000},                         // 0.002 does
        {0.002F, 0, 10, 5000},  {1000, 3000, -4000, 2}, // cheaper to build, dearer to run
    };
    for (const PayOffCase &k : cases) {
        SCOPED_TRACE(testing::Message() << k.refCost << " " << k.cost);
        MultiCalkyl c = emptyCalc();
        c.setkostnadt(0, k.refCost);
        c.setkostnadt(1, k.cost);
        c.setInvestCost(1, k.extraInvest);
        c.Calc();
        EXPECT_FLOAT_EQ(c.PayOffTime(1), k.payOff);
        EXPECT_FLOAT_EQ(c.PayOffTime(0), 0);
        EXPECT_FLOAT_EQ(c.DiffInvest(1), k.extraInvest);
    }
}

TEST(LifeCycleCalc, TheReferenceMayBeAnyAlternative) {
    MultiCalkyl c = emptyCalc();
    c.Reference = 2;
    c.setkostnadt(2, 500);
    c.setInvestCost(2, 100);
    c.setInvestCost(0, 2100);
    c.Calc();
    EXPECT_FLOAT_EQ(c.DiffKostnadDrift(0), -500);
    EXPECT_FLOAT_EQ(c.DiffInvest(0), 2000);
    EXPECT_FLOAT_EQ(c.PayOffTime(0), 4);
    EXPECT_FLOAT_EQ(c.DiffNuvärdeDrift(0), -2164); // 500 × 4.3295 = 2164.7
    EXPECT_FLOAT_EQ(c.DiffNuvärdeTotal(0), 2000 - 2164);
}

TEST(LifeCycleCalc, EqualOptionsCopyColumnAButNeverSlotFive) {
    MultiCalkyl c = emptyCalc();
    c.setKalkylperiod(0, 7);
    c.setKalkylperiod(3, 2);
    c.setKalkylperiod(5, 9);
    c.setKalkylränta(4, 12);
    c.setEnergyCostE(0, 0.4F);
    c.setEnergyCostHPrim(0, 450);
    c.setEnergiprisökningF(0, 3);
    c.Calc();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(c.Kalkylperiod(i), 7);
        EXPECT_FLOAT_EQ(c.Kalkylränta(i), 5);
        EXPECT_FLOAT_EQ(c.EnergyCostE(i), 0.4F);
        EXPECT_FLOAT_EQ(c.EnergyCostHPrim(i), 0); // the price mode is the column's own
        EXPECT_FLOAT_EQ(c.EnergiprisökningF(i), 3);
    }
    EXPECT_FLOAT_EQ(c.Kalkylperiod(5), 9);
}

TEST(LifeCycleCalc, AnOptionIsOnOnlyWhenExactlyOne) {
    MultiCalkyl c = emptyCalc();
    c.EqualPeriod = 0.5F;
    c.setKalkylperiod(0, 7);
    c.setKalkylperiod(3, 2);
    c.Calc();
    EXPECT_FLOAT_EQ(c.Kalkylperiod(3), 2);
}

TEST(LifeCycleCalc, SetEqualCopiesTheInputsWithSlotFive) {
    MultiCalkyl from("X");
    from.NrCol = 4;
    from.Reference = 3;
    from.FetchOption = 0;
    from.ShowGraph = 2;
    from.EqualRänta = 0;
    from.setDescript(5, "sixth");
    from.setkostnadt(5, 77);
    from.setEnergyCostHPrim(2, -1);
    from.LastDiskFileExportName = "x.txt";
    MultiCalkyl to;
    to.SetEqual(from);
    EXPECT_EQ(to.IndataEnabled, 0);
    EXPECT_EQ(to.NrCol, 4);
    EXPECT_EQ(to.Reference, 3);
    EXPECT_EQ(to.FetchOption, 0);
    EXPECT_EQ(to.ShowGraph, 2);
    EXPECT_FLOAT_EQ(to.EqualRänta, 0);
    EXPECT_EQ(to.Descript(5), "sixth");
    EXPECT_EQ(to.Descript(0), "X");
    EXPECT_FLOAT_EQ(to.kostnadt(5), 77);
    EXPECT_FLOAT_EQ(to.EnergyCostHPrim(2), -1);
    EXPECT_EQ(to.LastDiskFileExportName, "");
}

TEST(LifeCycleCalc, AnIndexOutsideTheSlotsIsRefused) {
    MultiCalkyl c;
    EXPECT_THROW(c.setInvestCost(6, 1), vb::SubscriptOutOfRange);
    EXPECT_THROW((void)c.kostnadh(-1), vb::SubscriptOutOfRange);
    c.Reference = 7;
    EXPECT_THROW(c.Calc(), vb::SubscriptOutOfRange);
    EXPECT_FLOAT_EQ(c.SummaKostnad(4), 1000); // the yearly costs were already stored
}

} // namespace
} // namespace qel
