#include "settings/settings_globals.h"

#include "common/helper_services.h"
#include "common/program_services.h"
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

NumberFormat SettingsTexts::machineNumberFormat() {
    return ProgramSettings::systemNumberFormat();
}

DecimalSettings SettingsTexts::decimalSettings() {
    ProgramSettings &s = popt();
    DecimalSettings d;
    d.SDECIMAL = s.SDECIMAL;
    d.SDECIMALINV = s.SDECIMALINV;
    d.STHOUSAND = s.STHOUSAND;
    d.SMONDECIMALSEP = s.SMONDECIMALSEP;
    d.SMONTHOUSANDSEP = s.SMONTHOUSANDSEP;
    return d;
}

std::string SettingsTexts::languageText(int n) {
    return popt().Language().Strings(n);
}

ProgramSettings &createProgramSettings() {
    SettingsGlobals &g = settingsGlobals();
    // The old object stays reachable while the new one is built, as the original's global did.
    auto created = std::make_unique<ProgramSettings>(g.openProject.get());
    g.popt = std::move(created);

    helperServices().texts = std::make_shared<SettingsTexts>();
    return *g.popt;
}

ProgramSettings &popt() {
    SettingsGlobals &g = settingsGlobals();
    if (!g.popt)
        return createProgramSettings();
    return *g.popt;
}

} // namespace qel
