/*
 * Fills the figure tables with the numbers behind the energy and power bars. Both public functions
 * describe their half in a Half record, with row offset, items, prices and unit conversion, and
 * fillHalf does the shared work of writing headings, column names and values. The halves use
 * separate rows of the same tables, so they can be filled in either order; the column names are
 * written by both. Each public function sets its unit text after the values are in.
 */
#include "results/chart_figures.h"

#include "platform/vb.h"
#include "results/stored_result_columns.h"

#include <functional>

namespace qel {

namespace {

// Works in double and goes back to Single only for the table: 2.3456789 becomes about 2345678.9,
// then 2345678 and last 2.345678.
float cut6(float v) {
    return static_cast<float>(vb::Int(static_cast<double>(v) * 1000000.0) / 1000000.0);
}

struct FigureItems {
    int heating;
    int cooling;
    int electricity;
    int auxiliary;
    int lighting;
};
constexpr FigureItems kEnergyItems{7, 8, 9, 10, 11};
constexpr FigureItems kPowerItems{1, 2, 3, 4, 5};

// Good only during the call it is built for, because scale captures the caller's local units by
// reference. The items reference is bound to one of the constant tables above.
struct Half {
    int first;           // figure row of the heading: 0 energy, 7 power
    const char *heading; // of that row
    const FigureItems &items;
    bool priced;
    int pricedUnit;
    int unit; // the settings' unit
    float heatPrice;
    float electricityPrice;
    float coolPrice;
    std::function<float(float, int)> scale;
};

void fillHalf(ChartFigureTables &f, const Half &h, const StoredResultColumns &columns,
              const BarChartSettings &settings, const UserTexts &texts) {
    const int N = settings.window.StaplesPropNrOfCol;
    const bool detailed = settings.StaplesPropShowInternalElec == 1;
    // Row k of this half: component 4 lands in row 11 with first 7, and in row 4 with first 0.
    auto rowName = [&](int k) -> std::string & {
        return f.ChartFigRowName.at(static_cast<size_t>(h.first + k));
    };
    rowName(0) = h.heading;
    if (detailed) {
        // The order has to match v[1] to v[6] below: heating, cooling, electricity for cooling,
        // remaining electricity, auxiliary, lighting.
        constexpr std::int16_t headings[] = {7016, 7018, 7019, 7017, 7029, 7030};
        for (int k = 1; k <= 6; ++k)
            rowName(k) = texts.Strings(headings[k - 1]);
    } else {
        rowName(1) = texts.Strings(7016);
        rowName(2) = texts.Strings(7017);
        rowName(3) = texts.Strings(7018);
        // Blanked so that headings of an earlier detailed fill do not stay. The values of these
        // rows become 0, as v starts at 0 and is written out in full.
        rowName(4) = rowName(5) = rowName(6) = "";
    }
    // The fixed priced unit holds for the detailed mode only; the summary converts with the
    // settings' unit even when priced.
    const int unit = detailed && h.priced ? h.pricedUnit : h.unit;
    for (int i = 1; i <= N; ++i) {
        auto item = [&](int n) { return columns.GetStoredData(i, n); };
        const float factor = item(6);
        const float cooling = item(h.items.cooling);
        std::array<float, 7> v{};
        if (detailed) {
            // Factor 0 would divide by zero, and with factor 1 the cooling is listed on its own in
            // v[2] instead. Cooling 30 with factor 3 gives 10 here and 0 in v[2].
            const float coolingElectricity =
                factor != 0 && factor != 1 ? checkedSingle(cooling / factor) : 0.0f;
            v[1] = item(h.items.heating);
            v[2] = factor == 1 ? cooling : 0.0f;
            v[3] = coolingElectricity;
            // Parts with a row of their own are taken out so that they are not counted twice:
            // total 100, cooling machines 10, auxiliary 10 and lighting 20 leave 60.
            v[4] = checkedSingle(item(h.items.electricity) - coolingElectricity - item(h.items.auxiliary) -
                                 item(h.items.lighting));
            v[5] = item(h.items.auxiliary);
            v[6] = item(h.items.lighting);
            // The steps run convert, price, cut; cutting last keeps the price from enlarging what
            // the cut takes off.
            for (int k = 1; k <= 6; ++k) {
                v[k] = h.scale(v[k], unit);
                if (h.priced) {
                    const float price = k == 1 ? h.heatPrice : k == 2 ? h.coolPrice : h.electricityPrice;
                    v[k] = checkedSingle(v[k] * price);
                }
                v[k] = cut6(v[k]);
            }
        } else {
            v[1] = h.scale(item(h.items.heating), unit);
            v[2] = h.scale(item(h.items.electricity), unit);
            v[3] = h.scale(factor == 1 ? cooling : 0.0f, unit);
            if (h.priced) {
                v[1] = checkedSingle(v[1] * h.heatPrice);
                v[2] = checkedSingle(v[2] * h.electricityPrice);
                v[3] = checkedSingle(v[3] * h.coolPrice);
            }
        }
        f.ChartFigColName.at(static_cast<size_t>(i)) = columns.GetStaplename(i);
        for (int k = 1; k <= 6; ++k)
            f.ChartFigValue.at(static_cast<size_t>(i)).at(static_cast<size_t>(h.first + k)) = v[k];
    }
}

} // namespace

void DrawEnergyFig(ChartFigureTables &figures, ChartDataArray &data_pts, const StoredResultColumns &columns,
                   const BarChartSettings &settings, const UserTexts &texts) {
    const UnitSettings units = settings.window.units();
    if (settings.StaplesPropShowInternalElec == 1)
        data_pts.ReDim(settings.window.StaplesPropNrOfCol, 6);
    const bool priced = settings.window.UseEnergyCost == 1;
    fillHalf(figures,
             {0, "Energy", kEnergyItems, priced, 5, settings.window.StaplesPropESort,
              settings.window.EnergyCostHeat, settings.window.EnergyCostElectr,
              settings.window.EnergyCostCool,
              [&](float v, int unit) { return EnergyUnitScale(v, units, unit); }},
             columns, settings, texts);
    figures.ChartFigUnit[1] =
        priced ? EnergyPerAreaSuffix(settings.window.EnergyCostSort, units, settings.window.StaplesPropESort)
               : EnergyUnitText(units, settings.window.StaplesPropESort);
}

void DrawPowerFig(ChartFigureTables &figures, const StoredResultColumns &columns,
                  const BarChartSettings &settings, const UserTexts &texts) {
    const UnitSettings units = settings.window.units();
    const bool priced = settings.window.UsePowerCost == 1;
    // Offset 7 keeps clear of the energy half's rows 0 to 6.
    fillHalf(figures,
             {7, "Power", kPowerItems, priced, 3, settings.window.StaplesPropPSort,
              settings.window.PowerCostHeat, settings.window.PowerCostElectr, settings.window.PowerCostCool,
              [&](float v, int unit) { return PowerUnitScale(v, units, unit); }},
             columns, settings, texts);
    figures.ChartFigUnit[2] =
        priced ? PowerPerAreaSuffix(settings.window.PowerCostSort, units, settings.window.StaplesPropPSort)
               : PowerUnitText(units, settings.window.StaplesPropPSort);
}

} // namespace qel
