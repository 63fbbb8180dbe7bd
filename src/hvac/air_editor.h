#pragma once
// The air-handling system editor (V_CAV) without widgets. It edits one day type of the system dialog's
// working set: its controls are texts and values here, its own copies (SystemEditorCopies) are taken when it
// opens, and only OK writes back into the working set, after every check passed. The window binds its
// controls to this state by element ({invalue, 3} is element 3 of the array invalue) and repaints from it
// after every handler, so a change a handler makes to another control is made here.
//
// As in the dialog it re-creates, setting a control from code runs that control's handler when the value
// really changes; the focus (FocusedFlowBox, FocusedInvalueIndex) keep such cascades from
// recomputing what the user did not type.
#include "common/prompt.h"
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/air_editor_elements.h"
#include "hvac/air_flow_diagrams.h"
#include "hvac/fan_power_dialog.h"
#include "hvac/flow_fields.h"
#include "hvac/supply_air_diagram.h"
#include "hvac/system_editor_accept.h"
#include "hvac/system_file_copies.h"
#include "loads/shema_grupp.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// What the editor reads of its surroundings when it opens.
struct AirEditorContext {
    int dayType = 1;
    bool coolingRequired = true;       // the system dialog's check box coolon
    bool splitDayTypes = false;        // the system dialog's check box workholi
    std::string indoorLowestDay = "0"; // the system dialog's box tvarde(0), as typed
    float floorArea = 0;               // m²
    float volume = 0;                  // m³
    float highestOutdoorTemp = 26;     // °C, the climate's highest, for the cooling power
    bool personsPerZone = false;       // the hygiene-flow calculator is offered
    bool advancedUser = false;
    bool debug = false;
    std::array<float, 4> windowOpening{};                // the window airing's opening fractions
    float windowOpenTempHigh = 0, windowOpenTempLow = 0; // °C
    // The project's detailed fan times of this day type, kept by OK.
    std::int16_t detailFanSet = 0, detailFanNumber = 0;
    std::string detailFanText{};
    // The air flow the system needs at the climate's highest outdoor class with this lower supply-air
    // temperature, l/s m².
    RequiredFunction<float(float supplyAirTempLow)> airFlow;
};

// The editor's values that outlive its window.
struct AirEditorMemory {
    float UteTempMaxSaved = 0; // the outdoor limit remembered while cooling is off, for the program run
    float MaxcoolmpCav = 0;    // the cooling power shown, W
    SystemEditorCopies copies;
};

class AirEditor {
public:
    AirEditor(SystemFileCopies &ws, AirEditorMemory &memory, AirEditorContext context, Services services,
              std::shared_ptr<ShemaGrupp> editGroup);

    // The caption the system dialog gives the editor for its system type (a language text number); 0 when
    // the type opens no editor.
    static int captionText(int systemType);

    // The form's Load, the settings the system dialog makes after it, then the first activation.
    void open();
    // The editor became the active window again, or the schedule editor returned to it: only the fan
    // schedule panel and the diagrams are refreshed, so typed texts and sub-dialog results stay.
    void reactivate();

    // OK: true when everything was checked and written into the working set; the edited schedule group is
    // then the system dialog's. False: a failure was told and the editor stays open.
    bool ok_Click();

    using Element = EditorElement<AirControl>;
    EditorControl &c(AirControl name, int index = -1);
    const EditorControl &c(AirControl name, int index = -1) const;
    EditorControl &c(Element e) { return c(e.name, e.index); }
    const std::map<Element, EditorControl> &controls() const { return controls_; }
    std::string caption;

    int dayType() const { return d_; }
    int systemType() const { return ws_.SystemValOption[d_]; }
    // The day type cools as the run sees it: air conditioning on (or the system's own), or a cooling power.
    bool coolsDayType() const { return c(AirControl::AC).value != 0 || ws_.CoolOnValueForm[d_] != 0; }
    ShemaGrupp &editGroup() { return *group_; }
    const std::shared_ptr<ShemaGrupp> &editGroupPointer() const { return group_; }
    SystemEditorCopies &copies() { return memory_.copies; }
    float PercentBaseFlow = 1.0f;
    AirControl FocusedFlowBox = AirControl::none;
    int FocusedInvalueIndex = 0;

    // What typing into a box may change, kept as the user comes to a box: a text the box then refuses
    // puts the editor back as it was, undoing what its first keystrokes did ("1" of "1e39").
    struct Kept {
        SystemFileCopies ws;
        AirEditorMemory memory;
        std::map<Element, EditorControl> controls;
        SupplyAirDiagram supplyAir;
        DemandControlledTemperature demand;
        std::array<std::optional<double>, 7> exactFlow;
        float PercentBaseFlow;
    };
    Kept keep() const { return {ws_, memory_, controls_, supplyAir_, demand_, exactFlow_, PercentBaseFlow}; }
    void restore(const Kept &k) {
        ws_ = k.ws;
        memory_ = k.memory;
        controls_ = k.controls;
        supplyAir_ = k.supplyAir;
        demand_ = k.demand;
        exactFlow_ = k.exactFlow;
        PercentBaseFlow = k.PercentBaseFlow;
    }

    // ---- What the user does. Each sets the control, as the user would, and runs its handler.
    void typeText(AirControl name, int index, const std::string &text);
    void click(AirControl name, int index, std::int16_t value);
    void choose(AirControl name, int index, int listPosition);
    void focus(AirControl name, int index);
    void leave(AirControl name, int index);
    // The "set" button of a special option box (SpecialInair, outdtcaf, indtcaf); none for another control.
    static AirControl specialSetButton(AirControl box);

    // ---- Handlers.
    void invalue_Change(int i);
    void invalue_GotFocus(int i);
    void invalue_LostFocus(int i);
    void UFSV_Click();
    void AC_Click();
    void kylmaskin_Click();
    void FreeCooling_Click();
    void CoolReGen_Click();
    void maxcoolmp_Change();
    void ANK_Click();
    void nightfan_Click();
    void FFnatt_Click();
    void TwoFS_MouseUp();
    void AdvancedVVX_Click();
    // Stores the efficiency the heat-exchanger dialog shows.
    void AdvancedVVX_Set_Click();
    void NamnSh_Change();
    // The question, then the removal on Yes; `changed` marks the project changed either way.
    void DelSh_Click(const std::function<void()> &changed);
    void HygienExist_Click();
    // The demand-controlled supply-air temperature (index 0) and "no cooling of the supply air" (index 1).
    void DiffrentInAirTemp_MouseDown(int index);
    void DiffrentInAirTemp_Click(int index);
    // The pointer moved over a control: the supply-air picture's triggers. False when the control is none
    // of them.
    bool supplyAirMouseMove(AirControl name, int index);
    // A flow box's text (MaxFlowExc, MinFlowExc, HygDayExc, HygNightExc) and its unit selector.
    void flowText_Change(AirControl box, int index);
    void unit_Click(AirControl selector, int index);
    // The full flow's boxes and its value in full, as the program chooses them.
    void setFullFlow(const EditorFlowField &f) { storeFlowState(1, -1, f); }
    void SetSFP(float sfp);
    // The hygiene-flow calculator's transfer: day and night flows in l/s m².
    void setHygieneFlows(const std::string &day, const std::string &night);
    // The return-air calculator's efficiency, or the heat-exchanger dialog's.
    void setEfficiency(const std::string &text);
    // A click on an input row: a CAV system takes the night hygiene flow as the day's too.
    void Explain_Click(int index);

    // ---- The fan and SFP settings: the SFP box and its mirrors, the fan-power panel SFPSpec, and what the
    // SFP dialogs write back.
    void fanSfp_Change(AirControl name, int index);
    void SFP_ExponentType_M_Click();
    void SFPAdvanced_Click();
    void SFPAdvancedCom_Click();
    void SpecFan_Click(); // the panel's Ok and Cancel both close it; its values wait for OK
    // The design flow as typed with its unit, automatic flow off.
    void SetFlowData(const std::string &flow, std::int16_t unit);
    // What the SFP dialogs read of the editor, and what they stored written back into its controls and
    // copies (so the editor's Cancel drops it).
    FanPowerEditorSide fanPowerSide() const;
    void storeFanPower(const FanPowerEditorSide &stored);
    // DrawFanel: the plot for SFPSpec's picture; the SFP at part flows go into SFPSpechelp_M.
    FanPowerDiagram fanPowerDiagram();
    std::function<void()> drawFanPower;
    // A leakage rate changed: its flow per floor area beside it, then DrawLeaking.
    void leakage_Change(AirControl name);
    // DrawLeaking's plot; a rate that is no number turns its box red.
    Plot leakageDiagram();
    std::function<void()> drawLeakage;
    // "Special" shows the six detailed air changes over the rates, from the editor's copy of the component
    // data; "TaBort" hides them (OK then stores the rates, not the details).
    void Details6Set_Click();
    void Details6Noset_Click();
    std::array<float, 3> SfpPanelFlows{}; // l/s m²: full flow, hygiene day and night, taken by "Spec."
    std::array<float, 13> SfpDetailCopy{};

    // Redraw hooks of the diagrams: the supply-air temperature (pic) and the air-flow and fan-power
    // diagrams (FanPic). The window connects them to its drawing.
    std::function<void()> drawSupplyAir;
    std::function<void()> drawFans;
    // The diagrams' inputs as the controls hold them now.
    SupplyAirInputs supplyAirInputs() const;
    AirFlowDiagramInputs airFlowInputs() const;
    // The supply-air picture as last laid out; it keeps its state between layouts.
    const SupplyAirDiagram &supplyAirDiagram() const { return supplyAir_; }

private:
    void Form_Load();
    void openingSettings();
    void Form_Activate(bool full);
    void systemTypeSettings();
    // Steps of Form_Load and systemTypeSettings, for system type t.
    void loadFanAndFlowBoxes(int t);
    void loadTemperatureBoxes(int t);
    void systemTypeCaptions(int t);
    void systemTypeNightCooling(int t);
    void showFanSchedule();
    void setText(AirControl name, int index, const std::string &text);
    void setValue(AirControl name, int index, std::int16_t value);
    void specialOption_Click(AirControl box);
    void show(AirControl name, int index, bool on) { c(name, index).visible = on; }
    void show(AirControl name, bool on) { c(name).visible = on; }
    void show(Element e, bool on) { c(e).visible = on; }
    void changed(AirControl name, int index);
    void clicked(AirControl name, int index);
    int flowField(AirControl box, int index) const;
    FlowFieldContext flowContext() const;
    EditorFlowField flowState(int k, int at) const;
    void storeFlowState(int k, int at, const EditorFlowField &f);
    // A flow box's base box (and its full value) from the box's text in its unit.
    void baseFromText(AirControl box, int index);
    void redrawFans();
    void redrawSupplyAir();
    void fanSfpLoad();
    void setDesignFlow(const std::string &flow, std::int16_t unit);
    std::string str(float v) const;
    SystemEditorForm acceptForm() const;
    SystemEditorContext acceptContext() const;

    SystemFileCopies &ws_;
    AirEditorMemory &memory_;
    AirEditorContext ctx_;
    Services services_; // the texts, number format and prompt of the editor
    Prompt &prompt_;
    std::shared_ptr<ShemaGrupp> group_;
    int d_;
    // The cooling switch as the working set held it before the opening set it for the system type.
    std::int16_t acAsHeld_ = 0;
    std::map<Element, EditorControl> controls_;
    SupplyAirDiagram supplyAir_;
    DemandControlledTemperature demand_;
    // By flow slot (1 full, 2 low speed, 3..6 hygiene): the flow in l/s m² in full, when its base box
    // shows it rounded.
    std::array<std::optional<double>, 7> exactFlow_{};
};

} // namespace qel
