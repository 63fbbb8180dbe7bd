#pragma once
// The orders in which whole-set operations visit the components of a result set. Internal to the
// result set's own sources.
#include "results/resultat_class.h"

namespace qel {

// The 146 quantities every component-wise operation covers, in the class's order: the 26 single
// components up to HeatHX, User(i, k) then Exch(i, k), HotWater, ExtraEl, ElTotal, Transmission(k, u),
// Vent 0 to 2, OfriVent 0 to 2. f gets each key.
template <typename F> void forEachCoveredKey(F &&f) {
    for (std::size_t i = 0; i <= indexOf(ComponentId::HeatHX); ++i)
        f(UnitKey{static_cast<ComponentId>(i), 0, 0});
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t k = 0; k <= 2; ++k) {
            f(UnitKey{ComponentId::User, i, k});
            f(UnitKey{ComponentId::Exch, i, k});
        }
    f(UnitKey{ComponentId::HotWater, 0, 0});
    f(UnitKey{ComponentId::ExtraEl, 0, 0});
    f(UnitKey{ComponentId::ElTotal, 0, 0});
    for (std::int16_t k = 0; k <= 2; ++k)
        for (std::int16_t u = 0; u <= 24; ++u)
            f(UnitKey{ComponentId::Transmission, k, u});
    for (std::int16_t v = 0; v <= 2; ++v)
        f(UnitKey{ComponentId::Vent, v, 0});
    for (std::int16_t k = 0; k <= 2; ++k)
        f(UnitKey{ComponentId::OfriVent, k, 0});
}

// The slots of the covered quantities, in forEachCoveredKey's order, each with the same slot of set b:
// straight through the tables, without a key to resolve.
template <typename F> void ResultatClass::forEachCoveredSlot(ResultatClass &b, F &&f) {
    const auto at = [&](int q) {
        const auto i = static_cast<std::size_t>(q);
        f(slots_[i], b.slots_[i]);
    };
    const auto first = [](ComponentId id) { return kLayouts[indexOf(id)].first; };
    for (int q = 0; q <= first(ComponentId::HeatHX); ++q)
        at(q);
    for (int q = 0; q < 18; ++q) {
        at(first(ComponentId::User) + q);
        at(first(ComponentId::Exch) + q);
    }
    for (ComponentId id : {ComponentId::HotWater, ComponentId::ExtraEl, ComponentId::ElTotal})
        at(first(id));
    for (int q = 0; q < 75; ++q)
        at(first(ComponentId::Transmission) + q);
    for (int v = 0; v <= 2; ++v)
        at(first(ComponentId::Vent) + v);
    for (int k = 0; k <= 2; ++k)
        at(first(ComponentId::OfriVent) + k);
}

// Each covered quantity of this set, which must exist (an empty one stops the operation there).
template <typename F> void ResultatClass::forEachCovered(F &&f) {
    forEachCoveredSlot(*this, [&](FysikalRef &mine, FysikalRef &) {
        if (!mine) [[unlikely]]
            notSet();
        f(*mine);
    });
}

// The same, paired with the source's quantity, read as the source's properties read it (creating a
// missing one first). The source may be this set.
template <typename F> void ResultatClass::forEachCoveredWith(ResultatClass &source, F &&f) {
    forEachCoveredSlot(source, [&](FysikalRef &mine, FysikalRef &theirs) {
        if (!theirs) [[unlikely]]
            theirs = std::make_shared<FysikalClass>();
        FysikalClass &from = *theirs;
        if (!mine) [[unlikely]]
            notSet();
        f(*mine, from);
    });
}

// The components that combinations of result sets combine, in their order; f gets each key.
template <typename F> void ResultatClass::forEachCombined(bool withSolCell, F &&f) {
    using C = ComponentId;
    static constexpr C kLeading[] = {
        C::CoolDistrict,  C::FanPart,         C::AuxPart,         C::LightPart,         C::PersonPart,
        C::SolarPart,     C::TotalHeat,       C::SecHeat,         C::CoolTotal,         C::BuildingCool,
        C::CoolCh,        C::CoolNeed,        C::CoolMach,        C::CoolMachEl,        C::CoolMachDi,
        C::CoolMachWater, C::CoolMachWaterEl, C::CoolMachWaterDi, C::CoolMachWaterFree, C::CoolBatt,
        C::CoolHX,        C::HeatRad,         C::BuildingHeat,    C::HeatBatt,          C::HeatHX,
    };
    for (C id : kLeading)
        f(UnitKey{id, 0, 0});
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t j = 0; j <= 2; ++j) {
            f(UnitKey{C::User, i, j});
            f(UnitKey{C::Exch, i, j});
        }
    f(UnitKey{C::HotWater, 0, 0});
    f(UnitKey{C::ElTotal, 0, 0});
    f(UnitKey{C::ExtraEl, 0, 0});
    if (withSolCell)
        f(UnitKey{C::SolCellPart, 0, 0});
}

} // namespace qel
