#pragma once
// "Klimathållningssystem" (V_VAL): the climate-control system dialog. It works on its own working set and
// memory (SystemDialog); the air-handling editor, the window airing and a loaded system file change only
// those, and OK writes them into the project and runs the calculation twice. Cancel leaves the project.
#include "common/forms/window_desktop.h"
#include "common/prompt.h"
#include "common/required_function.h"
#include "common/services.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_cav_controls.h"
#include "hvac/setpoint_order.h"
#include "loads/forms/window_airing_form.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/system_dialog.h"

#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace Ui {
class V_VAL;
}

namespace qel {

class Language;

class V_VAL : public plat::Form {
    Q_OBJECT
public:
    struct State {
        V_CAV::State editor;
        WindowAiringForm::State airing;
    };
    struct Context {
        Project &project;
        ShemaGrupp &schedules;      // the program's schedule group, which OK writes
        Services services;          // texts, numbers typed, messages and questions, the sub-dialogs' too
        const Language &language;   // the texts the dialog shows
        std::int16_t &dayType;      // the program's day type, which the sub-dialogs follow
        DesignPowers powers;        // the last run's; zero before any run
        std::int16_t &showNoSystem; // the program setting that offers "no system"
        std::filesystem::path systemFolder; // where the system files are
        bool solarLoadOn = false;
        RequiredFunction<void(bool)> setSolarLoad;
        // The air flow a day type needs at a lower supply-air temperature, l/s m².
        RequiredFunction<float(int dayType, float supplyAirTempLow)> airFlow;
        // The design air flow the editor shows for a supply-air temperature typed there, l/s m², given the
        // day type, its system type, full flow and highest allowed indoor temperature as the editor holds
        // them.
        RequiredFunction<float(int dayType, std::int16_t systemType, float highestFlow, double maxIndoorTemp,
                               float supplyTemp)>
            designFlow;
        RequiredFunction<void()> stamp;
        // After OK wrote the project: the two runs and the windows that show their results.
        RequiredFunction<void()> calculate;
        // Enables or disables a menu entry of the main window.
        RequiredFunction<void(const std::string &name, bool on)> setMenuEnabled;
        // What the air-handling editor opened from here reads from the program.
        AirEditorProgram editorProgram;
        // The system files' dialog and the main window the dialog and its editors stand on.
        WindowDesktop &desktop;
    };

    using Binding = ElementBinding<SystemControl>;

    V_VAL(State &state, Context context, QWidget *parent = nullptr);
    ~V_VAL() override;

    SystemDialog &dialog() { return *dialog_; }
    const Binding &binding() const { return *binding_; }
    // The air-handling editor while it is open; nullptr otherwise.
    V_CAV *editorWindow() const { return editor_.data(); }
    void refresh();

    void ok_Click();
    void Cancel_Click() { Unload(); }
    void WorkMode_Click();
    void extrem_knapp_Click();
    void Adm_Click(int index);
    // Loads the system file of the list's position, after asking.
    void SystemFromFile_Click(int position);
    // Saves the working set as a system file; empty when it worked, else what failed.
    std::string saveSystemFile(const std::filesystem::path &file);
    // Loads a system file into the working set and shows it; empty when it worked.
    std::string loadSystemFile(const std::filesystem::path &file);

protected:
    void userActivated() override;

private:
    void declareBoxes();
    void pressed(SystemControl name, int index);
    void refreshFileList();
    Prompt &prompt() const;

    State &state_;
    Context context_;
    std::unique_ptr<SystemDialog> dialog_;
    // The option-choice dialog that asks the dialog's order questions.
    std::unique_ptr<SetpointOrderChooser> orderChooser_;
    std::unique_ptr<Binding> binding_;
    QPointer<V_CAV> editor_;
    QPointer<WindowAiringForm> airing_;
    QTimer warningTimer_;
    std::unique_ptr<Ui::V_VAL> ui_;
    std::map<int, plat::TextBox *> tvarde_;
};

} // namespace qel
