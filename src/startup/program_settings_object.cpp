// The program's settings object, made on first use in the program state and from then on the shared
// helpers' source of language texts and number signs, and the program's backup object.
#include "startup/program_settings_object.h"

#include "common/helper_services.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"

#include <memory>
#include <string>

namespace qel {

SettingsContext settingsContextOf(ProgramState &state) {
    return {state.settings.settings, state.settings.language, state.run.USERDAY_I, state.services};
}

NumberFormat SettingsTexts::machineNumberFormat() {
    return ProgramSettings::systemNumberFormat(settingsGlobals().registry());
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
    auto created = std::make_unique<ProgramSettings>(settingsContextOf(state()), g.openProject.get());
    g.popt = std::move(created);

    helperServices().texts = std::make_shared<SettingsTexts>();
    return *g.popt;
}

ProgramBackup_Class &programBackup() {
    SettingsGlobals &g = settingsGlobals();
    if (!g.backup)
        g.backup = std::make_unique<ProgramBackup_Class>();
    return *g.backup;
}

ProgramSettings &popt() {
    SettingsGlobals &g = settingsGlobals();
    if (!g.popt)
        return createProgramSettings();
    return *g.popt;
}

} // namespace qel
