/*
 * Builds the program's state, installs it, and defines the accessors through which other areas
 * reach their part of it. The constructor ties the members together; ScopedProgramState then makes
 * the result current, and state() hands it out. An accessor that goes through state() throws when
 * nothing is installed, whereas the prompt, message loop and clock have an answer even then. The
 * services object looks up its target at each call, so models created early follow texts and
 * prompts installed later.
 */
#include "startup/program_state.h"

#include "results/result_store.h"
#include "settings/program_settings.h"
#include "startup/duration_diagram_engine.h"
#include "startup/program_heat_texts.h"

#include <stdexcept>

namespace qel {

namespace {
// The anchor of the one accessor; everything else hangs off the object it points to.
ProgramState *g_current = nullptr;
} // namespace

// Runs before the new state becomes the current one, so the code here uses its own members: an
// accessor such as popt() would reach the previous state or throw. windows can take
// project.project because project is declared, and thus built, earlier.
ProgramState::ProgramState() : windows(project.project) {
    ProjectDocument &open = project.document;
    // A pointer to a sibling member; it stays valid because the state can be neither copied nor
    // assigned.
    open.program = &project.programValues;
    // The open project's schedule group speaks through the program; its copies and what is read into it
    // keep that.
    open.GS = std::make_shared<ShemaGrupp>(Services(services, services, services));
    // New point bridges of the open project's envelope summary are named in the program's language.
    open.objects->UmData = UmClass(&services);
    // The settings object, made on first use, reaches the open project's schedule group and values.
    if (settings.settings.popt)
        throw std::logic_error("the settings object was made before the open project");
    // createProgramSettings hands this object to the settings it builds, so it has to be in place
    // before the first popt().
    settings.settings.openProject = std::make_shared<const ProjectSettingValues>(
        ProjectSettingValues{open.GS, open.outside.Partdesk, open.outside.StaplesPropNrOfCol});
    // The hosts are replaceable shared pointers; a window or a test may put its own in their place
    // afterwards.
    project.loads.host = std::make_shared<ProgramLoadsHost>();
    project.construction.host = std::make_shared<ProgramConstructionHost>(project.construction);
    project.hotWater.host = std::make_shared<ProgramHotWaterHost>();
    project.files.host = std::make_shared<ProgramProjectFileHost>();
    // The duration diagrams of the results window and the printed pages are the print engine's.
    windows.resultDiagrams.engine = std::make_shared<ProgramDurationDiagrams>();
    // The heat supply's texts follow the settings; its notices go to the prompt installed at the time.
    project.heatSupply.useServices(
        heat::HeatSupplyServices(heat::settingsTextSource(), Services(services, services, services)));
}

// Without a project climate the site is 0 and the name empty. An empty decimal sign becomes a
// point, and a day type other than 2 becomes 1, so 0 or 3 is passed on as 1. The call to popt()
// makes the settings object if there is none yet.
void OpenProjectProgramValues::fill(ProjectOutside &x) const {
    const ClimateGlobals &c = climate();
    x.ClimateSiteNr = c.ProjectClimate ? c.ProjectClimate->SiteNr : 0;
    x.ClimateName = c.ProjectClimate ? c.ProjectClimate->Name : std::string();
    const ProgramSettings &s = popt();
    x.SDECIMAL = s.SDECIMAL.empty() ? "." : s.SDECIMAL;
    x.USERDAY_I = USERDAY_I() == 2 ? 2 : 1;
}

// The reference is good only while the state stays installed.
ProgramState &state() {
    if (!g_current)
        throw std::logic_error("no program state installed");
    return *g_current;
}

bool hasState() {
    return g_current != nullptr;
}

// The state is complete before g_current changes, so a constructor that throws leaves the earlier
// state in force.
ScopedProgramState::ScopedProgramState() : state_(std::make_unique<ProgramState>()), previous_(g_current) {
    g_current = state_.get();
}

// The previous state is back, or none is installed, before state_ is destroyed; destructors of the
// members therefore no longer reach their own state through the accessors. Scopes have to end in
// the reverse order of their creation, or a pointer to a destroyed state would be restored.
ScopedProgramState::~ScopedProgramState() {
    g_current = previous_;
}

// ---- What every area may ask of the running program

Prompt &currentPrompt() {
    // Keeps nothing, so one serves every caller.
    static UnattendedPrompt unattended;
    // With a state installed, its own choice applies: the prompt set there, otherwise the
    // recording one.
    return hasState() ? state().currentPrompt() : unattended;
}

MessageLoop *currentMessageLoop() {
    // Null has two causes, no state or no loop installed, and callers have to allow for both.
    return hasState() ? state().messageLoop : nullptr;
}

const Clock &currentClock() {
    // A clock pointer reset to null also falls back to the system clock.
    return hasState() && state().clock ? *state().clock : systemClock();
}

// ---- The areas' accessors

RunTableContext &programRun() {
    return state().run;
}
CalculationRunGlobals &calculationRun() {
    return state().calculation;
}
// The key identifies the follower: registering again under the same key replaces the earlier
// callback. The outcome is not passed on, so onRun is called whatever the run reported.
void followCompletedRuns(const void *key, std::function<void()> onRun) {
    calculationRun().runCompleted[key] = [onRun = std::move(onRun)](const RunOutcome &) { onRun(); };
}
void stopFollowingCompletedRuns(const void *key) {
    // A follower may be destroyed after its state has gone; there is then no list left to remove
    // it from. An unknown key is ignored.
    if (hasState())
        calculationRun().runCompleted.erase(key);
}
ResultStore *programResultStore() {
    // Null while the run holds no results.
    return state().run.results.get();
}
// The same variable goes into the settings object's context, so a change made here concerns both.
std::int16_t &USERDAY_I() {
    return state().run.USERDAY_I;
}

std::int16_t shownDayType() {
    ProgramState &s = state();
    const ResultStore *store = s.run.results.get();
    const bool holidayShown = s.windows.mainModule.ShownDayType == 2;
    // Type 2 needs all three conditions: the window shows it, a store exists, and the last run
    // computed it. If the window asks for 2 after a run of weekdays only, the answer is 1.
    return holidayShown && store != nullptr && store->DayTypesComputed[2] ? 2 : 1;
}

HelperServices &helperServices() {
    return state().helpers;
}

Services programServices() {
    ProgramState &s = state();
    return Services(s.services, s.services, s.services);
}

// Replaces only the third role, the prompt; texts and program control remain the state's own.
Services programServices(Prompt &prompt) {
    ProgramState &s = state();
    return Services(s.services, s.services, prompt);
}

NumberFormat StateServices::machineNumberFormat() {
    // helpers.texts is read anew here because createProgramSettings replaces it when the settings
    // object is made.
    return state_.helpers.texts->machineNumberFormat();
}
DecimalSettings StateServices::decimalSettings() {
    return state_.helpers.texts->decimalSettings();
}
std::string StateServices::languageText(int number) {
    return state_.helpers.texts->languageText(number);
}
void StateServices::messageBeep(unsigned type) {
    state_.helpers.control->messageBeep(type);
}
std::int16_t StateServices::autoCalcActive() {
    return state_.helpers.control->autoCalcActive();
}
void StateServices::endProgramNow() {
    // Set first, so the request stands even if the control's call does not return normally.
    state_.helpers.endRequested = true; // as requestProgramEnd: whoever waits or starts stops
    state_.helpers.control->endProgramNow();
}
MsgResult StateServices::ask(const MessageBoxRequest &request) {
    return state_.currentPrompt().ask(request);
}
std::optional<std::string> StateServices::ask(const InputBoxRequest &request) {
    return state_.currentPrompt().ask(request);
}

SettingsGlobals &settingsGlobals() {
    return state().settings.settings;
}
std::string &IniFolder() {
    return state().settings.settings.IniFolder;
}
std::int16_t &IniDirChosen() {
    return state().settings.settings.IniDirChosen;
}
std::string &TempDir() {
    return state().settings.settings.TempDir;
}
LanguageGlobals &languageGlobals() {
    return state().settings.language;
}
StdLangGlobals &stdLangGlobals() {
    return state().settings.stdLang;
}
DataFileSearchGlobals &dataFileSearch() {
    return state().settings.dataFiles;
}
DataLibraryGlobals &dataLibraries() {
    return state().settings.libraries;
}
InitProgramGlobals &initProgram() {
    return state().settings.init;
}

ProjectFileHost &projectFileHost() {
    static ProjectFileHost defaults; // keeps nothing, so one serves every state without a host
    const std::shared_ptr<ProjectFileHost> &host = projectFileGlobals().host;
    // Callers get a usable host either way and need no null check.
    return host ? *host : defaults;
}

ProjectDocument &openDocument() {
    return state().project.document;
}
Project &project() {
    // Follows the document's model pointer at each call; a reference kept by a caller stays with
    // the model it was taken from.
    return *state().project.document.model;
}
ProjectObjects &projectObjects() {
    return *state().project.document.objects;
}
ProjectGlobals &projectGlobals() {
    return state().project.project;
}
ProjectFileGlobals &projectFileGlobals() {
    return state().project.files;
}
NotesWorkingFiles &notesWorkingFiles() {
    return state().project.notes;
}

ClimateGlobals &climate() {
    return state().project.climate;
}
ClimateHost &climateHost() {
    return state().project.climateHost;
}
ConstructionGlobals &constructionGlobals() {
    return state().project.construction;
}
void markOpenProjectSaved() {
    Project &p = project();
    // Equal stamps mean no change since the save.
    p.SavedChangeTime = p.Pv_ChangeTime;
}
UmClass &UmData() {
    return projectObjects().UmData;
}
LoadsGlobals &loadsGlobals() {
    return state().project.loads;
}
heat::HeatSupplyGlobals &heat::heatGlobals() {
    return state().project.heatSupply;
}
HotWaterGlobals &hotWaterGlobals() {
    return state().project.hotWater;
}
HotWater_Class &projectHotWater() {
    return projectObjects().HotWaterData;
}
HotWaterSurroundings hotWaterSurroundings() {
    // Put together anew at each call from the current project, climate and services.
    return hotWaterSurroundings(project(), &hotWaterClimate(hotWaterGlobals()), programServices());
}
SunPathModule &sunPathModule() {
    return state().settings.sunPath;
}
SolLastData &solLastData() {
    return state().project.solarLoad;
}
GlobalObjects &globalObjects() {
    return state().project.objects;
}

MainModuleGlobals &mainModule() {
    return state().windows.mainModule;
}
MainWindowStateGlobals &mainWindowState() {
    return state().windows.mainWindow;
}
ResultDiagramGlobals &resultDiagrams() {
    return state().windows.resultDiagrams;
}
EditHelperGlobals &editHelpers() {
    return state().windows.editHelpers;
}

} // namespace qel
