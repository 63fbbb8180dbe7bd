/*
 * Binds the program's own project files, libraries, prompt, clock and run steps into one
 * CoRunServices and hands the batch to RunCoRun, whose outcome is returned unchanged. A failure's
 * parts are joined into text here as well.
 */
#include "startup/co_run_program.h"

#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "engine/document_run.h"
#include "project/project_files.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/heat_supply_state.h"
#include "startup/program_project_files.h"
#include "startup/program_state.h"

#include <filesystem>
#include <stdexcept>

namespace qel {

namespace {

// Puts the refused site first and the loaded one after it: site 12 while site 7 "North" is loaded
// reads "site 12 <> 7 North".
std::string siteRefusal(std::int32_t site, const ClimateGlobals &c) {
    return "site " + std::to_string(site) + " <> " + std::to_string(c.ChosenSiteNr) + " " + c.ChosenSiteName;
}

} // namespace

CoRunOutcome RunProgramCoRun(const CoRunBatch &batch, const RequiredFunction<void()> &serveMessages) {
    ProgramProjectFiles files(siteRefusal);
    const RunLibraries libraries{heat::PrimEnergy(), solLastData().SolLastArray};
    CoRunServices services{files,
                           libraries,
                           globalObjects().resultTexts,
                           currentPrompt(),
                           currentClock(),
                           programRunShowOptions(),
                           &calculationRun().runSteps(),
                           serveMessages};
    // Not among the braced values above, so it has to be set before RunCoRun gets the services.
    services.logFolder = TempDir();
    return RunCoRun(batch, services);
}

std::string CoRunFailureText(const CoRunFailure &failure) {
    std::string s;
    // A failure tied to no file starts directly with the step, without an empty first line.
    if (!failure.file.empty())
        s += failure.file + "\n";
    s += failure.step + ": " + failure.reason;
    return s;
}

} // namespace qel
