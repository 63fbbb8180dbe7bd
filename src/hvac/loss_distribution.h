#pragma once
// The loss-distribution schematic of the editor's advanced panel: the loss shares kept at 100 %, the
// fans and leader lines moved to the chosen fan positions, the motor losses outside the duct, and the
// temperature rise of every duct section, of each fan and at the room inlet. A display calculation:
// its results are the panel's texts and placements, which the window applies to the element each names.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace qel {

class Services;

// The panel's elements: the drawn shapes (in the order the schematic draws them), then its controls.
// An element is a group and its index within it ("Oline_5" is {Oline, 5}; a lone element has index 0).
enum class LossGroup : std::uint8_t {
    // Shapes.
    Duct,
    FCol,
    FanPart,
    Fan,
    Fange,
    InAirFanFramed, // the fan blocks' frames of the printed page
    Line2,
    Line3,
    Oline,
    Shape1,
    ShapeSh,
    VVX,
    VVXp,
    // Controls.
    InAirFanFrame,  // the fan blocks: 0 supply, 1 exhaust
    InAirFanFramel, // their captions, six a block
    InFanEngEff,
    InFanFanEff,
    ExhaustFanEngEff,
    ExhaustFanFanEff,
    InFanPosition, // 0 before, 1 after the heat exchanger
    ExhaustFanPosition,
    InFanEngHeat, // 0 in the duct, 1 heated, 2 unheated space
    ExhaustFanEngHeat,
    Lees,
    LeesL,
    Lees07Label,
    LowLimit,
    LowLimitL,
    DiffTemp,
    Tv,
    Label, // Label27..Label30 by their numbers
    Hlp,   // the help buttons hlp_37 and hlp_38 by their numbers
    AdvancedDefault,
    AdvancedZero,
    PrintL,
    AdvancedOk,
    AdvancedCancel,
};

struct LossItem {
    LossGroup group{};
    int index = 0;
    friend bool operator==(LossItem a, LossItem b) { return a.group == b.group && a.index == b.index; }
    friend bool operator<(LossItem a, LossItem b) {
        return a.group != b.group ? a.group < b.group : a.index < b.index;
    }
};

// The volumetric heat capacity of air, J/(m³·K), wherever a fan power becomes a temperature rise.
inline constexpr double kAirHeatCapacityPerVolume = 1215.6;

struct LossPanel {
    // Inputs, as typed (%); positions 0 before, 1 after the heat exchanger; motor places 0 in the duct,
    // 1 in heated space, 2 in unheated space.
    std::string InFan_EngEff = "90", InFan_FanEff = "90", ExhaustFan_EngEff = "90", ExhaustFan_FanEff = "90";
    std::int16_t InFan_position = 1, InFan_EngHeat = 0, ExhaustFan_position = 1, ExhaustFan_EngHeat = 0;
    // Lees(0..5) section shares (%), 6 the rest lost to the surroundings, 7 the share after the supply-air
    // sensor, 8 the SFP used for the rises (kW/(m³/s)).
    std::array<std::string, 9> Lees{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::string LowLimit = "0";   // °C before heat recovery; -99 none
    std::string fantal = "0";     // the system's SFP, kW/(m³/s)
    std::string supplyTemp = "0"; // invalue(1): the temperature at the supply-air sensor, °C
    std::int16_t option = 1;      // the system type; 4 exhaust air only
    std::string FocusedFlowBox;   // "Lees6" while the surroundings' share is typed

    // Outputs.
    std::array<std::string, 12> DiffTemp{};       // captions, °C unless stated
    std::map<LossItem, bool> visible;             // shapes and controls alike
    std::map<LossItem, int> left;                 // Left of moved elements, twips
    std::map<LossItem, std::array<int, 2>> xEnds; // X1, X2 of moved lines, twips
    std::map<LossItem, int> x2;                   // X2 only
    bool SupplyMotorInDuct = true, ExhaustMotorInDuct = true;
    float SupplyMotorLoss = 0, ExhaustMotorLoss = 0; // kW/(m³/s)
    float SupplyAfterHxRise = 0;                     // °C
};

// DrawLossDistribution: changedIndex is the loss field the user changed, 0 for other callers.
void DrawLossDistribution(LossPanel &panel, int changedIndex, const Services &services);

// The component defaults by system-type option (0..9), part 1..6, item 0..6, as the program fills them.
float SystemComponentDefault(int option, int part, int item);

// "Sätt värden för system utan förluster" (option 0) and "Sätt standardvärden" (the system's option): the
// inputs from the defaults, no lowest temperature, the sensor temperature label, then a redraw.
// sensorCaption is the label's text before the temperature (language text 5553 for the defaults).
void FillLossPanelDefaults(LossPanel &panel, int option, const std::string &sensorCaption,
                           const Services &services);

} // namespace qel
