/*
 * Answers the chart from the heat supply it refers to: names and uses pass through unit(), which
 * throws for an empty entry, while energies are read from the accounts without that check.
 */
#include "heatsupply/prim_energy_chart_source.h"

#include "heatsupply/primar_energi_units.h"
#include "results/result_support.h"

namespace qel {

const heat::PrimärEnergiUnits &PrimEnergyChartSource::unit(int i) const {
    const heat::PrimärEnergiUnits *u = supply_.Unit(i);
    if (!u)
        throw ObjectNotSet();
    return *u;
}

std::string PrimEnergyChartSource::Name(int i) const {
    return unit(i).Name;
}

std::int16_t PrimEnergyChartSource::Use(int i) const {
    return unit(i).Use;
}

float PrimEnergyChartSource::Energy(int circuit, int kind, int i) const {
    return supply_.Energy(0, circuit, kind, i);
}

} // namespace qel
