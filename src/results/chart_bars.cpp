/*
 * Turns the stored result columns into the stacked energy and power bar charts. DrawEnergy and
 * DrawPower pick the stored items, prices and unit conversion; fillBars works them into the data
 * array and returns whether cooling gets a series. DrawDiagram then hands that array to the chart,
 * so it has to be filled first, and sets column count, looks and axis. The detailed mode has seven
 * series and the summary three; in both, cooling stands last so that lowering the column count
 * drops it.
 */
#include "results/chart_bars.h"

#include "platform/vb.h"
#include "results/result_table.h"
#include "results/stored_result_columns.h"

#include <array>
#include <functional>

namespace qel {

namespace {

constexpr std::int32_t kBlack = RGB(0, 0, 0);
constexpr std::int32_t kWhite = RGB(255, 255, 255);
constexpr std::int32_t kRed = RGB(255, 0, 0);
// Red sits in the lowest byte, then green, then blue: 255 + 128 * 256 + 128 * 65536 = 8421631.
constexpr std::int32_t kLightRed = RGB(255, 128, 128);
constexpr std::int32_t kBlue = RGB(0, 0, 255);
constexpr std::int32_t kLightBlue = RGB(128, 128, 255);
constexpr std::int32_t kLightGreen = RGB(128, 255, 128);

// Hatches of the detailed electricity series 1..5; the summary's one electricity series takes the first.
constexpr std::array<int, 5> kElectricityPatterns{13, 12, 14, 11, 10};

// Chart values are cut, never rounded, to six decimals.
double cut6(float v) {
    // Widened before the multiplication, since a Single would lose digits in the product. Example:
    // 0.12345678 gives about 123456.78, is cut to 123456 and comes back as 0.123456.
    return vb::Int(static_cast<double>(v) * 1000000.0) / 1000000.0;
}

// Where the energy and the power chart find their values among a stored column's items.
struct ItemsOf {
    int heating;
    int cooling;
    int electricity;
    int auxiliary;
    int lighting;
    int extra;
    int solarCells; // 0: none (power)
};
// Filled by position, so the numbers have to keep the field order of ItemsOf.
constexpr ItemsOf kEnergyItems{7, 8, 9, 10, 11, 14, 15};
constexpr ItemsOf kPowerItems{1, 2, 3, 4, 5, 13, 0};
// The cooling factor is read from the same item for energy and power, so it stands outside
// ItemsOf.
constexpr int kCoolFactorItem = 6;

struct CoolingSplit {
    float electricity = 0; // what the cooling machines use, by the cooling factor
    float shown = 0;       // cooling as its own series: only with factor 1
};

// Cooling goes one of two ways, never both. With cooling 30, factor 1 gives shown 30 and
// electricity 0, while factor 3 gives shown 0 and electricity 30 / 3 = 10. Factor 0 leaves both at
// 0, which also avoids a division by zero.
CoolingSplit splitCooling(float cooling, float factor) {
    CoolingSplit s;
    if (factor == 1)
        s.shown = cooling;
    else if (factor != 0)
        s.electricity = checkedSingle(cooling / factor);
    return s;
}

struct Prices {
    float electricity;
    float heating;
    float cooling;
};

// One chart's build: the data array and whether any column has cooling to show.
bool fillBars(ChartDataArray &data, const StoredResultColumns &columns, const BarChartSettings &settings,
              const UserTexts &texts, const ItemsOf &items, bool priced, const Prices &prices,
              const std::function<float(float)> &detailedUnit,
              const std::function<float(float)> &summaryUnit) {
    const int N = settings.window.StaplesPropNrOfCol;
    const bool detailed = settings.StaplesPropShowInternalElec == 1;
    static constexpr std::array<std::int16_t, 7> kDetailedLabels{7019, 1476, 879, 7274, 7279, 7016, 7018};
    static constexpr std::array<std::int16_t, 3> kSummaryLabels{7017, 7016, 7018};
    const int series = detailed ? 7 : 3;
    // Row 0 takes the series texts and column 0 the bar names, so the values start at index 1 both
    // ways.
    data.ReDim(N, series);
    for (int s = 1; s <= series; ++s)
        data.at(0, s) = texts.Strings(detailed ? kDetailedLabels[s - 1] : kSummaryLabels[s - 1]);

    float coolingSum = 0;
    for (int i = 1; i <= N; ++i) {
        // Item 0 reads as 0 without asking the store, so the solar cell term drops out of the
        // power chart's sum.
        auto item = [&](int n) { return n == 0 ? 0.0f : columns.GetStoredData(i, n); };
        const CoolingSplit cool = splitCooling(item(items.cooling), item(kCoolFactorItem));
        std::array<float, 8> v{};
        if (detailed) {
            v[1] = cool.electricity;
            // The electricity left once the parts with a series of their own are taken out. With
            // total 100, cooling machines 10, auxiliary 10, extra 5, lighting 20 and solar cells 8
            // this is 100 - 10 - 10 - 5 - 20 + 8 = 63.
            v[2] = checkedSingle(item(items.electricity) - cool.electricity - item(items.auxiliary) -
                                 item(items.extra) - item(items.lighting) + item(items.solarCells));
            v[3] = item(items.lighting);
            v[4] = item(items.auxiliary);
            v[5] = item(items.extra);
            v[6] = item(items.heating);
            v[7] = cool.shown;
            for (int s = 1; s <= 7; ++s)
                v[s] = detailedUnit(v[s]);
            // Summed before pricing, so a cooling price of 0 makes the values 0 but does not
            // remove the series.
            coolingSum = checkedSingle(coolingSum + v[7]);
            if (priced) {
                // The price multiplies the converted amount, so unit and price have to fit each
                // other.
                for (int s = 1; s <= 5; ++s)
                    v[s] = checkedSingle(v[s] * prices.electricity);
                v[6] = checkedSingle(v[6] * prices.heating);
                v[7] = checkedSingle(v[7] * prices.cooling);
            }
        } else {
            v[1] = summaryUnit(checkedSingle(item(items.electricity) + item(items.extra)));
            v[2] = summaryUnit(item(items.heating));
            v[3] = summaryUnit(cool.shown);
            coolingSum = checkedSingle(coolingSum + v[3]);
            if (priced) {
                v[1] = checkedSingle(v[1] * prices.electricity);
                v[2] = checkedSingle(v[2] * prices.heating);
                v[3] = checkedSingle(v[3] * prices.cooling);
            }
        }
        const std::string &name = columns.GetStaplename(i);
        // An unnamed bar gets a placeholder in the array; DrawDiagram blanks its row label
        // afterwards.
        data.at(i, 0) = name.empty() ? std::string("x") : name;
        for (int s = 1; s <= series; ++s)
            data.at(i, s) = cut6(v[s]);
    }
    // One sum over the plotted columns decides, since a series is kept or dropped for the whole
    // chart.
    return coolingSum > 0 || static_cast<bool>(settings.StaplesPropCool);
}

} // namespace

void DrawEnergy(ChartModel &Charts, ChartDataArray &data_pts, const StoredResultColumns &columns,
                const BarChartSettings &settings, const UserTexts &texts, int Autoscale, int SortNr) {
    const UnitSettings units = settings.window.units();
    const bool priced = settings.window.UseEnergyCost == 1;
    // With prices the detailed mode ignores SortNr and converts with unit 5; the summary converter
    // below takes the settings' unit either way.
    const int unit = priced ? 5 : SortNr;
    const bool ShowCool = fillBars(
        data_pts, columns, settings, texts, kEnergyItems, priced,
        {settings.window.EnergyCostElectr, settings.window.EnergyCostHeat, settings.window.EnergyCostCool},
        [&](float v) { return EnergyUnitScale(v, units, unit); },
        [&](float v) { return EnergyUnitScale(v, units, settings.window.StaplesPropESort); });
    // Has to follow fillBars, which fills the array passed on here and yields ShowCool. The last
    // argument picks the energy axis settings.
    DrawDiagram(Charts, data_pts, columns, settings, Autoscale, ShowCool,
                HeadWithSort(1, 0, settings.window, texts), 1);
}

// Same path as DrawEnergy with the power items, prices and conversion; the fixed unit with prices
// is 3, and the closing 0 picks the power axis settings.
void DrawPower(ChartModel &Charts, ChartDataArray &data_pts, const StoredResultColumns &columns,
               const BarChartSettings &settings, const UserTexts &texts, int Autoscale, int SortNr) {
    const UnitSettings units = settings.window.units();
    const bool priced = settings.window.UsePowerCost == 1;
    const int unit = priced ? 3 : SortNr;
    const bool ShowCool = fillBars(
        data_pts, columns, settings, texts, kPowerItems, priced,
        {settings.window.PowerCostElectr, settings.window.PowerCostHeat, settings.window.PowerCostCool},
        [&](float v) { return PowerUnitScale(v, units, unit); },
        [&](float v) { return PowerUnitScale(v, units, settings.window.StaplesPropPSort); });
    DrawDiagram(Charts, data_pts, columns, settings, Autoscale, ShowCool,
                HeadWithSort(2, 0, settings.window, texts), 0);
}

// Expects the array as fillBars leaves it: texts in row 0, doubles from row 1 and column 1 on, and
// a row for each plotted column. The order inside matters: the data goes in first, then the column
// count is settled, and only then are the remaining series styled.
void DrawDiagram(ChartModel &Charts, const ChartDataArray &data_pts, const StoredResultColumns &columns,
                 const BarChartSettings &settings, int Autoscale, bool ShowCool,
                 const std::string &YsortLable, int EneEff) {
    const int N = settings.window.StaplesPropNrOfCol;
    Charts.setChartData(data_pts);
    for (int i = 1; i <= N; ++i) {
        // Comes after setChartData, as the array still carries the placeholder for these bars.
        if (columns.GetStaplename(i).empty()) {
            Charts.Row = i;
            Charts.setRowLabel(i, "");
        }
    }
    Charts.showLegend = true;
    Charts.chartType = ChartType::Bar2D;
    Charts.stacking = true;
    Charts.legendLocation = 1;

    const bool detailed = settings.StaplesPropShowInternalElec == 1;
    if (detailed) {
        // Always stacked. Without the stacking setting the heating and cooling series are dropped and
        // entered again, which leaves the chart as it was.
        if (!ShowCool)
            Charts.setColumnCount(6);
        const int count = ShowCool ? 7 : 6;
        Charts.Column = count;
        if (!settings.StaplesPropStacking) {
            // Cutting to 5 leaves the electricity series; series 6 up to count are then read back
            // from data_pts, labels from row 0 as strings and values as doubles.
            Charts.setColumnCount(5);
            Charts.stacking = true;
            Charts.setColumnCount(count);
            for (int s = 6; s <= count; ++s) {
                Charts.Column = s;
                Charts.setColumnLabel(s, std::get<std::string>(data_pts.at(0, s)));
                for (int i = 1; i <= N; ++i) {
                    Charts.Row = i;
                    Charts.setData(i, s, std::get<double>(data_pts.at(i, s)));
                }
            }
        }
    } else {
        // Only the summary mode follows the stacking setting.
        Charts.stacking = static_cast<bool>(settings.StaplesPropStacking);
        if (!ShowCool)
            Charts.setColumnCount(2);
    }

    const int heating = detailed ? 6 : 2;
    const int cooling = detailed ? 7 : 3;
    // The highest electricity series, so the loops below run from 1 to 5 or just over 1 and stay
    // inside kElectricityPatterns.
    const int electricity = detailed ? 5 : 1;
    if (settings.StaplesPropBW) {
        setpattern(Charts, heating, 2, 16, kBlack, kWhite);
        // Without ShowCool the cooling series has been cut off above, so there is none to style.
        if (ShowCool)
            setpattern(Charts, cooling, 1, 16, kBlack, kWhite);
        for (int s = 1; s <= electricity; ++s)
            setpattern(Charts, s, 2, kElectricityPatterns[s - 1], kBlack, kWhite);
    } else {
        setpattern(Charts, heating, 2, 16, kRed, kLightRed);
        if (ShowCool)
            setpattern(Charts, cooling, 2, 7, kBlue, kLightBlue);
        for (int s = 1; s <= electricity; ++s)
            setpattern(Charts, s, 2, kElectricityPatterns[s - 1], kBlack, kLightGreen);
    }

    if (EneEff != 0)
        SetValueAxis(Charts, Autoscale, settings.StaplesPropEMax, settings.StaplesPropEMin,
                     settings.StaplesPropELab, settings.StaplesPropETic, YsortLable);
    else
        SetValueAxis(Charts, Autoscale, settings.StaplesPropPMax, settings.StaplesPropPMin,
                     settings.StaplesPropPLab, settings.StaplesPropPTic, YsortLable);

    // A single bar carries no label.
    if (N == 1)
        Charts.setRowLabel(1, "");
}

// Changes the chart's own entry for the series through a reference, so nothing is handed back.
// Style is cast as it stands and has to be the number of a BrushStyle value.
void setpattern(ChartModel &Charts, int series, int Style, int Pattern, std::int32_t color1,
                std::int32_t color2) {
    SeriesLook &look = Charts.series(series);
    look.edgeWidth = 1;
    look.edgeStyle = PenStyle::Solid;
    look.brushStyle = static_cast<BrushStyle>(Style);
    look.pattern = Pattern;
    look.patternColor = Colorit(color1);
    look.fillColor = Colorit(color2);
    look.edgeColor = Colorit(kBlack);
}

// The automatic branch leaves the fixed limits and divisions alone, and the fixed branch does not
// touch uniformAxis. Grid lines and title are set in both cases.
void SetValueAxis(ChartModel &Charts, int Autoscale, float maximum, float minimum, std::int32_t major,
                  std::int32_t minor, const std::string &title) {
    if (Autoscale != 0) {
        Charts.valueScale.Auto = true;
        Charts.uniformAxis = true;
    } else {
        Charts.valueScale.Auto = false;
        Charts.valueScale.Maximum = maximum;
        Charts.valueScale.Minimum = minimum;
        Charts.valueScale.MajorDivision = major;
        Charts.valueScale.MinorDivision = minor;
    }
    Charts.majorGridPen = PenStyle::Solid;
    Charts.minorGridPen = PenStyle::Dot;
    Charts.valueAxisTitle = title;
}

} // namespace qel
