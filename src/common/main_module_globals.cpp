/*
 * Shows start-up progress through an optional callback and yields once to an optional message
 * loop.
 */
#include "common/main_module_globals.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"

namespace qel {

void showStartProgress(const std::string &text) {
    MainModuleGlobals &g = mainModule();
    if (g.StartState == 0 && g.setStartProgress)
        g.setStartProgress(text);
}

void showStartProgressText(int n) {
    // Tested first, so no language text is looked up after start-up.
    if (mainModule().StartState == 0)
        showStartProgress(popt().Language().Strings(n));
}

void yieldToMessageLoop() {
    if (MessageLoop *loop = state().messageLoop)
        loop->yieldOnce();
}

} // namespace qel
