#include "results/resultat_class.h"

#include "results/resultat_traversal.h"

namespace qel {

using C = ComponentId;

ResultatClass::ResultatClass(const UserTexts &texts) {
    for (std::size_t i = 0; i < kComponentCount; ++i)
        if (isSingleComponent(static_cast<ComponentId>(i)))
            single_[i] = std::make_shared<FysikalClass>();
    for (auto *table : {&user_, &exch_})
        for (auto &row : *table)
            for (auto &q : row)
                q = std::make_shared<FysikalClass>();
    for (auto &row : transmission_)
        for (auto &q : row)
            q = std::make_shared<FysikalClass>();
    for (int v = 0; v <= 2; ++v)
        vent_[static_cast<std::size_t>(v)] = std::make_shared<FysikalClass>();
    for (auto &q : ofriVent_)
        q = std::make_shared<FysikalClass>();
    Reset();
    Rename(texts);
}

// ---- Properties ----------------------------------------------------------------------------------

FysikalRef &ResultatClass::slot(const UnitKey &key) {
    const auto i1 = static_cast<std::size_t>(key.index1);
    const auto i2 = static_cast<std::size_t>(key.index2);
    switch (key.id) {
    case C::User:
        return user_.at(i1).at(i2);
    case C::Exch:
        return exch_.at(i1).at(i2);
    case C::Transmission:
        return transmission_.at(i1).at(i2);
    case C::Vent:
        return vent_.at(i1);
    case C::OfriVent:
        return ofriVent_.at(i1);
    default:
        return single_[indexOf(key.id)];
    }
}

const FysikalRef &ResultatClass::ref(const UnitKey &key) {
    FysikalRef &r = slot(key);
    if (!r)
        r = std::make_shared<FysikalClass>();
    return r;
}

FysikalClass &ResultatClass::existing(const UnitKey &key) {
    FysikalClass *q = slot(key).get();
    if (!q)
        throw ObjectNotSet();
    return *q;
}

const FysikalRef &ResultatClass::componentRef(ComponentId id) {
    return ref(UnitKey::of(id));
}

void ResultatClass::setComponent(ComponentId id, FysikalRef Vdata) {
    slot(UnitKey::of(id)) = std::move(Vdata);
}

namespace {
bool userIndexInRange(int i, int k) {
    return i >= 0 && i <= 5 && k >= 0 && k <= 2;
}
} // namespace

FysikalClass *ResultatClass::User(int Index1, int Index2) {
    if (!userIndexInRange(Index1, Index2))
        return nullptr;
    return ref(UnitKey{C::User, static_cast<std::int16_t>(Index1), static_cast<std::int16_t>(Index2)}).get();
}

FysikalClass *ResultatClass::Exch(int Index1, int Index2) {
    if (!userIndexInRange(Index1, Index2))
        return nullptr;
    return ref(UnitKey{C::Exch, static_cast<std::int16_t>(Index1), static_cast<std::int16_t>(Index2)}).get();
}

void ResultatClass::setUser(int Index1, int Index2, FysikalRef Vdata) {
    if (userIndexInRange(Index1, Index2))
        user_[static_cast<std::size_t>(Index1)][static_cast<std::size_t>(Index2)] = std::move(Vdata);
}

void ResultatClass::setExch(int Index1, int Index2, FysikalRef Vdata) {
    if (userIndexInRange(Index1, Index2))
        exch_[static_cast<std::size_t>(Index1)][static_cast<std::size_t>(Index2)] = std::move(Vdata);
}

FysikalRef ResultatClass::Unit(std::string_view typ, int Index1, int Index2, ResultMessages &messages) {
    const auto key = UnitKey::ofName(typ, Index1, Index2);
    if (!key) {
        messages.showMessage("Cant understand Resultclass get unit call " + std::string(typ));
        return nullptr;
    }
    return slot(*key);
}

void ResultatClass::setUnit(std::string_view typ, int Index1, int Index2, FysikalRef Vdata,
                            ResultMessages &messages) {
    const auto key = UnitKey::ofName(typ, Index1, Index2);
    if (!key) {
        messages.showMessage("Cant understand Resultclass set unit call " + std::string(typ));
        return;
    }
    slot(*key) = std::move(Vdata);
}

// ---- Creation, clearing and naming ---------------------------------------------------------------

void ResultatClass::Reset() {
    forEachCovered([](FysikalClass &q) { q.SetNew(); });
}

namespace {

enum class Clear : std::uint8_t {
    EffEneCost, // Eff, Ene and KostEne
    EffEne,     // Eff and Ene
    EneCost,    // Ene and KostEne
    Ene,        // Ene alone
    Nothing,
};

void clear(FysikalClass &q, Clear how) {
    for (int i = 0; i <= 2; ++i) {
        if (how == Clear::EffEneCost || how == Clear::EffEne)
            q.setEff(i, 0.0);
        if (how != Clear::Nothing)
            q.setEne(i, 0.0);
        if (how == Clear::EffEneCost || how == Clear::EneCost)
            q.setKostEne(i, 0.0);
    }
}

// What SetNew clears of a single component, and what SetNewX clears of it.
struct SingleClearing {
    Clear setNew;
    Clear setNewX;
};

constexpr SingleClearing singleClearing(ComponentId id) {
    switch (id) {
    case C::FanPart:
    case C::AuxPart:
    case C::LightPart:
    case C::PersonPart:
    case C::SecHeat:
    case C::CoolMachEl:
    case C::CoolMachWaterEl:
    case C::CoolMachWaterFree:
    case C::CoolBatt:
    case C::CoolHX:
    case C::BuildingHeat:
    case C::HeatBatt:
    case C::HeatHX:
        return {Clear::EffEneCost, Clear::EffEneCost};
    case C::CoolDistrict:
    case C::CoolCh:
    case C::CoolMach:
    case C::CoolMachDi:
    case C::CoolMachWater:
    case C::CoolMachWaterDi:
        return {Clear::EffEne, Clear::EffEne};
    case C::SolarPart:
    case C::HotWater:
    case C::ElTotal:
    case C::ExtraEl:
        return {Clear::EffEne, Clear::Nothing};
    case C::SolCellPart:
        return {Clear::EffEne, Clear::Ene};
    default: // TotalHeat, CoolTotal, BuildingCool, CoolNeed, HeatRad
        return {Clear::Nothing, Clear::Nothing};
    }
}

} // namespace

void ResultatClass::SetNew() {
    clearForRun(false);
}

void ResultatClass::SetNewX() {
    clearForRun(true);
}

void ResultatClass::clearForRun(bool variantX) {
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        const auto id = static_cast<ComponentId>(i);
        if (!isSingleComponent(id))
            continue;
        const SingleClearing c = singleClearing(id);
        const Clear how = variantX ? c.setNewX : c.setNew;
        if (how != Clear::Nothing)
            clear(existing(id), how);
    }
    for (std::int16_t k = 0; k <= 2; ++k)
        for (std::int16_t u = 0; u <= 24; ++u)
            clear(existing(UnitKey{C::Transmission, k, u}), Clear::EffEneCost);
    clear(existing(UnitKey{C::Vent, 0, 0}), Clear::EffEneCost);
    clear(existing(UnitKey{C::Vent, 1, 0}), Clear::EffEneCost);
    clear(existing(UnitKey{C::OfriVent, 0, 0}), Clear::EneCost);
    clear(existing(UnitKey{C::OfriVent, 1, 0}), Clear::EffEneCost);
    clear(existing(UnitKey{C::OfriVent, 2, 0}), Clear::EffEneCost);
}

void ResultatClass::Rename(const UserTexts &texts) {
    struct Naming {
        ComponentId id;
        std::int16_t name;
        std::int16_t shortName;
    };
    static constexpr Naming kBefore[] = {
        {C::FanPart, 1474, 1476},       {C::SolCellPart, 0, 0}, // fixed text below
        {C::AuxPart, 1478, 881},        {C::LightPart, 1481, 879},        {C::PersonPart, 1484, 1485},
        {C::SolarPart, 1488, 1488},     {C::TotalHeat, 1487, 1487},       {C::SecHeat, 1489, 1491},
        {C::CoolTotal, 1493, 1493},     {C::BuildingCool, 1497, 1497},    {C::CoolCh, 1502, 1504},
        {C::CoolNeed, 1497, 713},       {C::CoolMach, 1507, 1509},        {C::CoolMachEl, 1511, 1513},
        {C::CoolMachWater, 1515, 1517}, {C::CoolMachWaterEl, 1519, 1521}, {C::CoolMachWaterFree, 1523, 1523},
        {C::CoolBatt, 1525, 1527},      {C::CoolHX, 1529, 1529},          {C::HeatRad, 1531, 1531},
        {C::BuildingHeat, 1500, 1500},  {C::HeatBatt, 1533, 1535},        {C::HeatHX, 1537, 1538},
    };
    static constexpr Naming kAfter[] = {
        {C::HotWater, 818, 2882},
        {C::ExtraEl, 1544, 1545},
        {C::ElTotal, 1543, 1543},
    };
    for (const Naming &n : kBefore) {
        FysikalClass &q = existing(n.id);
        if (n.id == C::SolCellPart) {
            q.setNamn("SolCeller");
            q.setsNamn("SolCeller");
        } else {
            q.Rename(n.name, n.shortName, texts);
        }
    }
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t k = 0; k <= 2; ++k)
            existing(UnitKey{C::User, i, k}).Rename(1546, 1546, texts);
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t k = 0; k <= 2; ++k)
            existing(UnitKey{C::Exch, i, k}).Rename(1539, 1539, texts);
    for (const Naming &n : kAfter)
        existing(n.id).Rename(n.name, n.shortName, texts);
}

} // namespace qel
