#include "results/result_component.h"

#include "platform/vb.h"

namespace qel {

namespace {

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

void requireRange(int i, int lo, int hi) {
    if (i < lo || i > hi)
        throw vb::SubscriptOutOfRange();
}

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

UnitKey UnitKey::of(ComponentId id, int index1, int index2) {
    switch (id) {
    case ComponentId::User:
    case ComponentId::Exch:
        requireRange(index1, 0, 5);
        requireRange(index2, 0, 2);
        break;
    case ComponentId::Transmission:
        requireRange(index1, 0, 2);
        requireRange(index2, 0, 24);
        break;
    case ComponentId::Vent:
        requireRange(index1, 0, 5);
        return UnitKey{id, static_cast<std::int16_t>(index1), 0};
    case ComponentId::OfriVent:
        requireRange(index1, 0, 2);
        return UnitKey{id, static_cast<std::int16_t>(index1), 0};
    default:
        return UnitKey{id, 0, 0};
    }
    return UnitKey{id, static_cast<std::int16_t>(index1), static_cast<std::int16_t>(index2)};
}

std::optional<UnitKey> UnitKey::ofName(std::string_view typ, int index1, int index2) {
    const auto id = componentOfUnitName(typ);
    if (!id)
        return std::nullopt;
    return of(*id, index1, index2);
}

} // namespace qel
