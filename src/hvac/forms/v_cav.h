#pragma once
// "Klimathållningssystem" (V_CAV): the air-handling system editor of one day type, opened modeless from the
// system dialog. It edits the dialog's working set through its own copies (AirEditor) and writes back only
// on OK; Cancel or closing the window writes nothing.
#include "common/forms/window_desktop.h"
#include "common/prompt.h"
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/air_editor.h"
#include "hvac/forms/panel_help_texts.h"
#include "hvac/forms/system_description_print.h"
#include "hvac/forms/v_cav_controls.h"
#include "hvac/night_cooling_parameters.h"
#include "hvac/special_inlet_panel.h"
#include "loads/forms/power_sche.h"
#include "platform/qt/form.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class V_CAV;
}

namespace qel {

struct HvacWindowsState;
struct Project;

class AdvancedComponentPanel;
class EditorHelp;
class Language;
class LoadsHost;
class SpecialInairPanel;
struct SystemTempsAtClass;

// What the air-handling editor reads from the program while it is open; the functions are read when used.
struct AirEditorProgram {
    const Language &language; // the texts the editor and its unbalanced-flow window show
    RequiredFunction<ScheduleEditorProgram()> scheduleEditor; // what the schedule editor reads as it opens
    RequiredFunction<bool()>
        advancedUser;                    // the advanced input mode: the system temperatures show their labels
    RequiredFunction<int()> programYear; // the edition year, which chooses the SFP dialog
    // The last run's system temperatures at the current day type; nullopt when there is no run.
    RequiredFunction<std::optional<SystemTempsAtClass>(int temperatureClass, int dayPart)> runSystemTemps;
    HelpInfoProgram help; // the information window's, for the system dialog's help buttons too
    // The hvac windows' state: the slots of the windows the editor opens.
    HvacWindowsState &windows;
    // The advanced panel's system description on paper.
    SystemDescriptionPrint descriptionPrint;
};

class V_CAV : public plat::Form {
    Q_OBJECT
public:
    // What outlives the window: the editor's copies and remembered values, and the schedule editor's.
    struct State {
        AirEditorMemory memory;
        PowerSche::State scheduleEditor;
        NightCoolingParameters nightCooling; // what the night-cooling window edits while it is open
    };
    struct Context {
        SystemFileCopies &ws; // the system dialog's working set
        Project &project;     // the system dialog's project: hygiene flows, night cooling
        AirEditorContext editor;
        std::shared_ptr<ShemaGrupp> group; // the editor's own copy of the dialog's schedule group
        Services services;                 // texts, numbers typed, messages and questions
        RequiredFunction<void()> projectChanged;
        AirEditorProgram program;
        WindowDesktop &desktop; // the system dialog's
    };

    using Binding = ElementBinding<AirControl>;

    V_CAV(State &state, Context context, QWidget *parent = nullptr);
    ~V_CAV() override;

    AirEditor &editor() { return *editor_; }
    const Binding &binding() const { return *binding_; }
    // Shows the editor's state in the controls.
    void refresh();
    // The editor is active again (its window, or a return from the schedule editor).
    void reactivate();

    // ---- The fan and SFP panel, the leakage diagram and the SFP dialogs (v_cav_panels.cpp).
    void drawFanPowerDiagram();
    void drawLeakageDiagram();
    // "SFP": the fan-power dialog of the program's edition year; what it stores goes into this editor.
    void SFP_set_Click();
    void setUpPanels();
    void panelPressed(AirControl name);

    void ok_Click();
    void Cancel_Click() { Unload(); }
    // The hygiene-flow calculator's transfer (l/s m²) and the return-air calculator's efficiency (%).
    void setHygieneFlows(const std::string &day, const std::string &night);
    void setEfficiency(const std::string &text);
    void SetSFP(float sfp);

    // The advanced component panel (Avanze): opened over the editor on its copies of the day type.
    void Avanze_Click();
    AdvancedComponentPanel *advancedPanel() const;

    // Draws the supply-air temperature diagram into pic and the air-flow diagram into FanPic, from the
    // editor's state; the fan-power diagram belongs to the fan-power panel.
    void drawAirDiagrams();

    // ---- Help: the "?" buttons, the example diagrams and the click on an input row.
    // Help button `index`; the advanced panel's buttons come here too.
    void hlp_Click(int index);
    void Explain_Click(int index);
    EditorHelp &help() { return *help_; }

    // ---- Special inlet air and the temperature-controlled flows: the option boxes, their "set" buttons
    // and the shared panel over the editor (v_cav_inair.cpp).
    SpecialInairPanel *specialPanel() const;

private:
    void wrapInairActions(Binding::Actions &actions);
    void showSpecialSetButtons();
    void openSpecialPanel(SpecialPanelMode mode);
    SpecialInairPanel *specialPanel_ = nullptr;

    void setUpHelp();
    void showHelpButtons();
    EditorHelp *help_ = nullptr;
    std::vector<EditorHelpPlace> helpPlaces_;
    QPointer<AdvancedComponentPanel> advanced_;

protected:
    void userActivated() override;

private:
    void declareBoxes();
    void setFlowRanges();
    void setCoolFactorRange();
    void pressed(AirControl name, int index);
    void hovered(AirControl name, int index, const plat::Control &control);
    void openScheduleEditor();
    void drawSupplyAirDiagram();
    void openHeatExchanger();
    void openNightCooling();
    void drawAirFlowDiagram();

    // The calculated necessary air flow and the automatic full flow (v_cav_flow.cpp).
    void wrapFlowActions(Binding::Actions &actions);
    void openFlowLine();
    void CalcSort_Click();
    void autoFullFlow();
    void showNecessaryFlowCaption();

    State &state_;
    Context context_;
    std::unique_ptr<AirEditor> editor_;
    std::unique_ptr<Binding> binding_;
    QPointer<PowerSche> scheduleEditor_;
    // Draws the air-flow diagram once more 300 ms after each activation, when the window has its size.
    QTimer *redrawTimer_ = nullptr;
    std::unique_ptr<Ui::V_CAV> ui_;
};

} // namespace qel
