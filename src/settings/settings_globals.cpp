#include "settings/settings_globals.h"

#include "settings/backup.h"
#include "settings/program_settings.h"

namespace qel {

SettingsGlobals::SettingsGlobals() = default;
SettingsGlobals::~SettingsGlobals() = default;

plat::RegistryStore &SettingsGlobals::registry() {
    if (!registry_)
        registry_ = std::make_unique<plat::RegistryStore>(plat::RegistryStore::defaultPath());
    return *registry_;
}

} // namespace qel
