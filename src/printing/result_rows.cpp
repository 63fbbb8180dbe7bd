/*
 * Draws one result component as a line of five framed boxes and turns its figures into the unit
 * shown there. Each public row function goes through beginRow, which draws the name, or five empty
 * boxes for a hidden row, and tells the caller whether to go on with the values and the unit. The
 * power and energy rows choose between building totals and per-m² figures by ResPer_m2. The two
 * cost rows share costRow, which takes its values from the component or from a stored column and
 * may multiply them by a price.
 */
#include "printing/result_rows.h"

#include "common/unit_texts.h"
#include "platform/vb.h"
#include "printing/text_rows.h"
#include "project/number_texts.h"
#include "results/format_fixed_decimals.h"
#include "settings/program_settings.h"

#include <array>

namespace qel {

namespace {

struct Box {
    // Left edge and width in cm.
    double x, width;
};
// Each box ends 0.1 cm before the next begins: the name at 7.9, the values at 10.9, 13.9 and 16.9.
// The unit box ends at 19.6.
constexpr Box kName{1.5, 6.4};
constexpr std::array<Box, 3> kValues{{{8, 2.9}, {11, 2.9}, {14, 2.9}}}; // day part, night part, whole day
constexpr Box kUnit{17, 2.6};
// The value boxes show index 1, 2 and 0 in that order.
constexpr std::array<int, 3> kIndexOrder{1, 2, 0};

// Row 0 lies at 6.3 cm and row 5.5 at 6.3 + 2.75 = 9.05 cm, so fractional rows give the gaps
// between groups.
double rowTop(const ResultRowStyle &s) {
    return 6.3 + 0.5 * s.row;
}

void box(PrintJob &job, const ResultRowStyle &s, const Box &b, const std::string &text) {
    PrintTextRow(job, text, "", b.x, rowTop(s), b.width, s.height, s.fontSize, s.bold, s.italic, 1, 1);
}

// false when the row is drawn empty.
bool beginRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &s) {
    // A hidden row still draws its frames, so the grid of the page stays whole.
    if (!s.show) {
        box(job, s, kName, "");
        for (const Box &b : kValues)
            box(job, s, b, "");
        box(job, s, kUnit, "");
        return false;
    }
    box(job, s, kName, component.Namn());
    return true;
}

// An empty decimal setting falls back to a point, so a fraction is never printed without a sign.
std::string decimalSign(PrintJob &job) {
    const std::string &d = job.popt().SDECIMAL;
    return d.empty() ? "." : d;
}

UnitSettings unitSettings(PrintJob &job, const ResultRowContext &c) {
    UnitSettings u;
    u.StaplesPropPSort = job.popt().StaplesPropPSort;
    u.StaplesPropESort = job.popt().StaplesPropESort;
    u.Qe_Totalyta = c.Qe_Totalyta;
    u.YearText = c.YearText;
    return u;
}

// A kind outside the three gives price 0, which would turn every value of a row into zero while
// the tariff is on; callers must keep unpriced components away from the cost rows then.
float price(int kind, float heat, float electricity, float cooling) {
    switch (kind) {
    case kPriceHeat:
        return heat;
    case kPriceElectricity:
        return electricity;
    case kPriceCooling:
        return cooling;
    default:
        return 0;
    }
}

enum class CostKind { Power, Energy };

void costRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &s, std::optional<int> unit,
             int column, int index, int priceKind, const ResultRowContext &c, CostKind kind) {
    ProgramSettings &popt = job.popt();
    UnitSettings units = unitSettings(job, c);
    bool power = kind == CostKind::Power;
    bool tariff = power ? popt.UsePowerCost != 0 : popt.UseEnergyCost != 0;
    float f = 1;
    if (tariff)
        f = power ? price(priceKind, popt.PowerCostHeat, popt.PowerCostElectr, popt.PowerCostCool)
                  : price(priceKind, popt.EnergyCostHeat, popt.EnergyCostElectr, popt.EnergyCostCool);
    // The unit matters under a tariff too: the value is first scaled into u and then multiplied by
    // the price, although the unit box shows the currency.
    int u = unit.value_or(power ? popt.StaplesPropPSort : popt.StaplesPropESort);
    std::string unitText = tariff  ? popt.CurrencyName
                           : power ? PowerUnitText(units, u)
                                   : EnergyUnitText(units, u);
    if (!beginRow(job, component, s))
        return;
    NumberFormat format{decimalSign(job), popt.STHOUSAND};
    for (size_t k = 0; k < kValues.size(); ++k) {
        float q;
        // The component is read through kIndexOrder, but the stored items already lie in box
        // order: the night part (k = 1) is Maxeff(2) or Ene(2) for the current run, and stored
        // item 2 for power or 5 for energy. Missing stored columns raise the error after the name
        // box has been drawn.
        if (column < 1)
            q = power ? component.Maxeff(kIndexOrder[k]) : component.Ene(kIndexOrder[k]);
        else if (!c.optionalStored)
            throw vb::RuntimeError(91, "Object variable or With block variable not set");
        else
            q = c.optionalStored->GetStoredDataMem(index, column, static_cast<int>(k) + (power ? 1 : 4));
        float scaled = power ? PowerUnitScale(q, units, u) : EnergyUnitScale(q, units, u);
        box(job, s, kValues[k], FormatNumberSignificant(popt.ResDecimals, f * scaled, 0, kTableMode, format));
    }
    box(job, s, kUnit, unitText);
}

} // namespace

void PrintPowerRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                   const ResultRowContext &context) {
    if (!beginRow(job, component, style))
        return;
    bool building = job.popt().ResPer_m2 != 0;
    // The largest power, as the results windows show it: lighting, machines and persons keep theirs
    // there alone.
    for (size_t k = 0; k < kValues.size(); ++k) {
        float eff = component.Maxeff(kIndexOrder[k]);
        // With 50 W/m² on 200 m² the building shows 50 × 200 / 1000 = 10.00 kW.
        float value = building ? eff * context.Qe_Totalyta / 1000.0f : eff;
        box(job, style, kValues[k], FormatFixedDecimals(value, 2, decimalSign(job)));
    }
    box(job, style, kUnit, building ? "[kW]" : "[W/m²]");
}

void PrintEnergyRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                    const ResultRowContext &context) {
    if (!beginRow(job, component, style))
        return;
    bool building = job.popt().ResPer_m2 != 0;
    for (size_t k = 0; k < kValues.size(); ++k) {
        // Ene counts in Wh/m²: 120000 shows as 120.000 kWh/m², or on 200 m² as 24.000 MWh. The
        // product with the area is formed as a Single before it is widened for the division.
        float ene = component.Ene(kIndexOrder[k]);
        // A Single over the Long 1000000 is a Double; over the Integer 1000 it stays a Single.
        std::string text = building
                               ? FormatFixedDecimals(static_cast<double>(ene * context.Qe_Totalyta) / 1e6, 3,
                                                     decimalSign(job))
                               : FormatFixedDecimals(ene / 1000.0f, 3, decimalSign(job));
        box(job, style, kValues[k], text);
    }
    box(job, style, kUnit, building ? "[MWh]" : "[kWh/m²," + context.YearText + "]");
}

void PrintPowerCostRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                       std::optional<int> unit, int column, int index, int priceKind,
                       const ResultRowContext &context) {
    costRow(job, component, style, unit, column, index, priceKind, context, CostKind::Power);
}

void PrintEnergyCostRow(PrintJob &job, const FysikalClass &component, const ResultRowStyle &style,
                        std::optional<int> unit, int column, int index, int priceKind,
                        const ResultRowContext &context) {
    costRow(job, component, style, unit, column, index, priceKind, context, CostKind::Energy);
}

} // namespace qel
