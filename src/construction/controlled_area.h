#pragma once
// The controlled-area editor's grids as texts: the set-point columns that follow column 0 while their
// enable box is clear, the building-part grid's Copy, Set and Zero, and the heating and cooling energy
// of a pass over the outdoor-temperature classes.
#include "common/canvas.h"
#include "common/required_function.h"
#include "common/number_locale.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qel {

// Set-point column k of a row changed: every column 1..3 whose enable box is clear takes its text.
void mirrorSetPointColumn(std::array<std::string, 4> &row, int k, const std::array<bool, 4> &enabled);

// The building-part grid's rows that Set and Zero touch: area, U-value, glass part, shading summer and
// winter (the temperature row is left alone).
using PartGridRows = std::array<std::array<std::string, 7> *, 5>;
// Column k takes column CopyColumn's texts; false (nothing changes) before any column was copied.
bool setPartColumn(const PartGridRows &rows, int k, int CopyColumn);
// Column k becomes area 0, U-value 0, glass part 0 and both shading factors 1.
void zeroPartColumn(const PartGridRows &rows, int k);

// One pass over the classes first..last: heat and cool of class i in W, hours of class i; the energies
// in MWh. Every class counts, whatever the chart draws of it.
struct ControlledAreaEnergy {
    double heatingMWh = 0, coolingMWh = 0;
};
ControlledAreaEnergy controlledAreaEnergy(int first, int last, const std::function<double(int)> &heat,
                                          const std::function<double(int)> &cool,
                                          const std::function<double(int)> &hours);
// The energy boxes' text: two decimals.
std::string energyText(double MWh, const NumberFormat &format);

// ---- The power curves of the controlled area over the last run's outdoor-temperature classes

// What the chart reads of the last calculation run. Day part 1 is the day, 2 the night.
struct ControlledAreaRunTables {
    int first = 0, last = 0;                                  // the run's class range of both day parts
    RequiredFunction<float(int dayPart, int c)> TempOfClass;     // outdoor temperature, °C
    RequiredFunction<float(int dayPart, int c)> MonthClassHours; // h
    RequiredFunction<float(int dayPart, int c)> IndoorTemp;      // the building's indoor temperature, °C
    RequiredFunction<float(int dayPart, int c)> ReturnTemp;      // the building's return air, °C
};

// The area in one class: its temperature, its heating and cooling power and its four set points as the
// calculation blends them for the class.
struct ControlledAreaClass {
    float T = 0;                      // °C
    float heat = 0, cool = 0;         // W
    std::array<float, 4> setPoints{}; // lowest, start and stop of air cooling, highest; °C
};
// The area's temperature in class c of a day part with the building at buildingTemp, starting from
// start (the previous class's temperature).
using ControlledAreaAt =
    std::function<ControlledAreaClass(float buildingTemp, float start, int dayPart, int c)>;

struct ControlledAreaPoint {
    float x = 0; // outdoor temperature, °C
    ControlledAreaClass area;
    float returnTemp = 0; // °C
};
struct ControlledAreaPass {
    std::vector<ControlledAreaPoint> points; // one per class, first to last
    ControlledAreaEnergy energy;
};
struct ControlledAreaCurves {
    ControlledAreaPass night, day;
};

// Evaluates the night part from the winter night's lowest temperature, then the day part from the winter
// day's; yieldOnce runs once a class, so the window stays responsive.
ControlledAreaCurves controlledAreaCurves(const ControlledAreaRunTables &tables, float startNight,
                                          float startDay, const ControlledAreaAt &areaAt,
                                          const std::function<void()> &yieldOnce);

// Draws the chart on the whole canvas: outdoor temperature -25..45 °C across, -10..60 up (°C, and W for
// the powers, which show only between 0 and 50), the night curves over the day's. foreColor draws the axes
// and the day's area temperature.
void drawControlledAreaChart(Canvas &canvas, const ControlledAreaCurves &curves, const NumberFormat &format,
                             RgbColor foreColor = kBlack);

} // namespace qel
