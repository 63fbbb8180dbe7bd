#pragma once
// The globals of the settings area: the one settings object and the start-up's module variables. They
// live in the program state, so each state (a run, or a test) has its own.
#include "common/helper_services.h"
#include "platform/registry_store.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qel {

class ProgramBackup_Class;
class ProgramSettings;
struct ProjectSettingValues;

struct SettingsGlobals {
    SettingsGlobals();
    ~SettingsGlobals();
    SettingsGlobals(const SettingsGlobals &) = delete;
    SettingsGlobals &operator=(const SettingsGlobals &) = delete;

    // The one settings object; created by createProgramSettings() at start, or on first use.
    std::unique_ptr<ProgramSettings> popt;
    // The open project's values that the settings object reaches; set by whoever holds the open project
    // before the settings object is made. Without them the settings object keeps its own.
    std::shared_ptr<const ProjectSettingValues> openProject;
    // The program's backup object, made on first use by programBackup().
    std::unique_ptr<ProgramBackup_Class> backup;
    // The folder whose settings file is used this run; SaveIniFile writes there when given no folder.
    std::string IniFolder;
    // Set to 1 by the first-start window's Yes button and by a choice in the settings-file choice window.
    std::int16_t IniDirChosen = 0;
    // The program's temporary folder, ending with a separator (set by the start window).
    std::string TempDir;

    // The program's registry store; opened at its standard place on first use unless one was installed.
    plat::RegistryStore &registry();
    void setRegistry(std::unique_ptr<plat::RegistryStore> store) { registry_ = std::move(store); }

    // The settings file could not be written where a caller asked and went to the user's settings folder
    // instead; the user is told once a run.
    bool toldAboutSettingsFallback = false;

private:
    std::unique_ptr<plat::RegistryStore> registry_;
};

SettingsGlobals &settingsGlobals();

// Creates the settings object (its creation reads the system values and sets every default) and makes it
// the shared helpers' source of language texts and number signs. A second call replaces it. Start-up, which
// holds the settings, defines these.
ProgramSettings &createProgramSettings();
// The settings object, created on first use.
ProgramSettings &popt();

// The members of the same names of the installed state's settings; start-up defines these.
std::string &IniFolder();
std::int16_t &IniDirChosen();
std::string &TempDir();
// Marks the open project as agreeing with its file (its change stamp saved). Start-up, which holds the
// project, defines it.
void markOpenProjectSaved();

// The current day type of the program's run: 1 weekday, 2 holiday.
std::int16_t &USERDAY_I();

} // namespace qel
