/*
 * Maps component ids to the names Unit knows them by and back, through one table in which an
 * entry's position is the id's numeric value. Key making by name searches that table first and
 * leaves the index check to of().
 */
#include "results/result_component.h"

#include "platform/vb.h"

namespace qel {

namespace {

// The order must follow ComponentId, because a position is cast straight to an id; a missing entry
// would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, kComponentCount> kUnitNames = {
    "FanPart",
    "SolCell",
    "AuxPart",
    "LightPart",
    "PersonPart",
    "SolarPart",
    "TotalHeat",
    "SecHeat",
    "CoolTotal",
    "CoolDistrict",
    "BuildingCool",
    "CoolCh",
    "CoolNeed",
    "CoolMach",
    "CoolMachEl",
    "CoolMachDi",
    "CoolMachWater",
    "CoolMachWaterEl",
    "CoolMachWaterDi",
    "CoolMachWaterFree",
    "CoolBatt",
    "CoolHX",
    "HeatRad",
    "BuildingHeat",
    "HeatBatt",
    "HeatHX",
    "User",
    "Exch",
    "HotWater",
    "ExtraEl",
    "ElTotal",
    "Transmission",
    "Vent",
    "OfriVent",
};

} // namespace

std::string_view unitName(ComponentId id) {
    return kUnitNames[indexOf(id)];
}

std::optional<ComponentId> componentOfUnitName(std::string_view typ) {
    for (std::size_t i = 0; i < kUnitNames.size(); ++i)
        if (kUnitNames[i] == typ)
            return static_cast<ComponentId>(i);
    return std::nullopt;
}

std::optional<UnitKey> UnitKey::ofName(std::string_view typ, int index1, int index2) {
    const auto id = componentOfUnitName(typ);
    if (!id)
        return std::nullopt;
    return of(*id, index1, index2);
}

} // namespace qel
