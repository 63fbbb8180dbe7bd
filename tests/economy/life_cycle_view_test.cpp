// What the life-cycle-cost window shows of its object, the chart grid, the Enter protocol of the entry
// rows and the fetch from the last run.
#include "economy/life_cycle_view.h"

#include "results/result_support.h"

#include <gtest/gtest.h>

#include <map>

namespace qel {
namespace {

// No program: a number beyond any number is read without asking.
const UnattendedServices kNone;

// Supplies the labels that the expected texts are built from: 7122 gives "Ref" and so "A (Ref)". A
// number outside the table gives "?", so a view that asks for a wrong text fails the comparison.
class Texts : public UserTexts {
public:
    std::string Strings(std::int16_t n) const override {
        static const std::map<int, std::string> t{{7122, "Ref"},   {5621, "Operating"}, {722, "Heat"},
                                                  {715, "El"},     {713, "Cool"},       {712, "Upkeep"},
                                                  {3660, "Total"}, {3661, "PV run"},    {3662, "Yearly"}};
        auto it = t.find(n);
        return it == t.end() ? "?" : it->second;
    }
};

// Column positions for SetForm, 1785 from one alternative to the next: 3600, 5385, 7170 and so on.
// All five are filled, whatever NrCol a test uses.
LcViewInputs inputs() {
    LcViewInputs in;
    in.currency = "SEK";
    in.investName = "Invest";
    for (int i = 0; i < 5; ++i)
        in.descriptRight[static_cast<std::size_t>(i)] = 2100 + 1785 * i + 1500;
    return in;
}

// The expected shape width is 3045 + 1800 × nrCol: 4845, 8445, 12045. The window is 200 wider than
// the shape and another 4000 wider with a chart: 8445 + 200 + 4000 = 12645. With a single
// alternative there is nothing to compare, and the height is 8895 instead of 10680.
struct SizeCase {
    int nrCol, showGraph;
    int shapeWidth, width, height;
    bool hideCompare;
};

TEST(LifeCycleView, TheWindowFollowsTheNumberOfAlternativesAndTheChart) {
    const SizeCase cases[] = {
        {1, 0, 4845, 5045, 8895, true},     {1, 1, 4845, 9045, 8895, true},
        {5, 0, 12045, 12245, 10680, false}, {5, 3, 12045, 16245, 10680, false},
        {3, 2, 8445, 12645, 10680, false},
    };
    for (const SizeCase &k : cases) {
        SCOPED_TRACE(testing::Message() << k.nrCol << " " << k.showGraph);
        MultiCalkyl c;
        c.NrCol = static_cast<std::int16_t>(k.nrCol);
        c.ShowGraph = static_cast<std::int16_t>(k.showGraph);
        c.Calc();
        const LcView v = SetForm(c, inputs(), Texts());
        EXPECT_EQ(v.shapeWidth, k.shapeWidth);
        EXPECT_EQ(v.width, k.width);
        EXPECT_EQ(v.height, k.height);
        EXPECT_EQ(v.hideCompareVisible, k.hideCompare);
        EXPECT_EQ(v.shape45Visible, !k.hideCompare);
        EXPECT_EQ(v.chartVisible, k.showGraph > 0);
        EXPECT_EQ(v.chart.has_value(), k.showGraph > 0);
        if (k.showGraph > 0) {
            EXPECT_EQ(v.chartLeft, k.shapeWidth + 200);
        }
        // The unit text starts where the last alternative in use ends: 7170 for three of them.
        EXPECT_EQ(v.unitLeft, 2100 + 1785 * (k.nrCol - 1) + 1500);
        EXPECT_EQ(v.nrOfSimIndex, k.nrCol - 1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(v.column[static_cast<std::size_t>(i)].descriptVisible, i < k.nrCol) << i;
    }
}

TEST(LifeCycleView, TheReferenceColumnIsNamedAndShowsNoDifferences) {
    MultiCalkyl c;
    c.NrCol = 3;
    c.Calc();
    LcView v = SetForm(c, inputs(), Texts());
    EXPECT_EQ(v.column[0].setReference, "A (Ref)");
    EXPECT_EQ(v.column[0].destcsk, "Ref");
    EXPECT_EQ(v.column[1].setReference, "B");
    EXPECT_EQ(v.column[1].destcsk, "B - A");
    EXPECT_EQ(v.column[2].destcsk, "C - A");
    EXPECT_FALSE(v.column[0][LcResult::PayOff].visible);
    EXPECT_FALSE(v.column[0][LcResult::Refkostnad].visible);
    EXPECT_TRUE(v.column[1][LcResult::PayOff].visible);
    EXPECT_TRUE(v.column[2][LcResult::RefkostnadDrift].visible);
    EXPECT_FALSE(v.column[3][LcResult::PayOff].visible);

    c.NrCol = 4;
    c.Reference = 2;
    // The differences are taken against Reference during Calc, so a changed reference needs a new
    // Calc before the view is built.
    c.Calc();
    v = SetForm(c, inputs(), Texts());
    EXPECT_EQ(v.column[0].destcsk, "A - C");
    EXPECT_EQ(v.column[2].setReference, "C (Ref)");
    EXPECT_FALSE(v.column[2][LcResult::PayOff].visible);
    for (int i : {0, 1, 3})
        EXPECT_TRUE(v.column[static_cast<std::size_t>(i)][LcResult::PayOff].visible) << i;
}

TEST(LifeCycleView, ResultsAreWrittenWithFixedDecimals) {
    MultiCalkyl c;
    // A new object has a heat cost of 1000 a year in every alternative; without it, A's 1500 is
    // the only yearly cost left.
    for (int i = 0; i <= 4; ++i)
        c.setenergivh(i, 0);
    c.setkostnadt(0, 1500);
    c.setInvestCost(1, 6001); // 6000 more, 1500 a year saved: 4 years
    c.Calc();
    LcViewInputs in = inputs();
    LcView v = SetForm(c, in, Texts());
    EXPECT_EQ(v.column[1][LcResult::PayOff].text, "4.0");
    EXPECT_EQ(v.column[1][LcResult::RefkostnadDrift].text, "-1500.00");
    EXPECT_EQ(v.column[0][LcResult::summakostnad].text, "1500.00");
    // The present value is cut to a whole number before it is written with two decimals, hence the
    // zeros.
    EXPECT_EQ(v.column[0][LcResult::nuvarde].text, "6494.00"); // 1500 × 4.3295 = 6494.2
    in.number.decimalSign = ",";
    c.setKalkylränta(0, 2.5F);
    v = SetForm(c, in, Texts());
    // Pay-back divides 6000 by 1500 without using the rate, so the new 2.5 % leaves it at 4,0.
    // Entry rows are not padded to fixed decimals as the results are, which gives 2,5 below.
    EXPECT_EQ(v.column[1][LcResult::PayOff].text, "4,0");
    EXPECT_EQ(v.column[0][LcRow::Kalkylranta].text, "2,5");
}

TEST(LifeCycleView, EnergiesMarkedAsTypedCostsHideTheirBoxes) {
    MultiCalkyl c;
    c.NrCol = 3;
    // Equal prices would hide the price boxes of B and C by themselves; with the option off, the
    // cost marker is the only reason left for B's to be hidden.
    c.EqualEnergyprice = 0;
    // The marker takes the place of the energy, and kostnadE then holds the yearly figure itself
    // instead of a calculated one.
    c.setenergivE(1, MultiCalkyl::kCostTyped);
    c.setkostnadE(1, 300);
    c.setenergivh(0, 250);
    c.setEnergyCostHPrim(0, -1);
    c.Calc();
    const LcView v = SetForm(c, inputs(), Texts());
    const LcColumnView &b = v.column[1];
    EXPECT_FALSE(b[LcRow::energivE].visible);
    EXPECT_FALSE(b[LcRow::EnergyCostE].visible);
    EXPECT_FALSE(b[LcRow::energivE].written);
    EXPECT_TRUE(b.backE);
    EXPECT_TRUE(b[LcRow::kostnadE].visible);
    EXPECT_EQ(b[LcRow::kostnadE].text, "300");
    EXPECT_TRUE(v.column[2][LcRow::EnergyCostE].visible);
    // A heat figure that already is a cost: energy and price boxes of A end hidden.
    EXPECT_FALSE(v.column[0][LcRow::energivh].visible);
    EXPECT_FALSE(v.column[0][LcRow::EnergyCostH].visible);
    EXPECT_FALSE(v.column[0].backH);
}

struct HeatUnitCase {
    float prim0, prim1;
    int nrCol;
    bool unitsShown;
};

// The units are emptied when a column in use has a positive price mode, or when all columns in use
// have a negative one. A mix of -1 and 0 keeps them, since one column still holds MWh. Columns
// beyond NrCol do not count.
TEST(LifeCycleView, HeatUnitsAreEmptiedForFetchedFuelAmountsAndCosts) {
    const HeatUnitCase cases[] = {
        {0, 0, 2, true},    {0, 450, 2, false},                    // a fuel amount priced per its own unit
        {-1, -1, 2, false},                                        // every column in use holds a cost
        {-1, 0, 2, true},   {-1, 0, 1, false},  {0, 450, 1, true}, // column B is not in use
    };
    for (const HeatUnitCase &k : cases) {
        SCOPED_TRACE(testing::Message() << k.prim0 << " " << k.prim1 << " " << k.nrCol);
        MultiCalkyl c;
        c.NrCol = static_cast<std::int16_t>(k.nrCol);
        c.EqualEnergyprice = 0;
        c.setEnergyCostHPrim(0, k.prim0);
        c.setEnergyCostHPrim(1, k.prim1);
        c.Calc();
        const LcView v = SetForm(c, inputs(), Texts());
        EXPECT_EQ(v.heatUnit, k.unitsShown ? "MWh" : "");
        EXPECT_EQ(v.heatPriceUnit, k.unitsShown ? "SEK/kWh" : "");
    }
}

TEST(LifeCycleView, AFuelPriceShowsInTheHeatPriceBox) {
    MultiCalkyl c;
    c.EqualEnergyprice = 0;
    c.setEnergyCostHPrim(1, 450);
    c.setEnergyCostH(1, 0.8F);
    c.Calc();
    const LcView v = SetForm(c, inputs(), Texts());
    // A positive price mode is itself the price and wins over the 0.8 in EnergyCostH. Column A has
    // mode 0 and shows its ordinary price, 1.
    EXPECT_EQ(v.column[1][LcRow::EnergyCostH].text, "450");
    EXPECT_EQ(v.column[0][LcRow::EnergyCostH].text, "1");
}

TEST(LifeCycleView, EqualOptionsShowColumnAOnly) {
    MultiCalkyl c;
    c.NrCol = 3;
    c.EqualEnergyprice = 0;
    c.EqualRealPriceAlternation = 0;
    c.setKalkylränta(0, 6);
    c.setKalkylränta(2, 9);
    // No Calc has run here: SetForm itself copies A's values to the other alternatives and so
    // changes the object it is given. The 9 in column C is replaced by 6.
    LcView v = SetForm(c, inputs(), Texts());
    EXPECT_FLOAT_EQ(c.Kalkylränta(2), 6);
    EXPECT_FALSE(v.column[1][LcRow::Kalkylranta].visible);
    EXPECT_FALSE(v.column[2][LcRow::Kalkylperiod].visible);
    EXPECT_TRUE(v.column[2][LcRow::EnergyCostH].visible);
    EXPECT_TRUE(v.column[2][LcRow::EnergiprisokningH].visible);
    // A row that shows only column A starts 700 further left. The rate caption is at 0 while the
    // rate is shared and at 700 when it is not; the price row goes from 2100 to 1400 when prices
    // become shared.
    EXPECT_EQ(v.rateCaptionLeft, 0);
    EXPECT_EQ(v.priceLeft, 2100);
    EXPECT_EQ(v.priceCaptionLeft, 700);
    EXPECT_EQ(v.changeLeft, 2100);

    c.EqualEnergyprice = 1;
    c.EqualRänta = 0;
    c.setEnergyCostC(0, 0.3F);
    v = SetForm(c, inputs(), Texts());
    EXPECT_FLOAT_EQ(c.EnergyCostC(4), 0.3F);
    EXPECT_FALSE(v.column[1][LcRow::EnergyCostC].visible);
    EXPECT_TRUE(v.column[0][LcRow::EnergyCostC].visible);
    EXPECT_TRUE(v.column[2][LcRow::Kalkylranta].visible);
    EXPECT_EQ(v.priceLeft, 1400);
    EXPECT_EQ(v.rateCaptionLeft, 700);
}

TEST(LifeCycleView, TheProgramPricesApplyToEveryAlternativeWhenSet) {
    MultiCalkyl c;
    c.EqualEnergyprice = 0;
    c.setEnergyCostHPrim(3, 450);
    c.setEnergyCostE(2, 9);
    LcViewInputs in = inputs();
    // With costSame at 1 the program's prices overrule the object: SetForm writes them into all
    // five alternatives, used or not, and sets every price mode to 0, so the fuel price of 450 in
    // column 3 is dropped.
    in.costSame = 1;
    in.energyCostHeat = 0.7F;
    in.energyCostElectr = 1.2F;
    in.energyCostCool = 0.4F;
    const LcView v = SetForm(c, in, Texts());
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(c.EnergyCostH(i), 0.7F);
        EXPECT_FLOAT_EQ(c.EnergyCostHPrim(i), 0);
        EXPECT_FLOAT_EQ(c.EnergyCostE(i), 1.2F);
        EXPECT_FLOAT_EQ(c.EnergyCostC(i), 0.4F);
    }
    EXPECT_TRUE(v.equalEnergypriceLocked);
    EXPECT_FALSE(v.column[0][LcRow::EnergyCostH].enabled);
    EXPECT_EQ(v.column[0][LcRow::EnergyCostE].text, "1.2");
}

// std::get throws when the cell holds the other type, so a number where a label belongs fails the
// test instead of being converted. The same goes for value() below.
std::string text(const ChartDataArray &g, int r, int c) {
    return std::get<std::string>(g.at(r, c));
}
double value(const ChartDataArray &g, int r, int c) {
    return std::get<double>(g.at(r, c));
}

TEST(LifeCycleChart, TotalPresentValuesStackOperatingCostsUnderTheInvestment) {
    MultiCalkyl c;
    c.NrCol = 3;
    c.ShowGraph = 1;
    c.setDescript(0, "Base");
    c.setDescript(1, "2020");
    c.setDescript(2, "");
    c.setkostnadt(1, 500);
    c.setInvestCost(2, 800);
    c.Calc();
    const ChartDataArray g = LifeCycleChartGrid(c, "Invest", Texts());
    // Row 0 holds the series names and column 0 the names of the alternatives, so the figures
    // start at 1, 1.
    ASSERT_EQ(g.lastRow(), 3);
    ASSERT_EQ(g.lastColumn(), 2);
    EXPECT_EQ(text(g, 0, 0), "*");
    EXPECT_EQ(text(g, 0, 1), "Operating");
    EXPECT_EQ(text(g, 0, 2), "Invest");
    EXPECT_EQ(text(g, 1, 0), "Base");
    EXPECT_EQ(text(g, 2, 0), "2020 "); // a description that reads as a number
    EXPECT_EQ(text(g, 3, 0), "");
    EXPECT_DOUBLE_EQ(value(g, 1, 1), 4329);
    // Heat and the other yearly cost are cut to whole numbers separately and then added, giving
    // 6493; the same 1500 valued in one go would give 6494.
    EXPECT_DOUBLE_EQ(value(g, 2, 1), 4329 + 2164); // 500 × 4.3295 = 2164.7
    EXPECT_DOUBLE_EQ(value(g, 3, 2), 800);

    ChartModel chart;
    DrawChart(c, chart, "Invest", Texts());
    EXPECT_EQ(chart.rowCount(), 3);
    EXPECT_EQ(chart.columnCount(), 2);
    EXPECT_TRUE(chart.stacking);
    EXPECT_TRUE(chart.showLegend);
    EXPECT_EQ(chart.chartType, ChartType::Bar2D);
    EXPECT_TRUE(chart.valueScale.Auto);
    EXPECT_EQ(chart.series(1).fillColor, (ChartColor{255, 128, 128})); // 8421631
    EXPECT_EQ(chart.series(2).fillColor, (ChartColor{255, 255, 192})); // 12648447
    EXPECT_EQ(chart.series(2).edgeColor, (ChartColor{0, 0, 0}));
}

TEST(LifeCycleChart, ByKindOfCost) {
    MultiCalkyl c;
    c.NrCol = 1;
    c.ShowGraph = 2;
    c.setDescript(0, "Villa");
    c.setenergivE(0, MultiCalkyl::kCostTyped);
    c.setkostnadE(0, 200);
    c.Calc();
    ChartDataArray g = LifeCycleChartGrid(c, "Invest", Texts());
    ASSERT_EQ(g.lastRow(), 1);
    ASSERT_EQ(g.lastColumn(), 5);
    EXPECT_EQ(text(g, 1, 0), "PV run"); // one alternative: the choice's own name
    EXPECT_EQ(text(g, 0, 1), "Heat");
    EXPECT_EQ(text(g, 0, 4), "Upkeep");
    EXPECT_EQ(text(g, 0, 5), "Invest");
    EXPECT_DOUBLE_EQ(value(g, 1, 1), 4329);
    // 865.9 is cut, not rounded.
    EXPECT_DOUBLE_EQ(value(g, 1, 2), 865); // the typed 200 a year × 4.3295
    ChartModel chart;
    DrawChart(c, chart, "Invest", Texts());
    const ChartColor fills[] = {
        {255, 128, 128}, {128, 255, 128}, {128, 255, 255}, {224, 224, 224}, {255, 255, 192}};
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(chart.series(s).fillColor, fills[s - 1]) << s;

    c.ShowGraph = 3;
    // No new Calc is needed between the two charts: ShowGraph picks which of the calculated
    // figures fill the grid, here the yearly costs instead of the present values.
    g = LifeCycleChartGrid(c, "Invest", Texts());
    EXPECT_EQ(text(g, 1, 0), "Yearly");
    EXPECT_DOUBLE_EQ(value(g, 1, 1), 1000);
    EXPECT_DOUBLE_EQ(value(g, 1, 2), 200);
    EXPECT_DOUBLE_EQ(value(g, 1, 5), 1);
}

TEST(LifeCycleEntry, EveryRowReadsEitherDecimalSign) {
    for (int r = 0; r < kLcRowCount; ++r) {
        const LcRow row = static_cast<LcRow>(r);
        SCOPED_TRACE(r);
        // A new object for each row, because a cost typed in one row replaces the energy of
        // another.
        MultiCalkyl c;
        // Off, so that the entries in columns 2, 3 and 4 do not spread over one another.
        c.EqualEnergyprice = 0;
        c.EqualRealPriceAlternation = 0;
        LcSavedEnergies saved{};
        AcceptEntry(c, saved, row, 2, "2,5", kNone.services);
        EXPECT_FLOAT_EQ(lcRowValue(c, row, 2), 2.5F);
        AcceptEntry(c, saved, row, 3, "2.5", kNone.services);
        EXPECT_FLOAT_EQ(lcRowValue(c, row, 3), 2.5F);
        AcceptEntry(c, saved, row, 4, "", kNone.services);
        EXPECT_FLOAT_EQ(lcRowValue(c, row, 4), 0);
    }
}

TEST(LifeCycleEntry, ATypedHeatCostKeepsTheEnergyForTheBackButton) {
    MultiCalkyl c;
    LcSavedEnergies saved{};
    c.setenergivh(1, 120);
    // Typing a cost moves the energy, 120, into saved and leaves the marker in its place.
    AcceptEntry(c, saved, LcRow::kostnadh, 1, "5000", kNone.services);
    EXPECT_FLOAT_EQ(c.energivh(1), MultiCalkyl::kCostTyped);
    EXPECT_FLOAT_EQ(saved[1].heat, 120);
    c.Calc();
    EXPECT_FLOAT_EQ(c.kostnadh(1), 5000);
    // The energy field holds the marker by now, not an amount. Saving it a second time would lose
    // the 120 that RestoreEnergy needs.
    AcceptEntry(c, saved, LcRow::kostnadh, 1, "6000", kNone.services);
    EXPECT_FLOAT_EQ(saved[1].heat, 120);
    RestoreEnergy(c, saved, LcKind::heat, 1);
    EXPECT_FLOAT_EQ(c.energivh(1), 120);
    c.Calc();
    EXPECT_FLOAT_EQ(c.kostnadh(1), 120000); // 1 per kWh again
    const LcView v = SetForm(c, inputs(), Texts());
    EXPECT_TRUE(v.column[1][LcRow::energivh].visible);
    EXPECT_FALSE(v.column[1].backH);
}

TEST(LifeCycleEntry, APriceSpreadsOnlyWithEqualPrices) {
    MultiCalkyl c;
    LcSavedEnergies saved{};
    c.EqualEnergyprice = 0;
    c.setEnergyCostE(2, 0.9F);
    AcceptEntry(c, saved, LcRow::EnergyCostH, 2, "0.6", kNone.services);
    EXPECT_FLOAT_EQ(c.EnergyCostH(0), 1);
    EXPECT_FLOAT_EQ(c.EnergyCostH(2), 0.6F);
    c.EqualEnergyprice = 1;
    // The spread starts from the column typed in, not from A, and takes more than the typed price:
    // C's electricity price of 0.9 goes along with the heat price of 0.5.
    AcceptEntry(c, saved, LcRow::EnergyCostH, 2, "0.5", kNone.services);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(c.EnergyCostH(i), 0.5F) << i;
        EXPECT_FLOAT_EQ(c.EnergyCostE(i), 0.9F) << i;
    }
    AcceptEntry(c, saved, LcRow::EnergiprisokningC, 0, "3", kNone.services);
    EXPECT_FLOAT_EQ(c.EnergiprisökningC(4), 3);
}

// The figures are Wh per square metre, so each is multiplied by the heated area: 80000 × 150 is 12
// MWh. The list of heat units stays empty, and the cases that need units add their own.
LcRunFigures run() {
    LcRunFigures r;
    r.heatedArea = 150;
    r.elTotal = 12345.6; // × 150 m² = 1851.84 kWh
    r.coolMachDi = 1000; // with the water-cooled machines 1500 Wh/m²: 225 kWh
    r.coolMachWaterDi = 500;
    r.totalHeat = 80000; // 12000 kWh
    return r;
}

TEST(LifeCycleFetch, NetUseOfTheBuilding) {
    MultiCalkyl c;
    c.FetchOption = 0;
    c.setEnergyCostH(0, 0.7F);
    c.setEnergyCostH(4, 0.3F);
    LcPendingSettings pending;
    ASSERT_TRUE(FetchRunFigures(c, 2, run(), 0, 0, pending).fetched);
    // 1.85184 MWh is cut to three decimals; rounding would give 1.852.
    EXPECT_FLOAT_EQ(c.energivE(2), 1.851F);
    EXPECT_FLOAT_EQ(c.energivC(2), 0.225F);
    EXPECT_FLOAT_EQ(c.energivh(2), 12);
    EXPECT_FLOAT_EQ(c.EnergyCostH(2), 0.7F); // column A's price with equal prices
    // An empty optional means that the fetch asks for no change of that program setting.
    EXPECT_FALSE(pending.costSame.has_value());
    EXPECT_FALSE(pending.energyCostHeat.has_value());
}

TEST(LifeCycleFetch, HeatProductionWithNoOneOrThreeUnits) {
    LcPendingSettings pending;
    {
        MultiCalkyl c;
        c.setenergivE(1, 7);
        // Without any heat unit the fetch gives up before writing: electricity keeps its 7 and
        // heat the 1 of a new object.
        EXPECT_FALSE(FetchRunFigures(c, 1, run(), 1, 0.9F, pending).fetched);
        EXPECT_FLOAT_EQ(c.energivE(1), 7);
        EXPECT_FLOAT_EQ(c.energivh(1), 1);
        EXPECT_FALSE(pending.costSame || pending.energyCostHeat);
    }
    {
        MultiCalkyl c;
        c.EqualEnergyprice = 0;
        LcRunFigures r = run();
        // The unit name matches whatever its case, and 50000 kWh becomes 50 MWh. The unit's own
        // price, 2, is not used; the price passed in is.
        r.units = {{50000, "KWh", 2}};
        ASSERT_TRUE(FetchRunFigures(c, 1, r, 1, 0.9F, pending).fetched);
        EXPECT_FLOAT_EQ(c.energivh(1), 50);
        EXPECT_FLOAT_EQ(c.EnergyCostH(1), 0.9F); // the program's price
        EXPECT_FLOAT_EQ(*pending.energyCostHeat, 0.9F);
        EXPECT_FALSE(pending.costSame.has_value());
    }
    {
        MultiCalkyl c;
        LcRunFigures r = run();
        // A single unit not measured in kWh keeps its amount, 1000, and its price of 12 goes into
        // the price mode, so the cost is 12 × 1000. Such a price belongs to one column only, so
        // equal prices are switched off in the object and costSame is set to 0 in pending.
        r.units = {{1000, "liter", 12}};
        // Emptied because the block above left a heat price in it.
        pending = {};
        ASSERT_TRUE(FetchRunFigures(c, 0, r, 0, 0.9F, pending).fetched);
        EXPECT_FLOAT_EQ(c.energivh(0), 1000);
        EXPECT_FLOAT_EQ(c.EnergyCostHPrim(0), 12);
        EXPECT_FLOAT_EQ(c.EqualEnergyprice, 0);
        EXPECT_EQ(*pending.costSame, 0);
        c.Calc();
        EXPECT_FLOAT_EQ(c.kostnadh(0), 12000);
    }
    {
        MultiCalkyl c;
        LcRunFigures r = run();
        // Amounts in different units cannot be added, so the fetch sums money: 10.5 × 1 + 20 × 1 +
        // 400 × 0 = 30.5. The half goes up to 31; rounding to even would give 30.
        r.units = {{10.5, "m3", 1}, {20, "kWh", 1}, {400, "kg", 0}};
        pending = {};
        ASSERT_TRUE(FetchRunFigures(c, 3, r, 1, 0.9F, pending).fetched);
        EXPECT_FLOAT_EQ(c.energivh(3), 31); // 30.5 yearly cost, rounded
        EXPECT_FLOAT_EQ(c.EnergyCostH(3), 1);
        // Marks the heat figure as a finished yearly cost, so Calc takes the 31 as it stands and
        // does not multiply it by 1000 as it would MWh.
        EXPECT_FLOAT_EQ(c.EnergyCostHPrim(3), -1);
        EXPECT_FLOAT_EQ(c.EqualEnergyprice, 0);
        EXPECT_EQ(*pending.costSame, 0);
        EXPECT_FALSE(pending.energyCostHeat.has_value());
        c.Calc();
        EXPECT_FLOAT_EQ(c.kostnadh(3), 31);
        EXPECT_FLOAT_EQ(c.energivE(3), 1.851F);
    }
}

} // namespace
} // namespace qel
