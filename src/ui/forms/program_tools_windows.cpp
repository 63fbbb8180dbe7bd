/*
 * Gathers what the debug window and the export window need from the program's state at the moment
 * each is asked for. Both look for the last run's result tables in the engine's wiring and share
 * one rule for the work folder.
 */
#include "ui/forms/program_tools_windows.h"

#include "common/program_services.h"
#include "engine/engine_state.h"
#include "platform/folders.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"

#include <filesystem>
#include <string>

namespace qel {

namespace {

// The settings' work folder; the machine's own when the settings name none.
std::filesystem::path workFolder() {
    const std::string &work = settingsGlobals().TempDir;
    return work.empty() ? plat::folders::tempFolder() : std::filesystem::path(work);
}

} // namespace

DebuggContext programDebuggContext() {
    // optionalTables is a plain pointer: the engine's wiring keeps the ownership, and it is null
    // while the wiring holds no tables.
    return {.flags = mainModule().DiagramDebugFlags,
            .project = project(),
            .language = popt().Language(),
            .stamp = [] { StampDateTime(); },
            .optionalTables = calculationRun().engine().wiring.resultTables.get(),
            .workFolder = workFolder(),
            .prompt = currentPrompt()};
}

ExportContext programExportContext() {
    // The tables the last run filled; before any run, an empty table.
    const RunTableInputs *last = calculationRun().engine().wiring.resultTables.get();
    // An empty decimal sign in the settings becomes a point, so the export is not handed an empty
    // separator.
    return {.tables = last ? *last : programRun().tables,
            .language = popt().Language(),
            .workFolder = workFolder(),
            .decimalSign = popt().SDECIMAL.empty() ? std::string(".") : popt().SDECIMAL,
            .prompt = currentPrompt()};
}

} // namespace qel
