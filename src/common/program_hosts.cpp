/*
 * Answers the climate area's questions from the settings object behind popt() and loads the heat
 * library into the program's globals. The folder methods share one name lookup, so an unknown name
 * reads as empty text and a write to it is dropped. File choices go through OpenFileAtNear, where
 * only a result of 1 counts as success.
 */
#include "common/program_hosts.h"

#include "climate/climate_globals.h"
#include "common/data_file_search.h"
#include "common/data_libraries.h"
#include "common/helper_services.h"
#include "common/main_module_globals.h"
#include "heatsupply/heat_services.h"
#include "heatsupply/heat_supply_globals.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

namespace {

// The folder-table entry of a name the climate area uses; nullptr for any other name.
AdressSpec *entryNamed(std::string_view name) {
    // Bound by reference, so the setters below write through the returned pointer into the
    // settings' own table. Names match exactly, case included.
    Adress &a = popt().GetAdress();
    if (name == "Climate")
        return &a.Climate();
    if (name == "ClimateKLM")
        return &a.ClimateKLM();
    if (name == "Program")
        return &a.Program();
    if (name == "Energy")
        return &a.Energy();
    if (name == "Ashrae")
        return &a.Ashrae();
    if (name == "AverageYear")
        return &a.AverageYear();
    return nullptr;
}

} // namespace

std::string ProgramClimateHost::Strings(int n) {
    return popt().Language().Strings(n);
}

std::string ProgramClimateHost::folderDir(std::string_view entry) {
    const AdressSpec *e = entryNamed(entry);
    return e ? e->Dir : std::string();
}

void ProgramClimateHost::setFolderDir(std::string_view entry, const std::string &dir) {
    if (AdressSpec *e = entryNamed(entry))
        e->Dir = dir;
}

std::string ProgramClimateHost::folderFileName(std::string_view entry) {
    const AdressSpec *e = entryNamed(entry);
    return e ? e->Filename : std::string();
}

void ProgramClimateHost::setFolderFileName(std::string_view entry, const std::string &name) {
    if (AdressSpec *e = entryNamed(entry))
        e->Filename = name;
}

std::string ProgramClimateHost::folderInfoFileName(std::string_view entry) {
    const AdressSpec *e = entryNamed(entry);
    return e ? e->InfoFilename : std::string();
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
    // A local copy, so nothing the search does to the text reaches the caller's description.
    std::string shown = description;
    if (OpenFileAtNear(file, std::string(entry), "input", shown) != 1)
        return std::nullopt;
    return file.path.string();
}

std::optional<std::string> ProgramClimateHost::chooseClimateFile(const std::string &key,
                                                                 const std::string &description) {
    DataFile file;
    std::string shown = description;
    // The result is the site name left in the climate globals, not the path in file. An empty name
    // after a successful open still counts as no choice.
    if (OpenFileAtNear(file, key, "input", shown) != 1 || climate().ChosenSiteName.empty())
        return std::nullopt;
    return climate().ChosenSiteName;
}

bool ProgramClimateHost::programStarting() {
    // The qel:: is needed: the bare name would find this member and call itself without end.
    return qel::programStarting();
}

void ProgramClimateHost::startupStatus(const std::string &text) {
    showStartProgress(text);
}

std::int16_t ProgramClimateHost::GetBBRZone() {
    return popt().GetBBRZone;
}

ProgramHosts &programHosts() {
    // Created on first use in the installed state; without one, state() throws std::logic_error.
    return state().get<ProgramHosts>();
}

void readHeatPlantLibrary(DataFile &file) {
    heat::LibraryReadOptions options;
    options.configuredFileName = popt().GetAdress().HeatPlant().Filename;
    options.decimalComma = machineNumberFormat().decimalSign == ",";
    // Reads by path into a local result, so a failed read leaves the present library untouched.
    // The file is closed before the check, which covers the throwing path too.
    heat::LibraryReadResult read = heat::readLibraryFile(file.path, heat::PrimEnergyData{}, options);
    file.close();
    if (!read)
        throw LibraryReadError(read.error + " (" + file.path.string() + ")");
    heat::PrimEnergy() = std::move(*read.library);
    if (!read.warnings.empty()) {
        // Warnings are joined one per line, so three skipped lines give one notice, not three.
        std::string text;
        for (const std::string &w : read.warnings)
            text += w + "\n";
        heat::heatNotice(text);
    }
}

// Call this after a library is read: readHeatPlantLibrary does not change the chosen heater
// itself.
void SetDefaultHeater() {
    heat::HeatSupply().TypeNr = heat::PrimEnergy().Heaters().StandardNr;
}

} // namespace qel
