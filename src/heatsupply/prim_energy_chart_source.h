#pragma once
// The heat supply as the heat-production chart reads it.
#include "heatsupply/primar_energi.h"
#include "results/chart_prim_energy.h"

namespace qel {

// Reads the year's accounts (period 0) of the supply's units; an empty unit entry is ObjectNotSet.
class PrimEnergyChartSource : public HeatSupplyChartSource {
public:
    explicit PrimEnergyChartSource(const heat::Primärenergi &supply) : supply_(supply) {}
    int UnitNr() const override { return supply_.UnitNr; }
    std::string Name(int i) const override;
    std::int16_t Use(int i) const override;
    float Energy(int circuit, int kind, int i) const override;

private:
    const heat::PrimärEnergiUnits &unit(int i) const;
    const heat::Primärenergi &supply_;
};

} // namespace qel
