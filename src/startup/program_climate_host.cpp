/*
 * Answers the climate code's questions from the running program's state, mostly from the settings
 * object, which is looked up anew at each call. The folder and file-name calls share one lookup
 * that turns an entry name into a record of the folder table. The two file questions share the
 * data-file search, but a library comes back as a path and a climate file as the chosen name.
 * InitClimateData uses the host at start-up, first for the project climate and then for the
 * reference libraries.
 */
#include "startup/program_climate_host.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "common/program_services.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_file_search.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"

namespace qel {

namespace {

// The folder-table entry the climate code names; nullptr for any other name.
AdressSpec *entryOf(std::string_view entry) {
    // Names are compared with their letter case, so "climate" finds nothing. The pointer leads
    // into the settings' own table, and a write through it changes the setting itself.
    Adress &table = popt().GetAdress();
    if (entry == "Climate")
        return &table.Climate();
    if (entry == "ClimateKLM")
        return &table.ClimateKLM();
    if (entry == "Program")
        return &table.Program();
    if (entry == "Energy")
        return &table.Energy();
    if (entry == "Ashrae")
        return &table.Ashrae();
    if (entry == "AverageYear")
        return &table.AverageYear();
    return nullptr;
}

} // namespace

ProgramClimateHost::ProgramClimateHost() : PromptClimateHost([]() -> Prompt & { return currentPrompt(); }) {}

std::string ProgramClimateHost::Strings(int n) {
    return popt().Language().Strings(n);
}

std::optional<Services> ProgramClimateHost::services() {
    return programServices();
}

std::string ProgramClimateHost::LStrings(int n) {
    return popt().Language().LStrings(n);
}

std::string ProgramClimateHost::folderDir(std::string_view entry) {
    // The name is checked first, so DirName gets known entries only. As DirName resolves the
    // folder, the text read here can differ from the Dir that setFolderDir stored.
    if (!entryOf(entry))
        return {};
    return popt().GetAdress().DirName(entry);
}

void ProgramClimateHost::setFolderDir(std::string_view entry, const std::string &dir) {
    if (AdressSpec *spec = entryOf(entry))
        spec->Dir = dir;
}

std::string ProgramClimateHost::folderFileName(std::string_view entry) {
    AdressSpec *spec = entryOf(entry);
    return spec ? spec->Filename : std::string();
}

void ProgramClimateHost::setFolderFileName(std::string_view entry, const std::string &name) {
    if (AdressSpec *spec = entryOf(entry))
        spec->Filename = name;
}

std::string ProgramClimateHost::folderInfoFileName(std::string_view entry) {
    AdressSpec *spec = entryOf(entry);
    return spec ? spec->InfoFilename : std::string();
}

std::string ProgramClimateHost::dataRoot() {
    return popt().Wsx;
}

ClimatInfoClass *ProgramClimateHost::climatInfo() {
    return popt().ClimatInfo();
}

std::optional<std::string> ProgramClimateHost::openLibraryFile(std::string_view entry,
                                                               const std::string &description) {
    DataFile file;
    std::string shown = description;
    // Only the result 1 counts as found. The search gets a local copy of the description, so the
    // caller's text stays as it was.
    if (OpenFileAtNear(file, std::string(entry), "input", shown) != 1)
        return std::nullopt;
    // The library reader opens the file itself.
    file.close();
    return file.path.string();
}

std::optional<std::string> ProgramClimateHost::chooseClimateFile(const std::string &key,
                                                                 const std::string &description) {
    // A reference to the shared name, which the search overwrites; the pattern has to be copied
    // before the search to be there for putting back. A result of 1 with an empty name counts as
    // no choice.
    std::string &chosenName = climate().ChosenSiteName;
    const std::string pattern = chosenName;
    DataFile file;
    std::string shown = description;
    if (OpenFileAtNear(file, key, "input", shown) == 1 && !chosenName.empty())
        return chosenName;
    chosenName = pattern;
    return std::nullopt;
}

bool ProgramClimateHost::programStarting() {
    return mainModule().StartState == 0;
}

void ProgramClimateHost::startupStatus(const std::string &text) {
    showStartProgress(text);
    yieldToMessageLoop();
}

std::int16_t ProgramClimateHost::GetBBRZone() {
    return popt().GetBBRZone;
}

void ProgramClimateHost::askBbrEdition(std::int16_t &zone2008, std::int16_t &zone2006) {
    // The setting itself goes in as the third argument, so a value the question stores there is
    // what GetBBRZone returns from then on.
    askZone(zone2008, zone2006, popt().GetBBRZone);
}

void InitClimateData() {
    ClimateGlobals &g = climate();
    ClimateHost &host = climateHost();
    NewProjectClimate(g, host);
    ClimateLibClass *library = popt().Climate();
    // Without a library object the fresh project climate is all that gets set up. An exception
    // from one reader also leaves the libraries after it unread.
    if (!library)
        return;
    library->LoadAshraeFromFile(host);
    library->LoadEnergyFromFile(host);
    library->LoadAverageYearFromFile(host);
}

} // namespace qel
