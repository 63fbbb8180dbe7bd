#pragma once
// Project files read beside the open project: each into a document of its own through the program's
// project-file host, calculated in the climate the program has loaded. The open project stays as it is.
#include "startup/co_run.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qel {

struct ClimateGlobals;

// The project file at path read into a document of its own through the program's project-file host;
// nullptr when it cannot be read.
std::unique_ptr<ProjectDocument> readProgramProjectFile(const std::string &path);

class ProgramProjectFiles final : public CoRunFiles {
public:
    // Words why a file recording site `fileSite` is refused beside the loaded climate.
    using Refusal = std::string (*)(std::int32_t fileSite, const ClimateGlobals &loaded);
    explicit ProgramProjectFiles(Refusal refusal) : refusal_(refusal) {}

    bool exists(const std::string &path) const override;
    std::unique_ptr<ProjectDocument> read(const std::string &path) override;
    // The program holds the climate of one site: a file of another site cannot be calculated beside it.
    // A file that records no site (its number not above 0) is calculated in the loaded climate.
    RunClimate climateOf(const ProjectDocument &document) override;

private:
    Refusal refusal_;
};

} // namespace qel
