/*
 * Stands between the life-cycle calculation and its window: it turns a MultiCalkyl into a plain
 * description of boxes, texts, positions and chart, and takes typed entries and run figures back
 * into it. SetForm builds the whole view in steps, and later steps override visibility and sizes
 * set by earlier ones, so their order matters. It shows the results of the last Calc and does not
 * calculate itself, though it does write shared prices and equal values into the object.
 * AcceptEntry, RestoreEnergy and FetchRunFigures change inputs only, so a Calc must follow before
 * the results agree with them.
 */
#include "economy/life_cycle_view.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "results/result_support.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qel {

namespace {

using Getter = float (MultiCalkyl::*)(int) const;
using Setter = void (MultiCalkyl::*)(int, float);
struct RowAccess {
    Getter get;
    Setter set;
};
// The position in this table is the numeric value of the LcRow, so the entries must stay in the
// order of that enumeration. A swapped pair would still compile and would send entries to the
// wrong input.
constexpr std::array<RowAccess, kLcRowCount> kRows{{
    {&MultiCalkyl::energivh, &MultiCalkyl::setenergivh},
    {&MultiCalkyl::EnergyCostH, &MultiCalkyl::setEnergyCostH},
    {&MultiCalkyl::EnergiprisökningH, &MultiCalkyl::setEnergiprisökningH},
    {&MultiCalkyl::kostnadh, &MultiCalkyl::setkostnadh},
    {&MultiCalkyl::energivE, &MultiCalkyl::setenergivE},
    {&MultiCalkyl::EnergyCostE, &MultiCalkyl::setEnergyCostE},
    {&MultiCalkyl::EnergiprisökningE, &MultiCalkyl::setEnergiprisökningE},
    {&MultiCalkyl::kostnadE, &MultiCalkyl::setkostnadE},
    {&MultiCalkyl::energivC, &MultiCalkyl::setenergivC},
    {&MultiCalkyl::EnergyCostC, &MultiCalkyl::setEnergyCostC},
    {&MultiCalkyl::EnergiprisökningC, &MultiCalkyl::setEnergiprisökningC},
    {&MultiCalkyl::kostnadC, &MultiCalkyl::setkostnadC},
    {&MultiCalkyl::EnergiprisökningF, &MultiCalkyl::setEnergiprisökningF},
    {&MultiCalkyl::kostnadt, &MultiCalkyl::setkostnadt},
    {&MultiCalkyl::Kalkylränta, &MultiCalkyl::setKalkylränta},
    {&MultiCalkyl::Kalkylperiod, &MultiCalkyl::setKalkylperiod},
    {&MultiCalkyl::InvestCost, &MultiCalkyl::setInvestCost},
}};

std::string letter(int column) {
    return std::string(1, static_cast<char>('A' + column));
}

bool readsAsNumber(const std::string &text) {
    return WholeNumber(text).has_value();
}

// Text and flag are set together, so a box that was given a text can be told from one that was
// passed over, such as the energy box of a directly typed cost.
void writeBox(LcBox &b, std::string text) {
    b.text = std::move(text);
    b.written = true;
}

std::string numText(const LcViewInputs &in, float x) {
    return vb::CStr(x, in.number.decimalSign);
}

std::string fixedText(const LcViewInputs &in, float x, const char *pattern) {
    return Format(x, pattern, in.number);
}

// Column i's boxes from the calculation; the prices made equal first when they are kept the same.
void fillColumn(MultiCalkyl &calc, const LcViewInputs &in, int i, const std::string &refWord,
                LcColumnView &c) {
    const int ref = calc.Reference;
    // With the program's prices in force the calculation object itself is changed, not just the
    // texts. Setting the primary price to 0 also makes Calc use the ordinary heat price again. The
    // results written further down still come from the last Calc.
    if (in.costSame == 1) {
        calc.setEnergyCostH(i, in.energyCostHeat);
        calc.setEnergyCostHPrim(i, 0);
        calc.setEnergyCostE(i, in.energyCostElectr);
        calc.setEnergyCostC(i, in.energyCostCool);
    }
    c.descript = calc.Descript(i);

    // A typed heat cost has no energy or price to show. The heat price text is not written here,
    // because fillHeatPrices chooses between the ordinary and the primary price later.
    const bool heatGiven = calc.energivh(i) != MultiCalkyl::kCostTyped;
    c[LcRow::energivh].visible = heatGiven;
    c[LcRow::EnergyCostH].visible = heatGiven;
    if (heatGiven)
        writeBox(c[LcRow::energivh], numText(in, calc.energivh(i)));
    // The way back to a calculated cost is offered only while the cost is typed; RestoreEnergy
    // does the matching change.
    c.backH = !heatGiven;
    writeBox(c[LcRow::EnergiprisokningH], numText(in, calc.EnergiprisökningH(i)));
    writeBox(c[LcRow::kostnadh], numText(in, calc.kostnadh(i)));

    const bool elGiven = calc.energivE(i) != MultiCalkyl::kCostTyped;
    c[LcRow::energivE].visible = c[LcRow::EnergyCostE].visible = elGiven;
    if (elGiven) {
        writeBox(c[LcRow::energivE], numText(in, calc.energivE(i)));
        writeBox(c[LcRow::EnergyCostE], numText(in, calc.EnergyCostE(i)));
    }
    c.backE = !elGiven;
    writeBox(c[LcRow::EnergiprisokningE], numText(in, calc.EnergiprisökningE(i)));
    writeBox(c[LcRow::kostnadE], numText(in, calc.kostnadE(i)));

    const bool coolGiven = calc.energivC(i) != MultiCalkyl::kCostTyped;
    c[LcRow::energivC].visible = c[LcRow::EnergyCostC].visible = coolGiven;
    if (coolGiven) {
        writeBox(c[LcRow::energivC], numText(in, calc.energivC(i)));
        writeBox(c[LcRow::EnergyCostC], numText(in, calc.EnergyCostC(i)));
    }
    c.backC = !coolGiven;
    writeBox(c[LcRow::EnergiprisokningC], numText(in, calc.EnergiprisökningC(i)));
    writeBox(c[LcRow::kostnadC], numText(in, calc.kostnadC(i)));

    writeBox(c[LcRow::kostnadt], numText(in, calc.kostnadt(i)));
    writeBox(c[LcRow::EnergiprisokningF], numText(in, calc.EnergiprisökningF(i)));
    writeBox(c[LcRow::Kalkylranta], numText(in, calc.Kalkylränta(i)));
    writeBox(c[LcRow::Kalkylperiod], numText(in, calc.Kalkylperiod(i)));
    writeBox(c[LcRow::InvestCost], numText(in, calc.InvestCost(i)));

    // Results get a fixed number of decimals, unlike the inputs above, which are written with the
    // digits they hold so that an entry is shown unrounded.
    writeBox(c[LcResult::summakostnad], fixedText(in, calc.SummaKostnad(i), "0.00"));
    writeBox(c[LcResult::nuvarde], fixedText(in, calc.NuvärdeDrift(i), "0.00"));
    writeBox(c[LcResult::NuvardeTotalt], fixedText(in, calc.NuvärdeTotal(i), "0.00"));
    writeBox(c[LcResult::RefkostnadDrift], fixedText(in, calc.DiffKostnadDrift(i), "0.00"));
    writeBox(c[LcResult::RefkostnadNuDrift], fixedText(in, calc.DiffNuvärdeDrift(i), "0.00"));
    writeBox(c[LcResult::RefkostnadInvest], fixedText(in, calc.DiffInvest(i), "0.00"));
    writeBox(c[LcResult::Refkostnad], fixedText(in, calc.DiffNuvärdeTotal(i), "0.00"));
    writeBox(c[LcResult::PayOff], fixedText(in, calc.PayOffTime(i), "0.0"));

    // With A as reference, A is headed by its letter and the reference word, and B by "B - A". The
    // reference's own differences are zero by definition, so those boxes are hidden.
    const bool isRef = i == ref;
    if (isRef) {
        c.setReference = letter(i) + " (" + refWord + ")";
        c.destcsk = refWord;
    } else {
        c.setReference = letter(i);
        c.destcsk = letter(i) + " - " + letter(ref);
    }
    for (LcResult r : {LcResult::RefkostnadDrift, LcResult::RefkostnadNuDrift, LcResult::RefkostnadInvest,
                       LcResult::Refkostnad, LcResult::PayOff})
        c[r].visible = !isRef;
}

// Runs after every column has been filled, since fillColumn sets some boxes visible without
// looking at the number of columns in use. The later steps touch only columns below n, so what is
// hidden here stays hidden.
void hideUnusedColumns(LcView &v, int n) {
    // Columns past those in use are hidden whole.
    for (int i = n; i <= 4; ++i) {
        LcColumnView &c = v.column[static_cast<std::size_t>(i)];
        c.descriptVisible = c.setDataVisible = c.setReferenceVisible = c.destcskVisible = false;
        for (LcBox &b : c.input)
            b.visible = false;
        for (LcBox &b : c.result)
            b.visible = false;
        c.backH = c.backE = c.backC = false;
    }
}

// The form's size and the chart beside it when the chart is shown.
void placeFormAndChart(LcView &v, const MultiCalkyl &calc, const LcViewInputs &in, const UserTexts &texts) {
    // At least one alternative must be in use, as n - 1 picks the last column, whose right edge
    // places the units and the help buttons.
    const int n = calc.NrCol;
    v.unitLeft = in.descriptRight.at(static_cast<std::size_t>(n - 1));
    v.helpLeft = v.unitLeft + 100;
    // Three alternatives give 1800 * 3 + 3045 = 8445, and a form width of 8645 before any chart is
    // added.
    v.shapeWidth = 1800 * n + 3045;
    v.width = v.shapeWidth + 200;
    v.height = 10680;

    v.graphView = calc.ShowGraph;
    // The chart is built only when it is shown; for 0 or less no chart model is created.
    if (calc.ShowGraph < 1) {
        v.chartVisible = false;
    } else {
        v.chart.emplace();
        DrawChart(calc, *v.chart, in.investName, texts);
        v.chartVisible = true;
        // The chart begins where the form ended, so its left edge must be taken before the width
        // grows: 8645 becomes the left edge and 12645 the new width.
        v.chartLeft = v.width;
        v.width += 4000;
    }
}

// Values the user keeps equal in every column are shown once, in the first column.
void joinEqualColumns(LcView &v, MultiCalkyl &calc, const LcViewInputs &in) {
    const int n = calc.NrCol;
    // Hides or shows the given rows in the second and later columns in use. The first column is
    // left alone, as it carries the shared value.
    auto joinColumns = [&](bool on, std::initializer_list<LcRow> rows) {
        for (int i = 1; i <= n - 1; ++i)
            for (LcRow r : rows)
                v.column[static_cast<std::size_t>(i)][r].visible = !on;
    };
    // The copy runs after fillColumn wrote the texts, so the other columns may hold old texts.
    // That does no harm, because the same option hides those boxes and the first column is the
    // source of the copy.
    const bool period = vb::isOn(calc.EqualPeriod);
    if (period)
        calc.SetSameEqualPeriod(0);
    joinColumns(period, {LcRow::Kalkylperiod});
    v.periodLeft = 2300;
    v.periodCaptionLeft = period ? 0 : 700;

    const bool rate = vb::isOn(calc.EqualRänta);
    if (rate)
        calc.SetSameEqualRänta(0);
    joinColumns(rate, {LcRow::Kalkylranta});
    v.rateLeft = 2300;
    v.rateCaptionLeft = rate ? 0 : 700;

    const bool change = vb::isOn(calc.EqualRealPriceAlternation);
    if (change)
        calc.SetSameEqualRealPriceAlternation(0);
    joinColumns(change, {LcRow::EnergiprisokningC, LcRow::EnergiprisokningE, LcRow::EnergiprisokningF,
                         LcRow::EnergiprisokningH});
    // Joined rows move left together with their captions, and the same option steers both
    // positions.
    v.changeLeft = change ? 1400 : 2100;
    v.changeCaptionLeft = change ? 0 : 700;

    // Prices that come from the program cannot be edited here. Only the first column is disabled
    // at this point; the other columns' price boxes depend on the equal-price option below.
    if (in.costSame == 1) {
        v.equalEnergypriceLocked = true;
        for (LcRow r : {LcRow::EnergyCostC, LcRow::EnergyCostE, LcRow::EnergyCostH})
            v.column[0][r].enabled = false;
    }
    const bool price = vb::isOn(calc.EqualEnergyprice);
    if (price)
        calc.SetSameEnergyCost(0);
    // Visibility is set afresh here, so the typed-cost test from fillColumn has to be repeated.
    // Otherwise switching equal prices off would bring back a price box beside a typed cost.
    for (int i = 1; i <= n - 1; ++i) {
        LcColumnView &c = v.column[static_cast<std::size_t>(i)];
        // A price box stays hidden while its energy is marked as a typed cost.
        c[LcRow::EnergyCostH].visible = !price && calc.energivh(i) != MultiCalkyl::kCostTyped;
        c[LcRow::EnergyCostE].visible = !price && calc.energivE(i) != MultiCalkyl::kCostTyped;
        c[LcRow::EnergyCostC].visible = !price && calc.energivC(i) != MultiCalkyl::kCostTyped;
    }
    v.priceLeft = price ? 1400 : 2100;
    v.priceCaptionLeft = price ? 0 : 700;

    // A single alternative has nothing to be compared with, so the form is shortened. This
    // replaces the height set by placeFormAndChart and must come after it.
    if (n == 1)
        v.height = 8895;
    v.shape45Visible = n > 1;
    v.hideCompareVisible = n == 1;
}

// The heat prices: primary-energy prices where given, and their units unless any is.
void fillHeatPrices(LcView &v, const MultiCalkyl &calc, const LcViewInputs &in) {
    const int n = calc.NrCol;
    bool unitsEmpty = false;
    double primSum = 0;
    // Two things can empty the units: one positive primary price, whose unit is not known to be
    // MWh, or every alternative in use holding a ready cost.
    for (int i = 0; i <= n - 1; ++i) {
        if (calc.EnergyCostHPrim(i) > 0)
            unitsEmpty = true;
        primSum = vb::roundHalfEven(primSum + calc.EnergyCostHPrim(i));
    }
    // Each ready cost is marked by -1, so with two alternatives a sum of -2 means both are. With
    // -1 and 0 the sum is -1 and the units stay, since one column still shows MWh.
    if (primSum == -n)
        unitsEmpty = true;
    v.heatUnit = unitsEmpty ? std::string() : std::string("MWh");
    v.heatPriceUnit = unitsEmpty ? std::string() : in.currency + "/kWh";

    for (int i = 0; i <= n - 1; ++i) {
        LcColumnView &c = v.column[static_cast<std::size_t>(i)];
        const float prim = calc.EnergyCostHPrim(i);
        if (prim > 0) {
            writeBox(c[LcRow::EnergyCostH], numText(in, prim));
        } else {
            // A ready cost is stored in energivh itself, so neither it nor a price would make
            // sense on screen. This must follow joinEqualColumns, which may just have made the
            // price box visible.
            if (prim == -1)
                c[LcRow::energivh].visible = c[LcRow::EnergyCostH].visible = false;
            writeBox(c[LcRow::EnergyCostH], numText(in, calc.EnergyCostH(i)));
        }
    }
}

} // namespace

// Both lookups are bounds-checked: the row against the table and the index against the slots 0 to
// 5.
float lcRowValue(const MultiCalkyl &calc, LcRow row, int index) {
    return (calc.*kRows.at(static_cast<std::size_t>(row)).get)(index);
}

void setLcRowValue(MultiCalkyl &calc, LcRow row, int index, float value) {
    (calc.*kRows.at(static_cast<std::size_t>(row)).set)(index, value);
}

// Builds the chart's table with headings in row 0, names in column 0 and one row for each
// alternative in use. Present values and costs come from the last Calc.
ChartDataArray LifeCycleChartGrid(const MultiCalkyl &calc, const std::string &investName,
                                  const UserTexts &texts) {
    const int choice = calc.ShowGraph;
    // Choice 1 has one operating column and then the investment; the other choices have four
    // energy kinds before it. The same counts, 2 and 5, are used for the series in DrawChart.
    const int last = choice == 1 ? 2 : 5; // the investment's column
    const int n = calc.NrCol;
    ChartDataArray grid;
    grid.ReDim(n, last);
    grid.at(0, 0) = std::string("*");
    if (choice == 1) {
        grid.at(0, 1) = texts.Strings(5621);
    } else {
        grid.at(0, 1) = texts.Strings(722);
        grid.at(0, 2) = texts.Strings(715);
        grid.at(0, 3) = texts.Strings(713);
        grid.at(0, 4) = texts.Strings(712);
    }
    grid.at(0, last) = investName;
    for (int r = 1; r <= n; ++r) {
        const int a = r - 1;
        const std::string &d = calc.Descript(a);
        // A description that reads as a number, such as 2024, gets a trailing space so that it no
        // longer is a bare number. Other descriptions are used as they are, except with a single
        // alternative, where a text naming the chosen diagram replaces them.
        if (readsAsNumber(d))
            grid.at(r, 0) = d + " ";
        else if (n > 1)
            grid.at(r, 0) = d;
        else
            grid.at(r, 0) = texts.Strings(static_cast<std::int16_t>(choice == 1   ? 3660
                                                                    : choice == 2 ? 3661
                                                                                  : 3662));
        auto put = [&](int c, float v) { grid.at(r, c) = static_cast<double>(v); };
        // Choice 1 sums the present values, choice 2 splits them by kind and the rest show yearly
        // costs. The order heat, electricity, cooling and kostnadt must match the headings above
        // and the colours in DrawChart.
        if (choice == 1) {
            put(1, calc.nuvärdeE(a) + calc.nuvärdeh(a) + calc.nuvärdeC(a) + calc.nuvärdet(a));
        } else if (choice == 2) {
            put(1, calc.nuvärdeh(a));
            put(2, calc.nuvärdeE(a));
            put(3, calc.nuvärdeC(a));
            put(4, calc.nuvärdet(a));
        } else {
            put(1, calc.kostnadh(a));
            put(2, calc.kostnadE(a));
            put(3, calc.kostnadC(a));
            put(4, calc.kostnadt(a));
        }
        put(last, calc.InvestCost(a));
    }
    return grid;
}

void DrawChart(const MultiCalkyl &calc, ChartModel &chart, const std::string &investName,
               const UserTexts &texts) {
    chart.setChartData(LifeCycleChartGrid(calc, investName, texts));
    chart.showLegend = true;
    chart.chartType = ChartType::Bar2D;
    chart.stacking = true;
    chart.valueScale.Auto = true;
    // Its legend names and alternatives are read whole or not at all.
    chart.labelsWhole = true;
    static constexpr std::int32_t kTotal[] = {8421631, 12648447};
    static constexpr std::int32_t kByKind[] = {8421631, 8454016, 16777088, 14737632, 12648447};
    // Series are numbered from 1 and the colours from 0. The investment is the last series in both
    // layouts and has the same colour in each.
    const bool total = calc.ShowGraph == 1;
    const int count = total ? 2 : 5;
    for (int s = 1; s <= count; ++s)
        chart.series(s).fillColor = Colorit(total ? kTotal[s - 1] : kByKind[s - 1]);
    for (int s = 1; s <= count; ++s)
        chart.series(s).edgeColor = Colorit(0);
}

// Run Calc first, or the result boxes and the chart show old figures. The object is not const
// because shared prices and equal values are written back into it on the way.
LcView SetForm(MultiCalkyl &calc, const LcViewInputs &in, const UserTexts &texts) {
    LcView v;
    const int n = calc.NrCol;
    v.lastExportDir = calc.LastDiskFileExportDir;
    v.lastExportName = calc.LastDiskFileExportName;
    v.nrOfSimIndex = n - 1;
    // Choices 0 to 2 select their own option; anything else, negative values included, selects the
    // last one.
    v.diagraphOption = (calc.ShowGraph >= 0 && calc.ShowGraph <= 2) ? calc.ShowGraph : 3;

    const std::string refWord = texts.Strings(7122);
    // All five are filled, unused ones too, so an alternative taken into use later already has the
    // program's prices.
    for (int i = 0; i <= 4; ++i)
        fillColumn(calc, in, i, refWord, v.column[static_cast<std::size_t>(i)]);
    hideUnusedColumns(v, n);
    placeFormAndChart(v, calc, in, texts);
    joinEqualColumns(v, calc, in);
    fillHeatPrices(v, calc, in);
    return v;
}

void AcceptEntry(MultiCalkyl &calc, LcSavedEnergies &saved, LcRow row, int index, std::string_view text,
                 const Services &services) {
    LcSavedEnergy &keep = saved.at(static_cast<std::size_t>(index));
    // The energy is saved only when it is a real one. Typing 5000 over a cost from 12 MWh saves 12
    // and sets the marker; typing 6000 next finds the marker and leaves the saved 12 alone.
    auto markTyped = [&](LcRow energyRow, float &store) {
        const float energy = lcRowValue(calc, energyRow, index);
        if (energy != MultiCalkyl::kCostTyped)
            store = energy;
        // Without the marker the next Calc would replace the typed cost with energy times price.
        setLcRowValue(calc, energyRow, index, MultiCalkyl::kCostTyped);
    };
    if (row == LcRow::kostnadh)
        markTyped(LcRow::energivh, keep.heat);
    else if (row == LcRow::kostnadE)
        markTyped(LcRow::energivE, keep.electricity);
    else if (row == LcRow::kostnadC)
        markTyped(LcRow::energivC, keep.cooling);

    setLcRowValue(calc, row, index, vb::toSingle(NumValue(text, services)));

    // An entry in any column becomes the shared value at once. Calc copies from the first column,
    // so an entry in column C would otherwise be overwritten by A's old value. Rate and period are
    // not copied here; when they are kept equal, only the first column's box is shown.
    switch (row) {
    case LcRow::EnergyCostH:
    case LcRow::EnergyCostE:
    case LcRow::EnergyCostC:
        if (vb::isOn(calc.EqualEnergyprice))
            calc.SetSameEnergyCost(index);
        break;
    case LcRow::EnergiprisokningH:
    case LcRow::EnergiprisokningE:
    case LcRow::EnergiprisokningC:
    case LcRow::EnergiprisokningF:
        if (vb::isOn(calc.EqualRealPriceAlternation))
            calc.SetSameEqualRealPriceAlternation(index);
        break;
    default:
        break;
    }
}

// Putting the energy back removes the marker, so the next Calc works out the cost from energy and
// price again. Until then the typed cost remains.
void RestoreEnergy(MultiCalkyl &calc, const LcSavedEnergies &saved, LcKind kind, int index) {
    const LcSavedEnergy &keep = saved.at(static_cast<std::size_t>(index));
    switch (kind) {
    case LcKind::heat:
        calc.setenergivh(index, keep.heat);
        break;
    case LcKind::electricity:
        calc.setenergivE(index, keep.electricity);
        break;
    case LcKind::cooling:
        calc.setenergivC(index, keep.cooling);
        break;
    }
}

namespace {

// Wh per square metre times area gives Wh; this is cut to whole kWh and then turned into MWh.
// 50123 over 100 m² is 5012.3 kWh, cut to 5012, which gives 5.012.
float mwhOf(double whPerM2, float area) {
    return vb::toSingle(vb::Int(whPerM2 * area / 1000.0) / 1000.0);
}

std::string lower(std::string s) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which letters outside ASCII can have.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

} // namespace

LcFetchOutcome FetchRunFigures(MultiCalkyl &calc, int index, const LcRunFigures &run, std::int16_t costSame,
                               float energyCostHeat, LcPendingSettings &pending) {
    LcFetchOutcome out;
    // Nothing has been changed yet at this point, so a fetch without production units leaves the
    // alternative as it was and reports that nothing was fetched.
    if (calc.FetchOption == 1 && run.units.empty())
        return out;
    // An earlier fetch may have left a primary price or a ready-cost mark. It is cleared first,
    // and only the branches that need one set it again.
    calc.setEnergyCostHPrim(index, 0);
    if (vb::isOne(calc.EqualEnergyprice))
        calc.setEnergyCostH(index, calc.EnergyCostH(0));
    else if (costSame == 1)
        calc.setEnergyCostH(index, energyCostHeat);
    // Writing the energies also removes any typed-cost marker, so electricity and cooling costs
    // are calculated again by the next Calc.
    calc.setenergivE(index, mwhOf(run.elTotal, run.heatedArea));
    calc.setenergivC(index, mwhOf(run.coolMachDi + run.coolMachWaterDi, run.heatedArea));
    if (calc.FetchOption == 0) {
        calc.setenergivh(index, mwhOf(run.totalHeat, run.heatedArea));
    } else if (calc.FetchOption == 1 && run.units.size() >= 2) {
        // Several units may use different fuels, so only their cost can be added: 10 at 500 and 4
        // at 300 give 6200. That sum is stored as the energy, and the -1 below makes Calc use
        // factor 1 and keep it as the cost.
        double sum = 0;
        for (const LcProductionUnit &u : run.units)
            sum += u.yearlyAmount * u.price;
        // The pattern has no decimals, so std::stod meets no decimal sign, whichever one the
        // number format uses.
        calc.setenergivh(index, vb::toSingle(std::stod(Format(sum, "0"))));
        calc.setEnergyCostH(index, 1);
        calc.setEnergyCostHPrim(index, -1);
        // Equal prices must be switched off along with the program's prices. With costSame still
        // 1, fillColumn would clear the mark and the next Calc would multiply the sum by a price
        // per kWh.
        calc.EqualEnergyprice = 0;
        pending.costSame = 0;
    } else if (calc.FetchOption == 1) {
        const LcProductionUnit &u = run.units.front();
        const double a = u.yearlyAmount;
        // Known energy units are brought to MWh whatever their letter case: 2500000 Wh becomes 2.5
        // and 3 GWh becomes 3000.
        const std::string unit = lower(u.fuelSortText);
        if (unit == "wh")
            calc.setenergivh(index, vb::toSingle(a / 1000000.0));
        else if (unit == "kwh")
            calc.setenergivh(index, vb::toSingle(a / 1000.0));
        else if (unit == "mwh")
            calc.setenergivh(index, vb::toSingle(a));
        else if (unit == "gwh")
            calc.setenergivh(index, vb::toSingle(a * 1000.0));
        else {
            // A fuel in another unit keeps its amount, with its own price as the primary price:
            // 200 units at 9 give 1800 in Calc, without the factor 1000.
            calc.setenergivh(index, vb::toSingle(a));
            calc.setEnergyCostHPrim(index, u.price);
            calc.EqualEnergyprice = 0;
            pending.costSame = 0;
        }
        // Only a single production unit passes the alternative's heat price on; the other ways of
        // fetching leave this pending value alone.
        pending.energyCostHeat = calc.EnergyCostH(index);
    }
    out.fetched = true;
    return out;
}

} // namespace qel
