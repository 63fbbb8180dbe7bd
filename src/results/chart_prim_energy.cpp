/*
 * Builds the heat supply's bar chart, one bar for each unit in use with three stacked parts.
 * DrawPrimEnergy settles which quantity is shown, fills the data array and passes it to
 * DrawPrimDiagram, which styles the chart with the same series look and value axis functions as
 * the energy and power charts. The chosen quantity lives with the caller in DiagramTyp, so it can
 * carry over to later calls.
 */
#include "results/chart_prim_energy.h"

#include "platform/vb.h"

namespace qel {

namespace {

// Chart values of the heat supply are cut to seven decimals.
double cut7(float v) {
    return vb::Int(static_cast<double>(v) * 10000000.0) / 10000000.0;
}

struct Quantity {
    int kind; // of the heat supply's amounts
    std::int16_t text;
    const char *unit;
};
// Indexed by DiagramTyp - 1, so the order of the entries is the numbering of the quantities.
constexpr Quantity kQuantities[] = {{2, 4340, " [kWh]"}, {3, 4341, " [kWh]"}, {4, 4342, " [kr]"}};

} // namespace

void DrawPrimEnergy(ChartModel &Charts, ChartDataArray &data_pts, const HeatSupplyChartSource &HeatSupply,
                    const BarChartSettings &settings, const PrimChartLook &look, const UserTexts &texts,
                    int Autoscale, int checkedGraf, int &DiagramTyp) {
    // Any other checkedGraf keeps the quantity the caller already had.
    if (checkedGraf >= 1 && checkedGraf <= 3)
        DiagramTyp = checkedGraf;
    const int n = HeatSupply.UnitNr();
    int R = 0;
    for (int i = 1; i <= n; ++i)
        if (HeatSupply.Use(i) == 1)
            ++R;
    // The units are counted first because the array is sized before it is filled. With Use 1, 0, 1
    // for three units, R is 2 and unit 3 goes to row 2.
    data_pts.ReDim(R, 3);
    for (int c = 1; c <= 3; ++c)
        data_pts.at(0, c) = look.PartLab[c - 1];
    // Without a valid quantity the array holds headings only and the chart is left untouched.
    if (DiagramTyp < 1 || DiagramTyp > 3)
        return;
    const Quantity &q = kQuantities[DiagramTyp - 1];
    const std::string title = texts.Strings(q.text) + q.unit;
    int r = 0;
    for (int i = 1; i <= n; ++i) {
        if (HeatSupply.Use(i) != 1)
            continue;
        ++r;
        data_pts.at(r, 0) = HeatSupply.Name(i);
        for (int j = 1; j <= 3; ++j)
            data_pts.at(r, j) = cut7(HeatSupply.Energy(j, q.kind, i));
    }
    DrawPrimDiagram(Charts, data_pts, settings, look, Autoscale, static_cast<bool>(settings.StaplesPropCool),
                    title);
}

void DrawPrimDiagram(ChartModel &Charts, const ChartDataArray &data_pts, const BarChartSettings &settings,
                     const PrimChartLook &look, int Autoscale, bool /*ShowCool*/,
                     const std::string &YsortLable) {
    Charts.setChartData(data_pts);
    Charts.showLegend = true;
    Charts.chartType = ChartType::Bar2D;
    Charts.stacking = true;
    Charts.legendLocation = 1;
    // The co-run's box and a page's foot are small: the circuits' names and the quantity stay whole.
    Charts.labelsWhole = true;
    constexpr std::int32_t black = RGB(0, 0, 0);
    constexpr std::int32_t white = RGB(255, 255, 255);
    constexpr std::int32_t red = RGB(255, 0, 0);
    // Black and white tells the parts apart by brush style and hatch; in colour all three share
    // both, and the fill colours from look separate them.
    if (settings.StaplesPropBW) {
        setpattern(Charts, 2, 2, 16, black, white);
        setpattern(Charts, 3, 1, 16, black, white);
        setpattern(Charts, 1, 2, 13, black, white);
    } else {
        setpattern(Charts, 2, 1, 16, red, look.VshapeFill);
        setpattern(Charts, 3, 1, 16, red, look.TShapeFill);
        setpattern(Charts, 1, 1, 16, red, look.RshapeFill);
    }
    SetValueAxis(Charts, Autoscale, settings.StaplesPropPMax, settings.StaplesPropPMin,
                 settings.StaplesPropPLab, settings.StaplesPropPTic, YsortLable);
}

} // namespace qel
