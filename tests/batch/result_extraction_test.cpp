// The result extraction of one case: energies per kind, their costs at their own prices, the savings
// against the start case and the profitability, each figure worked out by hand from the energies given.
#include "analysis/total_analys_class.h"
#include "batch/analysis_figures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qel;

// The start building: lighting, pumps, extra electricity and fans 10 000 kWh, cooling machines 2 000,
// electric units 3 000, other units (district heat) 20 000, cooling 4 000, no solar cells.
CaseEnergyParts start() {
    CaseEnergyParts e;
    e.lightAuxExtraFan = 10000;
    e.coolingMachines = 2000;
    e.unitsElectric = 3000;
    e.unitsOther = 20000;
    e.cooling = 4000;
    e.floorArea = 1000;
    return e;
}

struct Extraction : ::testing::Test {
    void SetUp() override {
        a = TotalAnalysClass::New();
        a.PrisEl = 1.0f;
        a.PrisVärme = 0.8f;
        a.PrisKyla = 0.5f;
        a.AntalÅtgärder = 3;
        a.ÅtgärdAt(1).typ = 2;  // an envelope measure
        a.ÅtgärdAt(2).typ = 14; // solar cells
        a.ÅtgärdAt(3).typ = 15; // person heat
        terms.runningCostChange = [this](const TotalAnalysClass &, int m) { return running[m]; };
        cases.assign(2, {});
        chosen.assign(5, 0);
        order.assign(5, 0);
    }
    const CaseFigures &row(int r, float c, const CaseEnergyParts &e, const CaseEnergyParts &s = start()) {
        cases.assign(2, {});
        SetResultat(a, terms, cases, chosen, 0, 0, 0, 0, s, order);
        SetResultat(a, terms, cases, chosen, 1, 0, c, r, e, order);
        return cases[1];
    }
    TotalAnalysClass a;
    MeasureTerms terms;
    float running[4] = {0, 0, 0, 0};
    std::vector<CaseFigures> cases;
    std::vector<std::int16_t> chosen, order;
};

TEST_F(Extraction, TheStartCasePricesEachKindAtItsOwnPrice) {
    CaseEnergyParts e = start();
    cases.assign(1, {});
    SetResultat(a, terms, cases, chosen, 0, 0, 0, 0, e, order);
    const CaseFigures &c = cases[0];
    // Cooling not counted: the cooling machines' electricity is.
    EXPECT_FLOAT_EQ(c.EnergiResult[1], 10000 + 2000 + 3000);
    EXPECT_FLOAT_EQ(c.EnergiResult[2], 20000);
    EXPECT_FLOAT_EQ(c.EnergiResult[3], 0);
    EXPECT_FLOAT_EQ(c.EnergiResult[0], 35000);
    EXPECT_FLOAT_EQ(c.DriftKostnad[1], 15000);
    EXPECT_FLOAT_EQ(c.DriftKostnad[2], 16000); // heat at 0.8, not at the electricity price
    EXPECT_FLOAT_EQ(c.DriftKostnad[0], 31000);
    // Cooling counted: the cooling energy is, the machines' electricity is not.
    e.coolingCounted = true;
    SetResultat(a, terms, cases, chosen, 0, 0, 0, 0, e, order);
    EXPECT_FLOAT_EQ(c.EnergiResult[1], 13000);
    EXPECT_FLOAT_EQ(c.EnergiResult[3], 4000);
    EXPECT_FLOAT_EQ(c.DriftKostnad[3], 2000);
    EXPECT_FLOAT_EQ(c.DriftKostnad[0], 13000 + 16000 + 2000);
}

TEST_F(Extraction, CasesOfTheEdges) {
    struct Case {
        const char *what;
        int measure;
        float cost;
        float runningChange;
        float lightAuxExtraFan, unitsOther; // the case's own energies; the rest as the start
        float savedEl, savedHeat, saving, profitability;
    };
    // Start: electricity 15 000 at 1, heat 20 000 at 0.8. Each kind's saving is signed and the money
    // saving is their priced sum, so a kind that rises is charged against the kinds that fall.
    const Case table[] = {
        {"heat saved, priced as heat", 1, 1000, 0, 10000, 18000, 0, 2000, 1600, 1.6f},
        {"more electricity is charged against the heat saved", 1, 1000, 0, 11000, 18000, -1000, 2000, 600,
         0.6f},
        {"more electricity than the heat saved is worth loses money", 1, 1000, 0, 12000, 18000, -2000, 2000,
         -400, -0.4f},
        {"the running-cost change is taken off", 1, 1000, 100, 10000, 18000, 0, 2000, 1500, 1.5f},
        {"electricity saved", 1, 2000, 0, 9000, 20000, 1000, 0, 1000, 0.5f},
        {"a free measure that saves", 1, 0, 0, 10000, 18000, 0, 2000, 1600, 9999},
        {"a free measure that saves nothing", 1, 0, 0, 10000, 20000, 0, 0, 0, 0},
        {"a free measure that only costs to run", 1, 0, 50, 10000, 20000, 0, 0, -50, 0},
        {"a free measure whose kinds together cost", 1, 0, 0, 12000, 18000, -2000, 2000, -400, 0},
    };
    for (const Case &t : table) {
        SCOPED_TRACE(t.what);
        running[t.measure] = t.runningChange;
        CaseEnergyParts e = start();
        e.lightAuxExtraFan = t.lightAuxExtraFan;
        e.unitsOther = t.unitsOther;
        const CaseFigures &c = row(t.measure, t.cost, e);
        EXPECT_FLOAT_EQ(c.EnergiBesparing[1], t.savedEl);
        EXPECT_FLOAT_EQ(c.EnergiBesparing[2], t.savedHeat);
        EXPECT_FLOAT_EQ(c.EnergiBesparing[0], t.savedEl + t.savedHeat);
        EXPECT_FLOAT_EQ(c.Besparing[1], t.savedEl * 1.0f);
        EXPECT_FLOAT_EQ(c.Besparing[2], t.savedHeat * 0.8f);
        EXPECT_FLOAT_EQ(c.Besparing[0], t.saving);
        EXPECT_FLOAT_EQ(c.Lönsamhet, t.profitability);
        if (t.cost == 0) {
            EXPECT_FLOAT_EQ(c.IntRänta, t.profitability);
        }
        // The case keeps its higher energy where a kind went up.
        EXPECT_FLOAT_EQ(c.EnergiResult[1], t.lightAuxExtraFan + 2000 + 3000);
        running[t.measure] = 0;
    }
}

TEST_F(Extraction, AGroupIsChargedTheRunningCostsOfAllItsMembers) {
    // Measures 1 and 3 are one combination group and cost 1 000 and 250 kr a year to run; measure 2 stands
    // alone at 40 kr. Heat saved 2 000 kWh at 0.8 kr: 1 600 kr, less what the position's measures cost.
    for (int m = 1; m <= 3; ++m)
        a.ÅtgärdAt(m).SkallGrupp = a.ÅtgärdAt(m).KombinationsIndex = 0;
    a.ÅtgärdAt(1).KombinationsIndex = 1;
    a.ÅtgärdAt(3).KombinationsIndex = 1;
    running[1] = 1000;
    running[2] = 40;
    running[3] = 250;
    CaseEnergyParts e = start();
    e.unitsOther = 18000;
    struct Case {
        int measure;
        float saving;
    } table[] = {{1, 1600 - 1000 - 250}, {3, 1600 - 1000 - 250}, {2, 1600 - 40}};
    for (const Case &t : table) {
        SCOPED_TRACE(t.measure);
        EXPECT_FLOAT_EQ(row(t.measure, 1000, e).Besparing[0], t.saving);
    }
    // A must-group is charged as it is invested in: every member.
    a.ÅtgärdAt(1).KombinationsIndex = a.ÅtgärdAt(3).KombinationsIndex = 0;
    a.ÅtgärdAt(2).SkallGrupp = a.ÅtgärdAt(3).SkallGrupp = 4;
    EXPECT_FLOAT_EQ(row(2, 1000, e).Besparing[0], 1600 - 40 - 250);
    EXPECT_FLOAT_EQ(row(1, 1000, e).Besparing[0], 1600 - 1000);
}

TEST_F(Extraction, AManualMeasureEntersItsSavings) {
    TotalAnalysÅtgärdClass &m = a.ÅtgärdAt(1);
    m.typ = 1;
    struct Case {
        const char *way, *value;
        float electricity;
    } table[] = {{"0", "10", 13500}, {"1", "30", 0}, {"2", "5", 10000}, {"9", "5", 15000}};
    for (const Case &t : table) {
        SCOPED_TRACE(t.way);
        m.SetData(6, t.way);
        m.SetData(2, t.value);
        const CaseFigures &c = row(1, 1000, start());
        EXPECT_FLOAT_EQ(c.EnergiResult[1], t.electricity);
        EXPECT_FLOAT_EQ(c.EnergiBesparing[1], 15000 - t.electricity);
    }
}

TEST_F(Extraction, TheCellsProductionIsTakenOffInEveryCaseWhoseBuildingHoldsThem) {
    // A building with cells that give 500 kWh, whatever the case's measure: the cell measure itself, a
    // later position's measure on the building that holds the cells, or none.
    CaseEnergyParts cells = start();
    cells.solarCells = 500;
    for (int r : {2, 1, 3, 0}) {
        SCOPED_TRACE(r);
        EXPECT_FLOAT_EQ(row(r, 1000, cells).EnergiResult[1], 15000 - 500);
    }
    // Put in by the case: saved against a start without them; kept by a later case: no saving of it.
    EXPECT_FLOAT_EQ(row(2, 1000, cells).EnergiBesparing[1], 500);
    EXPECT_FLOAT_EQ(row(1, 1000, cells, cells).EnergiBesparing[1], 0);
    EXPECT_FLOAT_EQ(row(1, 1000, start()).EnergiResult[1], 15000);
}

TEST_F(Extraction, AnAlmostFreeMeasureIsScaledNotDivided) {
    CaseEnergyParts e = start();
    e.unitsOther = 18000;
    const CaseFigures &c = row(1, 0.000005f, e);
    EXPECT_FLOAT_EQ(c.Lönsamhet, 1600 * 1e20f);
    EXPECT_FLOAT_EQ(c.kostnad, 0.000005f);
}

} // namespace
