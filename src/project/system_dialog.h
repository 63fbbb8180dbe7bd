#pragma once
// The climate-control system dialog (V_VAL) without widgets: the system type per day type, the indoor
// temperature requirements, the highest cooling power and the buttons that open the air-handling editor
// and the window airing. Everything it shows lives in its working set and memory; Cancel drops them, and
// only OK writes into the project, after the set-point order of both day types was checked.
//
// The window binds its controls to this state by element ({tvarde, 10} is element 10 of tvarde) and
// repaints from it after every handler.
#include "common/prompt.h"
#include "common/services.h"
#include "hvac/air_editor.h"
#include "hvac/system_file_copies.h"
#include "loads/window_airing_settings.h"
#include "project/system_dialog_elements.h"
#include "project/system_dialog_set.h"
#include "project/system_dialog_setup.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qel {

struct Project;

class SetpointOrderChooser;

class SystemDialog {
public:
    // services: the language texts, the machine's decimal sign and the prompt of the questions.
    SystemDialog(Project &project, const Services &services);
    // Asks the order questions of the temperature requirements; the prompt asks them when none is set.
    SetpointOrderChooser *orderChooser = nullptr;

    // Fills the working set and the memory from the project and the program's schedule group, and shows
    // the weekday. `showNoSystem` is the program setting that offers "no system"; it is switched on when the
    // project has none.
    void Form_Load(const ShemaGrupp &projectSchedules, const DesignPowers &powers,
                   std::int16_t &showNoSystem);
    void Form_Activate();

    SystemFileCopies ws;
    SystemDialogMemory memory;
    // The window-airing dialog's working copy.
    WindowAiringValues windowAiring;
    int WeekType = 1;
    int USERDAY_I = 1;
    bool FormActivated = false;
    int UseMenu = 0;
    bool InputChanged = false;
    // The main window's menus that follow the chosen type: the climate's temperature diagram and the
    // energy help. Nothing: unchanged since the window last applied them.
    std::optional<bool> temperatureDiagramMenu, energyHelpMenu;

    using Element = EditorElement<SystemControl>;
    EditorControl &c(SystemControl name, int index = -1);
    const EditorControl &c(SystemControl name, int index = -1) const;
    EditorControl &c(Element e) { return c(e.name, e.index); }
    const std::map<Element, EditorControl> &controls() const { return controls_; }

    // ---- What the user does.
    void typeText(SystemControl name, int index, const std::string &text);
    // A check box clicked to value, an option button chosen (value 1).
    void click(SystemControl name, int index, std::int16_t value);
    // The mouse pressed on a system-type option: the type's presets for the day type shown.
    void SYSTEMVAL_MouseDown(int index);
    void SYSTEMVAL_Click(int index);
    void Week_Click(int index);
    void workholi_Click();
    void workholi_MouseUp();
    void SetEqual();
    void CollaVadring();
    // After a system file was read: the weekday shown with what the memory now holds.
    void showLoaded();

    // The editor button: the set-point order, the temperatures into the working set of the day type
    // shown, then the system type. True when the editor is to open (USERDAY_I is its day type).
    bool WorkMode_Click();
    // The editor's context as this dialog gives it: day type, requirements and the project's values.
    AirEditorContext editorContext() const;
    // A copy of the dialog's schedule group for the editor to edit.
    std::shared_ptr<ShemaGrupp> editorGroup() const;

    // OK: both day types' set-point order first, then everything is written into the project (the fan
    // schedules into `projectSchedules`). False when an order question was declined: nothing written.
    bool Ok_Click(ShemaGrupp &projectSchedules, const AirFlowOfDayType &airFlow,
                  const std::function<void()> &stamp);

    // The texts of the system-type options, "&" included.
    static std::string systemTypeCaption(int type, const Services &services);

private:
    void setText(SystemControl name, int index, const std::string &text);
    void setValue(SystemControl name, int index, std::int16_t value);
    void show(SystemControl name, int index, bool on) { c(name, index).visible = on; }
    void changed(SystemControl name, int index);
    void clicked(SystemControl name, int index);
    void showDayType(int d);
    void showSetpointOption(bool controlled);
    void storeBoxes(int d);
    void tvarde_Change(int index);
    void coolon_Click();
    void heaton_Click();
    void Setpoint_on_Click(int index);
    void sort_Click(int index);
    void ventcool();
    std::string systemInfo(int d) const;

    Project &p_;
    Prompt &prompt_;
    Services services_;
    std::map<Element, EditorControl> controls_;
    DesignPowers powers_;
    // The cooling power of each day type as W/m² before the shown unit turned to kW, and the kW text
    // shown for it: an unchanged kW text stores the W/m² figure it came from.
    std::array<std::string, 3> exactCoolPower_{};
    std::array<std::string, 3> kwShown_{};
};

} // namespace qel
