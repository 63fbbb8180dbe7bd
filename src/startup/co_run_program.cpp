#include "startup/co_run_program.h"

#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "heatsupply/heat_supply_globals.h"
#include "project/project_files.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/program_state.h"

#include <filesystem>
#include <stdexcept>

namespace qel {

namespace {

class ProgramCoRunFiles final : public CoRunFiles {
public:
    bool exists(const std::string &path) const override {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    }
    std::unique_ptr<ProjectDocument> read(const std::string &path) override {
        ProjectDocument start;
        start.HeatSupply = std::make_unique<heat::Primärenergi>(&heat::PrimEnergy().StdUnit());
        ReadContext ctx;
        ctx.host = &projectFileHost();
        ctx.ProjectPath = path;
        return ReadProjectDocument(path, start.parts(), ctx);
    }
    // The program holds the climate of one site: a file of another site cannot be calculated beside it.
    // A file that records no site (its number not above 0) is calculated in the loaded climate.
    RunClimate climateOf(const ProjectDocument &document) override {
        ClimateGlobals &c = climate();
        const std::int32_t site = document.outside.ChosenSiteNr;
        if (site > 0 && site != c.ChosenSiteNr)
            throw std::runtime_error("site " + std::to_string(document.outside.ChosenSiteNr) + " <> " +
                                     std::to_string(c.ChosenSiteNr) + " " + c.ChosenSiteName);
        return runClimateOf(c);
    }
};

} // namespace

CoRunOutcome RunProgramCoRun(const CoRunBatch &batch, const std::function<void()> &serveMessages) {
    ProgramCoRunFiles files;
    const RunLibraries libraries{heat::PrimEnergy(), solLastData().SolLastArray};
    CoRunServices services{files,           libraries,      globalObjects().resultTexts,
                           currentPrompt(), currentClock(), &calculationRun().runSteps()};
    services.serveMessages = serveMessages;
    services.logFolder = TempDir();
    return RunCoRun(batch, services);
}

std::string CoRunFailureText(const CoRunFailure &failure) {
    std::string s;
    if (!failure.file.empty())
        s += failure.file + "\n";
    s += failure.step + ": " + failure.reason;
    return s;
}

} // namespace qel
