/*
 * Hangs start-up progress on one variable, the project's StartState: while it is 0 the texts reach
 * the start window, afterwards the same calls do nothing.
 */
#include "startup/main_module_globals.h"

#include "common/program_services.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"

namespace qel {

// Binds a reference, so project must outlive this object.
MainModuleGlobals::MainModuleGlobals(ProjectGlobals &project) : StartState(project.StartState) {}

bool programStarting() {
    return projectGlobals().StartState == 0;
}

void showStartProgress(const std::string &text) {
    if (programStarting())
        initProgram().windows->showProgress(text);
}

void showStartProgressText(int n) {
    // Tested here too, so no language text is fetched after start-up.
    if (programStarting())
        showStartProgress(popt().Language().Strings(n));
}

void yieldToMessageLoop() {
    if (MessageLoop *loop = currentMessageLoop())
        loop->yieldOnce();
}

} // namespace qel
