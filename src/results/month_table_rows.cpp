/*
 * Maps a table row number to its source, either a result component or a unit and kind of the heat
 * supply; no row has both, and rows with neither give an empty optional.
 */
#include "results/month_table_rows.h"

namespace qel {

std::optional<ComponentId> monthTableComponent(int row) {
    using C = ComponentId;
    static constexpr C kRows[16] = {C::HeatRad,       C::HeatBatt,        C::HotWater,   C::TotalHeat,
                                    C::HeatHX,        C::CoolMachWaterEl, C::CoolMachEl, C::LightPart,
                                    C::AuxPart,       C::FanPart,         C::ExtraEl,    C::ElTotal,
                                    C::CoolMachWater, C::CoolBatt,        C::CoolTotal,  C::CoolHX};
    // The row is the index into kRows, so the entries must keep the order of the table.
    if (row >= 0 && row <= 15)
        return kRows[row];
    if (row == 36)
        return C::PersonPart;
    if (row == 37)
        return C::SolarPart;
    return std::nullopt;
}

std::optional<HeatSupplyRow> monthTableHeatSupply(int row) {
    static constexpr std::int16_t kKinds[4] = {1, 2, 3, 0};
    if (row < 16 || row > 23)
        return std::nullopt;
    const int i = row - 16;
    // Row 21 gives i = 5, so unit 1 + 5 / 4 = 2 and kind kKinds[1] = 2. The fourth row of each
    // unit, 19 or 23, has kind 0.
    return HeatSupplyRow{static_cast<std::int16_t>(1 + i / 4), kKinds[i % 4]};
}

} // namespace qel
