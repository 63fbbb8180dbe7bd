/*
 * Converts between the project's prices per Wh and the dialog's boxes per kWh, both ways through
 * one position table.
 */
#include "economy/energy_tariff.h"

#include "project/project_model.h"

namespace qel {

float TariffAt(const Project &p, int position) {
    return p.EnergyTariff(position % 2 + 1, position / 2 + 1);
}

float &TariffAt(Project &p, int position) {
    return p.EnergyTariff(position % 2 + 1, position / 2 + 1);
}

TariffBoxes TariffBoxesOf(const Project &p) {
    TariffBoxes b{};
    for (std::size_t k = 0; k < b.size(); ++k)
        b[k] = TariffAt(p, kTariffPositionOfBox[k]) * 1000.0f;
    return b;
}

void StoreTariffBoxes(Project &p, const TariffBoxes &perKwh) {
    // Box 0 is position 4, EnergyTariff(1, 3); 1.5 per kWh is stored as 0.0015.
    for (std::size_t k = 0; k < perKwh.size(); ++k)
        TariffAt(p, kTariffPositionOfBox[k]) = perKwh[k] / 1000.0f;
}

} // namespace qel
