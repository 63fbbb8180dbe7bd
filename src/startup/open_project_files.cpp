/*
 * Offers the project file procedures without a session argument, for the program's open project.
 * Each wrapper gathers the program-wide objects into a ProjectFileSession for that one call and
 * hands it to the overload of the same name, which does the work and gives the result. The session
 * is a local that ends with the call, so the next call gathers the objects afresh.
 */
#include "startup/open_project_files.h"

#include "climate/climate_globals.h"
#include "heatsupply/heat_supply_globals.h"
#include "hvac/air_handling.h"
#include "project/arch_file.h"
#include "project/default_projects.h"
#include "project/notes_file.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

namespace qel {

std::string machineDecimalSign() {
    // An empty setting counts as a decimal point, so callers always get a sign to write with.
    const std::string &s = popt().SDECIMAL;
    return s.empty() ? "." : s;
}

BatchLayoutFiles openProjectBatchLayout() {
    return {project(), projectFileHost(), popt().GetAdress().Project().Dir, machineDecimalSign(),
            programServices()};
}

ProjectFileSession openProjectSession() {
    // The settings object first: made after the open project's values it would start them afresh.
    ProgramSettings &settings = popt();
    // The values are matched by position, so their order must follow ProjectFileSession; a member
    // added there in the middle needs its value at the same place here.
    return {openDocument(),      projectGlobals(),  projectFileHost(),
            programServices(),   settings,          climate(),
            climateHost(),       USERDAY_I(),       notesWorkingFiles(),
            heat::heatGlobals(), TempDir(),         [] { ReinitialiseAirHandlingBlocks(); },
            &currentClock(),     &hotWaterGlobals()};
}

std::int16_t ReadProjectFile(const std::string &path, std::int16_t callerKind) {
    ProjectFileSession s = openProjectSession();
    // The session as first argument selects the other overload; without it the function would call
    // itself without end. The same holds for the wrappers below.
    return ReadProjectFile(s, path, callerKind);
}

std::int16_t OpenProjectFile(std::int16_t callerKind) {
    ProjectFileSession s = openProjectSession();
    return OpenProjectFile(s, callerKind);
}

bool SaveProjectFile() {
    ProjectFileSession s = openProjectSession();
    return SaveProjectFile(s);
}

bool ArchSaveFile() {
    ProjectFileSession s = openProjectSession();
    return ArchSaveFile(s);
}

std::int16_t ArchLoadTemplate(const std::string &path) {
    ProjectFileSession s = openProjectSession();
    return ArchLoadTemplate(s, path);
}

void NewProject(std::int16_t kind) {
    ProjectFileSession s = openProjectSession();
    NewProject(s, kind);
    // The copy to the holiday leaves its day type current; the user starts on the weekday.
    USERDAY_I() = 1;
}

void BuildDefaultProject1() {
    ProjectFileSession s = openProjectSession();
    BuildDefaultProject1(s);
}

void BuildDefaultProject2() {
    ProjectFileSession s = openProjectSession();
    BuildDefaultProject2(s);
}

void BuildDefaultProject3() {
    ProjectFileSession s = openProjectSession();
    BuildDefaultProject3(s);
}

// Unlike NewProject, this does not set USERDAY_I back to 1, so a caller that wants the weekday
// current has to choose it afterwards.
std::int16_t CopyWeekdayToHoliday() {
    ProjectFileSession s = openProjectSession();
    return CopyWeekdayToHoliday(s);
}

} // namespace qel
