#pragma once
// A result set: one result quantity for every energy component of the building (34 components, 29 single
// quantities and 5 fixed arrays, 149 quantities in all).
//
// Components are held by reference and shared. A getter hands out the stored object itself, creating it
// empty when the slot is empty; a setter stores the given reference (an empty one too), after which the
// set and the caller share the object. Unit reaches a component by its name as text, for windows and
// reports; the run reaches it by UnitKey, without text.
#include "results/fysikal_class.h"
#include "results/result_component.h"
#include "results/result_support.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace qel {

// Where the quantities of a component lie in a result set's table of all its quantities (the 34
// component slots, then User, Exch, Transmission, Vent and OfriVent element by element; the five arrays'
// own component slots stay empty), and how its indices step through them; an index a component ignores
// has no limit.
struct QuantityLayout {
    int first;
    std::uint32_t step1, step2;
    std::uint32_t limit1, limit2;
};

inline constexpr int kQuantityCount = 34 + 18 + 18 + 75 + 6 + 3;

constexpr std::array<QuantityLayout, kComponentCount> quantityLayouts() {
    constexpr std::uint32_t any = 0xffffffffu;
    std::array<QuantityLayout, kComponentCount> layouts{};
    for (std::size_t i = 0; i < kComponentCount; ++i)
        switch (static_cast<ComponentId>(i)) {
        case ComponentId::User:
            layouts[i] = {34, 3, 1, 5, 2};
            break;
        case ComponentId::Exch:
            layouts[i] = {52, 3, 1, 5, 2};
            break;
        case ComponentId::Transmission:
            layouts[i] = {70, 25, 1, 2, 24};
            break;
        case ComponentId::Vent:
            layouts[i] = {145, 1, 0, 5, any};
            break;
        case ComponentId::OfriVent:
            layouts[i] = {151, 1, 0, 2, any};
            break;
        default:
            layouts[i] = {static_cast<int>(i), 0, 0, any, any};
        }
    return layouts;
}

class ResultatClass;
using ResultatRef = std::shared_ptr<ResultatClass>;

class ResultatClass {
public:
    // A complete set: every component created (Vent elements 3 to 5 wait for their first read),
    // all values 0, the named components named from the user texts.
    explicit ResultatClass(const UserTexts &texts);
    static ResultatRef create(const UserTexts &texts) { return std::make_shared<ResultatClass>(texts); }

    ResultatClass(const ResultatClass &) = delete;
    ResultatClass &operator=(const ResultatClass &) = delete;

    // ---- Component properties ----
    // Single components: get creates a missing one; set stores the reference as given.
    FysikalClass &component(ComponentId id) { return *componentRef(id); }
    const FysikalRef &componentRef(ComponentId id) { return ref(UnitKey::of(id)); }
    void setComponent(ComponentId id, FysikalRef Vdata);

    FysikalClass &FanPart() { return component(ComponentId::FanPart); }
    FysikalClass &SolCellPart() { return component(ComponentId::SolCellPart); }
    FysikalClass &AuxPart() { return component(ComponentId::AuxPart); }
    FysikalClass &LightPart() { return component(ComponentId::LightPart); }
    FysikalClass &PersonPart() { return component(ComponentId::PersonPart); }
    FysikalClass &SolarPart() { return component(ComponentId::SolarPart); }
    FysikalClass &TotalHeat() { return component(ComponentId::TotalHeat); }
    FysikalClass &SecHeat() { return component(ComponentId::SecHeat); }
    FysikalClass &CoolTotal() { return component(ComponentId::CoolTotal); }
    FysikalClass &CoolDistrict() { return component(ComponentId::CoolDistrict); }
    FysikalClass &BuildingCool() { return component(ComponentId::BuildingCool); }
    FysikalClass &CoolCh() { return component(ComponentId::CoolCh); }
    FysikalClass &CoolNeed() { return component(ComponentId::CoolNeed); }
    FysikalClass &CoolMach() { return component(ComponentId::CoolMach); }
    FysikalClass &CoolMachEl() { return component(ComponentId::CoolMachEl); }
    FysikalClass &CoolMachDi() { return component(ComponentId::CoolMachDi); }
    FysikalClass &CoolMachWater() { return component(ComponentId::CoolMachWater); }
    FysikalClass &CoolMachWaterEl() { return component(ComponentId::CoolMachWaterEl); }
    FysikalClass &CoolMachWaterDi() { return component(ComponentId::CoolMachWaterDi); }
    FysikalClass &CoolMachWaterFree() { return component(ComponentId::CoolMachWaterFree); }
    FysikalClass &CoolBatt() { return component(ComponentId::CoolBatt); }
    FysikalClass &CoolHX() { return component(ComponentId::CoolHX); }
    FysikalClass &HeatRad() { return component(ComponentId::HeatRad); }
    FysikalClass &BuildingHeat() { return component(ComponentId::BuildingHeat); }
    FysikalClass &HeatBatt() { return component(ComponentId::HeatBatt); }
    FysikalClass &HeatHX() { return component(ComponentId::HeatHX); }
    FysikalClass &HotWater() { return component(ComponentId::HotWater); }
    FysikalClass &ExtraEl() { return component(ComponentId::ExtraEl); }
    FysikalClass &ElTotal() { return component(ComponentId::ElTotal); }

    // Array components. Vent, OfriVent and Transmission raise the subscript error out of range, before
    // anything is created or stored. User and Exch give an empty reference (nullptr) out of range, and
    // their setters ignore the store.
    FysikalClass &Vent(int Index) { return *ref(UnitKey::of(ComponentId::Vent, Index)); }
    FysikalClass &OfriVent(int Index) { return *ref(UnitKey::of(ComponentId::OfriVent, Index)); }
    FysikalClass &Transmission(int Tindex, int Index) {
        return *ref(UnitKey::of(ComponentId::Transmission, Tindex, Index));
    }
    FysikalClass *User(int Index1, int Index2);
    FysikalClass *Exch(int Index1, int Index2);
    void setVent(int Index, FysikalRef Vdata) {
        slot(UnitKey::of(ComponentId::Vent, Index)) = std::move(Vdata);
    }
    void setOfriVent(int Index, FysikalRef Vdata) {
        slot(UnitKey::of(ComponentId::OfriVent, Index)) = std::move(Vdata);
    }
    void setTransmission(int Tindex, int Index, FysikalRef Vdata) {
        slot(UnitKey::of(ComponentId::Transmission, Tindex, Index)) = std::move(Vdata);
    }
    void setUser(int Index1, int Index2, FysikalRef Vdata);
    void setExch(int Index1, int Index2, FysikalRef Vdata);

    // Any component through its key, as its property reads it (creating a missing one).
    // Inline: the run reaches its quantities this way in every class.
    const FysikalRef &ref(const UnitKey &key) {
        FysikalRef &r = slot(key);
        if (!r)
            r = std::make_shared<FysikalClass>();
        return r;
    }
    FysikalClass &get(const UnitKey &key) { return *ref(key); }
    // The stored reference as it is, never created; empty for a Vent element not yet read.
    FysikalClass *stored(const UnitKey &key) { return slot(key).get(); }
    // The same by the quantity's place in quantityLayouts() (0 .. kQuantityCount - 1, unchecked).
    FysikalClass *storedQuantity(int quantity) { return slots_[static_cast<std::size_t>(quantity)].get(); }

    // ---- Unit: a component by its name ----
    // An unknown name shows "Cant understand Resultclass get unit call " (or "... set unit call ")
    // followed by the name and gives an empty reference (stores nothing); no error. Array names raise the
    // subscript error for indices out of range, User and Exch included.
    FysikalRef Unit(std::string_view typ, int Index1, int Index2, Prompt &messages);
    void setUnit(std::string_view typ, int Index1, int Index2, FysikalRef Vdata, Prompt &messages);

    // ---- Creation, clearing and naming ----
    void Reset();  // every value of the 146 covered quantities 0
    void SetNew(); // clears what a run adds up
    void SetNewX();
    void Rename(const UserTexts &texts);
    void NewSet() {}

    // ---- Component-wise operations (146 quantities; Vent 3 to 5 never) ----
    void SumEne();
    void SetMin(float NU);
    void Zero();
    void ZeroEffect();
    void SumDay();
    void MultiplyEnergy(float Multiplic);
    void AddOneTime(ResultatClass &Source, float Time);
    void AddOne(ResultatClass &Source);
    void CopyOf(ResultatClass &Source);

    // ---- Combination (Transmission, Vent and OfriVent untouched) ----
    void SetResultat(ResultatClass &source);
    void SET_ALL(ResultatClass &source);
    // SET_ALL's figures with this set's own names: the run's result takes the week's figures but not the
    // week's names, which gain a "*" at every combination.
    void SetFiguresOf(ResultatClass &source);
    void AddTime(ResultatClass &a, ResultatClass &b, double time = 1.0);
    void AddArea(ResultatClass &a, ResultatClass &b, double area = 1.0);
    void Add(ResultatClass &a, ResultatClass &b, double time = 1.0, double area = 1.0);

    // ---- Totals of a day type ----
    // lElpriser: the energy tariffs, indexed (day part, 2) through at() (subscript error when absent).
    template <typename TariffTable> void Sum1(const TariffTable &lElpriser) {
        sum1(lElpriser.at(1).at(2), lElpriser.at(2).at(2));
    }
    // SYSTEMVAL: the system type of the day type (4 exhaust air, 5 natural draught: no air-side results).
    void Sum2(double SYSTEMVAL, const vb::OffsetArray<float, 1, 2> &ClassHourScale,
              const vb::OffsetArray<float, 1, 2> &ClimateHourScale);
    void SetSumEne_Transmission();
    void SetSumSolar();

private:
    static constexpr auto kLayouts = quantityLayouts();
    FysikalRef &slot(const UnitKey &key) {
        const QuantityLayout &l = kLayouts[indexOf(key.id)];
        // A negative index turns into a large one and fails the same test.
        const auto i1 = static_cast<std::uint32_t>(static_cast<std::int32_t>(key.index1));
        const auto i2 = static_cast<std::uint32_t>(static_cast<std::int32_t>(key.index2));
        if (i1 > l.limit1 || i2 > l.limit2) [[unlikely]]
            outOfRange();
        return slots_[static_cast<std::size_t>(l.first) + i1 * l.step1 + i2 * l.step2];
    }
    [[noreturn]] static void outOfRange();
    // The stored quantity, which an operation requires to exist.
    [[noreturn]] static void notSet();
    // Inline, so that the traversals' fixed keys choose their table when compiled.
    FysikalClass &existing(const UnitKey &key) {
        FysikalClass *q = slot(key).get();
        if (!q) [[unlikely]]
            notSet();
        return *q;
    }
    FysikalClass &existing(ComponentId id) { return existing(UnitKey{id, 0, 0}); }
    template <typename F> void forEachCoveredSlot(ResultatClass &b, F &&f);
    template <typename F> void forEachCovered(F &&f);
    template <typename F> void forEachCoveredWith(ResultatClass &source, F &&f);
    template <typename F> void forEachCombined(bool withSolCell, F &&f);
    void sum1(float tariffDay, float tariffNight);
    template <bool variantX> void clearForRun();

    std::array<FysikalRef, kQuantityCount> slots_;
};

} // namespace qel
