// The comparison pair: the current object from a run, the reference object under its locks, the
// differences and the pay-back time.
#include "economy/economi_class.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

// 200 m²: heat 50 kWh/m², electricity 20 kWh/m², cooling 5 kWh/m² (Wh/m² in the run), priced 0.5, 1.25
// and 0.8 per kWh, 700 a year of maintenance, 2000 invested, 5 % interest, 2 % change, 10 years.
RunEnergies run() {
    return RunEnergies{50000, 20000, 5000, 200};
}
EconomyValues values() {
    EconomyValues v;
    v.EnergyCost0 = 0.5f;
    v.EnergyCost1 = 1.25f;
    v.EnergyCost2 = 0.8f;
    v.Energiprisökning0 = v.Energiprisökning1 = v.Energiprisökning2 = v.Energiprisökning3 = 2;
    v.Kostnadt = 700;
    v.InvestCost = 2000;
    v.Kalkylränta = 5;
    v.Kalkylperiod = 10;
    return v;
}

TEST(EconomiClass, CurrentObjectFromTheRun) {
    EconomiClass e;
    e.SetPrecent(run(), values());
    // 50000 Wh/m² * 200 m² = 10000 kWh at 0.5 = 5000; 4000 kWh at 1.25 = 5000; 1000 kWh at 0.8 = 800.
    EXPECT_EQ(e.HeatEnergy, 10000);
    EXPECT_EQ(e.ElectricalEnergy, 4000);
    EXPECT_EQ(e.CoolingEnergy, 1000);
    EXPECT_EQ(e.HeatCost, 5000);
    EXPECT_EQ(e.ElectricalCost, 5000);
    EXPECT_EQ(e.CoolingCost, 800);
    EXPECT_EQ(e.MantinenceCost, 700);
    EXPECT_EQ(e.MantinencePrice, 0);
    EXPECT_EQ(e.OpCost, 11500);
    EXPECT_EQ(e.TotalCost, 13500);
    // Annuity factor at 1.05 / 1.02 over 10 years: 8.55587.
    EXPECT_EQ(e.HeatNuValue, 42779);
    EXPECT_EQ(e.ElectricalNuValue, 42779);
    EXPECT_EQ(e.CoolingNuValue, 6844);
    EXPECT_EQ(e.MantinenceNuValue, 5989);
    EXPECT_EQ(e.OpNuvalue, 98391);
    EXPECT_EQ(e.TotalNuvalue, 100391);
    EXPECT_FLOAT_EQ(e.Rent, 1.0294118f);
}

// A reference record whose own prices, changes, rate and period all differ from the current ones.
ReferenceRecord record() {
    ReferenceRecord r;
    r.RefHeatEnergy = 12; // MWh
    r.RefElectricalEnergy = 4;
    r.RefCoolingEnergy = 0;
    r.RefMantinence = 900;
    r.RefHeatPrice = 0.4f;
    r.RefElectricalPrice = 1;
    r.RefCoolingPrice = 0.6f;
    r.RefMantinencePrice = 3;
    r.RefHeatAlteration = r.RefElectricalAlteration = r.RefCoolingAlteration = r.RefMantinenceAlteration = 3;
    r.RefInterestRate = 3;
    r.RefLifeTime = 20;
    r.RefInvestment = 500;
    return r;
}

struct LockCase {
    const char *name;
    std::int16_t prices, changes, rate, period;
    // Expected reference figures.
    float heatPrice, mantinencePrice, heatChange, rate_, lifeTime;
};

const LockCase kLocks[] = {
    {"none", 0, 0, 0, 0, 0.5f, 0, 2, 5, 10},    {"prices", 1, 0, 0, 0, 0.4f, 3, 2, 5, 10},
    {"changes", 0, 1, 0, 0, 0.5f, 0, 3, 5, 10}, {"rate", 0, 0, 1, 0, 0.5f, 0, 2, 3, 10},
    {"period", 0, 0, 0, 1, 0.5f, 0, 2, 5, 20},  {"all", 1, 1, 1, 1, 0.4f, 3, 3, 3, 20},
};

TEST(EconomiClass, ReferenceUnderItsLocks) {
    EconomiClass current;
    current.SetPrecent(run(), values());
    for (const LockCase &c : kLocks) {
        ReferenceRecord r = record();
        r.RefPrisfix = c.prices;
        r.RefÖkningsfix = c.changes;
        r.RefRentfix = c.rate;
        r.RefPeriodfix = c.period;
        EconomiClass ref;
        ref.SetRef(current, r);
        EXPECT_EQ(ref.HeatPrice, c.heatPrice) << c.name;
        EXPECT_EQ(ref.MantinencePrice, c.mantinencePrice) << c.name;
        EXPECT_EQ(ref.HeatAlteration, c.heatChange) << c.name;
        EXPECT_EQ(ref.MantinenceAlteration, c.heatChange) << c.name;
        EXPECT_EQ(ref.InterestRate, c.rate_) << c.name;
        EXPECT_EQ(ref.LifeTime, c.lifeTime) << c.name;
        // Energies, maintenance and investment are always the reference's own; energies in kWh.
        EXPECT_EQ(ref.HeatEnergy, 12000) << c.name;
        EXPECT_EQ(ref.HeatCost, 12000 * c.heatPrice) << c.name;
        EXPECT_EQ(ref.MantinenceCost, 900) << c.name;
        EXPECT_EQ(ref.Investment, 500) << c.name;
        EXPECT_EQ(ref.TotalCost, ref.OpCost + 500) << c.name;
    }
}

TEST(EconomiClass, AllLocksOffLeaveNoPriceChangeRateOrPeriodDifference) {
    EconomiClass current;
    current.SetPrecent(run(), values());
    EconomiClass ref;
    ref.SetRef(current, record());
    for (float d :
         {current.DiffHeatPrice(ref), current.DiffElectricalPrice(ref), current.DiffCoolingPrice(ref),
          current.DiffMantinencePrice(ref), current.DiffHeatAlteration(ref),
          current.DiffElectricalAlteration(ref), current.DiffCoolingAlteration(ref),
          current.DiffMantinenceAlteration(ref), current.DiffInterestRate(ref), current.DiffLifeTime(ref)})
        EXPECT_EQ(d, 0);
    // 12000 kWh at 0.5 = 6000 against 5000; 4000 kWh at 1.25 both; no cooling against 800; 900 against 700.
    EXPECT_EQ(current.DiffHeatCost(ref), 1000);
    EXPECT_EQ(current.DiffCoolingCost(ref), -800);
    EXPECT_EQ(current.DiffOpCost(ref), 11900 - 11500);
    EXPECT_EQ(current.DiffHeatEnergy(ref), 2000);
    EXPECT_EQ(current.DiffInvestment(ref), -1500);
}

TEST(EconomiClass, PayBackOnlyAboveAHundredthOfInvestment) {
    struct Case {
        float investment;
        float expected;
    };
    // The other object's present value is 1 above this one's.
    const Case cases[] = {{0.01f, 0}, {0.02f, 50}, {0, 0}, {-5, 0}, {4, 0.25f}};
    for (const Case &c : cases) {
        EconomiClass a, b;
        a.Investment = c.investment;
        a.TotalNuvalue = 100;
        b.TotalNuvalue = 101;
        EXPECT_FLOAT_EQ(a.PayBackTime(b), c.expected) << c.investment;
    }
}

TEST(EconomiClass, PairRefreshedInOrderFromTheRecord) {
    EconomiClass economy, reference;
    ReferenceRecord r = record();
    r.RefPrisfix = 1;
    RefreshEconomyPair(economy, reference, run(), values(), r);
    EXPECT_EQ(economy.HeatCost, 5000);
    EXPECT_EQ(reference.HeatCost, 4800); // 12000 kWh at its own 0.4
    EXPECT_EQ(reference.InterestRate, 5);
}

} // namespace
