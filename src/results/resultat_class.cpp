/*
 * Builds a result set and handles access by key or name, clearing for a run, and naming.
 * Everything works on the one table slots_, where slot turns a key into a place and raises the
 * subscript error for a bad index. Getters go through ref, which fills an empty slot, while
 * clearing and naming go through existing, which raises ObjectNotSet instead. The constructor
 * therefore fills the slots before it calls Rename.
 */
#include "results/resultat_class.h"

#include "common/text_no.h"
#include "results/resultat_traversal.h"

#include <utility>

namespace qel {

using C = ComponentId;

// The table has 154 places and 8 stay empty: the five arrays' own component slots and Vent 3 to 5.
// That leaves the 146 of kCreated. The sum and the skipping test below must agree, because create
// takes the next element of the block without a bounds check.
ResultatClass::ResultatClass(const UserTexts &texts) {
    // The 146 quantities of a new set live in one block, so that a set's components sit together in
    // memory. Each reference shares the block's ownership: a component handed out keeps its storage.
    // A quantity is made with all its values 0, so the block needs no emptying before and no Reset after.
    constexpr std::size_t kCreated = 29 + 18 + 18 + 75 + 3 + 3;
    const auto block = std::make_shared_for_overwrite<std::array<FysikalClass, kCreated>>();
    std::size_t next = 0;
    // The reference points at one element but owns the whole block, so a single component still
    // held elsewhere keeps the memory of all 146 alive.
    auto create = [&]() { return FysikalRef(block, &(*block)[next++]); };
    // In the table's order: the single components, User, Exch, Transmission, Vent 0 to 2, OfriVent.
    constexpr auto ventFirst = static_cast<std::size_t>(quantityLayouts()[indexOf(C::Vent)].first);
    for (std::size_t q = 0; q < slots_.size(); ++q) {
        // Vent begins at place 145, so the second test skips places 148 to 150, which are Vent 3
        // to 5.
        const bool unused = (q < kComponentCount && !isSingleComponent(static_cast<ComponentId>(q))) ||
                            (q >= ventFirst + 3 && q <= ventFirst + 5);
        if (!unused)
            slots_[q] = create();
    }
    // Must come last: naming requires the quantities to exist.
    Rename(texts);
}

// ---- Properties ----------------------------------------------------------------------------------

void ResultatClass::notSet() {
    throw ObjectNotSet();
}

void ResultatClass::outOfRange() {
    throw std::out_of_range("result set quantity index");
}

// An empty Vdata empties the slot. The next read through component creates a fresh quantity there,
// but an operation that comes first and uses existing raises ObjectNotSet.
void ResultatClass::setComponent(ComponentId id, FysikalRef Vdata) {
    slot(UnitKey::of(id)) = std::move(Vdata);
}

namespace {
// Tested on the full int, before the callers narrow to 16 bits, where an index of 65536 would turn
// into 0 and pass. The limits repeat those of User and Exch in quantityLayouts and must change
// with them.
bool userIndexInRange(int i, int k) {
    return i >= 0 && i <= 5 && k >= 0 && k <= 2;
}
} // namespace

// Creates a missing quantity, as the other getters do. The pointer does not own it: a later
// setUser on the same indices can leave it dangling. User(2, 1) lies at place 34 + 2 * 3 + 1 = 41.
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
        slot(UnitKey{C::User, static_cast<std::int16_t>(Index1), static_cast<std::int16_t>(Index2)}) =
            std::move(Vdata);
}

void ResultatClass::setExch(int Index1, int Index2, FysikalRef Vdata) {
    if (userIndexInRange(Index1, Index2))
        slot(UnitKey{C::Exch, static_cast<std::int16_t>(Index1), static_cast<std::int16_t>(Index2)}) =
            std::move(Vdata);
}

// Hands out the slot as it stands and creates nothing, unlike the property getters: a Vent element
// 3 to 5 not yet read comes back empty. The returned copy shares ownership with the set.
FysikalRef ResultatClass::Unit(std::string_view typ, int Index1, int Index2, Prompt &messages) {
    const auto key = UnitKey::ofName(typ, Index1, Index2);
    if (!key) {
        messages.messageBox("Cant understand Resultclass get unit call " + std::string(typ));
        return nullptr;
    }
    return slot(*key);
}

void ResultatClass::setUnit(std::string_view typ, int Index1, int Index2, FysikalRef Vdata,
                            Prompt &messages) {
    const auto key = UnitKey::ofName(typ, Index1, Index2);
    if (!key) {
        messages.messageBox("Cant understand Resultclass set unit call " + std::string(typ));
        return;
    }
    slot(*key) = std::move(Vdata);
}

// ---- Creation, clearing and naming ---------------------------------------------------------------

void ResultatClass::Reset() {
    // Zeroes also what the set's own SetNew leaves alone, such as TotalHeat and the User and Exch
    // quantities.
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

// The three flags are Eff, Ene and KostEne in that order: EneCost gives false, true, true, and Ene
// gives false, true, false.
void clear(FysikalClass &q, Clear how) {
    q.clearValues(how == Clear::EffEneCost || how == Clear::EffEne, how != Clear::Nothing,
                  how == Clear::EffEneCost || how == Clear::EneCost);
}

// What SetNew clears of a single component, and what SetNewX clears of it.
struct SingleClearing {
    Clear setNew;
    Clear setNewX;
};

// The two columns differ for five components only: SetNewX keeps SolarPart, HotWater, ElTotal and
// ExtraEl whole and clears just Ene of SolCellPart. A single component added without a case here
// falls to the default and is cleared by neither.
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

// What each single component clears, worked out when compiled.
constexpr auto kSingleClearing = [] {
    std::array<SingleClearing, kComponentCount> c{};
    for (std::size_t i = 0; i < kComponentCount; ++i)
        c[i] = isSingleComponent(static_cast<ComponentId>(i))
                   ? singleClearing(static_cast<ComponentId>(i))
                   : SingleClearing{Clear::Nothing, Clear::Nothing};
    return c;
}();

} // namespace

void ResultatClass::SetNew() {
    clearForRun<false>();
}

void ResultatClass::SetNewX() {
    clearForRun<true>();
}

// Shared body of SetNew and SetNewX, which differ only in the column read for the single
// components; the array elements below are cleared alike in both. User, Exch and Vent 2 are not
// cleared here and keep their values.
template <bool variantX> void ResultatClass::clearForRun() {
    // Component by component, each with what it clears fixed when compiled: only the clearing is left.
    [this]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [this] {
                constexpr Clear how = variantX ? kSingleClearing[I].setNewX : kSingleClearing[I].setNew;
                // With Nothing the slot is not even looked up, so an empty one raises no error
                // here.
                if constexpr (how != Clear::Nothing)
                    clear(existing(static_cast<ComponentId>(I)), how);
            }(),
            ...);
    }
    (std::make_index_sequence<kComponentCount>{});
    for (std::int16_t k = 0; k <= 2; ++k)
        for (std::int16_t u = 0; u <= 24; ++u)
            clear(existing(UnitKey{C::Transmission, k, u}), Clear::EffEneCost);
    clear(existing(UnitKey{C::Vent, 0, 0}), Clear::EffEneCost);
    clear(existing(UnitKey{C::Vent, 1, 0}), Clear::EffEneCost);
    // Element 0 keeps its Eff, unlike elements 1 and 2.
    clear(existing(UnitKey{C::OfriVent, 0, 0}), Clear::EneCost);
    clear(existing(UnitKey{C::OfriVent, 1, 0}), Clear::EffEneCost);
    clear(existing(UnitKey{C::OfriVent, 2, 0}), Clear::EffEneCost);
}

// Names 26 of the 29 single components and all of User and Exch. CoolDistrict, CoolMachDi,
// CoolMachWaterDi and the Transmission, Vent and OfriVent quantities keep the names they have. An
// empty slot raises ObjectNotSet midway, with the earlier ones already renamed. If one object is
// stored in two slots, the name set last stands.
void ResultatClass::Rename(const UserTexts &texts) {
    struct Naming {
        ComponentId id;
        std::int16_t name;
        std::int16_t shortName;
    };
    static constexpr Naming kBefore[] = {
        {C::FanPart, TextNo(1474), TextNo(1476)},
        {C::SolCellPart, 0, 0}, // fixed text below
        {C::AuxPart, TextNo(1478), TextNo(881)},
        {C::LightPart, TextNo(1481), TextNo(879)},
        {C::PersonPart, TextNo(1484), TextNo(1485)},
        {C::SolarPart, TextNo(1488), TextNo(1488)},
        {C::TotalHeat, TextNo(1487), TextNo(1487)},
        {C::SecHeat, TextNo(1489), TextNo(1491)},
        {C::CoolTotal, TextNo(1493), TextNo(1493)},
        {C::BuildingCool, TextNo(1497), TextNo(1497)},
        {C::CoolCh, TextNo(1502), TextNo(1504)},
        {C::CoolNeed, TextNo(1497), TextNo(713)},
        {C::CoolMach, TextNo(1507), TextNo(1509)},
        {C::CoolMachEl, TextNo(1511), TextNo(1513)},
        {C::CoolMachWater, TextNo(1515), TextNo(1517)},
        {C::CoolMachWaterEl, TextNo(1519), TextNo(1521)},
        {C::CoolMachWaterFree, TextNo(1523), TextNo(1523)},
        {C::CoolBatt, TextNo(1525), TextNo(1527)},
        {C::CoolHX, TextNo(1529), TextNo(1529)},
        {C::HeatRad, TextNo(1531), TextNo(1531)},
        {C::BuildingHeat, TextNo(1500), TextNo(1500)},
        {C::HeatBatt, TextNo(1533), TextNo(1535)},
        {C::HeatHX, TextNo(1537), TextNo(1538)},
    };
    static constexpr Naming kAfter[] = {
        {C::HotWater, TextNo(818), TextNo(2882)},
        {C::ExtraEl, TextNo(1544), TextNo(1545)},
        {C::ElTotal, TextNo(1543), TextNo(1543)},
    };
    for (const Naming &n : kBefore) {
        FysikalClass &q = existing(n.id);
        // The zeros in the table are only placeholders and never reach the text lookup.
        if (n.id == C::SolCellPart) {
            q.setNamn("SolCeller");
            q.setsNamn("SolCeller");
        } else {
            q.Rename(n.name, n.shortName, texts);
        }
    }
    // The 18 users' and the 18 exchanges' quantities share their names: each looked up once.
    const std::string userName = texts.Strings(TextNo(1546));
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t k = 0; k <= 2; ++k) {
            FysikalClass &q = existing(UnitKey{C::User, i, k});
            q.setNamn(userName);
            q.setsNamn(userName);
        }
    const std::string exchangeName = texts.Strings(TextNo(1539));
    for (std::int16_t i = 0; i <= 5; ++i)
        for (std::int16_t k = 0; k <= 2; ++k) {
            FysikalClass &q = existing(UnitKey{C::Exch, i, k});
            q.setNamn(exchangeName);
            q.setsNamn(exchangeName);
        }
    for (const Naming &n : kAfter)
        existing(n.id).Rename(n.name, n.shortName, texts);
}

} // namespace qel
