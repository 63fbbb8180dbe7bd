#include "engine/heat_unit_diagram.h"

#include "engine/checked_math.h"

#include <algorithm>

namespace qel {

namespace {

constexpr double kDurationAxisHours = 3760; // the duration axis is fixed, whatever the climate's hours
constexpr double kTiny = 1e-20;             // keeps the scalings defined when nothing is there
constexpr std::uint32_t kEnergyColour[] = {kDiagramRed, kDiagramBlue, kDiagramGreen};

void horizontalGrid(HeatUnitDiagram &g, double from, double to) {
    const double top = vb::Int(g.StackMax);
    g.grid.push_back({false, 0, top, 1, from, to, kDiagramLightGrey});
    g.grid.push_back({false, 0, top, 5, from, to, kDiagramGrey});
}

} // namespace

UnitClassEnergies unitClassEnergies(const UnitClassEnergyTable &table, int unit, int t) {
    UnitClassEnergies e{};
    for (std::size_t k = 0; k < e.size(); ++k)
        e[k] = table(unit, t, kUnitEnergySingle[k]);
    return e;
}

void setUnitClassEnergies(UnitClassEnergyTable &table, int unit, int t, const UnitClassEnergies &e) {
    for (std::size_t k = 0; k < e.size(); ++k)
        table(unit, t, kUnitEnergySingle[k]) = e[k];
}

HeatUnitDiagram HeatUnitDiagramData(const HeatUnitDiagramInputs &in) {
    const int tMin = in.TempClassMin0, tMax = in.TempClassMax0;
    if (tMin <= tMax && !(ByClass<float>::contains(tMin) && ByClass<float>::contains(tMax)))
        throw vb::SubscriptOutOfRange();
    const int n = std::min<int>(in.UnitNr, 25);
    const auto &cell = in.UnitClassEnergy;
    const auto E = [&](int u, int t, int j) { return cell(u, t, kUnitEnergySingle[j - 1]); };
    const auto T = [&](int u, int t, int j) { return cell(u, t, kUnitTempSingle[j - 1]); };

    HeatUnitDiagram g;
    for (int t = tMin; t <= tMax; ++t) {
        double S = 0;
        for (int u = 1; u <= n; ++u)
            for (int j = 1; j <= 3; ++j) {
                S = checked(S + E(u, t, j));
                g.TempMax = std::max<double>(g.TempMax, T(u, t, j));
            }
        g.StackMax = std::max(g.StackMax, S);
    }

    if (in.ShowDuduZuzoTemp == kHeatUnitDiagramOff) {
        g.show = vb::isOn(in.SupplyBalanceRan) ? HeatUnitDiagram::Show::Hide : HeatUnitDiagram::Show::Leave;
        return g;
    }
    g.show = HeatUnitDiagram::Show::Draw;
    const bool byDuration = in.ShowDuduZuzoTemp == kHeatUnitDiagramByDuration;
    const double top = g.StackMax;
    float CurX;
    if (byDuration) {
        g.view = {-5, top + 2, 3800, -2};
        g.background = {0, top, kDurationAxisHours, 0};
        g.grid.push_back({true, 0, kDurationAxisHours, 100, 0, top, kDiagramLightGrey});
        g.grid.push_back({true, 0, kDurationAxisHours, 1000, 0, top, kDiagramGrey});
        horizontalGrid(g, 0, kDurationAxisHours);
        CurX = 0;
    } else {
        const double lo = in.ClimateMinTempClass, hi = in.ClimateMaxTempClass;
        g.view = {lo - 2, top + 2, hi + 2, -2};
        g.background = {lo, top, hi, 0};
        g.grid.push_back(
            {true, (vb::Int(lo / 5) - 1) * 5, (vb::Int(hi / 5) + 1) * 5, 5, 0, top, kDiagramLightGrey});
        g.grid.push_back(
            {true, (vb::Int(lo / 10) - 1) * 10, (vb::Int(hi / 10) + 1) * 10, 10, 0, top, kDiagramGrey});
        horizontalGrid(g, lo, hi);
        CurX = in.ClimateMinTempClass;
    }
    if (!byDuration) // 0 °C
        g.lines.push_back({0, 0, 0, static_cast<float>(top), kDiagramBlack, 0, 0});
    if (tMin > tMax)
        return g;

    // The previous y of each curve: (curve 1..3, unit) the stacked energies, (4, i) the temperatures,
    // (5, 1) their mean.
    vb::BoundedArray<float, 1, 5, 1, 25> PrevPoint{};
    {
        double H = 0;
        for (int u = 1; u <= n; ++u)
            for (int k = 1; k <= 3; ++k) {
                H = checked(H + E(u, tMin, k));
                PrevPoint(k, u) = single(H);
            }
    }
    float PrevX = byDuration ? 0.0f : in.DayTypeOutdoorTemp1.at(tMin);
    const bool heatPumpFirst = in.FirstUnitTypeNr == 2;
    // At most one segment per curve and class: no allocation inside the class loop.
    g.lines.reserve(g.lines.size() + static_cast<std::size_t>(tMax - tMin + 1) * (3 * n + 4));
    const double tempScale = checked(top / (g.TempMax + kTiny));
    const auto line = [&](float y0, float y1, std::uint32_t colour, int curve, int index) {
        g.lines.push_back({PrevX, y0, CurX, y1, colour, static_cast<std::int16_t>(curve),
                           static_cast<std::int16_t>(index)});
    };

    for (int t = tMin; t <= tMax; ++t) {
        const float hours = in.HoursDayPart1.at(t);
        CurX = byDuration ? single(static_cast<double>(CurX) + hours) : in.TempOfClass1.at(t);
        g.ClassX.at(t) = CurX;
        if (hours > 0) {
            double H = 0;
            for (int u = 1; u <= n; ++u) {
                for (int k = 1; k <= 3; ++k) {
                    const float Ek = E(u, t, k);
                    if (Ek > 0 || PrevPoint(k, u) > 0) {
                        H = checked(H + Ek);
                        line(PrevPoint(k, u), single(H), kEnergyColour[k - 1], k, u);
                    }
                    PrevPoint(k, u) = single(H);
                }
                if (u != 1 || !heatPumpFirst)
                    continue;
                // The heat pump's temperatures on the energy axis, and their mean weighted by energy.
                const auto temperature = [&](float y, int curve, int i) {
                    if (PrevPoint(curve, i) > 0 && y > 0)
                        line(PrevPoint(curve, i), y, curve == 4 ? kDiagramGrey : kDiagramBlack, curve, i);
                    PrevPoint(curve, i) = y;
                };
                double weighted = 0, energy = 0;
                for (int i = 1; i <= 3; ++i) {
                    temperature(single(T(u, t, i) * tempScale), 4, i);
                    weighted = checked(weighted + static_cast<double>(E(u, t, i)) * T(u, t, i));
                    energy = checked(energy + E(u, t, i));
                }
                const double Tm = checked(weighted / (energy + kTiny));
                temperature(single(Tm * tempScale), 5, 1);
            }
        }
        PrevX = CurX;
    }
    return g;
}

} // namespace qel
