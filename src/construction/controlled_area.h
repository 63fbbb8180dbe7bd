#pragma once
// The controlled-area editor's grids as texts: the set-point columns that follow column 0 while their
// enable box is clear, the building-part grid's Copy, Set and Zero, and the heating and cooling energy
// of a pass over the outdoor-temperature classes.
#include <array>
#include <functional>
#include <string>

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
std::string energyText(double MWh);

} // namespace qel
