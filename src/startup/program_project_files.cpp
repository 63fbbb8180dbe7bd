/*
 * Reads further project files next to the open one and decides whether they can be calculated in
 * the loaded climate. The reading starts from generic project values and yields a separate
 * document; climateOf then compares that document's site with the program's.
 */
#include "startup/program_project_files.h"

#include "climate/climate_globals.h"
#include "project/project_files.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/heat_supply_state.h"
#include "startup/program_state.h"

#include <filesystem>
#include <stdexcept>

namespace qel {

bool ProgramProjectFiles::exists(const std::string &path) const {
    std::error_code ec;
    // The error code keeps this from throwing: a missing path, a folder or an unreachable drive
    // gives false.
    return std::filesystem::is_regular_file(path, ec);
}

std::unique_ptr<ProjectDocument> readProgramProjectFile(const std::string &path) {
    // What the file does not hold is the generic project's, as when the file is opened.
    const std::unique_ptr<ProjectDocument> start =
        ReadStartDocument(projectGlobals(), openDocument().parts());
    // start stays in a local because its parts are used throughout the read.
    ReadContext ctx{.host = projectFileHost()};
    ctx.services = programServices();
    ctx.ProjectsFolder = popt().GetAdress().Project().Dir;
    ctx.ProjectPath = path;
    ctx.hotWaterClimate = &hotWaterClimate(hotWaterGlobals());
    return ReadProjectDocument(path, start->parts(), ctx);
}

std::unique_ptr<ProjectDocument> ProgramProjectFiles::read(const std::string &path) {
    return readProgramProjectFile(path);
}

RunClimate ProgramProjectFiles::climateOf(const ProjectDocument &document) {
    ClimateGlobals &c = climate();
    const std::int32_t site = document.outside.ChosenSiteNr;
    // With site 12 loaded, a file of site 7 throws, while one recording 0 or 12 is calculated.
    if (site > 0 && site != c.ChosenSiteNr)
        throw std::runtime_error(refusal_(site, c));
    return runClimateOf(c);
}

} // namespace qel
