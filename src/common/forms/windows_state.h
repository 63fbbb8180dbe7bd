#pragma once
// What the windows keep for the program's life: each window's slot (or the pointer to the one shown) and
// the values that outlive a window, as named members of one group per area. Each area's group is declared
// in that area's forms folder (results/forms/results_windows_state.h, ...); only the program's own layer
// reaches a group, through its accessor (ui/forms/windows_state_access.h), and hands a window the members
// it keeps through its context. The program state holds the whole only opaquely. Members are made on first
// use and end with the program state, latest made first, since a window may refer to one made before it.
#include <memory>
#include <type_traits>
#include <vector>

namespace qel {

// Owns what its members make and destroys it in reverse order of making.
class KeptObjects {
public:
    KeptObjects() = default;
    KeptObjects(const KeptObjects &) = delete;
    KeptObjects &operator=(const KeptObjects &) = delete;
    ~KeptObjects() {
        while (!owned_.empty())
            owned_.pop_back();
    }

    template <class T> T &make() {
        // Made before it is registered: a window's constructor may reach other kept members.
        std::unique_ptr<T> object;
        if constexpr (std::is_constructible_v<T, KeptObjects &>)
            object = std::make_unique<T>(*this);
        else
            object = std::make_unique<T>();
        T &ref = *object;
        owned_.push_back(Owned(object.release(), [](void *p) { delete static_cast<T *>(p); }));
        return ref;
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void *)>;
    std::vector<Owned> owned_;
};

// One kept member: made by its owner on first use. T may be incomplete where the member is declared.
template <class T> class Kept {
public:
    explicit Kept(KeptObjects &owner) : owner_(&owner) {}
    Kept(const Kept &) = delete;
    Kept &operator=(const Kept &) = delete;

    T &operator()() {
        if (!object_)
            object_ = &owner_->template make<T>();
        return *object_;
    }

private:
    KeptObjects *owner_;
    T *object_ = nullptr;
};

// The base of each area's group: the members are made through the owner, and a group is never copied, since
// its members point into the owner.
struct KeptGroup {
    explicit KeptGroup(KeptObjects &owner) : kept(owner) {}
    KeptGroup(const KeptGroup &) = delete;
    KeptGroup &operator=(const KeptGroup &) = delete;

    KeptObjects &kept;
};

struct BatchWindowsState;
struct ClimateWindowsState;
struct CommonWindowsState;
struct ComplianceWindowsState;
struct ConstructionWindowsState;
struct DrawingWindowsState;
struct EconomyWindowsState;
struct ExportWindowsState;
struct HeatSupplyWindowsState;
struct HotWaterWindowsState;
struct HvacWindowsState;
struct LoadsWindowsState;
struct PrintingWindowsState;
struct ProgramWindowsState;
struct ReportsWindowsState;
struct ResultsWindowsState;
struct SettingsWindowsState;
struct ShadingWindowsState;
struct ToolsWindowsState;

struct WindowsState {
    WindowsState() = default;
    WindowsState(const WindowsState &) = delete;
    WindowsState &operator=(const WindowsState &) = delete;

    KeptObjects kept; // first: it outlives the groups, which only point into it
    Kept<BatchWindowsState> batch{kept};
    Kept<ClimateWindowsState> climate{kept};
    Kept<CommonWindowsState> common{kept};
    Kept<ComplianceWindowsState> compliance{kept};
    Kept<ConstructionWindowsState> construction{kept};
    Kept<DrawingWindowsState> drawing{kept};
    Kept<EconomyWindowsState> economy{kept};
    Kept<ExportWindowsState> exporting{kept};
    Kept<HeatSupplyWindowsState> heatSupply{kept};
    Kept<HotWaterWindowsState> hotWater{kept};
    Kept<HvacWindowsState> hvac{kept};
    Kept<LoadsWindowsState> loads{kept};
    Kept<PrintingWindowsState> printing{kept};
    Kept<ProgramWindowsState> program{kept}; // the main window's own windows and values
    Kept<ReportsWindowsState> reports{kept};
    Kept<ResultsWindowsState> results{kept};
    Kept<SettingsWindowsState> settings{kept};
    Kept<ShadingWindowsState> shading{kept};
    Kept<ToolsWindowsState> tools{kept};
};

} // namespace qel
