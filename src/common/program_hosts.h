#pragma once
// The program's side of the small interfaces through which the climate area reaches
// the rest of the program: language texts, message boxes, the folder table and the data-file search.
// One set lives in the program state; start-up installs them.
#include "climate/prompt_climate_host.h"
#include "common/data_file_search.h"

namespace qel {

class ProgramClimateHost : public PromptClimateHost {
public:
    std::string Strings(int n) override;
    std::string folderDir(std::string_view entry) override;
    void setFolderDir(std::string_view entry, const std::string &dir) override;
    std::string folderFileName(std::string_view entry) override;
    void setFolderFileName(std::string_view entry, const std::string &name) override;
    std::string folderInfoFileName(std::string_view entry) override;
    std::string dataRoot() override;
    ClimatInfoClass *climatInfo() override;
    std::optional<std::string> openLibraryFile(std::string_view entry,
                                               const std::string &description) override;
    std::optional<std::string> chooseClimateFile(const std::string &key,
                                                 const std::string &description) override;
    bool programStarting() override;
    void startupStatus(const std::string &text) override;
    std::int16_t GetBBRZone() override;
};

struct ProgramHosts {
    ProgramClimateHost climate;
};
ProgramHosts &programHosts();

// Reads the fuel and heater library file into the program's library. A file that cannot be read leaves
// the library as it was and throws LibraryReadError naming the file and the place; lines that were
// skipped are shown once.
void readHeatPlantLibrary(DataFile &file);
// The heat supply's standard heater becomes the library's.
void SetDefaultHeater();

} // namespace qel
