#pragma once
// The climate host of the running program: texts from the settings' language table, folders and file
// names from the settings' folder table, the data root and the climate-set information of the settings,
// the data-file search for library and climate files, and the start window's progress label. The one
// instance lives in the program state, before the project climate that keeps a reference to it.
#include "climate/prompt_climate_host.h"
#include "common/required_function.h"

namespace qel {

class ProgramClimateHost : public PromptClimateHost {
public:
    // Messages go through the prompt of the program state the host belongs to.
    ProgramClimateHost();

    std::string Strings(int n) override;
    std::string LStrings(int n) override;
    std::optional<Services> services() override;

    // Entries "Climate", "ClimateKLM", "Program", "Energy", "Ashrae" and "AverageYear" of the folder
    // table. Reading a folder resolves it as the table does (a folder that moved with the data is found
    // under the data root); an entry that is none of these reads empty and takes no writes.
    std::string folderDir(std::string_view entry) override;
    void setFolderDir(std::string_view entry, const std::string &dir) override;
    std::string folderFileName(std::string_view entry) override;
    void setFolderFileName(std::string_view entry, const std::string &name) override;
    std::string folderInfoFileName(std::string_view entry) override;

    std::string dataRoot() override;
    ClimatInfoClass *climatInfo() override;

    // The data-file search: a library file of the entry, after the user was asked for a missing one.
    std::optional<std::string> openLibraryFile(std::string_view entry,
                                               const std::string &description) override;
    // The data-file search over the climate folder. The search leaves its answer in ChosenSiteName; that
    // holds the search pattern of the reading until then, so it is put back when nothing was chosen.
    std::optional<std::string> chooseClimateFile(const std::string &key,
                                                 const std::string &description) override;

    bool programStarting() override;
    // The start window's progress label, then one turn of the message loop.
    void startupStatus(const std::string &text) override;

    std::int16_t GetBBRZone() override;
    // The zone question after a climate file without a zone. Until the windows put theirs here nobody is
    // asked and the zones stay as read.
    void askBbrEdition(std::int16_t &zone2008, std::int16_t &zone2006) override;
    RequiredFunction<void(std::int16_t &zone2008, std::int16_t &zone2006, std::int16_t &askAgain)> askZone =
        [](std::int16_t &, std::int16_t &, std::int16_t &) {};
};

// The climate part of start-up: a fresh project climate, then the reference-climate libraries of the
// settings read in the order Ashrae, energy, average year. A library that is missing and skipped stays
// empty; the results are not needed. Errors of the library readers reach the caller.
void InitClimateData();

} // namespace qel
