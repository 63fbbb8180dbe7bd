#pragma once
// The building dialog's model: the envelope entered by numbers. Opening copies the project's envelope into
// working copies; the facade, roof, slab, window and door dialogs edit only those; the dialog's OK checks
// everything, then copies the working copies back, renews the change stamp and calculates twice. Cancel
// drops the copies (the next opening overwrites them).
//
// The project variables the dialog touches travel as a BuildingModel, so this stays below the project
// model; the windows bind it to the open project.
#include "common/prompt.h"
#include "construction/envelope_values.h"
#include "construction/um_class.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class Services;

// The project variables behind the building dialog. `envelope` holds the model's own arrays in the
// working copies' shapes: Qe_Wall, Bl_Wall, Qe_Window, Bl_Window, Bl_Avskuggning, Qe_Roof, Qe_Floor,
// Qe_Base, Bl_BaseArea, Qe_PortArea, Qe_PortUVal, Qe_PortFlag, the surface values, Pl_NoSimp, Pv_SimpVal,
// MassModel, MassTimeConstant, Lv_InternalShade, SunTableChoice and the shading devices' values.
struct BuildingModel {
    EnvelopeWorkingCopies envelope;
    float Qe_Totalyta = 0;       // m²
    float Qe_VOLYM = 0;          // m³
    float Qe_Leaking = 0;        // air changes per hour at no temperature difference
    float Qe_Leaking2 = 0;       // air changes per hour at 20 K
    float Qe_Leakfakt = 0;       // % per √K
    float Kv_MarkReflektion = 0; // ground reflection factor
    float Lv_MaxStoreEffekt = 0; // inner mass value
    BoundedArray<std::int16_t, 0, 4> Pl_stdkomp;
    std::int16_t AreaEntryMode = 0; // 1: the floor area is storeys × area per storey
    std::int16_t Bl_VolChange = 0;  // -1 the volume is typed, 0 the room height
    float ByggnadsVinkel = 0;       // degrees, positive turns the south facade west
    std::int16_t BuildingInputGraphic = 0;

    bool operator==(const BuildingModel &) const = default;
};

// What the building dialog and its part dialogs share while it is open.
struct BuildingDialogSession {
    std::int16_t InputChanged = 0; // vbTrue once a part changed values: OK then commits
    std::int16_t FacadeValuesChanged = 0, RoofValuesChanged = 0, BaseValuesChanged = 0;
    std::int16_t WindowValuesChanged = 0; // the window dialog's WindowInputChanged
    std::string ChangedParts;             // the parts accepted since opening, for the run name
    // Default-construction flags of facades, windows, intermediate floors, roof and slab (Defval_fas,
    // Defval_fon, Defval_bjl, Defval_tak, Defval_bop): a part dialog that changed values clears its own.
    std::array<std::int16_t, 5> Defval{};
    UmClass LocalCooldbrige; // the working copy of the project's envelope summary and thermal bridges
    std::int16_t DialogAccepted = 0;
    std::int16_t Bygg_konActive = 0;    // 0 none, 1 building, 2 facade, 3 roof, 4 slab dialog active
    std::int16_t EnvelopeFormsOpen = 0; // 1 the window dialog, 2 the building dialog (bits)
    // Key figures, W/°C: UAByDirection(6) opaque envelope, (8) windows, doors and roof windows.
    float UAByDirection6 = 0, UAByDirection8 = 0;
    float EnvelopeHeaviness = 0; // area-weighted heaviness factor of net walls and roof
    float EnvelopeUm = 0;        // mean U-value left by the summary fill, W/(m²·°C)
    // Kept for the run, not reset by an opening: the last standard inner mass chosen, and whether the
    // angle's out-of-range message was shown (reset at every activation).
    float StandardMassValue = 0;
    std::int16_t AngleWarningShown = 0;
};

// Facade dialog 0 / roof 1 / slab 2 / window 3 / door 4: the words they leave in ChangedParts.
enum class EnvelopeSurface { Facade, Roof, Slab, Window, Door };
void recordChangedPart(std::string &ChangedParts, EnvelopeSurface part);

// The building dialog's own boxes, as texts.
struct BuildingDialogFields {
    std::string floor_ov, floor_un;   // storeys above and below ground
    std::string refl;                 // ground reflection factor
    std::string leaking, leakfakt;    // leakage at 0 K and at 20 K, air changes per hour
    std::string vink;                 // building angle, degrees, -45..45
    std::string totyta, voltext, hpp; // floor area m², volume m³, room height m
    std::string fvarde0, fvarde3;     // area per storey m², storeys above ground
    std::string fleffekt;             // the standard models' inner mass value
    std::string EValIM;               // the own time constant, h
    std::int16_t AreaPerPlane0 = 0;   // 1: storeys × area per storey
    int Tyngd = -1;                   // mass option 0 heavy, 1 medium, 2 light, 3 own time constant
};

// Opening: the working copies from the model, the session's flags cleared, the boxes filled. Program
// fills run none of the boxes' change rules, so an opening never counts as a change.
BuildingDialogFields openBuildingDialog(const BuildingModel &model, const UmClass &UmData,
                                        EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                        const Services &services);

// The mass option the stored values give: "Eget värde" for model 3, else by the inner mass value
// (compared in single precision: above 1.25e6 heavy, from 3e5 medium, below light).
int massOptionFor(std::int16_t MassModel, float Lv_MaxStoreEffekt);

// ---- Key figures ------------------------------------------------------------------------------------

struct EnvelopeKeyFigures {
    float opaqueUA = 0;     // UAByDirection(6), W/°C
    float windowDoorUA = 0; // UAByDirection(8), W/°C
    float heaviness = 0;    // 0 when there is no net wall or roof area
};
// The activation's key figures, in single precision.
EnvelopeKeyFigures envelopeKeyFigures(const EnvelopeValues &w);
// The UA figure with three significant digits, cut: "0 W/°C", "456 W/°C", "12.3 kW/°C".
std::string uaFigureText(double v, const Services &services);
// The heaviness figure cut to three decimals, as the caption shows it after its language text.
std::string heavinessFigureText(float heaviness, const Services &services);

// ---- Inner mass and orientation ------------------------------------------------------------------

inline constexpr float kHeavyMass = 2000000, kMediumMass = 500000, kLightMass = 100000;
inline constexpr float kMassPerHour = 36000; // inner mass value of one hour of own time constant

// The user chose mass option i (0..3): the boxes and working copies follow.
void chooseMassOption(int i, BuildingDialogFields &f, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                      const Services &services);
// EValIM changed: the own time constant in whole hours (halves to even); an entry beyond the 16-bit
// range keeps the previous value and returns false.
bool takeOwnTimeConstant(const std::string &EValIM, EnvelopeWorkingCopies &w, const Services &services);
// The inner mass value OK stores: max(1, hours × 36000) for the own time constant, else max(1, fleffekt).
float storedMassValue(const EnvelopeWorkingCopies &w, const std::string &fleffekt, const Services &services);

// The angle box left: an angle within ±45° (after whole turns) is kept, written in -45..45; the first
// angle outside asks for correction (showMessage), the next one is reset to "0".
struct AngleRuleOutcome {
    std::string text;         // the box's new text
    bool showMessage = false; // language text 422; the focus goes back to the box
};
AngleRuleOutcome angleRule(const std::string &vink, std::int16_t &AngleWarningShown,
                           const Services &services);

// ---- Air leakage ---------------------------------------------------------------------------------

// L(ΔT) = L0 · (1 + f/100 · √ΔT); the drawing's factor f, % per √K (L0 below 0.0001 counts as 0.0001).
double leakageFactorForCurve(double L0, double L20);
// The stored factor: 0 when |L0| ≤ 0.01.
float storedLeakageFactor(float L0, float L20);
// The leakage as l/s per m² of floor area, shown as "(= 0.35 l/s,m²)"; nothing for an area of 0 or less.
std::optional<std::string> leakagePerAreaText(const std::string &field, const std::string &voltext,
                                              const std::string &totyta, const Services &services);
// The curve over outdoor temperatures -25..25 °C at 20 °C indoors, with its axis range; `empty` when the
// range has no height (the picture stays blank).
struct LeakageCurve {
    std::array<double, 51> L{}; // air changes per hour at T = -25 + i
    double Ymin = 0, Ymax = 0;
    bool empty = true;
};
LeakageCurve leakageCurve(double L0, double L20);

// ---- Floor area, volume and storeys -----------------------------------------------------------------

// The room height from volume and area, rounded half up to three decimals.
double roomHeightOf(double V, double A);
// The floor area box changed (or a storey rule set it): a zero area becomes "1"; in the volume way the
// room height follows the volume, in the height way the volume follows the room height.
void floorAreaRule(BuildingDialogFields &f, std::int16_t Bl_VolChange, const Services &services);
// The storey way: the floor area is the storeys above ground times the area per storey.
void areaFromStoreys(BuildingDialogFields &f, const EnvelopeWorkingCopies &w, const Services &services);
// The area panel's UA and heaviness (without roof windows, slab and bridges); nothing when all wall and
// roof areas are 0 (message 420): the heaviness then keeps its value.
std::optional<EnvelopeKeyFigures> updateEnvelopeUA(const EnvelopeValues &w);

// ---- House sketch --------------------------------------------------------------------------------

// The storey counts the sketch uses and the line work, in picture units 0..1000 (y up).
struct HouseSketch {
    int above = 1, below = 0;
    int lineWidth = 2;
    double bottom = 210, top = 410, storey = 200;
    std::optional<std::string> floor_ov, floor_un; // box texts the sketch writes back
};
HouseSketch houseSketch(const std::string &floor_ov, const std::string &floor_un, const Services &services);

// ---- Acceptance ----------------------------------------------------------------------------------

// What the building dialog's OK needs besides its model: the change stamp and the program's runs.
class BuildingDialogHost {
public:
    virtual ~BuildingDialogHost() = default;
    // The accepted model goes into the project, before the stamp and the runs.
    virtual void store(const BuildingModel &model) = 0;
    // OK without a change: only the area entry mode and the internal shade go into the project, whose
    // other values may have changed while the dialog was open. Answers whether either differed.
    virtual bool storeKept(std::int16_t AreaEntryMode, float InternalShade) = 0;
    virtual void stampChange() = 0;
    // One calculation run of the project, with the name it is started under.
    virtual void calculate(const std::string &startedFrom) = 0;
};

enum class BuildingOkStop { None, SmallEnvelope, NegativeReflection, ZeroFloorArea };
struct BuildingOkOutcome {
    enum class Kind { Stopped, ClosedUnchanged, Committed } kind = Kind::Stopped;
    BuildingOkStop stop = BuildingOkStop::None;
    std::string runName; // the name both runs carried
};

// OK: every check first (envelope area below 0.1 m², negative reflection, zero floor area; the leakage
// question), and only then any write; a stop writes nothing and keeps the dialog open. Without a change
// only AreaEntryMode, the internal shade and a raised opaque UA figure are kept. The commit copies the
// working copies and boxes into the model, installs the working envelope summary as UmData, stamps the
// change and runs twice.
BuildingOkOutcome acceptBuildingDialog(BuildingModel &model, UmClass &UmData, const BuildingDialogFields &f,
                                       const EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                       Prompt &prompt, BuildingDialogHost &host, const Services &services);

// Copies the working copies into the model's envelope, the index ranges as the commit takes them.
void copyWorkingCopiesBack(const EnvelopeWorkingCopies &w, EnvelopeWorkingCopies &model);

} // namespace qel
