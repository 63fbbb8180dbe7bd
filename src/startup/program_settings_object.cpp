// The program's settings object: made on first use in the program state, and from then on the shared
// helpers' source of language texts and number signs.
#include "common/helper_services.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <memory>
#include <string>

namespace qel {

namespace {

// The shared helpers' number signs and language texts as the settings object gives them: the system's
// number format, popt's separators and the language file's texts.
class SettingsTexts : public LocaleTexts {
public:
    NumberFormat machineNumberFormat() override { return ProgramSettings::systemNumberFormat(); }
    DecimalSettings decimalSettings() override {
        ProgramSettings &s = popt();
        DecimalSettings d;
        d.SDECIMAL = s.SDECIMAL;
        d.SDECIMALINV = s.SDECIMALINV;
        d.STHOUSAND = s.STHOUSAND;
        d.SMONDECIMALSEP = s.SMONDECIMALSEP;
        d.SMONTHOUSANDSEP = s.SMONTHOUSANDSEP;
        return d;
    }
    std::string languageText(int n) override { return popt().Language().Strings(n); }
};

} // namespace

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
