#pragma once
// The heat-production chart: one bar per production unit in use, stacked by heat circuit (radiators,
// ventilation, hot water), for produced heat, bought fuel or fuel cost.
#include "common/chart_model.h"
#include "results/chart_bars.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

// What the chart reads of the project's heat supply; the caller adapts its heat-supply object.
class HeatSupplyChartSource {
public:
    virtual ~HeatSupplyChartSource() = default;
    virtual int UnitNr() const = 0;
    // Of production unit i, 1..UnitNr: its name, 1 when it takes part, and its year's amount of a kind
    // (2 produced heat kWh, 3 bought fuel kWh, 4 fuel cost) in a circuit (1 radiators, 2 ventilation,
    // 3 hot water).
    virtual std::string Name(int i) const = 0;
    virtual std::int16_t Use(int i) const = 0;
    virtual float Energy(int circuit, int kind, int i) const = 0;
};

// The window's look of the chart: the series labels (captions of the circuit labels) and the fill
// colours of the three colour keys (Windows colour values).
struct PrimChartLook {
    std::array<std::string, 3> PartLab{"Radiatorer", "Ventilation", "Tappvatten"};
    std::int32_t RshapeFill = RGB(255, 255, 128); // radiators
    std::int32_t VshapeFill = RGB(255, 192, 128); // ventilation
    std::int32_t TShapeFill = RGB(128, 255, 128); // hot water
};

// checkedGraf: the quantity button that is set (1..3), 0 when none. DiagramTyp becomes it; when none is
// set DiagramTyp keeps its value, and 0 then draws nothing.
void DrawPrimEnergy(ChartModel &Charts, ChartDataArray &data_pts, const HeatSupplyChartSource &HeatSupply,
                    const BarChartSettings &settings, const PrimChartLook &look, const UserTexts &texts,
                    int Autoscale, int checkedGraf, int &DiagramTyp);

// Draws any array of this layout (three circuit columns); the value axis takes the power chart's fixed
// settings. ShowCool changes nothing here.
void DrawPrimDiagram(ChartModel &Charts, const ChartDataArray &data_pts, const BarChartSettings &settings,
                     const PrimChartLook &look, int Autoscale, bool ShowCool, const std::string &YsortLable);

} // namespace qel
