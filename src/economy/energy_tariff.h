#pragma once
// The project's time-of-use electricity tariff as the tariff dialog shows it: six prices per kWh, day and
// night for summer, spring/autumn and winter. The project holds them per Wh.
#include <array>

namespace qel {

struct Project;

// The boxes in the dialog's order: day summer, spring/autumn, winter, then night summer, spring/autumn,
// winter (dvalue 0..2, nvalue 0..2).
using TariffBoxes = std::array<float, 6>;

// The tariff position (0 winter day, 1 winter night, ... 5 summer night) of each box.
inline constexpr std::array<int, 6> kTariffPositionOfBox{4, 2, 0, 5, 3, 1};

// Position p of the tariff: EnergyTariff(p mod 2 + 1, p / 2 + 1), price per Wh.
float TariffAt(const Project &p, int position);
float &TariffAt(Project &p, int position);

// Per kWh, as shown.
TariffBoxes TariffBoxesOf(const Project &p);
// Per kWh, as typed; stored per Wh.
void StoreTariffBoxes(Project &p, const TariffBoxes &perKwh);

} // namespace qel
