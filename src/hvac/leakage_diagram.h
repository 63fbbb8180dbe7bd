#pragma once
// The editor's leakage inputs: two air-change rates (at equal temperatures inside and out, and 20 degrees
// colder outside), each also shown as a flow per floor area, and the leakage over outdoor temperatures
// from -25 to +25 °C with 20 °C inside.
#include "hvac/plot_data.h"

#include <string>

namespace qel {

class Services;

// "(= 0.35 l/s,m²)": n × V / A / 3.6 with two decimals; "-" in place of the number without a floor area.
std::string LeakageFlowText(const std::string &rate, double volume, double floorArea,
                            const Services &services);

// The air changes per hour at outdoor temperature t (°C) for the two rates L0 and L20.
double LeakageAt(double L0, double L20, double t);

struct LeakageDiagramRange {
    double hi = 0, lo = 0;
};
LeakageDiagramRange LeakageAxisRange(double L0, double L20);

// DrawLeaking. unitText is the unit after each value label (language text 7541). A range without height
// clears the picture and draws nothing more.
Plot LeakageDiagram(double L0, double L20, const std::string &unitText, const NumberFormat &format);

} // namespace qel
