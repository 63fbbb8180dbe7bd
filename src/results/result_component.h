#pragma once
// The 34 components of a result set in the class's own order, their names for Unit, and the key by
// which the run books into a component without looking its name up every time.
#include "platform/vb.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qel {

enum class ComponentId : std::uint8_t {
    FanPart,
    SolCellPart,
    AuxPart,
    LightPart,
    PersonPart,
    SolarPart,
    TotalHeat,
    SecHeat,
    CoolTotal,
    CoolDistrict,
    BuildingCool,
    CoolCh,
    CoolNeed,
    CoolMach,
    CoolMachEl,
    CoolMachDi,
    CoolMachWater,
    CoolMachWaterEl,
    CoolMachWaterDi,
    CoolMachWaterFree,
    CoolBatt,
    CoolHX,
    HeatRad,
    BuildingHeat,
    HeatBatt,
    HeatHX,
    User, // (i 0..5, k 0..2)
    Exch, // (i 0..5, k 0..2)
    HotWater,
    ExtraEl,
    ElTotal,
    Transmission, // (part k 0..2, unit u 0..24)
    Vent,         // (v 0..5)
    OfriVent,     // (part k 0..2)
};

inline constexpr std::size_t kComponentCount = 34;

constexpr std::size_t indexOf(ComponentId id) {
    return static_cast<std::size_t>(id);
}

// Components that are a single quantity (29 of the 34).
constexpr bool isSingleComponent(ComponentId id) {
    switch (id) {
    case ComponentId::User:
    case ComponentId::Exch:
    case ComponentId::Transmission:
    case ComponentId::Vent:
    case ComponentId::OfriVent:
        return false;
    default:
        return true;
    }
}

// The name by which Unit finds a component ("SolCell" for SolCellPart).
std::string_view unitName(ComponentId id);
// The component of a Unit name, compared exactly, letter case included.
std::optional<ComponentId> componentOfUnitName(std::string_view typ);

// One quantity of a result set: a component and, for the arrays, its element. Made through of(), which
// checks the indices as Unit does (subscript error out of range; indices of single components ignored).
struct UnitKey {
    ComponentId id = ComponentId::FanPart;
    std::int16_t index1 = 0;
    std::int16_t index2 = 0;

    static UnitKey of(ComponentId id, int index1 = 0, int index2 = 0);
    // The key of a Unit name; nothing for a name Unit does not know. Bad indices of an array name raise
    // the subscript error.
    static std::optional<UnitKey> ofName(std::string_view typ, int index1 = 0, int index2 = 0);

private:
    static void requireRange(int i, int lo, int hi) {
        if (i < lo || i > hi)
            throw vb::SubscriptOutOfRange();
    }
};

// Inline: every booking of a result makes its key.
inline UnitKey UnitKey::of(ComponentId id, int index1, int index2) {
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

} // namespace qel
