#pragma once
// The program's state: what the original kept in globals, in three groups with named members. Start-up (or
// a test) creates one and installs it; the areas reach their part through the accessor each declares
// (settingsGlobals(), projectGlobals(), climate(), ...), which start-up defines against this state. Members
// are built in declaration order and destroyed in reverse, so a later member may refer to an earlier one.
#include "climate/climate_globals.h"
#include "common/clock.h"
#include "common/helper_services.h"
#include "common/prompt.h"
#include "common/services.h"
#include "construction/construction_globals.h"
#include "engine/run_context.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/heat_supply_globals.h"
#include "hotwater/hot_water_globals.h"
#include "loads/loads_globals.h"
#include "project/default_projects.h"
#include "project/notes_file.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/settings_globals.h"
#include "settings/std_lang.h"
#include "shading/sol_last_data.h"
#include "shading/sun_path_module.h"
#include "startup/calculation_run.h"
#include "startup/data_file_search.h"
#include "startup/data_libraries.h"
#include "startup/edit_helpers.h"
#include "startup/global_objects.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_climate_host.h"
#include "startup/program_construction_host.h"
#include "startup/program_hot_water_host.h"
#include "startup/program_loads_host.h"
#include "startup/program_project_file_host.h"
#include "startup/result_diagrams.h"
#include "startup/startup_sequence.h"

#include <memory>
#include <vector>

namespace qel {

// The windows' own state (Qt, so unknown here): their slots and the values that outlive a window. The
// windows' layer defines, makes and ends it.
struct WindowsState;

// What the open project's file routines take from the program: the loaded climate's site and name, the
// machine's decimal sign and the current day type, as the project files' host gives them.
class OpenProjectProgramValues final : public ProgramValues {
public:
    void fill(ProjectOutside &x) const override;
};

struct ProgramState;

// The state's services as a model is handed them: each call goes to what the state holds at that moment
// (the settings install their texts, start-up the windows' prompt), so a model made early asks the right
// ones later.
class StateServices : public LocaleTexts, public ProgramControl, public Prompt {
public:
    explicit StateServices(ProgramState &state) : state_(state) {}
    NumberFormat machineNumberFormat() override;
    DecimalSettings decimalSettings() override;
    std::string languageText(int number) override;
    void messageBeep(unsigned type) override;
    std::int16_t autoCalcActive() override;
    void endProgramNow() override;
    MsgResult ask(const MessageBoxRequest &request) override;
    std::optional<std::string> ask(const InputBoxRequest &request) override;

private:
    ProgramState &state_;
};

struct ProgramState {
    ProgramState();
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;

    // ---- How the program talks to the user and the machine. Start-up installs the windows' prompt and
    // message loop, a test its scripted doubles; until then (and whenever prompt is reset to nullptr) the
    // recording prompt answers, so no message is lost.
    RecordingPrompt recordingPrompt;
    Prompt *prompt = nullptr;
    MessageLoop *messageLoop = nullptr;
    const Clock *clock = &systemClock();
    HelperServices helpers;
    StateServices services{*this};

    // ---- The program's settings and its read-only libraries
    struct Settings {
        SettingsGlobals settings; // popt, the registry store, the current day type
        LanguageGlobals language;
        StdLangGlobals stdLang;
        DataFileSearchGlobals dataFiles;
        DataLibraryGlobals libraries; // windows, people
        InitProgramGlobals init;
        // The sun-path component beside the program; kept for the program's life so that a module that
        // cannot be used is told once per start.
        SunPathModule sunPath;
    } settings;

    // ---- The open project and the model objects built from it. The areas' globals below reach the
    // project's own values in the document, so the document is the open project as the user sees it.
    struct OpenProject {
        ProjectDocument document; // the project model and the records of other areas built from the file
        OpenProjectProgramValues programValues;
        ProjectGlobals project;
        ProjectFileGlobals files;
        NotesWorkingFiles notes;                   // the temporary notes files this run wrote
        ProgramClimateHost climateHost;            // before the climate, whose project climate keeps it
        ClimateGlobals climate{&document.outside}; // the climate choices are the document's
        ConstructionGlobals construction;
        LoadsGlobals loads;
        heat::HeatSupplyGlobals heatSupply{&document.HeatSupply}; // the document's heat supply
        HotWaterGlobals hotWater;
        SolLastData solarLoad{&document.outside.SolLastDayShare}; // the day shares are the document's
        GlobalObjects objects;
    } project;

    // ---- The program's own calculation run, the one its windows show; its result store refers to the texts
    // of project.objects above.
    RunTableContext run;
    // The engine's side of the program's run: its state kept from run to run, the steps, the indicator.
    CalculationRunGlobals calculation;

    // ---- The windows' state
    struct Windows {
        explicit Windows(ProjectGlobals &project) : mainModule(project) {}
        MainModuleGlobals mainModule;
        MainWindowStateGlobals mainWindow;
        ResultDiagramGlobals resultDiagrams;
        EditHelperGlobals editHelpers;
        StartSequenceGlobals startSequence;
        using Held = std::unique_ptr<WindowsState, void (*)(WindowsState *)>;
        Held forms{nullptr, nullptr}; // last: a window may hold on to anything above
    } windows;

    // The installed prompt, else the recording one.
    Prompt &currentPrompt() { return prompt ? *prompt : recordingPrompt; }
};

// The installed state. Throws std::logic_error when none is installed.
ProgramState &state();
// The installed state's services, for a window or start-up to hand to the models it makes.
Services programServices();
// The same with questions and messages going to the given prompt.
Services programServices(Prompt &prompt);
// The program's own run in the installed state.
RunTableContext &programRun();
// The day type the result views show: the results window's when the last run computed it, otherwise the
// weekday, which every run computes.
std::int16_t shownDayType();

// Installs a fresh state for its lifetime and puts the previous one back afterwards.
// Start-up holds one for the whole run; each test that touches the state holds its own.
class ScopedProgramState {
public:
    ScopedProgramState();
    ~ScopedProgramState();
    ScopedProgramState(const ScopedProgramState &) = delete;
    ScopedProgramState &operator=(const ScopedProgramState &) = delete;

    ProgramState &operator*() { return *state_; }
    ProgramState *operator->() { return state_.get(); }

private:
    std::unique_ptr<ProgramState> state_;
    ProgramState *previous_;
};

} // namespace qel
