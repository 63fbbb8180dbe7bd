#pragma once
// The field groups of the facade and window dialogs. Each group enters its values in one of three modes:
// one value for all facades (mode 1), one per pair of opposite facades (2, north-south and east-west) or
// one per facade (4). Whatever mode is shown, the per-facade boxes hold every facade's effective value:
// a value typed in a coarser mode is copied down when its box is left, and the mode switches copy what
// they must. The acceptances read only the per-facade boxes.
#include "common/services.h"
#include "construction/building_dialog.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// The seven text-box arrays; the index into each is the value kind.
enum class FacadeBoxArray { v0, vns0, vov0, vs0, vo0, vv0, vn0 };
// The per-facade array of facade direction d (0 south, 1 east, 2 west, 3 north).
FacadeBoxArray facadeArrayOf(int d);

class ModeFieldGroups {
public:
    // The facade dialog: groups 0 area, 1 heaviness, 2 U-value, each its own kind. The window dialog:
    // group 0 area with glass share (kind 3), 1 solar factor with the shading boxes, 2 U-value.
    enum class Dialog { Facade, Window };
    // Asked before a switch that discards values, with its language text; true goes ahead.
    using Question = std::function<bool(int text)>;

    ModeFieldGroups(Dialog dialog, Question question, Services services)
        : dialog_(dialog), question_(std::move(question)), services_(services) {}

    // Fills every array of every kind from the per-facade values (kind, direction); the pair and common
    // boxes as the dialog's opening puts them.
    void load(const std::array<std::array<float, 4>, 4> &values);

    std::string &box(FacadeBoxArray a, int kind) { return text_[static_cast<int>(a)][kind]; }
    const std::string &box(FacadeBoxArray a, int kind) const { return text_[static_cast<int>(a)][kind]; }
    // The per-facade box of direction d.
    const std::string &facade(int d, int kind) const { return box(facadeArrayOf(d), kind); }
    // The shown panel of group g: 0 none, 1, 2 or 4.
    int shown(int g) const { return shown_[g]; }
    void setShown(int g, int mode) { shown_[g] = mode; }
    // The option selected in group g (the mode it names), 0 none.
    int selected(int g) const { return selected_[g]; }
    // Whether the switches ask (CheckChange); the window dialog keeps it off while it loads.
    bool asks = true;

    // The mode options. A refused question selects the shown mode's option again and changes nothing.
    void chooseMode(int g, int mode);
    // Opening with the stored mode of group g: the facade dialog shows no panel for a mode other than
    // 1, 2 or 4; the window dialog keeps its design state (one value for all) then, and otherwise runs
    // the mode's switch without asking.
    void openWithMode(int g, int stored);
    // A box left: its text becomes its number, then it is copied as the dialog's mirroring says.
    void leave(FacadeBoxArray a, int kind);
    // A box was left since the dialog opened.
    bool anyLeft = false;

    // The window dialog's external-shading boxes (group 1): per facade, north-south, east-west, all.
    std::array<std::int16_t, 4> skugg{};
    std::int16_t skugg_ns = 0, skugg_ov = 0, skugg_af = 0;
    std::array<bool, 4> skuggEnabled{true, true, true, true};
    bool skuggNsEnabled = true, skuggOvEnabled = true, skuggAfEnabled = true;
    // The cover over the shading-parameter button: shown while no facade has external shading.
    bool shmarkis = true;
    // A shading box clicked or set: the coupling of its panel, then the cover.
    enum class ShadeBox { af, ns, ov, facade };
    void setShade(ShadeBox box, std::int16_t value, int d = 0);

private:
    void copy(FacadeBoxArray to, FacadeBoxArray from, int kind) { box(to, kind) = box(from, kind); }
    // The kinds a group's copies reach.
    std::vector<int> kindsOf(int g) const;
    void toAll(int g);
    void toPairs(int g, bool fromEach);
    void updateCover();

    Dialog dialog_;
    Question question_;
    Services services_; // the boxes' numbers read and written in its format
    std::array<std::array<std::string, 4>, 7> text_{};
    std::array<int, 3> shown_{1, 1, 1};
    std::array<int, 3> selected_{1, 1, 1};
};

// ---- Part dialog acceptances. Each checks everything first and writes nothing when a check stops it.

// The outcome: accepted, or stopped with the language texts of its message.
struct PartAcceptance {
    bool accepted = false;
    int stepCode = 0; // the step whose box could not be read, 0 for a check
};

// The facade dialog's OK: negative areas, heaviness factors or U-values are refused; a wall smaller than
// its windows asks (language text 1983). Writes the per-facade values and the modes of the shown panels,
// the heaviness entry, the special values and the thermal bridges.
struct FacadeDialogInput {
    const ModeFieldGroups *fields = nullptr;
    std::int16_t Nonsimp = 0;           // 1: heaviness factors typed
    int heavyness = -1;                 // building class chosen, -1 none
    std::array<std::string, 3> special; // surface coefficient, depth value, solar heat factor
    const UmClass *bridges = nullptr;   // the dialog's own copy of the thermal bridges
};
PartAcceptance acceptFacadeDialog(const FacadeDialogInput &in, EnvelopeWorkingCopies &w,
                                  BuildingDialogSession &s, Prompt &prompt, const Services &services);
// The building classes' heaviness factors: 0 light, 1 medium, 2 heavy.
float heavinessClassFactor(int j);

// The window dialog's OK: negative areas, solar factors or U-values are refused, solar factors above 1,
// U-values above 5 and glass shares below 10 % ask. The reflection choice goes into the working copies.
struct WindowDialogInput {
    const ModeFieldGroups *fields = nullptr;
    int reflection = 0;                 // the selected reflection option 0..2
    std::string intshade;               // drawn internal curtains
    std::array<float, 6> shadeDevice{}; // the dialog's copy of the shading-device choice
};
PartAcceptance acceptWindowDialog(const WindowDialogInput &in, EnvelopeWorkingCopies &w,
                                  BuildingDialogSession &s, Prompt &prompt, const Services &services);

// The roof dialog's OK: boxes 0..6 (area, heaviness, U-value, roof-window area, glass share, solar factor,
// roof-window U-value) and the curtains box read as the user's locale writes numbers; one that is no
// number stops with its step's message (1 area, 2 heaviness, 3 the rest).
struct RoofDialogInput {
    std::array<std::string, 7> rvarde;
    std::int16_t skugg_af = 0;
    std::string intshade;
    std::array<std::string, 3> special;
    bool boxLeft = false; // a value box was left since opening
    const UmClass *bridges = nullptr;
};
PartAcceptance acceptRoofDialog(const RoofDialogInput &in, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                Prompt &prompt, const Services &services);
// The roof's heaviness class shown for a factor: 0 light above 0.035, 2 heavy below 0.01375, else 1.
int roofHeavinessClass(float factor);

// The slab dialog's OK: boxes 0..3 (area, active depth, U-value, temperature beneath) read as the locale
// writes numbers, box 4 (the outdoor air's share) with NumValue; change tolerance 0.01.
struct SlabDialogInput {
    std::array<std::string, 5> bvarde;
    const UmClass *bridges = nullptr;
};
PartAcceptance acceptSlabDialog(const SlabDialogInput &in, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                Prompt &prompt, const Services &services);
// area × U × (indoor − beneath), W; the indoor temperature the middle of the allowed band.
std::string slabTransmissionText(const std::array<std::string, 5> &bvarde, float indoor,
                                 const Services &services);

// The door dialog's OK: with a switch on, box 0 holds for all facades. Negative areas and U-values are
// refused.
struct DoorDialogInput {
    std::array<std::string, 4> Area, Uval;
    std::array<std::int16_t, 2> EqualFlags{}; // 0 areas, 1 U-values the same for all facades
};
PartAcceptance acceptDoorDialog(const DoorDialogInput &in, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                Prompt &prompt, const Services &services);

// The window key figures over the window dialog's areas, the working facade areas and the floor area.
struct WindowKeyFigures {
    std::string TotWinArea, TotWallArea, TotWinPart;
    std::array<std::string, 5> perFloorArea; // south, east, west, north, all; "0.0" pattern
};
WindowKeyFigures windowKeyFigures(const std::array<std::string, 4> &windowAreas, const EnvelopeValues &w,
                                  const std::string &totyta, const Services &services);

// A text read as the user's locale writes numbers: nothing when it is not a number.
std::optional<double> localeNumber(const std::string &text, const Services &services);

} // namespace qel
