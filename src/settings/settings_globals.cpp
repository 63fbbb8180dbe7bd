#include "settings/settings_globals.h"

#include "common/program_state.h"
#include "settings/program_settings.h"

namespace qel {

SettingsGlobals::SettingsGlobals() = default;
SettingsGlobals::~SettingsGlobals() = default;

plat::RegistryStore &SettingsGlobals::registry() {
    if (!registry_)
        registry_ = std::make_unique<plat::RegistryStore>(plat::RegistryStore::defaultPath());
    return *registry_;
}

SettingsGlobals &settingsGlobals() {
    return state().get<SettingsGlobals>();
}

ProgramSettings &createProgramSettings() {
    SettingsGlobals &g = settingsGlobals();
    // The old object stays reachable while the new one is built, as the original's global did.
    auto created = std::make_unique<ProgramSettings>();
    g.popt = std::move(created);
    return *g.popt;
}

ProgramSettings &popt() {
    SettingsGlobals &g = settingsGlobals();
    if (!g.popt)
        return createProgramSettings();
    return *g.popt;
}

std::string languageText(int n) {
    SettingsGlobals &g = settingsGlobals();
    if (!g.popt)
        return "<" + std::to_string(n) + ">";
    return g.popt->Language().Strings(n);
}

} // namespace qel
